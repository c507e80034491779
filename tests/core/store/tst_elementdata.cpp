/*
 * Checks how colon-separated element data and ionisation lines become numbers and shell texts, and
 * that the data folder made by the build agrees with content/elements.csv. The grammar tests pass
 * short byte strings straight to the line readers and look at single table cells. The loading
 * tests go through loadElementData, which needs both data files in the folder. The comparison
 * rounds the CSV texts itself with wholeNumber, so a reader that rounded differently would show up
 * as a mismatch.
 */
#include "core/store/elementdata.h"

#include "core/base/errors.h"
#include "support/factstable.h"
#include "support/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <cmath>

// A slot ending in _data fills the rows for the slot of the same name, which Qt Test runs once per
// row. QFETCH looks columns up by name at run time, so names and types must agree on both sides.
class TestElementData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ironLine();
    void lineGrammar_data();
    void lineGrammar();
    void temperatures_data();
    void temperatures();
    void badFieldStopsAndKeeps();
    void ionisationLines();
    void missingFiles();
    void generatedDataMatchesFacts();
};

namespace {

ElementDataTable readTable(const QByteArray &content)
{
    ElementDataTable table;
    readElementDataLines(content, table);
    return table;
}

} // namespace

void TestElementData::ironLine()
{
    // The shell text gains a closing comma, the temperatures lose their unit letter, 13.8 kJ/mol
    // rounds to 14 and n/a counts as 0.
    const ElementDataTable t = readTable(":26:2,8,14,2:30:1811K:3134K:140:156:125:0:8:13.8 kJ/mol:n/a:\r\n");
    QCOMPARE(t.ShellConfiguration[26], QByteArray("2,8,14,2,"));
    QCOMPARE(t.NeutronCount[26], 30);
    QCOMPARE(t.MeltingPoint[26], 1811);
    QCOMPARE(t.BoilingPoint[26], 3134);
    QCOMPARE(t.AtomicRadius(26), 140);
    QCOMPARE(t.BohrRadius(26), 156);
    QCOMPARE(t.CovalentRadius(26), 125);
    QCOMPARE(t.VanDerWaalsRadius(26), 0);
    QCOMPARE(t.Density[26], 8);
    QCOMPARE(t.ExtraValue1[26], 14);
    QCOMPARE(t.ExtraValue2[26], 0);
    for (int z = 1; z <= ElementCount; ++z) {
        if (z != 26)
            QCOMPARE(t.NeutronCount[z], 0);
    }
}

void TestElementData::lineGrammar_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("z");
    QTest::addColumn<QByteArray>("shell");
    QTest::addColumn<int>("neutrons");
    QTest::newRow("empty and one-character lines skipped")
        << QByteArray("\n:\nx\n:3:2,1:4:\n") << 3 << QByteArray("2,1,") << 4;
    // The first character is dropped whatever it is: 12:2,8,2:12: is read as 2:2,8,2:12: and fills
    // element 2, not 12.
    QTest::newRow("first character lost") << QByteArray("12:2,8,2:12:\n") << 2 << QByteArray("2,8,2,") << 12;
    QTest::newRow("any lead character") << QByteArray("#5:2,3:6:\n") << 5 << QByteArray("2,3,") << 6;
    // No colon follows the final 7, so it is not taken and the neutron count keeps its initial 0.
    QTest::newRow("last column without colon dropped") << QByteArray(":7:2,5:7") << 7 << QByteArray("2,5,") << 0;
    QTest::newRow("later line overwrites") << QByteArray(":8:2,6:8:\n:8:2,7:9:\n") << 8 << QByteArray("2,7,") << 9;
    QTest::newRow("later line keeps other columns") << QByteArray(":8:2,6:8:\n:8:x:\n") << 8 << QByteArray("x,") << 8;
    QTest::newRow("lone CR ends a line") << QByteArray(":9:2,7:10:\r:10:2,8:10:") << 9 << QByteArray("2,7,") << 10;
    // The cut to 18 characters comes after the comma is added: this text has 18, so the comma
    // would be the 19th and goes. The next row has 17 and its comma just fits.
    QTest::newRow("18 characters lose the comma")
        << QByteArray(":118:2,8,18,32,32,18,10:176:\n") << 118 << QByteArray("2,8,18,32,32,18,10") << 176;
    QTest::newRow("17 characters keep the comma")
        << QByteArray(":118:2,8,18,32,32,18,8:176:\n") << 118 << QByteArray("2,8,18,32,32,18,8,") << 176;
    QTest::newRow("leading blank of a number") << QByteArray(": 1: 2 :0:\n") << 1 << QByteArray(" 2 ,") << 0;
    // 119, 0 and -1 are passed over without an error, and the line after them is still read.
    QTest::newRow("number outside the table skipped")
        << QByteArray(":119:9:9:\n:0:9:9:\n:-1:9:9:\n:1:1:0:\n") << 1 << QByteArray("1,") << 0;
}

