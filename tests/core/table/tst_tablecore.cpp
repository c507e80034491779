/*
 * Checks the table's rules against fixed expectations, mostly one data row per case. Elements are
 * named by atomic number from 1 to ElementCount, and 0 means no element both as an argument and as
 * a result. Several tests walk through all elements and collect those that match, so a wrong,
 * missing or surplus element shows up as a difference between two lists. The colour tests build on
 * each other: the gradient is pinned first, then the index a value gets in it, then the tile
 * colour and the strip drawn from it.
 */
#include "core/assets/latticepicture.h"
#include "core/store/elementdata.h"
#include "core/table/categories.h"
#include "core/table/colourscale.h"
#include "core/table/crystalstructure.h"
#include "core/table/physicalstate.h"
#include "core/table/tableartwork.h"
#include "core/table/tablelayout.h"
#include "core/table/typeahead.h"

#include "elementfacts.h"

#include <QSet>
#include <QTest>

#include <array>
#include <limits>

// The rules of the table that need no window: categories, colour scale, states, layout, typing.
class TestTableCore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void categories_data();
    void categories();
    void categoryColours();
    void gradient_data();
    void gradient();
    void scaleIndex_data();
    void scaleIndex();
    void unknownValuesFromElement90();
    void standardStates_data();
    void standardStates();
    void phaseAtTemperature_data();
    void phaseAtTemperature();
    void heliumStaysLiquidAtStandardPressure_data();
    void heliumStaysLiquidAtStandardPressure();
    void temperatureTexts_data();
    void temperatureTexts();
    void everyTileHasItsOwnCell();
    void tilesStandByPeriodAndGroup();
    void neighbours_data();
    void neighbours();
    void typeAhead_data();
    void typeAhead();
    void scaleStripShowsTheScale();
    void latticesOfTheFacts_data();
    void latticesOfTheFacts();
    void latticePictures();
};

namespace {

// Expands pairs of first and last number into one list, both ends included: {{3, 6}, {11, 12}}
// gives 3, 4, 5, 6, 11, 12. The ranges must be given in ascending order, because the tests compare
// the result with a list collected by counting upwards.
QList<int> numbers(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<int> list;
    for (const auto &[first, last] : ranges)
        for (int z = first; z <= last; ++z)
            list.append(z);
    return list;
}

} // namespace

// The eleven lists hold 118 different numbers together, so moving an element to another category
// means changing two rows.
void TestTableCore::categories_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QList<int>>("elements");
    QTest::newRow("transition metals") << 1 << numbers({{21, 30}, {39, 48}, {72, 80}});
    QTest::newRow("alkali earth metals") << 2 << QList<int>{4, 12, 20, 38, 56, 88};
    QTest::newRow("halogens") << 3 << QList<int>{9, 17, 35, 53, 85};
    QTest::newRow("non-metals") << 4 << QList<int>{1, 6, 7, 8, 15, 16, 34};
    QTest::newRow("metals") << 5 << QList<int>{5, 14, 32, 33, 51, 52, 84};
    QTest::newRow("noble gases") << 6 << QList<int>{2, 10, 18, 36, 54, 86};
    QTest::newRow("alkali metals") << 7 << QList<int>{3, 11, 19, 37, 55, 87};
    QTest::newRow("metalloids") << 8 << QList<int>{13, 31, 49, 50, 81, 82, 83};
    QTest::newRow("lanthanides") << 9 << numbers({{57, 71}});
    QTest::newRow("actinides") << 10 << numbers({{89, 103}});
    QTest::newRow("from 104 on") << 11 << numbers({{104, 118}});
}

void TestTableCore::categories()
{
    QFETCH(int, category);
    QFETCH(QList<int>, elements);
    QList<int> found;
    // Collecting over the whole table, instead of asking only for the expected elements, also
    // catches an element that is in this category but should not be.
    for (int z = 1; z <= ElementCount; ++z)
        if (ElementCategory(z) == category)
            found.append(z);
    QCOMPARE(found, elements);
    QVERIFY(!CategoryDescription(category).isEmpty());
}

