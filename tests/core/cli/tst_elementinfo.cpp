/*
 * Loads the generated element data once and holds it against two other sources: the HTML page of
 * each element and the columns of FactsTable. initTestCase() fills the table and the name lists,
 * and the lookup, text and JSON tests only read them. The tests for damaged files leave that
 * shared state alone: they take the bytes of the real file, spoil them in one way per row, and
 * load the result from a fixture folder. A new field in the JSON object therefore has to agree
 * with the facts table as well as with the list of keys.
 */
#include "core/base/errors.h"
#include "core/cli/elementinfo.h"
#include "core/language/codepage.h"
#include "support/factstable.h"
#include "support/testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

// --info: the element lookup, the facts lines against the pages, the JSON object against the facts
// table, and the reader of the generated file.
class TestElementInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this slot once, before the others. If it fails, the remaining tests are not
    // run.
    void initTestCase();
    void findElement_data();
    void findElement();
    void linesSayWhatThePageSays();
    void json_data();
    void json();
    void damagedFile_data();
    void damagedFile();

private:
    // ElementInfo::load() takes the folder above the data folder and finds
    // data/system/elementinfo.json from there, hence the step up.
    QString programFolder() const { return generatedDataFolder() + QStringLiteral("../"); }
    QByteArray shippedFile() const;

    // Indexed by atomic number, so the entries in use start at 1.
    ElementInfo::Table m_table;
    QList<QList<QString>> m_names;
};

void TestElementInfo::initTestCase()
{
    m_table = ElementInfo::load(programFolder());
    m_names = ElementInfo::loadNames(programFolder());
    QCOMPARE(m_names.size(), 9);
}

QByteArray TestElementInfo::shippedFile() const
{
    QFile file(generatedDataFolder() + QStringLiteral("system/elementinfo.json"));
    // The Qt Test macros leave a function with a plain return, which is not possible in one that
    // returns a value. Without the file the damaged rows cannot be built, so the run stops here.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no generated elementinfo.json");
    return file.readAll();
}

void TestElementInfo::findElement_data()
{
    QTest::addColumn<QString>("typed");
    // 0 stands for no element found.
    QTest::addColumn<int>("z");
    QTest::newRow("symbol") << "Fe" << 26;
    QTest::newRow("symbol in small letters") << "fe" << 26;
    QTest::newRow("symbol in capitals") << "FE" << 26;
    // Small letters are accepted for a symbol of one letter too, so this is nitrogen.
    QTest::newRow("one-letter symbol") << "n" << 7;
    QTest::newRow("atomic number") << "26" << 26;
    QTest::newRow("first and last") << "1" << 1;
    QTest::newRow("last") << "118" << 118;
    QTest::newRow("leading zero and blanks") << " 026 " << 26;
    QTest::newRow("English name") << "Iron" << 26;
    QTest::newRow("name in any case") << "iRON" << 26;
    QTest::newRow("French name") << QString::fromUtf8("étain") << 50;
    QTest::newRow("German name") << "Eisen" << 26;
    QTest::newRow("Dutch name") << "IJzer" << 26;
    QTest::newRow("Swedish name") << QString::fromUtf8("järn") << 26;
    // Ignoring case has to work beyond ASCII, for Ž as well as for plain letters.
    QTest::newRow("Czech name, Windows-1250 file") << QString::fromUtf8("ŽELEZO") << 26;
    // Case is ignored but accents are not: without its háček the Czech name finds nothing.
    QTest::newRow("accents as written") << "Zelezo" << 0;
    QTest::newRow("nothing") << "" << 0;
    QTest::newRow("blanks") << "  " << 0;
    QTest::newRow("number 0") << "0" << 0;
    QTest::newRow("number past the table") << "119" << 0;
    // Far beyond the range of an int. It must end as not found and not wrap round to some valid
    // number.
    QTest::newRow("huge number") << "99999999999999999999" << 0;
    QTest::newRow("signed number") << "-26" << 0;
    QTest::newRow("number and text") << "26a" << 0;
    QTest::newRow("no such symbol") << "Xx" << 0;
    // Only a whole name counts, not the beginning of one.
    QTest::newRow("part of a name") << "Iro" << 0;
}