void TestElementData::lineGrammar()
{
    QFETCH(QByteArray, content);
    QFETCH(int, z);
    QFETCH(QByteArray, shell);
    QFETCH(int, neutrons);
    const ElementDataTable t = readTable(content);
    QCOMPARE(t.ShellConfiguration[z], shell);
    QCOMPARE(t.NeutronCount[z], neutrons);
}

// The last character is taken off as the unit, then the rest is converted: 1811 becomes 181, and
// Unknown fails as 'Unknow'. The exact word unknown is the exception and gives 0.
void TestElementData::temperatures_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown") << QByteArray("unknown") << 0 << QString();
    // It takes both halves to pin the rule: rounding halves up would give 289 here, cutting off
    // would give 289 in the next row.
    QTest::newRow("half to even down") << QByteArray("288.5K") << 288 << QString();
    QTest::newRow("half to even up") << QByteArray("289.5K") << 290 << QString();
    QTest::newRow("any unit character") << QByteArray("300C") << 300 << QString();
    QTest::newRow("Unknown is not the word")
        << QByteArray("Unknown") << 0 << "'Unknow' is not a valid floating point value";
    QTest::newRow("no unit character") << QByteArray("1811") << 181 << QString();
    QTest::newRow("empty") << QByteArray("") << 0 << "'' is not a valid floating point value";
}

void TestElementData::temperatures()
{
    QFETCH(QByteArray, field);
    QFETCH(int, kelvin);
    QFETCH(QString, error);
    const QByteArray line = ":4:2,2:5:" + field + ":" + field + ":\n";
    ElementDataTable t;
    try {
        readElementDataLines(line, t);
        QVERIFY2(error.isEmpty(), "expected a conversion error");
        QCOMPARE(t.MeltingPoint[4], kelvin);
        QCOMPARE(t.BoilingPoint[4], kelvin);
    } catch (const AppError &e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.message()));
        QCOMPARE(e.message(), error);
        // The neutron column stands before the bad field, so it was stored before the exception.
        QCOMPARE(t.NeutronCount[4], 5);
    }
}

// An error ends the read on the spot and nothing is rolled back. The first line and the neutrons
// of element 2 stay; the good 4K behind the bad field and the whole third line are never reached.
void TestElementData::badFieldStopsAndKeeps()
{
    ElementDataTable t;
    const QByteArray content = ":1:1:0:14K:20K:\n:2:2:2:abc:4K:\n:3:2,1:4:453K:1615K:\n";
    try {
        readElementDataLines(content, t);
        // QFAIL leaves the slot without raising an AppError, so the handler below cannot swallow
        // it.
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("'ab' is not a valid floating point value"));
    }
    QCOMPARE(t.MeltingPoint[1], 14);
    QCOMPARE(t.NeutronCount[2], 2);
    QCOMPARE(t.MeltingPoint[2], 0);
    QCOMPARE(t.BoilingPoint[2], 0);
    QCOMPARE(t.NeutronCount[3], 0);
}

void TestElementData::ionisationLines()
{
    IonisationTable t{};
    // The empty second field of element 1 gives 0, where an empty temperature is an error. 5250.5
    // rounds to the even 5250, and the tenth value of element 3 lands at index 9.
    readIonisationLines(":1:1312.0::\n:2:2372.3 kJ/mol:5250.5:\n:3:1:2:3:4:5:6:7:8:9:10:11:\n", t);
    QCOMPARE(t[1][0], 1312);
    for (int n = 1; n < IonisationEnergyCount; ++n)
        QCOMPARE(t[1][n], 0);
    QCOMPARE(t[2][0], 2372);
    QCOMPARE(t[2][1], 5250);
    QCOMPARE(t[3][9], 10);
    try {
        readIonisationLines(":4:12,5:\n", t);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("'12,5' is not a valid floating point value"));
    }
}

void TestElementData::missingFiles()
{
    FixtureFolder fixture;
    ElementStore store;
    try {
        loadElementData(fixture.programFolder(), store);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("File not found"));
    }
    fixture.write("data\\system\\elementdata.data", ":1:1:0:14K:20K:\n");
    try {
        loadElementData(fixture.programFolder(), store);
        QFAIL("no error raised");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), QStringLiteral("File not found"));
    }
    // Both failures carry the same message, so the stored 14 is what proves that the second load
    // got past the first file.
    QCOMPARE(store.ElementData.MeltingPoint[1], 14);
    QCOMPARE(store.IonisationEnergies[1][0], 0);
}

