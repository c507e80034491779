/*
 * Compares the text and the JSON that IsotopeInfo gives for single nuclides with literals written
 * out in full. initTestCase loads the nuclide table once, the data functions pick nuclides by
 * proton and mass number, and both tests look them up through nuclide(). The three nuclides cover
 * the cases that change the output: radioactive with no abundance, stable, and natural yet
 * radioactive with two decay modes.
 */
#include "core/cli/isotopeinfo.h"
#include "core/nuclides/nuclidetable.h"
#include "support/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// --isotope: the lines and the JSON object of a nuclide from the generated nuclide file.
class TestIsotopeInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lines_data();
    void lines();
    void json_data();
    void json();

private:
    // The pair must be in the table: the index goes to at() unchecked, and indexOf gives -1 for an
    // absent nuclide. The reference is good as long as m_table is not loaded again.
    const Nuclide &nuclide(int protons, int massNumber) const
    {
        return m_table.nuclides().at(m_table.indexOf(protons, massNumber));
    }
    NuclideTable m_table;
};

void TestIsotopeInfo::initTestCase()
{
    // The loader wants the folder above the generated data. "../" is appended without a separator,
    // so generatedDataFolder() has to end in a slash.
    m_table = NuclideTable::load(generatedDataFolder() + QStringLiteral("../"));
    // A failure here makes Qt Test skip the test functions, so a missing table shows up once and
    // not as bad lookups in each row.
    QVERIFY(m_table.indexOf(6, 14) >= 0);
}

void TestIsotopeInfo::lines_data()
{
    QTest::addColumn<int>("protons");
    QTest::addColumn<int>("massNumber");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // 180701000000 s divided by 31557600 s a year is about 5726 years, shown with three digits as
    // 5,730. The seconds beside it keep their full value.
    QTest::newRow("radioactive") << 6 << 14 << "Carbon"
                                 << "Nuclide: C-14\nElement: Carbon (6)\nMass number: 14\nNeutrons: 8\n"
                                    "Isotopic mass: 14.00324199 u\nAbundance: none in nature\n"
                                    "Half-life: 5,730 years (180701000000 s)\nDecay modes: B-\n";
    QTest::newRow("stable") << 6 << 12 << "Carbon"
                            << "Nuclide: C-12\nElement: Carbon (6)\nMass number: 12\nNeutrons: 6\n"
                               "Isotopic mass: 12 u\nAbundance: 98.93 %\nHalf-life: stable\nDecay modes: none\n";
    // Large values change form: 4.02982e16 s are about 1.277e9 years, so the years become a power
    // of ten and the seconds get an exponent.
    QTest::newRow("natural and radioactive, two modes")
        << 19 << 40 << "Potassium"
        << QString::fromUtf8("Nuclide: K-40\nElement: Potassium (19)\nMass number: 40\nNeutrons: 21\n"
                             "Isotopic mass: 39.96399867 u\nAbundance: 0.0117 %\n"
                             "Half-life: 1.28 × 10⁹ years (4.02982e+16 s)\nDecay modes: B-, EC\n");
}

void TestIsotopeInfo::lines()
{
    QFETCH(int, protons);
    QFETCH(int, massNumber);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(IsotopeInfo::factsText(nuclide(protons, massNumber), name), text);
}

void TestIsotopeInfo::json_data()
{
    QTest::addColumn<int>("protons");
    QTest::addColumn<int>("massNumber");
    QTest::addColumn<QByteArray>("expected");
    // A missing abundance is null, not 0 and not a left-out key; the stable row does the same with
    // the half-life.
    QTest::newRow("radioactive") << 6 << 14
                                 << QByteArray(
                                        R"({"abundance_percent":null,"decay_modes":["B-"],"half_life_s":180701000000,)"
                                        R"("isotopic_mass_u":14.00324199,"mass_number":14,"neutrons":8,)"
                                        R"("stable":false,"symbol":"C"})");
    QTest::newRow("stable") << 6 << 12
                            << QByteArray(R"({"abundance_percent":98.93,"decay_modes":[],"half_life_s":null,)"
                                          R"("isotopic_mass_u":12,"mass_number":12,"neutrons":6,"stable":true,)"
                                          R"("symbol":"C"})");
    QTest::newRow("two modes") << 19 << 40
                               << QByteArray(R"({"abundance_percent":0.0117,"decay_modes":["B-","EC"],)"
                                             R"("half_life_s":40298200000000000,"isotopic_mass_u":39.96399867,)"
                                             R"("mass_number":40,"neutrons":21,"stable":false,"symbol":"K"})");
}

void TestIsotopeInfo::json()
{
    QFETCH(int, protons);
    QFETCH(int, massNumber);
    QFETCH(QByteArray, expected);
    const QString text = IsotopeInfo::json(nuclide(protons, massNumber));
    QVERIFY(text.endsWith(u'\n') && text.count(u'\n') == 1);
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    // Parsed objects compare by key and value whatever the order of the keys, so the order needs
    // its own check on the raw text below.
    QCOMPARE(object, QJsonDocument::fromJson(expected).object());
    // The keys in the order they are documented.
    const QStringList keys{"symbol",      "mass_number", "neutrons",   "isotopic_mass_u", "abundance_percent",
                           "half_life_s", "stable",      "decay_modes"};
    // Starting at 0 works because the opening brace stands there and the first key comes after it.
    // A missing key gives -1 and fails the same comparison.
    qsizetype at = 0;
    for (const QString &key : keys) {
        const qsizetype found = text.indexOf(u'"' + key + QStringLiteral("\":"));
        QVERIFY2(found > at, qPrintable(key));
        at = found;
    }
    QCOMPARE(object.keys().size(), keys.size());
}

QTEST_GUILESS_MAIN(TestIsotopeInfo)
#include "tst_isotopeinfo.moc"