void TestTableCore::categoryColours()
{
    // Indexed by category minus 1. The loop below runs up to CategoryCount, so a new category
    // needs a colour here as well, or the loop reads past the end of the array.
    const QRgb expected[] = {0x9C97FF, 0xB49BD0, 0xE2AA5F, 0x249F36, 0x1AD223, 0xEFE77E,
                             0x96DBE7, 0xD67882, 0xC0C0C0, 0xD3D3D3, 0xC5C1FF};
    for (int category = 1; category <= CategoryCount; ++category)
        QCOMPARE(CategoryColour(category).rgb() & 0xFFFFFF, expected[category - 1]);
    // Categories run from 1 to 11; the numbers just outside give an invalid colour, and elements
    // outside the table give category 0.
    QVERIFY(!CategoryColour(0).isValid());
    QVERIFY(!CategoryColour(12).isValid());
    QCOMPARE(ElementCategory(0), 0);
    QCOMPARE(ElementCategory(119), 0);
}

void TestTableCore::gradient_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    // The rows sit at both ends of the four sections and at a few points within. From 0 to 31 red
    // falls and blue rises by 4 a step: 127 - 31 * 4 = 3 and 127 + 31 * 4 = 251. From 32 green
    // rises by 8, so index 42 has 10 * 8 = 80 (0x50); from 64 blue falls by 8; from 96 red rises
    // by 8. From 128 green falls by 2, so index 171 has 255 - 43 * 2 = 169 (0xA9).
    const std::pair<int, QRgb> rows[] = {{0, 0x7F007F},   {31, 0x0300FB},  {32, 0x0000FF},  {42, 0x0050FF},
                                         {63, 0x00F8FF},  {64, 0x00FFFF},  {95, 0x00FF07},  {96, 0x00FF00},
                                         {100, 0x20FF00}, {127, 0xF8FF00}, {128, 0xFFFF00}, {171, 0xFFA900},
                                         {255, 0xFF0100}};
    for (const auto &[index, rgb] : rows)
        QTest::addRow("%d", index) << index << QColor(rgb);
}

void TestTableCore::gradient()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QCOMPARE(ColourScale::gradient()[index], colour);
}

// The mode column holds the number of a DisplayMode. Each mode has a scale of its own, and the
// result must stay within 0 to 255 because it is used as an index into the gradient.
void TestTableCore::scaleIndex_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("melting 1500 K") << 0 << 1500.0 << 100;
    QTest::newRow("melting 3832 K, last in table") << 0 << 3832.0 << 255;
    QTest::newRow("melting 3833 K, kept in table") << 0 << 3833.0 << 255;
    QTest::newRow("boiling 5865 K") << 1 << 5865.0 << 255;
    // With 0.9 steps per picometre, 5 pm gives 4.5 and 15 pm gives 13.5. Rounding halves to the
    // even neighbour makes these 4 and 14; rounding halves up would turn the first into 5.
    QTest::newRow("radius 5 pm, half to even") << 2 << 5.0 << 4;
    QTest::newRow("radius 15 pm, half to even") << 2 << 15.0 << 14;
    QTest::newRow("radius 283 pm") << 2 << 283.0 << 255;
    QTest::newRow("density 19") << 4 << 19.0 << 171;
    // At the rate of the row above, 171 for a density of 19 or 9 for each unit, 29 would give 261,
    // so the index has to be held at 255.
    QTest::newRow("density 29") << 4 << 29.0 << 255;
    QTest::newRow("30 neutrons") << 5 << 30.0 << 42;
    QTest::newRow("182 neutrons") << 5 << 182.0 << 255;
    QTest::newRow("negative") << 0 << -500.0 << 0;
    // The extreme values need limiting before the result becomes an int: in C++, converting a
    // double that does not fit, or one that is not a number, has no defined result. Not a number
    // counts as the bottom of the scale, infinity as the top.
    QTest::newRow("largest integer") << 4 << double(std::numeric_limits<int>::max()) << 255;
    QTest::newRow("smallest integer") << 5 << double(std::numeric_limits<int>::min()) << 0;
    QTest::newRow("not a number") << 1 << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("infinite") << 2 << std::numeric_limits<double>::infinity() << 255;
}

void TestTableCore::scaleIndex()
{
    QFETCH(int, mode);
    QFETCH(double, value);
    QFETCH(int, index);
    QCOMPARE(ColourScale::scaleIndex(DisplayMode(mode), value), index);
}