namespace {

// The rows of content/elements.csv by atomic number, each a map of column name to text.
QList<QMap<QString, QString>> readFactsTable()
{
    QFile file(sourceRoot() + QStringLiteral("content/elements.csv"));
    // The empty list makes the caller's size check fail.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList header = FactsTable::csvFields(QString::fromUtf8(file.readLine()).trimmed());
    QList<QMap<QString, QString>> rows(ElementCount + 1);
    while (!file.atEnd()) {
        const QStringList fields = FactsTable::csvFields(QString::fromUtf8(file.readLine()).trimmed());
        QMap<QString, QString> row;
        // A line shorter than the header leaves its last columns out; looking them up later gives
        // an empty text, which counts as 0.
        for (qsizetype c = 0; c < header.size() && c < fields.size(); ++c)
            row.insert(header[c], fields[c]);
        const int z = row.value(QStringLiteral("Z")).toInt();
        if (isAtomicNumber(z))
            rows[z] = row;
    }
    return rows;
}

// A decimal text of the facts table as the program stores it: rounded, halves to even; 0 for none.
int32_t wholeNumber(const QString &text, double divisor = 1.0)
{
    // nearbyint follows the current rounding mode, by default halves to even: 288.5 gives 288,
    // where std::round would give 289.
    return text.isEmpty() ? 0 : int32_t(std::nearbyint(text.toDouble() / divisor));
}

} // namespace

void TestElementData::generatedDataMatchesFacts()
{
    // The build generates the data folder from content/; without it the program has no data.
    const QString dataFolder = generatedDataFolder();
    // Checked before loading because the loader's "File not found" would not say which folder is
    // meant.
    QVERIFY2(QFileInfo::exists(dataFolder + QStringLiteral("system/elementdata.data")),
             qPrintable(QStringLiteral("no element data in %1: build the pt-data target").arg(dataFolder)));
    const QList<QMap<QString, QString>> facts = readFactsTable();
    QCOMPARE(facts.size(), ElementCount + 1);

    ElementStore store;
    try {
        // The loader wants the folder above data, ending in a slash, which canonicalFilePath
        // leaves off.
        loadElementData(QFileInfo(dataFolder + QStringLiteral("..")).canonicalFilePath() + u'/', store);
    } catch (const AppError &e) {
        QFAIL(qPrintable(e.message()));
    }
    const ElementDataTable &data = store.ElementData;
    for (int z = 1; z <= ElementCount; ++z) {
        const QMap<QString, QString> &row = facts[z];
        const QByteArray where = QByteArray::number(z);
        // Without this a missing row would read as empty texts and pass for zeros.
        QVERIFY2(!row.isEmpty(), where.constData());
        const auto column = [&row](const char *name) {
            return row.value(QLatin1String(name));
        };
        QCOMPARE(ElementSymbol(z), column("symbol"));
        // Same order as in the reader: add the comma, then cut.
        QCOMPARE(data.ShellConfiguration[z], (column("shells") + u',').toLatin1().left(ShellTextLimit));
        QCOMPARE(data.NeutronCount[z], column("neutrons").toInt());
        // Elements 1 to 96 without a measured transition carry its published estimate.
        const auto transition = [&](const char *measured, const char *estimate) {
            const QString value = column(measured);
            return wholeNumber(value.isEmpty() && z <= 96 ? column(estimate) : value);
        };
        QCOMPARE(data.MeltingPoint[z], transition("melting_point_K", "melting_point_estimate_K"));
        QCOMPARE(data.BoilingPoint[z], transition("boiling_point_K", "boiling_point_estimate_K"));
        QCOMPARE(data.AtomicRadius(z), wholeNumber(column("atomic_radius_pm")));
        QCOMPARE(data.BohrRadius(z), wholeNumber(column("bohr_radius_pm")));
        QCOMPARE(data.CovalentRadius(z), wholeNumber(column("covalent_radius_pm")));
        QCOMPARE(data.VanDerWaalsRadius(z), wholeNumber(column("vdw_radius_pm")));
        // Dividing by 1000 turns g/L into g/cm³ before rounding, so a gas of 1.4 g/L becomes
        // 0.0014 and is stored as 0.
        const bool perLitre = column("density_unit") == QLatin1String("g/L");
        QCOMPARE(data.Density[z], wholeNumber(column("density"), perLitre ? 1000.0 : 1.0));
        QCOMPARE(data.ExtraValue1[z], wholeNumber(column("enthalpy_fusion_kJ_mol")));
        QCOMPARE(data.ExtraValue2[z], wholeNumber(column("enthalpy_vaporisation_kJ_mol")));
        const QStringList energies = column("ionisation_kJ_mol").split(u' ', Qt::SkipEmptyParts);
        // The loop below stops at the table's width and would not notice surplus energies.
        QVERIFY2(energies.size() <= IonisationEnergyCount, where.constData());
        for (int k = 0; k < IonisationEnergyCount; ++k)
            QCOMPARE(store.IonisationEnergies[z][k], k < energies.size() ? wholeNumber(energies[k]) : 0);
    }
}

QTEST_APPLESS_MAIN(TestElementData)
#include "tst_elementdata.moc"
