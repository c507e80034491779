/*
 * Loads interface languages from a throwaway program folder and checks what InterfaceLanguage
 * announces and keeps. A load switches the translation, then announces the element names and then
 * the captions, each read from its own file for the language. The private load() records these
 * signals as strings, so a single list comparison covers both their content and their order.
 */
#include "core/language/interfacelanguage.h"
#include "core/language/interfacetranslator.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QTest>

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void announcesTranslationNamesAndCaptionsInTurn();
    void unknownNumberLoadsEnglish_data();
    void unknownNumberLoadsEnglish();
    void missingFilesKeepWhatWasLoaded();

private:
    // Loads language and records what was announced, in order.
    QStringList load(int language);

    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<InterfaceLanguage> m_language;
    RecordingReporter m_reporter;
};

// Runs before each test function and each data row, so a test may remove files without harm to the
// next. Only English and German files are written, numbers 0 and 3.
void TestInterfaceLanguage::init()
{
    m_fixture = std::make_unique<FixtureFolder>();
    m_fixture->write("data\\language\\language_uk.txt", "Hydrogen:Helium:");
    m_fixture->write("data\\language\\text_uk.txt", "by name\r\nby atomic number\r\n");
    m_fixture->write("data\\language\\language_de.txt", "Wasserstoff:Helium:");
    m_fixture->write("data\\language\\text_de.txt", "nach Name\r\n");
    m_language = std::make_unique<InterfaceLanguage>();
    m_language->setProgramFolder(m_fixture->programFolder());
    // The reporter lives as long as the test object, so warnings from an earlier test would
    // otherwise still be in it.
    m_reporter.clear();
}

void TestInterfaceLanguage::cleanup()
{
    // The translation in use is shared by the whole process and not held by m_language, so it has
    // to be put back by hand.
    InterfaceTranslator::use(QStringLiteral("uk"));
}

QStringList TestInterfaceLanguage::load(int language)
{
    QStringList heard;
    const QMetaObject::Connection connections[] = {
        connect(m_language.get(), &InterfaceLanguage::languageLoaded, this,
                [&](int n) {
                    // Asks for the current translation while the signal is being delivered, which
                    // shows that the switch comes before the announcement.
                    heard.append(QStringLiteral("language %1 (%2)").arg(n).arg(InterfaceTranslator::current()));
                }),
        connect(m_language.get(), &InterfaceLanguage::namesLoaded, this,
                [&](const QList<QString> &names) { heard.append(QStringLiteral("names ") + names.join(u',')); }),
        connect(m_language.get(), &InterfaceLanguage::captionsLoaded, this,
                [&] { heard.append(QStringLiteral("captions ") + m_language->captionLines().join(u',')); }),
    };
    m_language->load(language);
    // The lambdas hold a reference to the local list, so they must be disconnected before it goes
    // out of scope. A second load() would also be recorded twice.
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);
    return heard;
}

void TestInterfaceLanguage::announcesTranslationNamesAndCaptionsInTurn()
{
    QVERIFY(!m_language->namesRead());
    QCOMPARE(load(3), (QStringList{"language 3 (de)", "names Wasserstoff,Helium", "captions nach Name"}));
    QVERIFY(m_language->namesRead());
    QCOMPARE(load(0), (QStringList{"language 0 (uk)", "names Hydrogen,Helium", "captions by name,by atomic number"}));
    QVERIFY(m_reporter.warnings.isEmpty());
}

void TestInterfaceLanguage::unknownNumberLoadsEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("past the last") << 9;
    QTest::newRow("negative") << -1;
    QTest::newRow("huge") << 2147483647;
}

void TestInterfaceLanguage::unknownNumberLoadsEnglish()
{
    QFETCH(int, language);
    // value(0) gives an empty string if nothing was announced, so the row fails instead of reading
    // past the list.
    QCOMPARE(load(language).value(0), QStringLiteral("language 0 (uk)"));
}

void TestInterfaceLanguage::missingFilesKeepWhatWasLoaded()
{
    // German goes first so that the captions kept later can be told from the English ones.
    load(3);
    m_fixture->remove("data\\language\\language_uk.txt");
    m_fixture->remove("data\\language\\text_uk.txt");
    // The translation changes all the same; names and captions are not announced.
    QCOMPARE(load(0), (QStringList{"language 0 (uk)"}));
    // Two files are gone, yet one warning is expected.
    QCOMPARE(m_reporter.warnings, (QStringList{"Cannot find language file!"}));
    QCOMPARE(m_language->captionLines(), (QStringList{"nach Name"}));
}

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
