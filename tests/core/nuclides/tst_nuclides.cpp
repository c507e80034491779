/*
 * Tests the nuclide table and what is built on it: parsing and its error messages, the names
 * people type, half-life texts, colours and the chart's geometry. initTestCase loads the generated
 * table and the element names once, and later tests look nuclides up through nuclide().
 * damagedFile and decayKind parse small files of their own, so they do not depend on the generated
 * data. Nuclides are addressed by protons and mass number in the table but by neutrons and protons
 * on the chart, an order to watch when adding calls.
 */
#include "core/base/errors.h"
#include "core/cli/elementinfo.h"
#include "core/nuclides/nuclidechart.h"
#include "core/nuclides/nuclidename.h"
#include "core/nuclides/nuclidetable.h"
#include "support/factstable.h"
#include "support/testsupport.h"

#include <QFile>
#include <QTest>

using NuclideChart::DecayKind;

// The nuclide file against the facts table, the reader's errors, the names people type, the texts
// that name a nuclide, the colours and where the chart's cells stand.
class TestNuclides : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileHoldsEveryRowOfTheFacts();
    void damagedFile_data();
    void damagedFile();
    void parseName_data();
    void parseName();
    void halfLifeText_data();
    void halfLifeText();
    void describe_data();
    void describe();
    void decayKind_data();
    void decayKind();
    void halfLifeBands();
    void viewGeometry();

private:
    const Nuclide &nuclide(int protons, int massNumber) const;

    NuclideTable m_table;
    QList<QList<QString>> m_names;
};

void TestNuclides::initTestCase()
{
    const QString folder = generatedDataFolder() + QStringLiteral("../");
    m_table = NuclideTable::load(folder);
    m_names = ElementInfo::loadNames(folder);
    // parseName relies on these lists for the German and French names, so a missing one is caught
    // here first.
    QCOMPARE(m_names.size(), 9);
}

// Stops the whole run with a message when a nuclide is absent. Without the check, -1 would go to
// at() as an index.
const Nuclide &TestNuclides::nuclide(int protons, int massNumber) const
{
    const int index = m_table.indexOf(protons, massNumber);
    if (index < 0)
        qFatal("no nuclide %d-%d", protons, massNumber);
    return m_table.nuclides().at(index);
}