// Up to element 89 a value of 0 takes the lowest colour of the scale; from 90 on, zero and
// negative values mean unknown and give grey. A positive value is coloured as usual there too: 15
// K on the melting scale, where 3832 K is 255, comes to about 0.998 and so to index 1.
void TestTableCore::unknownValuesFromElement90()
{
    const ScaleColourTable scale = ColourScale::gradient();
    QCOMPARE(ColourScale::tileColour(scale, DisplayMode::MeltingPoint, 89, 0), QColor(0x7F007F));
    QCOMPARE(ColourScale::tileColour(scale, DisplayMode::MeltingPoint, 90, 0), QColor(0x666666));
    QCOMPARE(ColourScale::tileColour(scale, DisplayMode::Density, 118, -3), QColor(0x666666));
    QCOMPARE(ColourScale::tileColour(scale, DisplayMode::MeltingPoint, 90, 15), scale[1]);
}

// States are numbered 1 gas, 2 solid, 3 liquid and 4 synthetic. Synthetic takes the place of a
// phase, which is why 43, 61 and everything from 93 on are absent from the other three lists. The
// four lists cover all 118 elements once.
void TestTableCore::standardStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("elements");
    QTest::newRow("gas") << 1 << QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    QTest::newRow("liquid") << 3 << QList<int>{35, 80};
    QTest::newRow("synthetic") << 4 << (QList<int>{43, 61} + numbers({{93, 118}}));
    QTest::newRow("solid")
        << 2 << numbers({{3, 6}, {11, 16}, {19, 34}, {37, 42}, {44, 53}, {55, 60}, {62, 79}, {81, 85}, {87, 92}});
}

void TestTableCore::standardStates()
{
    QFETCH(int, state);
    QFETCH(QList<int>, elements);
    QList<int> found;
    for (int z = 1; z <= ElementCount; ++z)
        if (StandardStateOf(z) == state)
            found.append(z);
    QCOMPARE(found, elements);
}

// Melting and boiling points are whole kelvin, and 0 stands for a point that is not known. A
// temperature equal to a point still belongs to the phase below it: 300 K with a melting point of
// 300 is solid, 301 K is liquid.
void TestTableCore::phaseAtTemperature_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<int>("melting");
    QTest::addColumn<int>("boiling");
    QTest::addColumn<int>("phase");
    QTest::newRow("at the melting point") << 300 << 300 << 500 << int(Phase::Solid);
    QTest::newRow("just above it") << 301 << 300 << 500 << int(Phase::Liquid);
    QTest::newRow("at the boiling point") << 500 << 300 << 500 << int(Phase::Liquid);
    QTest::newRow("just above it, gas") << 501 << 300 << 500 << int(Phase::Gas);
    // Neither point known: no state is claimed at any temperature.
    QTest::newRow("nothing known, 0 K") << 0 << 0 << 0 << int(Phase::Unknown);
    QTest::newRow("nothing known, 1 K") << 1 << 0 << 0 << int(Phase::Unknown);
    QTest::newRow("nothing known, 6000 K") << 6000 << 0 << 0 << int(Phase::Unknown);
    QTest::newRow("boiling point unknown, below melting") << 1000 << 1200 << 0 << int(Phase::Solid);
    // Above the melting point the element could be liquid or gas, and without a boiling point
    // nothing decides between them. In the same way, below a known boiling point with no melting
    // point it could be solid or liquid.
    QTest::newRow("boiling point unknown, above melting") << 1201 << 1200 << 0 << int(Phase::Unknown);
    QTest::newRow("melting point unknown, below boiling") << 100 << 0 << 500 << int(Phase::Unknown);
    QTest::newRow("melting point unknown, above boiling") << 501 << 0 << 500 << int(Phase::Gas);
    // Arsenic sublimes at 887 K; its 1090 K melting point is that under pressure.
    QTest::newRow("sublimes, below the point") << 887 << 1090 << 887 << int(Phase::Solid);
    // The boiling point has to be tested before the melting point: 888 K is below 1090 K, so
    // asking about melting first would call this solid.
    QTest::newRow("sublimes, above the point") << 888 << 1090 << 887 << int(Phase::Gas);
    QTest::newRow("sublimes, above the melting point") << 1100 << 1090 << 887 << int(Phase::Gas);
    QTest::newRow("sublimation point equal to melting") << 3916 << 3915 << 3915 << int(Phase::Gas);
    QTest::newRow("6000 K") << 6000 << 3695 << 5828 << int(Phase::Gas);
}

