/*
 * Checks how title text is split into entries, how a title is looked up by its small title, and
 * how two files fill the title lists of a ProgramState. An entry has the form small title, slash,
 * title, and counts only once its closing colon is read. The parsing and lookup tests work on
 * bytes in memory, while the loading tests write real files to a fixture folder and go through
 * loadFullTitles.
 */
#include "core/store/programstate.h"
#include "core/store/titles.h"
#include "support/testsupport.h"

#include <QTest>

// Qt Test runs the private slots as test functions and takes the rows of a slot from the one with
// the same name plus _data, so the two must be renamed together.
class TestTitles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data();
    void entries();
    void lookup_data();
    void lookup();
    void loadsBothFiles();
    void missingFileStopsLoading_data();
    void missingFileStopsLoading();
};

void TestTitles::entries_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("first letter upper-cased")
        << QByteArray("stp/Standard temperature and pressure:") << QStringList{"Stp/Standard temperature and pressure"};
    QTest::newRow("text after last colon dropped") << QByteArray("a/A:b/B:c/unfinished") << QStringList{"A/A", "B/B"};
    // The break belongs to the second entry, so its first character is the carriage return and the
    // b behind it stays small.
    QTest::newRow("line break starts the next entry") << QByteArray("a/A:\r\nb/B:") << QStringList{"A/A", "\r\nb/B"};
    QTest::newRow("empty entries skipped") << QByteArray("::a/A::") << QStringList{"A/A"};
    // The byte E9 must come out as é, so the content is decoded as a single-byte Western encoding,
    // not as UTF-8.
    QTest::newRow("only a to z are upper-cased") << QByteArray("1st/First:\xe9t\xe9/Summer:Zinc/Z:")
                                                 << QStringList{"1st/First", QString::fromUtf8("été/Summer"), "Zinc/Z"};
    QTest::newRow("order and duplicates kept") << QByteArray("b/1:a/2:b/3:") << QStringList{"B/1", "A/2", "B/3"};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
}

void TestTitles::entries()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entries);
    QCOMPARE(Titles::parseEntries(content), entries);
}

void TestTitles::lookup_data()
{
    QTest::addColumn<QString>("smallTitle");
    QTest::addColumn<QString>("title");
    QTest::newRow("found") << "Stp"
                           << "Standard temperature and pressure";
    QTest::newRow("case-sensitive") << "stp"
                                    << "";
    QTest::newRow("last match wins") << "Ion"
                                     << "Ion (charged atom)";
    QTest::newRow("only the first slash separates") << "Ratio"
                                                    << "Mass/charge ratio";
    QTest::newRow("whole small title only") << "St"
                                            << "";
    QTest::newRow("unknown") << "Nothing"
                             << "";
    QTest::newRow("line break entry never matches") << "Mole"
                                                    << "";
}

void TestTitles::lookup()
{
    QFETCH(QString, smallTitle);
    QFETCH(QString, title);
    // The entry for ion appears twice so that the later one can win, and the one for mole begins
    // with a line break, which keeps "Mole" from matching it.
    const QStringList entries = Titles::parseEntries(
        "stp/Standard temperature and pressure:ion/Ion:ratio/Mass/charge ratio:ion/Ion (charged atom):"
        "\nmole/Mole:");
    QCOMPARE(Titles::lookup(entries, smallTitle), title);
}

void TestTitles::loadsBothFiles()
{
    FixtureFolder fixture;
    // The unfinished text at the end of the glossary file does not reach the biography list.
    fixture.write("data\\language\\glossarytext.txt", "stp/Standard temperature and pressure:alloy/Alloy:unfin");
    fixture.write("data\\language\\biographytext.txt", "curie/Marie Curie:");
    ProgramState state;
    state.ProgramFolder = fixture.programFolder();
    loadFullTitles(state);
    QCOMPARE(state.GlossaryTitles, (QStringList{"Stp/Standard temperature and pressure", "Alloy/Alloy"}));
    QCOMPARE(state.BiographyTitles, QStringList{"Curie/Marie Curie"});
    QCOMPARE(GlossaryTitleFromSmallTitle(state, "Stp"), QStringLiteral("Standard temperature and pressure"));
    QCOMPARE(BiographyTitleFromSmallTitle(state, "Curie"), QStringLiteral("Marie Curie"));
    QCOMPARE(BiographyTitleFromSmallTitle(state, "Stp"), QString());
}

void TestTitles::missingFileStopsLoading_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("glossaryCount");
    // The glossary is read first: without it both lists stay empty, while a missing biography file
    // leaves the one glossary entry already loaded.
    QTest::newRow("glossary") << "data\\language\\glossarytext.txt" << 0;
    QTest::newRow("biography") << "data\\language\\biographytext.txt" << 1;
}

void TestTitles::missingFileStopsLoading()
{
    QFETCH(QString, missing);
    QFETCH(int, glossaryCount);
    FixtureFolder fixture;
    fixture.write("data\\language\\glossarytext.txt", "stp/Standard temperature and pressure:");
    fixture.write("data\\language\\biographytext.txt", "curie/Marie Curie:");
    fixture.remove(missing);
    ProgramState state;
    state.ProgramFolder = fixture.programFolder();
    // Stays empty if nothing is thrown, so the comparison with the message below also fails when
    // loading wrongly succeeds.
    QString error;
    try {
        loadFullTitles(state);
    } catch (const AppError &e) {
        error = e.message();
    }
    QCOMPARE(error, QStringLiteral("File not found"));
    QCOMPARE(state.GlossaryTitles.size(), glossaryCount);
    QVERIFY(state.BiographyTitles.isEmpty());
}

QTEST_GUILESS_MAIN(TestTitles)
#include "tst_titles.moc"