void TestNuclides::fileHoldsEveryRowOfTheFacts()
{
    QFile facts(sourceRoot() + QStringLiteral("content/isotopes.csv"));
    QVERIFY(facts.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList header = FactsTable::csvFields(QString::fromUtf8(facts.readLine()).trimmed());
    // Finds columns by their heading, so the facts table may reorder them. An absent heading gives
    // -1, which at() cannot take.
    const auto column = [&header](const char *name) {
        return header.indexOf(QLatin1String(name));
    };
    int rows = 0;
    while (!facts.atEnd()) {
        const QStringList row = FactsTable::csvFields(QString::fromUtf8(facts.readLine()).trimmed());
        ++rows;
        const int index = m_table.indexOf(row.at(column("Z")).toInt(), row.at(column("mass_number")).toInt());
        QVERIFY2(index >= 0, qPrintable(row.join(u',')));
        const Nuclide &found = m_table.nuclides().at(index);
        QCOMPARE(found.neutrons, row.at(column("neutrons")).toInt());
        const QString &halfLife = row.at(column("half_life_s"));
        const QString &abundance = row.at(column("abundance_percent"));
        // An empty abundance field means that the nuclide does not occur in nature; there is no
        // separate flag in the facts.
        QCOMPARE(found.occursInNature(), !abundance.isEmpty());
        // Stable is what the isotope pages call stable: natural, and no half-life given.
        QCOMPARE(found.isStable(), halfLife.isEmpty() && !abundance.isEmpty());
        // Compared only when the facts give a half-life, as there is no number to hold against an
        // empty field.
        if (!halfLife.isEmpty())
            QCOMPARE(found.halfLifeSeconds, halfLife.toDouble());
        // Splitting an empty string gives one empty entry, not none, so the empty field has to be
        // counted as 0 separately. The facts part the modes with "; ", the nuclide file with a
        // blank.
        QCOMPARE(found.decayModes.size(), row.at(column("decay_modes")).isEmpty()
                                              ? 0
                                              : row.at(column("decay_modes")).split(QStringLiteral("; ")).size());
    }
    // The loop shows that no fact is missing from the table; equal counts show that the table
    // holds nothing beyond the facts.
    QCOMPARE(m_table.nuclides().size(), rows);
    QCOMPARE(m_table.maxProtons(), 118);

    const Nuclide &carbon14 = nuclide(6, 14);
    QCOMPARE(carbon14.neutrons, 8);
    QCOMPARE(carbon14.decayModes, QStringList{QStringLiteral("B-")});
    QCOMPARE(nuclide(6, 12).isStable(), true);
    QCOMPARE(nuclide(92, 238).isStable(), false);
    QVERIFY(nuclide(92, 238).occursInNature());
    // The arguments are swapped between the two: indexAt takes neutrons and protons, indexOf
    // protons and mass number. Both calls mean carbon-14.
    QCOMPARE(m_table.indexAt(8, 6), m_table.indexOf(6, 14));
    // An absent nuclide is -1 and not an error, which callers have to check.
    QCOMPARE(m_table.indexOf(6, 99), -1);
}

void TestNuclides::damagedFile_data()
{
    const QByteArray header = "Z,A,N,isotopic_mass_u,abundance_percent,half_life_s,decay_modes\n";
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QByteArray() << "line 1: not the header";
    QTest::newRow("another header") << QByteArray("Z,A\n6,14\n") << "line 1: not the header";
    QTest::newRow("a field short") << header + "6,14,8,14.003,,1e11\n"
                                   << "line 2: 6 fields instead of 7";
    QTest::newRow("no element") << header + "0,1,1,1.0,,,\n"
                                << "line 2: Z '0' is not a whole number from 1 to 118";
    // 300 - 119 is 181, so the neutrons agree and the atomic number is the only thing wrong in the
    // row.
    QTest::newRow("element past the table") << header + "119,300,181,,,,\n"
                                            << "line 2: Z '119'";
    // 14 - 6 is 8, not 7. N could be worked out from the other two, and the parser insists that it
    // agrees.
    QTest::newRow("neutrons not A - Z") << header + "6,14,7,14.003,,1e11,B-\n"
                                        << "line 2: N is not A - Z";
    QTest::newRow("half-life a word") << header + "6,14,8,14.003,,long,B-\n"
                                      << "line 2: half_life_s 'long'";
    QTest::newRow("half-life below zero") << header + "6,14,8,14.003,,-5,B-\n"
                                          << "line 2: half_life_s '-5'";
    // Reading a number accepts "inf" as a valid double, so this needs a rule of its own beside the
    // one for words.
    QTest::newRow("half-life infinite") << header + "6,14,8,14.003,,inf,B-\n"
                                        << "line 2: half_life_s 'inf'";
    QTest::newRow("abundance above 100") << header + "6,12,6,12,101,stable,\n"
                                         << "line 2: abundance_percent above 100";
    QTest::newRow("mode not a code") << header + "6,14,8,14.003,,1e11,beta<minus\n"
                                     << "line 2: decay mode";
    QTest::newRow("out of order") << header + "6,14,8,,,1,B-\n6,12,6,12,98.9,stable,\n"
                                  << "line 3: not after the nuclide before it";
    // The order is strict, which also rules out duplicates: an equal row is not after the one
    // before it.
    QTest::newRow("twice") << header + "6,14,8,,,1,B-\n6,14,8,,,1,B-\n"
                           << "line 3: not after";
}

void TestNuclides::damagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    try {
        NuclideTable::parse(content);
        // Reached only if parse() did not throw; QFAIL then ends the test function, so the file
        // half below is not run.
        QFAIL("no error");
    } catch (const AppError &raised) {
        // Compares the start of the message, which lets the rows give just the part that matters
        // to them.
        QVERIFY2(raised.message().startsWith(error), qPrintable(raised.message()));
    }
    // The same content once more, now from disk: load() has to put the file's path before the
    // message that parse() gives.
    FixtureFolder fixture;
    fixture.write(QStringLiteral("data\\system\\nuclides.csv"), content);
    try {
        NuclideTable::load(fixture.programFolder());
        QFAIL("no error");
    } catch (const AppError &raised) {
        QVERIFY2(raised.message().startsWith(fixture.path(QStringLiteral("data/system/nuclides.csv")) +
                                             QStringLiteral(": ") + error),
                 qPrintable(raised.message()));
    }
}