void TestTableCore::phaseAtTemperature()
{
    QFETCH(int, kelvin);
    QFETCH(int, melting);
    QFETCH(int, boiling);
    QFETCH(int, phase);
    QCOMPARE(int(phaseAt(kelvin, melting, boiling)), phase);
}

// Helium does not freeze at standard pressure however cold it gets, so phaseOf treats element 2
// apart, whereas phaseAt knows only the numbers it is given and cannot make the exception.
void TestTableCore::heliumStaysLiquidAtStandardPressure_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<int>("phase");
    QTest::newRow("0 K") << 0.0 << int(Phase::Liquid);
    QTest::newRow("at the boiling point") << 4.0 << int(Phase::Liquid);
    // The temperature must reach the comparison as a fraction: cut to a whole 4 it would equal the
    // boiling point and count as liquid.
    QTest::newRow("above it") << 4.5 << int(Phase::Gas);
}

void TestTableCore::heliumStaysLiquidAtStandardPressure()
{
    QFETCH(double, kelvin);
    QFETCH(int, phase);
    ElementDataTable data;
    // A melting point is set on purpose: at 0 K the plain rule would answer solid, as the phaseAt
    // check below shows, so liquid can only come from the exception for helium.
    data.MeltingPoint[2] = 1;
    data.BoilingPoint[2] = 4;
    QCOMPARE(int(phaseOf(2, kelvin, data)), phase);
    // An element that freezes keeps the plain rule.
    QCOMPARE(int(phaseAt(0, 1, 4)), int(Phase::Solid));
}

// Celsius here is kelvin minus 273, not 273.15, and Fahrenheit is worked out from that whole
// number: 6000 K gives 5727 C, and 5727 * 1.8 + 32 = 10340.6 F. A decimal appears only when
// needed, so 273 K gives 32 F.
void TestTableCore::temperatureTexts_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("f");
    QTest::newRow("0 K") << 0 << "C"
                         << "0 K"
                         << "-273 C"
                         << "-459.4 F";
    QTest::newRow("273 K") << 273 << "C"
                           << "273 K"
                           << "0 C"
                           << "32 F";
    QTest::newRow("6000 K, no group separator") << 6000 << "en_US"
                                                << "6000 K"
                                                << "5727 C"
                                                << "10340.6 F";
    QTest::newRow("German decimal comma") << 0 << "de_DE"
                                          << "0 K"
                                          << "-273 C"
                                          << "-459,4 F";
    // Qt's Swedish locale writes negative numbers with the minus sign U+2212; the text must have
    // the ASCII hyphen instead, yet keep the locale's decimal comma.
    QTest::newRow("Swedish, plain minus") << 1 << "sv_SE"
                                          << "1 K"
                                          << "-272 C"
                                          << "-457,6 F";
    QTest::newRow("seven digits") << 5999 << "C"
                                  << "5999 K"
                                  << "5726 C"
                                  << "10338.8 F";
}

void TestTableCore::temperatureTexts()
{
    QFETCH(int, kelvin);
    QFETCH(QString, locale);
    QFETCH(QString, k);
    QFETCH(QString, c);
    QFETCH(QString, f);
    QCOMPARE(kelvinText(kelvin), k);
    QCOMPARE(celsiusText(kelvin), c);
    // Only the Fahrenheit text takes a locale, as it is the only one of the three with a decimal
    // separator.
    QCOMPARE(fahrenheitText(kelvin, QLocale(locale)), f);
}

