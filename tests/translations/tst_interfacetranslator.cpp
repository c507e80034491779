#include "app/interfacetranslator.h"
#include "app/mainwindow.h"
#include "app/tags.h"
#include "support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

// The built-in translations of the interface texts that the language files do not carry.
class TestInterfaceTranslator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { InterfaceTranslator::use(QStringLiteral("uk")); }
    void everyLanguageIsBuiltIn_data();
    void everyLanguageIsBuiltIn();
    void unknownCodeKeepsEnglish();
    void windowFollowsLanguageMenu();
};

namespace {

const char *const BackSource = "◀ back";

QString translatedBack()
{
    return QCoreApplication::translate("MainWindow", BackSource);
}

} // namespace

void TestInterfaceTranslator::everyLanguageIsBuiltIn_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"nl", "fr", "de", "it", "pt", "es", "sw", "cz"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestInterfaceTranslator::everyLanguageIsBuiltIn()
{
    QFETCH(QString, code);
    QVERIFY(InterfaceTranslator::use(code));
    QCOMPARE(InterfaceTranslator::current(), code);
    QVERIFY(!translatedBack().isEmpty());
    QVERIFY(translatedBack() != QString::fromUtf8(BackSource));
    QVERIFY(InterfaceTranslator::use(QStringLiteral("uk")));
    QCOMPARE(translatedBack(), QString::fromUtf8(BackSource));
}

void TestInterfaceTranslator::unknownCodeKeepsEnglish()
{
    QVERIFY(InterfaceTranslator::use(QStringLiteral("de")));
    QVERIFY(!InterfaceTranslator::use(QStringLiteral("xx")));
    QCOMPARE(InterfaceTranslator::current(), QStringLiteral("uk"));
    QCOMPARE(translatedBack(), QString::fromUtf8(BackSource));
}

void TestInterfaceTranslator::windowFollowsLanguageMenu()
{
    isolateUserConfig();
    FixtureFolder fixture;
    fixture.copyShippedData();
    MainWindow window(fixture.programFolder());
    auto *back = window.findChild<QToolButton *>(QStringLiteral("sbWebPrevious"));
    auto *menu = window.findChild<QMenu *>(QStringLiteral("puLanguage"));
    QVERIFY(back && menu);
    QCOMPARE(back->text(), QString::fromUtf8(BackSource));

    const auto choose = [menu](int language) {
        for (QAction *action : menu->actions())
            if (Tag(action) == language)
                action->trigger();
    };
    auto *moreModes = window.findChild<QComboBox *>(QStringLiteral("cbDMMore"));
    QVERIFY(moreModes);
    const QString englishMode = moreModes->itemText(0);
    choose(3); // Deutsch
    QCOMPARE(InterfaceTranslator::current(), QStringLiteral("de"));
    QCOMPARE(back->text(), translatedBack());
    QVERIFY(back->text() != QString::fromUtf8(BackSource));
    // Controls built before the change follow it too, once the event loop has told them.
    QTRY_COMPARE(moreModes->itemText(0), QCoreApplication::translate("TablePane", "Electronegativity"));
    QVERIFY(moreModes->itemText(0) != englishMode);
    choose(0);
    QCOMPARE(back->text(), QString::fromUtf8(BackSource));
}

QTEST_MAIN(TestInterfaceTranslator)
#include "tst_interfacetranslator.moc"