void TestNuclides::parseName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("protons");
    QTest::addColumn<int>("massNumber");
    QTest::newRow("symbol, hyphen, mass") << "C-14" << 6 << 14;
    QTest::newRow("mass before the symbol") << "14C" << 6 << 14;
    QTest::newRow("name and mass") << "carbon 14" << 6 << 14;
    QTest::newRow("name, hyphen, mass") << "Carbon-14" << 6 << 14;
    QTest::newRow("symbol and mass joined") << "U235" << 92 << 235;
    QTest::newRow("in small letters") << "u235" << 92 << 235;
    QTest::newRow("in capitals") << "URANIUM-235" << 92 << 235;
    QTest::newRow("mass before, hyphen") << "235-U" << 92 << 235;
    QTest::newRow("blanks around") << "  c 14  " << 6 << 14;
    QTest::newRow("German name") << "Kohlenstoff-14" << 6 << 14;
    QTest::newRow("French name with accent") << QString::fromUtf8("hélium 4") << 2 << 4;
    QTest::newRow("two-letter symbol") << "Co-60" << 27 << 60;
    // 0 and 0 stand for a text that names no nuclide. The element is not reported by itself, even
    // when it was recognised as here.
    QTest::newRow("element only") << "carbon" << 0 << 0;
    QTest::newRow("number only") << "14" << 0 << 0;
    // The mass number may stand before or after the element but not on both sides, even if the two
    // numbers agree.
    QTest::newRow("numbers at both ends") << "14C14" << 0 << 0;
    QTest::newRow("atomic number as the element") << "6-14" << 0 << 0;
    QTest::newRow("unknown element") << "Xx-14" << 0 << 0;
    // Uranium has 92 protons, so a mass number of 3 cannot be right. This rule does not ask
    // whether the nuclide is in the table.
    QTest::newRow("fewer nucleons than protons") << "U-3" << 0 << 0;
    QTest::newRow("mass number of four digits") << "C-1400" << 0 << 0;
    QTest::newRow("mass number zero") << "C-0" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TestNuclides::parseName()
{
    QFETCH(QString, typed);
    QFETCH(int, protons);
    QFETCH(int, massNumber);
    // Gets all nine name lists and no language, so a name in one language is understood whatever
    // the interface is set to.
    const NuclideName::Parsed parsed = NuclideName::parse(typed, m_names);
    QCOMPARE(parsed.protons, protons);
    QCOMPARE(parsed.massNumber, massNumber);
}

void TestNuclides::halfLifeText_data()
{
    QTest::addColumn<int>("protons");
    QTest::addColumn<int>("massNumber");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    // 1.80701e11 s are 5726 years, three digits 5730.
    QTest::newRow("years") << 6 << 14 << 0 << "5,730 years";
    // The language changes the separator in the number but not the unit, which stays English here.
    QTest::newRow("years, German numbers") << 6 << 14 << 3 << "5.730 years";
    // From large values on, the number turns into three digits and a power of ten; the 5,730 years
    // above are still written out.
    QTest::newRow("billions of years") << 92 << 238 << 0 << QString::fromUtf8("4.47 × 10⁹ years");
    QTest::newRow("days") << 15 << 32 << 0 << "14.3 days";
    QTest::newRow("seconds") << 1 << 4 << 0 << QString::fromUtf8("1.39 × 10⁻²² s");
    QTest::newRow("stable") << 6 << 12 << 0 << "stable";
}

void TestNuclides::halfLifeText()
{
    QFETCH(int, protons);
    QFETCH(int, massNumber);
    QFETCH(int, language);
    QFETCH(QString, text);
    QCOMPARE(NuclideChart::halfLifeText(nuclide(protons, massNumber), language), text);
}

void TestNuclides::describe_data()
{
    QTest::addColumn<int>("protons");
    QTest::addColumn<int>("massNumber");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    // The English name is put in lower case inside the sentence, and the file's code B- is shown
    // as β with a true minus sign.
    QTest::newRow("radioactive") << 6 << 14 << "Carbon" << 0 << QString::fromUtf8("carbon-14: 5,730 years, β−");
    QTest::newRow("stable") << 6 << 12 << "Carbon" << 0 << "carbon-12: stable";
    // German nouns are written with a capital, so language 3 leaves the name as it was given.
    QTest::newRow("German keeps the capital")
        << 6 << 14 << "Kohlenstoff" << 3 << QString::fromUtf8("Kohlenstoff-14: 5.730 years, β−");
    QTest::newRow("two modes") << 19 << 40 << "Potassium" << 0
                               << QString::fromUtf8("potassium-40: 1.28 × 10⁹ years, β−, EC");
}