void TestTableCore::everyTileHasItsOwnCell()
{
    QSet<QPoint> seen;
    for (int z = 1; z <= ElementCount; ++z) {
        const TableLayout::Cell cell = TableLayout::cellOf(z);
        // The way from element to cell and back must end at the same element, which also proves
        // that no two elements share a cell.
        QCOMPARE(TableLayout::elementAt(cell.row, cell.column), z);
        const QPoint origin = TableLayout::tileOrigin(z);
        QVERIFY(!seen.contains(origin));
        seen.insert(origin);
        // Every tile lies within the 407 pixels of the tab and above the display modes.
        QVERIFY(QRect(origin, TableLayout::TileSize).right() < 407);
        QVERIFY(QRect(origin, TableLayout::TileSize).bottom() < 340);
    }
    // Empty cells and cells off the grid both give 0: the gap beside hydrogen, a row above the
    // table, and the column just left of the separate rows. Rows count from 0 and columns from 1.
    QCOMPARE(TableLayout::elementAt(0, 2), 0);
    QCOMPARE(TableLayout::elementAt(-1, 1), 0);
    QCOMPARE(TableLayout::elementAt(7, 3), 0);
    QCOMPARE(TableLayout::cellOf(0).row, -1);
}

// Each tile stands in the row of its period and the column of its group (elements.csv). The
// lanthanides and actinides of no group (cerium to lutetium, thorium to lawrencium) fill the two
// separate rows 7 and 8 in order, from the column of group 4.
void TestTableCore::tilesStandByPeriodAndGroup()
{
    // Counts the tiles already placed in each separate row, index 0 for period 6 and 1 for period
    // 7. The braces set both counters to 0.
    std::array<int, 2> separateRowFilled{};
    for (int z = 1; z <= ElementCount; ++z) {
        const int period = ElementFacts::Period[z];
        const int group = ElementFacts::Group[z];
        TableLayout::Cell expected{period - 1, group};
        // Group 0 marks an element of no group. Lanthanum has group 3 and stays in the main table
        // at row 5, column 3.
        if (group == 0) {
            QVERIFY2(period == 6 || period == 7, qPrintable(QString::number(z)));
            const int separateRow = period - 6;
            // The loop runs in order of atomic number, so the counter gives the column: cerium
            // comes first in period 6 and gets row 7, column 4; lutetium is the fourteenth and
            // gets column 17. Thorium starts row 8 in the same way.
            expected = {7 + separateRow, 4 + separateRowFilled[separateRow]++};
        }
        const TableLayout::Cell cell = TableLayout::cellOf(z);
        // Turns a cell into text so that a failed comparison prints the element and both
        // positions.
        const auto where = [z](TableLayout::Cell c) {
            return QStringLiteral("%1 at %2,%3").arg(z).arg(c.row).arg(c.column);
        };
        QCOMPARE(where(cell), where(expected));
    }
    // Fourteen tiles in each separate row: columns 4 to 17.
    QCOMPARE(separateRowFilled, (std::array<int, 2>{14, 14}));
}

// Left and right skip empty cells within the row, so hydrogen leads to helium. Up and down look
// only at the adjacent row: above carbon is an empty cell, so the step stays where it is. The
// separate rows count as the next rows down, which makes rutherfordium in row 6, column 4 lead to
// cerium in row 7, while radium in column 2 has nothing beneath it. A step that finds no tile
// returns its start.
void TestTableCore::neighbours_data()
{
    using TableLayout::Step;
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("end");
    const struct
    {
        const char *name;
        int start;
        Step step;
        int end;
    } rows[] = {
        {"hydrogen right, across the gap", 1, Step::Right, 2},
        {"helium right, edge", 2, Step::Right, 2},
        {"beryllium right, across the gap", 4, Step::Right, 5},
        {"boron left, across the gap", 5, Step::Left, 4},
        {"hydrogen up, edge", 1, Step::Up, 1},
        {"hydrogen down", 1, Step::Down, 3},
        {"helium down", 2, Step::Down, 10},
        {"neon up", 10, Step::Up, 2},
        {"carbon up, empty column above", 6, Step::Up, 6},
        {"scandium up, empty column above", 21, Step::Up, 21},
        {"calcium right", 20, Step::Right, 21},
        {"zinc down", 30, Step::Down, 48},
        {"lanthanum right to hafnium", 57, Step::Right, 72},
        {"hafnium left to lanthanum", 72, Step::Left, 57},
        {"hafnium down", 72, Step::Down, 104},
        {"rutherfordium down into the lanthanides", 104, Step::Down, 58},
        {"cerium down into the actinides", 58, Step::Down, 90},
        {"thorium down, bottom edge", 90, Step::Down, 90},
        {"thorium up", 90, Step::Up, 58},
        {"cerium up out of the lanthanides", 58, Step::Up, 104},
        {"lutetium up to tennessine", 71, Step::Up, 117},
        {"lawrencium right, edge", 103, Step::Right, 103},
        {"cerium left, edge", 58, Step::Left, 58},
        {"actinium down, nothing below", 89, Step::Down, 89},
        {"oganesson down, nothing below", 118, Step::Down, 118},
        {"radium down, nothing below", 88, Step::Down, 88},
        {"potassium left, edge", 19, Step::Left, 19},
        {"not an element", 0, Step::Right, 0},
    };
    // The step travels as an int because the column was declared as int; the test casts it back.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.start << int(row.step) << row.end;
}