void TestElementInfo::findElement()
{
    QFETCH(QString, typed);
    QFETCH(int, z);
    QCOMPARE(ElementInfo::findElement(typed, m_names), z);
}

// Each element's lines, against the facts box of its page as a reader sees it: the source citations
// and pictures left out, a note after its value behind a comma, a line break as "; ".
void TestElementInfo::linesSayWhatThePageSays()
{
    // The dot has to match line breaks because the box runs over several lines, and the lazy group
    // stops at the first closing tag. The row pattern below lacks that option, so each row must
    // stand on one line to be found.
    static const QRegularExpression box(QStringLiteral("<table class=\"facts\"[^>]*>(.*?)</table>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(QStringLiteral("<tr[^>]*><td[^>]*><b>(.*?)</b></td><td[^>]*>(.*?)</td></tr>"));
    static const QRegularExpression citation(QStringLiteral(" <span class=\"small\">\\[[^\\]]*\\]</span>"));
    // A picture (the lattice's, beside the crystal structure) has no words.
    static const QRegularExpression picture(QStringLiteral("\\s*<a [^>]*><img [^>]*></a>"));
    const auto plain = [](QString html) {
        // The order matters. Citations use the same small span as notes, so they must go first, or
        // the third step would turn them into ", [...]". The <br> is replaced before the HTML is
        // read, since it would otherwise come out as a line break.
        html.replace(citation, QString());
        html.replace(picture, QString());
        html.replace(QStringLiteral(" <span class=\"small\">"), QStringLiteral(", <span>"));
        html.replace(QStringLiteral("<br>"), QStringLiteral("; "));
        return QTextDocumentFragment::fromHtml(html).toPlainText().replace(QChar(0xa0), u' ');
    };
    for (int z = 1; z <= ElementCount; ++z) {
        QFile page(generatedDataFolder() + QStringLiteral("elements/%1.htm").arg(z));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // The pages are stored as Windows-1252, so reading them as UTF-8 would spoil characters
        // such as the degree sign.
        const QString html = CodePage::decode(page.readAll(), CodePage::Encoding::Windows1252);
        const QRegularExpressionMatch table = box.match(html);
        QVERIFY2(table.hasMatch(), qPrintable(page.fileName()));
        QString expected;
        // Each table row becomes "label: value" on a line of its own, in the order of the page, so
        // a missing, extra or moved fact makes the comparison fail.
        for (const QRegularExpressionMatch &cells : row.globalMatch(table.captured(1)))
            expected += plain(cells.captured(1)) + QStringLiteral(": ") + plain(cells.captured(2)) + u'\n';
        QCOMPARE(ElementInfo::factsText(m_table[z]), expected);
    }
    // Fixed samples for iron, independent of the page patterns above: 1811 - 273.15 = 1537.85,
    // shown as 1538 °C.
    QVERIFY(ElementInfo::factsText(m_table[26]).startsWith(QStringLiteral("Atomic number: 26\nSymbol: Fe\n")));
    QVERIFY(ElementInfo::factsText(m_table[26]).contains(QString::fromUtf8("Melting point: 1811 K (1538 °C)\n")));
}

void TestElementInfo::json_data()
{
    QTest::addColumn<int>("z");
    // Iron is the ordinary case. Each other row names the exception for which its element was
    // picked.
    QTest::newRow("iron") << 26;
    QTest::newRow("argon: density in g/L, no oxidation state") << 18;
    QTest::newRow("technetium: mass number for a weight") << 43;
    QTest::newRow("fermium: estimated melting point, unknown values") << 100;
    QTest::newRow("einsteinium: discovered by laboratories") << 99;
    QTest::newRow("rutherfordium: predicted configuration") << 104;
    QTest::newRow("gold: known since antiquity") << 79;
}

void TestElementInfo::json()
{
    QFETCH(int, z);
    const QString text = ElementInfo::infoJson(m_table[z]);
    QVERIFY(text.endsWith(u'\n'));
    QVERIFY(!text.trimmed().contains(u'\n'));
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.keys().size(), ElementInfo::infoKeys().size());
    // The order is checked in the raw text because QJsonObject sorts its keys. The text opens with
    // a brace, so even the first key lies past 0, and a missing key gives -1 and fails. With the
    // equal count above, this proves that exactly these keys are present.
    qsizetype at = 0; // the keys come in their documented order
    for (const QString &key : ElementInfo::infoKeys()) {
        const qsizetype next = text.indexOf(u'"' + key + QStringLiteral("\":"));
        QVERIFY2(next > at, qPrintable(key));
        at = next;
    }

    const auto fact = [z](const QString &column) {
        return FactsTable::column(column)[z];
    };
    // A number of the table, or null where the table has none.
    const auto compareNumber = [&](const QString &key, const QString &column) {
        // A failed QVERIFY2 leaves only this lambda. The failure is recorded, and the checks after
        // the call still run.
        const QJsonValue value = object.value(key);
        if (column.isEmpty())
            QVERIFY2(value.isNull(), qPrintable(key));
        else
            QVERIFY2(value.isDouble() && qFuzzyCompare(value.toDouble(), column.toDouble()), qPrintable(key));
    };
    QCOMPARE(object.value("atomic_number").toVariant(), QVariant(qlonglong(z)));
    QCOMPARE(object.value("symbol").toString(), fact("symbol"));
    QCOMPARE(object.value("name").toString(), fact("name"));
    compareNumber("atomic_weight", fact("atomic_mass"));
    QCOMPARE(object.value("category").toString(), fact("category_name"));
    compareNumber("group", fact("group"));
    compareNumber("period", fact("period"));
    QCOMPARE(object.value("block").toString(), fact("block"));
    QCOMPARE(object.value("configuration").toString(), fact("configuration"));
    // The table keeps the shells as one text, such as 2,8,14,2 for iron, so the array is joined to
    // the same form.
    QStringList shells;
    for (const auto &shell : object.value("shells").toArray())
        shells.append(QString::number(shell.toInteger()));
    QCOMPARE(shells.join(u','), fact("shells"));

    QStringList estimated;
    for (const QString &key : {QStringLiteral("melting_point_K"), QStringLiteral("boiling_point_K")}) {
        const QString measured = fact(key);
        // Turns "melting_point_K" into "melting_point_estimate_K". replace() changes the string in
        // place, so it works on a copy of the key.
        const QString estimate = fact(QString(key).replace(QStringLiteral("_K"), QStringLiteral("_estimate_K")));
        // A measured value wins. The estimate is used only when there is none, and only then is
        // the key listed as estimated; with neither, the value must be null.
        compareNumber(key, measured.isEmpty() ? estimate : measured);
        if (measured.isEmpty() && !estimate.isEmpty())
            estimated.append(key);
    }
    // From element 104 on the configuration is a prediction. It goes in front because the list
    // follows the order of the keys.
    if (z >= 104)
        estimated.prepend(QStringLiteral("configuration"));
    QCOMPARE(object.value("estimated").toVariant().toStringList(), estimated);

    const QString density = fact("density");
    // The JSON always uses g/cm3, and 1 g/L is 0.001 g/cm3. The 17 digits keep the double intact
    // on its way through the text that compareNumber() expects.
    if (fact("density_unit") == QStringLiteral("g/L"))
        compareNumber("density_g_cm3", QString::number(density.toDouble() / 1000, 'g', 17));
    else
        compareNumber("density_g_cm3", density);
    compareNumber("electronegativity", fact("electronegativity_pauling"));
    const QString affinity = fact("electron_affinity_kJ_mol");
    // "<0" is a bound and not a number, so the JSON has null for it, just as for an empty column.
    compareNumber("electron_affinity_kJ_mol", affinity == QStringLiteral("<0") ? QString() : affinity);
    // The column holds the successive energies separated by blanks; only the first one is
    // compared.
    compareNumber("first_ionisation_kJ_mol", fact("ionisation_kJ_mol").section(u' ', 0, 0));

    const auto states = [&object](const char *key) {
        QStringList texts;
        // The sign is always written, as in +2, to match the table. A null value reads as an empty
        // array and so gives an empty text.
        for (const auto &value : object.value(QLatin1String(key)).toArray())
            texts.append(QString::asprintf("%+lld", static_cast<long long>(value.toInteger())));
        return texts.join(u' ');
    };
    QCOMPARE(states("oxidation_states_common"), fact("oxidation_states_common"));
    QCOMPARE(states("oxidation_states_other"), fact("oxidation_states_other"));
    // Two empty columns normally mean that nothing is known, and both keys are null. Argon (18) is
    // the exception: it is known to have no oxidation states, so its arrays are present but empty.
    const bool statesKnown =
        !fact("oxidation_states_common").isEmpty() || !fact("oxidation_states_other").isEmpty() || z == 18;
    QCOMPARE(object.value("oxidation_states_common").isArray(), statesKnown);
    QCOMPARE(object.value("oxidation_states_other").isArray(), statesKnown);

    const QString year = fact("discovery_year");
    QStringList discoverers = fact("discoverers").split(u';', Qt::SkipEmptyParts);
    // Laboratories stand in only when no person is named.
    if (discoverers.isEmpty())
        discoverers = fact("discovery_institutions").split(u';', Qt::SkipEmptyParts);
    // An element known since antiquity has no year and no discoverers, whatever the columns hold.
    if (year == QStringLiteral("ancient")) {
        QVERIFY(object.value("discovered").isNull());
        discoverers.clear();
    } else {
        QCOMPARE(object.value("discovered").toVariant(), QVariant(year.toLongLong()));
    }
    for (QString &name : discoverers)
        name = name.trimmed();
    QCOMPARE(object.value("discoverers").toVariant().toStringList(), discoverers);
}

void TestElementInfo::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // Tells a missing file from an empty one, since both rows have empty content.
    QTest::addColumn<bool>("present");
    const QByteArray shipped = shippedFile();
    const QList<QByteArray> lines = shipped.split('\n');
    QByteArray swapped = shipped;
    swapped.replace(QByteArray(lines.at(1) + '\n' + lines.at(2)), QByteArray(lines.at(2) + '\n' + lines.at(1)));
    QByteArray keyMissing = shipped;
    // This removes the key from every element whose list is empty. The first element is one of
    // them, and the message names it because reading stops at the first fault.
    keyMissing.replace(",\"estimated\":[]}}", "}}");
    QByteArray notPairs = shipped;
    // The closing bracket after "1" limits the match to hydrogen; numbers such as 10 or 118 do not
    // fit.
    notPairs.replace("[\"Atomic number\",\"1\"]", "[\"Atomic number\"]");

    QTest::newRow("missing") << QByteArray() << "File not found" << false;
    QTest::newRow("empty") << QByteArray() << "not valid JSON" << true;
    QTest::newRow("cut") << shipped.left(shipped.size() / 2) << "not valid JSON" << true;
    QTest::newRow("an object") << QByteArray("{}") << "not an array of 118 elements" << true;
    // chopped(1) drops the comma after the element. With it the array would not be valid JSON, and
    // the row would meet the wrong message.
    QTest::newRow("one element short") << QByteArray("[" + lines.at(1).chopped(1) + "]")
                                       << "not an array of 118 elements" << true;
    QTest::newRow("elements out of order") << swapped << "element 1: \"info\" is of another element" << true;
    // The message goes on with further keys; the test compares only how it begins.
    QTest::newRow("a key missing") << keyMissing << "element 1: \"info\" does not hold the keys atomic_number, "
                                   << true;
    QTest::newRow("a facts line not a pair")
        << notPairs << "element 1: a line of \"facts\" is not a pair of texts" << true;
}

void TestElementInfo::damagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(bool, present);
    FixtureFolder fixture;
    // With no file written, load() has to report it as not found.
    if (present)
        fixture.write(QStringLiteral("data\\system\\elementinfo.json"), content);
    try {
        ElementInfo::load(fixture.programFolder());
        QFAIL("a damaged file was read");
    } catch (const AppError &error) {
        // The message must name the full path of the file before the reason, so that a user can
        // tell which file is damaged.
        QVERIFY2(error.message().startsWith(fixture.path(QStringLiteral("data/system/elementinfo.json")) +
                                            QStringLiteral(": ") + message),
                 qPrintable(error.message()));
    }
}

// Unlike a guiless main, this sets up a GUI application when Qt GUI is in use, to which
// QTextDocumentFragment belongs.
QTEST_MAIN(TestElementInfo)
#include "tst_elementinfo.moc"