void TestNuclides::describe()
{
    QFETCH(int, protons);
    QFETCH(int, massNumber);
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QString, text);
    QCOMPARE(NuclideChart::describe(nuclide(protons, massNumber), name, language), text);
}

void TestNuclides::decayKind_data()
{
    QTest::addColumn<QString>("halfLife");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<DecayKind>("kind");
    QTest::newRow("stable") << "stable" << QStringList() << DecayKind::Stable;
    QTest::newRow("alpha") << "1" << QStringList{"A"} << DecayKind::Alpha;
    // The first mode in the list decides the kind; the alpha decay after it has no say.
    QTest::newRow("beta minus first") << "1" << QStringList{"B-", "A"} << DecayKind::BetaMinus;
    // Codes with something before or after the B- belong to its kind too, as this row and the next
    // show.
    QTest::newRow("beta minus with neutrons") << "1" << QStringList{"B-2n"} << DecayKind::BetaMinus;
    QTest::newRow("double beta") << "1" << QStringList{"2B-"} << DecayKind::BetaMinus;
    QTest::newRow("capture") << "1" << QStringList{"EC", "B+"} << DecayKind::BetaPlusOrCapture;
    QTest::newRow("beta plus") << "1" << QStringList{"B+p"} << DecayKind::BetaPlusOrCapture;
    QTest::newRow("fission") << "1" << QStringList{"SF"} << DecayKind::Fission;
    QTest::newRow("protons") << "1" << QStringList{"2p"} << DecayKind::Proton;
    QTest::newRow("neutron") << "1" << QStringList{"n"} << DecayKind::Neutron;
    // A half-life without a mode is radioactive with an unknown decay, which must not be mistaken
    // for stable.
    QTest::newRow("no mode known") << "1" << QStringList() << DecayKind::Unknown;
}

void TestNuclides::decayKind()
{
    QFETCH(QString, halfLife);
    QFETCH(QStringList, modes);
    QFETCH(DecayKind, kind);
    // Puts the case into a one-row file, so the modes go through the real parser. Half-life 1 with
    // the modes B- and A gives "6,14,8,,50,1,B- A". Everything but the last two fields is the same
    // in each case.
    const QByteArray content = "Z,A,N,isotopic_mass_u,abundance_percent,half_life_s,decay_modes\n6,14,8,,50," +
                               halfLife.toLatin1() + ',' + modes.join(u' ').toLatin1() + '\n';
    // Taken as a copy because the table is a temporary; a reference into it would dangle after
    // this statement.
    const Nuclide parsed = NuclideTable::parse(content).nuclides().constFirst();
    QCOMPARE(NuclideChart::decayKind(parsed), kind);
    QCOMPARE(NuclideChart::cellColour(parsed, NuclideChart::Colouring::DecayMode), NuclideChart::decayKindColour(kind));
}

void TestNuclides::halfLifeBands()
{
    // Each band ends where the next begins, on a scale of growing half-lives.
    QCOMPARE(NuclideChart::halfLifeBand(1e-9), 0);
    // The lower limit belongs to the band: 1e-6 s is already in band 1, and likewise 60 s is in
    // band 4 while 59 s is in band 3.
    QCOMPARE(NuclideChart::halfLifeBand(1e-6), 1);
    QCOMPARE(NuclideChart::halfLifeBand(59), 3);
    QCOMPARE(NuclideChart::halfLifeBand(60), 4);
    // The last band has no upper end, so even an absurdly long half-life gets a valid band number.
    QCOMPARE(NuclideChart::halfLifeBand(1e30), NuclideChart::HalfLifeBandCount - 1);
    QCOMPARE(NuclideChart::halfLifeBandText(0), QString::fromUtf8("< 1 µs"));
    QCOMPARE(NuclideChart::halfLifeBandText(NuclideChart::HalfLifeBandCount - 1), QString::fromUtf8("≥ 10⁹ y"));
    QSet<QRgb> colours;
    for (int band = 0; band < NuclideChart::HalfLifeBandCount; ++band)
        colours.insert(NuclideChart::halfLifeBandColour(band).rgb());
    colours.insert(NuclideChart::stableColour().rgb());
    colours.insert(NuclideChart::unknownColour().rgb());
    // A set drops equal colours, so the full count proves that the bands, stable and unknown can
    // all be told apart.
    QCOMPARE(colours.size(), NuclideChart::HalfLifeBandCount + 2);
    QCOMPARE(NuclideChart::cellColour(nuclide(6, 12), NuclideChart::Colouring::HalfLife), QColor(Qt::black));
}