void TestTableCore::neighbours()
{
    QFETCH(int, start);
    QFETCH(int, step);
    QFETCH(int, end);
    QCOMPARE(TableLayout::neighbour(start, TableLayout::Step(step)), end);
}

// One result is expected for each key, not only for the last, because the selection follows while
// typing. 0 means that the keys so far name no element.
void TestTableCore::typeAhead_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("gaps"); // milliseconds before each key after the first
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("two digits in a burst") << "26" << QList<int>{100} << QList<int>{2, 26};
    // The pause exceeds the limit of 1000 ms set in the test, so the 6 starts a new burst instead
    // of completing 26.
    QTest::newRow("two digits with a pause") << "26" << QList<int>{1500} << QList<int>{2, 6};
    QTest::newRow("three digits") << "118" << QList<int>{100, 100} << QList<int>{1, 11, 118};
    // 11 followed by 9 would be 119, beyond the last element, so the 9 is taken as the first key
    // of a new number.
    QTest::newRow("too big starts again") << "119" << QList<int>{100, 100} << QList<int>{1, 11, 9};
    QTest::newRow("zero names nothing") << "0" << QList<int>{} << QList<int>{0};
    QTest::newRow("leading zero") << "05" << QList<int>{100} << QList<int>{0, 5};
    QTest::newRow("symbol in a burst") << "Fe" << QList<int>{100} << QList<int>{9, 26};
    QTest::newRow("case does not matter") << "fE" << QList<int>{100} << QList<int>{9, 26};
    QTest::newRow("letter and pause") << "Fe" << QList<int>{1500} << QList<int>{9, 0};
    QTest::newRow("start of symbols only") << "Mg" << QList<int>{100} << QList<int>{0, 12};
    // H gives hydrogen; no symbol is Hb, so the b starts afresh and gives boron, 5.
    QTest::newRow("no such symbol starts again") << "Hb" << QList<int>{100} << QList<int>{1, 5};
    QTest::newRow("letters after digits") << "2n" << QList<int>{100} << QList<int>{2, 7};
    QTest::newRow("digits after letters") << "n2" << QList<int>{100} << QList<int>{7, 2};
    QTest::newRow("newest symbols") << "Og" << QList<int>{100} << QList<int>{8, 118};
    // The hyphen gives 0 and clears what was typed. Without that the last key would make 11
    // instead of 1.
    QTest::newRow("other key ends the burst") << "1-1" << QList<int>{100, 100} << QList<int>{1, 0, 1};
    QTest::newRow("not a letter of A to Z") << "\u00e9" << QList<int>{} << QList<int>{0};
}

void TestTableCore::typeAhead()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, gaps);
    QFETCH(QList<int>, found);
    ElementTypeAhead typeAhead(1000);
    // The time is handed to feed with each key, so pauses are simulated by adding to this number
    // and the test never waits. The starting value is arbitrary; only the differences matter.
    qint64 now = 5000;
    QList<int> results;
    for (int i = 0; i < keys.size(); ++i) {
        if (i > 0)
            now += gaps.at(i - 1);
        results.append(typeAhead.feed(keys.at(i), now));
    }
    QCOMPARE(results, found);
}

// The strip has one column of pixels for each of the 256 colours, the same from top to bottom, so
// checking the first and last row of some columns is enough to catch a shift or a gap.
void TestTableCore::scaleStripShowsTheScale()
{
    const ScaleColourTable scale = ColourScale::gradient();
    const QImage strip = TableArtwork::scaleStrip(scale, 20);
    QCOMPARE(strip.size(), QSize(256, 20));
    for (int i : {0, 42, 100, 255})
        for (int row : {0, 19})
            QCOMPARE(QColor(strip.pixel(i, row)), scale[i]);
}

