/*
 * Tests the plain text formats behind the languages: the colon-separated element names, the code
 * page of each language, the table from caption lines to controls, and the ini file. parseNames
 * gets raw bytes together with an encoding, and CodePage::forLanguage is what picks that encoding
 * from a language code. The ini tests parse or build a file in memory and compare its serialized
 * bytes.
 */
#include "core/base/inifile.h"
#include "core/language/languagetexts.h"

#include <QTest>

using CodePage::Encoding;

class TestLanguageTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void names_data();
    void names();
    void moreThan118NamesKeepsTheFirst();
    void czechNamesDecode();
    void codePageOfEachLanguage();
    void captionTable();
    void iniKeepsUnknownContent();
    void iniNewFileOrder();
};

void TestLanguageTexts::names_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first letter upper-cased") << QByteArray("hydrogen:helium:") << QStringList{"Hydrogen", "Helium"};
    // The colon ends a name, so letters with no colon after them are not a name yet.
    QTest::newRow("text after last colon dropped") << QByteArray("Iron:Cob") << QStringList{"Iron"};
    // Of the 17 letters the first 15 stay.
    QTest::newRow("cut to 15") << QByteArray("abcdefghijklmnopq:") << QStringList{"Abcdefghijklmno"};
    // Byte E9 is é in Windows-1252. It is decoded but not upper-cased, as a digit is not.
    QTest::newRow("non-letter start unchanged")
        << QByteArray("1x:\xE9tain:") << QStringList{"1x", QString::fromUtf8("étain")};
    // Line breaks are not separators. The name then starts with CR, which leaves nothing to
    // upper-case.
    QTest::newRow("line break belongs to the next name")
        << QByteArray("Iron:\r\nCobalt:") << QStringList{"Iron", "\r\nCobalt"};
    // A name's place in the list carries meaning, so dropping the empty one would shift those
    // after it.
    QTest::newRow("empty name keeps its place") << QByteArray("A::C:") << QStringList{"A", "", "C"};
}

void TestLanguageTexts::names()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QCOMPARE(QStringList(LanguageTexts::parseNames(content, Encoding::Windows1252)), expected);
}

void TestLanguageTexts::moreThan118NamesKeepsTheFirst()
{
    QByteArray content;
    // Builds "n1:" to "n130:", 12 more than the limit, so the last name kept tells which end was
    // cut.
    for (int i = 1; i <= 130; ++i)
        content += "n" + QByteArray::number(i) + ':';
    const QList<QString> names = LanguageTexts::parseNames(content, Encoding::Windows1252);
    QCOMPARE(names.size(), 118);
    QCOMPARE(names.last(), QStringLiteral("N118"));
}

void TestLanguageTexts::czechNamesDecode()
{
    // The literal is split because the e after \x8E is a hexadecimal digit and would be read as
    // part of the escape.
    QCOMPARE(LanguageTexts::parseNames("\x8E"
                                       "elezo:",
                                       Encoding::Windows1250)
                 .value(0),
             QString::fromUtf8("Železo"));
}

// Czech files are Windows-1250, every other language's and an unknown code's Windows-1252.
void TestLanguageTexts::codePageOfEachLanguage()
{
    QCOMPARE(CodePage::forLanguage(QStringLiteral("cz")), Encoding::Windows1250);
    for (const char *code : {"uk", "nl", "de", "sw"})
        QCOMPARE(CodePage::forLanguage(QString::fromLatin1(code)), Encoding::Windows1252);
    QCOMPARE(CodePage::forLanguage(QStringLiteral("xx")), Encoding::Windows1252);
    QCOMPARE(CodePage::forLanguage(QString()), Encoding::Windows1252);
}

void TestLanguageTexts::captionTable()
{
    QCOMPARE(LanguageTexts::captionLineCount(), 29);
    QCOMPARE(LanguageTexts::controlForLine(1), QStringLiteral("bByName"));
    QCOMPARE(LanguageTexts::controlForLine(8), QStringLiteral("bAbout"));
    QCOMPARE(LanguageTexts::controlForLine(13), QStringLiteral("Label1"));
    QCOMPARE(LanguageTexts::controlForLine(29), QStringLiteral("tsAtomicStructure"));
    // Lines count from 1. The numbers 0 and 30 lie outside the table of 29, the others inside it
    // but without a control; both give an empty name.
    for (int unused : {7, 9, 17, 26, 27, 30, 0})
        QVERIFY(LanguageTexts::controlForLine(unused).isEmpty());
}

void TestLanguageTexts::iniKeepsUnknownContent()
{
    IniFile ini;
    ini.parse("; comment\r\n[Other]\r\nx=1\r\n[main]\r\nWidth = 900 \r\nExtra=keep\r\n");
    bool found = false;
    // Section and key are found whatever their letter case, and the blanks around the value are
    // dropped.
    QCOMPARE(ini.value("Main", "width", &found), QStringLiteral("900"));
    QVERIFY(found);
    ini.setValue("Main", "Width", "1000");
    ini.setValue("Main", "Language", "3");
    // A changed key stays in its place and loses the blanks around "=", a new key goes to the end
    // of its section, and the section keeps its own spelling, [main].
    QCOMPARE(ini.serialize(),
             QByteArray("; comment\r\n[Other]\r\nx=1\r\n[main]\r\nWidth=1000\r\nExtra=keep\r\nLanguage=3\r\n"));
}

void TestLanguageTexts::iniNewFileOrder()
{
    IniFile ini;
    for (const char *key : {"Language", "Top", "Left", "Width"})
        ini.setValue("Main", key, "0");
    // Keys come out in the order they were set, not sorted, and the section is created by the
    // first setValue.
    QCOMPARE(ini.serialize(), QByteArray("[Main]\r\nLanguage=0\r\nTop=0\r\nLeft=0\r\nWidth=0\r\n"));
}

QTEST_APPLESS_MAIN(TestLanguageTexts)
#include "tst_languagetexts.moc"