void TestNuclides::viewGeometry()
{
    NuclideChart::View view;
    view.maxNeutrons = 177;
    view.maxProtons = 118;
    // Numbers start at 0, so the chart is 178 cells wide and 119 high. With a margin of 2 on both
    // sides, (360 - 4) / 178 and (242 - 4) / 119 are both 2.
    view.cellSize = view.fittingCellSize(QSizeF(360, 242), 2);
    QCOMPARE(view.cellSize, 2.0);
    // At size 2 the chart measures 356 by 238 and fills this area exactly, which leaves an offset
    // of 0 as the one possible place.
    view.keepInside(QRectF(0, 0, 356, 238), 0);
    QCOMPARE(view.offset, QPointF(0, 0));
    // The most protons at the top, the most neutrons at the right; every cell is found where it is drawn.
    QCOMPARE(view.cellRect(0, 118).topLeft(), QPointF(0, 0));
    // Neutrons grow to the right, but protons grow upwards against the y axis, so the row for 0
    // protons is at the bottom.
    QCOMPARE(view.cellRect(177, 0).bottomRight(), QPointF(356, 238));
    // cellRect and cellAt must be inverse to each other. The middle of a cell is used because a
    // point on an edge belongs to two rectangles.
    for (const auto &[n, z] : {std::pair(0, 0), std::pair(8, 6), std::pair(177, 118), std::pair(146, 92)})
        QCOMPARE(view.cellAt(view.cellRect(n, z).center()), std::pair(n, z));

    // Zooming keeps the cell under the pointer under it, within the bounds.
    const QPointF pointer = view.cellRect(8, 6).center();
    // Factor 4 takes the size from 2 to 8, within the limits 2 and 40.
    view.zoomAbout(pointer, 4, 2, 40);
    QCOMPARE(view.cellSize, 8.0);
    QCOMPARE(view.cellAt(pointer), std::pair(8, 6));
    view.zoomAbout(pointer, 100, 2, 40);
    // 8 times 100 would be 800, which is held at the upper limit of 40. The offset has to follow
    // the size really used, or the cell would slip away from the pointer.
    QCOMPARE(view.cellSize, 40.0);
    QCOMPARE(view.cellAt(pointer), std::pair(8, 6));

    // Panned far off, the chart comes back to the edge; revealing a cell brings it whole into view.
    const QRectF area(20, 4, 336, 234);
    view.offset = QPointF(5000, -99999);
    view.keepInside(area, 10);
    // The left edge of the chart may come in by the margin and no further: 20 + 10 = 30.
    QCOMPARE(view.offset.x(), 30.0);
    // The area's bottom is at 4 + 234 = 238. At cell size 40 the chart is 119 · 40 = 4760 high, so
    // y is 238 - 4760 - 10 = -4532.
    QCOMPARE(view.offset.y(), 238 - view.chartSize().height() - 10);
    view.reveal(177, 118, area, 3);
    // The area is shrunk by the margin of 3 given to reveal(), so the cell has to lie clear of the
    // edge and not just touch it.
    QVERIFY(area.adjusted(3, 3, -3, -3).contains(view.cellRect(177, 118)));
    // Smaller than the area, the chart stands in its middle.
    view.cellSize = 1;
    view.keepInside(area, 10);
    // At size 1 the chart is 178 by 119, which leaves (336 - 178) / 2 = 79 and (234 - 119) / 2 =
    // 57.5 on the sides. The offset is therefore (99, 61.5), and the margin plays no part.
    QCOMPARE(view.offset, QPointF(20 + (336 - 178) / 2.0, 4 + (234 - 119) / 2.0));
}

QTEST_GUILESS_MAIN(TestNuclides)
#include "tst_nuclides.moc"