void TestTableCore::latticesOfTheFacts_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<Lattice>("lattice");
    QTest::addColumn<QString>("shortName");
    // The facts' words, as elements.csv gives them.
    QTest::newRow("iron, body-centred cubic") << 26 << Lattice::BodyCentredCubic << "bcc";
    QTest::newRow("copper, face-centred cubic") << 29 << Lattice::FaceCentredCubic << "fcc";
    // The words for silicon name two lattices. The diamond structure has to win over the
    // face-centred cubic lattice it is built on, so the order in which the words are tested
    // matters.
    QTest::newRow("silicon, diamond cubic (face-centred cubic lattice)") << 14 << Lattice::DiamondCubic << "diam";
    QTest::newRow("magnesium, hexagonal") << 12 << Lattice::Hexagonal << "hex";
    QTest::newRow("polonium, simple cubic") << 84 << Lattice::SimpleCubic << "sc";
    QTest::newRow("manganese, complex cubic") << 25 << Lattice::OtherCubic << "cubic";
    QTest::newRow("plutonium, monoclinic") << 94 << Lattice::Monoclinic << "mono";
    QTest::newRow("mercury, liquid, rhombohedral when frozen") << 80 << Lattice::Rhombohedral << "rhomb";
    QTest::newRow("helium, a gas") << 2 << Lattice::Unknown << "not known";
    QTest::newRow("oganesson, nothing known") << 118 << Lattice::Unknown << "not known";
    QTest::newRow("no element") << 119 << Lattice::Unknown << "not known";
}

void TestTableCore::latticesOfTheFacts()
{
    QFETCH(int, z);
    QFETCH(Lattice, lattice);
    QFETCH(QString, shortName);
    QCOMPARE(CrystalStructure::latticeOf(z), lattice);
    QCOMPARE(CrystalStructure::shortName(lattice), shortName);
    // Unknown takes the grey of unknown values; every kind has a colour of its own.
    QCOMPARE(CrystalStructure::colour(Lattice::Unknown), QColor(0x66, 0x66, 0x66));
    // Two kinds with the same colour would merge in the set and make it smaller than LatticeCount.
    QSet<QRgb> colours;
    for (int kind = 0; kind < LatticeCount; ++kind)
        colours.insert(CrystalStructure::colour(Lattice(kind)).rgb());
    QCOMPARE(colours.size(), LatticeCount);
}

void TestTableCore::latticePictures()
{
    // Every known kind is drawn, each differently, on a light card in the kind's colour; the
    // unknown kind has no picture and no file.
    QSet<QByteArray> drawn;
    for (int kind = 1; kind < LatticeCount; ++kind) {
        const auto lattice = Lattice(kind);
        const QImage picture = LatticePicture::draw(lattice, 96);
        QCOMPARE(picture.size(), QSize(96, 96));
        QVERIFY(CrystalStructure::pictureName(lattice).endsWith(QStringLiteral(".png")));
        // A point near the top edge, halfway across, where the card must show and no atom may be
        // drawn.
        QCOMPARE(QColor(picture.pixel(48, 3)).lightness() > 230, true);
        bool hasAtomColour = false;
        // Looks for at least one pixel of exactly the kind's colour. Blended or shaded pixels do
        // not count, so the drawing must keep some area of the pure colour.
        for (int y = 0; y < picture.height() && !hasAtomColour; ++y) {
            for (int x = 0; x < picture.width() && !hasAtomColour; ++x)
                hasAtomColour = QColor(picture.pixel(x, y)) == CrystalStructure::colour(lattice);
        }
        QVERIFY2(hasAtomColour, qPrintable(CrystalStructure::name(lattice)));
        // Copies the pixels into the set, so they outlive the picture, and two kinds drawn alike
        // would leave the set one short.
        drawn.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(drawn.size(), LatticeCount - 1);
    QVERIFY(LatticePicture::draw(Lattice::Unknown, 96).isNull());
    QCOMPARE(CrystalStructure::pictureName(Lattice::Unknown), QString());
}

// Unlike the guiless variant, this starts a GUI application when Qt's GUI module is linked, so a
// run without a display needs a platform plugin such as offscreen.
QTEST_MAIN(TestTableCore)
#include "tst_tablecore.moc"
