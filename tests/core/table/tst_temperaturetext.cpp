/*
 * Checks the reading of a typed temperature and the lists of elements by their state at a
 * temperature. TemperatureText::parse yields either an exact kelvin value plus a whole one for the
 * slider, or a message that quotes what was typed. StatesNear and StatesAt take a kelvin value and
 * a data table; the first is compared with lists written by hand, the second with what phaseOf
 * says of each element. Small invented data tables keep the results independent of the real
 * element data.
 */
#include "core/table/physicalstate.h"
#include "core/table/temperaturetext.h"

#include <QTest>

namespace {

// Joins the symbols with blanks in the order of the list, so the comparisons also fix the order:
// ascending atomic number, with Br (35) before Hg (80).
QString symbols(const QList<int> &elements)
{
    QStringList list;
    for (int z : elements)
        list.append(ElementSymbol(z));
    return list.join(u' ');
}

} // namespace

class TestTemperatureText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void statesNear();
    void statesAtFollowTheTableRule();
};

// Unlike the texts on the table, typed Celsius values use the exact offset of 273.15: 37 C gives
// 310.15 K. Fahrenheit goes through Celsius, so 98.6 F becomes 37 C and the same kelvin value. The
// slider column is that value rounded to a whole number, halves to the even neighbour: 300.5 gives
// 300 and 301.5 gives 302.
void TestTemperatureText::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<int>("slider");
    QTest::newRow("bare number is kelvin") << "310" << 310.0 << 310;
    QTest::newRow("K with blank") << "310 K" << 310.0 << 310;
    QTest::newRow("K without blank") << "310K" << 310.0 << 310;
    QTest::newRow("small k, blanks around") << "  310 k " << 310.0 << 310;
    QTest::newRow("degree K") << QString::fromUtf8("310 °K") << 310.0 << 310;
    QTest::newRow("degree C") << QString::fromUtf8("37 °C") << 310.15 << 310;
    QTest::newRow("C") << "37 C" << 310.15 << 310;
    QTest::newRow("small c, no blank") << "37c" << 310.15 << 310;
    QTest::newRow("celsius sign") << QString::fromUtf8("37 ℃") << 310.15 << 310;
    QTest::newRow("F") << "98.6 F" << 310.15 << 310;
    QTest::newRow("degree F") << QString::fromUtf8("98.6°F") << 310.15 << 310;
    QTest::newRow("minus forty C") << QString::fromUtf8("-40 °C") << 233.15 << 233;
    QTest::newRow("minus forty F is minus forty C") << "-40 F" << 233.15 << 233;
    QTest::newRow("minus sign U+2212") << QString::fromUtf8("−40 C") << 233.15 << 233;
    QTest::newRow("plus sign") << "+25 C" << 298.15 << 298;
    QTest::newRow("decimal comma") << "300,5 K" << 300.5 << 300;
    QTest::newRow("half rounds to even, up") << "301.5" << 301.5 << 302;
    QTest::newRow("half from Celsius") << "-272.65 C" << 0.5 << 0;
    QTest::newRow("trailing point") << "5." << 5.0 << 5;
    QTest::newRow("leading point") << ".5" << 0.5 << 0;
    QTest::newRow("absolute zero") << "-273.15 C" << 0.0 << 0;
    QTest::newRow("top of the scale") << "6000" << 6000.0 << 6000;
    QTest::newRow("top in Celsius") << "5726.85 C" << 6000.0 << 6000;
    QTest::newRow("tab before the unit") << "37\tC" << 310.15 << 310;
    // Thirteen digits are too many, as a refused row shows, but leading zeros do not count towards
    // the limit.
    QTest::newRow("leading zeros beyond the digit limit") << "0000000000001" << 1.0 << 1;
    // A comma before exactly three digits is refused only where it could be a thousands separator.
    // A group of thousands never starts with a lone 0 and never has four digits before its first
    // comma, so these two rows can only mean decimals.
    QTest::newRow("comma with three decimals after a zero") << "0,500 K" << 0.5 << 0;
    QTest::newRow("comma with three decimals after four digits") << "1234,567" << 1234.567 << 1235;
    QTest::newRow("comma with two decimals") << "1,50 K" << 1.5 << 2;
}

void TestTemperatureText::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, kelvin);
    QFETCH(int, slider);
    const TemperatureText result = TemperatureText::parse(text);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The conversions run in floating point and may miss the decimal value by a tiny amount, so
    // the comparison allows for that and prints all 17 digits when it fails.
    QVERIFY2(qAbs(result.kelvin - kelvin) < 1e-9, qPrintable(QString::number(result.kelvin, 'g', 17)));
    QCOMPARE(result.sliderKelvin, slider);
    QVERIFY(result.error.isEmpty());
}

void TestTemperatureText::refused_data()
{
    const QString badText = QString::fromUtf8("Type a temperature such as 310, 310 K, 37 °C or 98.6 F.");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << "" << badText;
    QTest::newRow("blanks") << "   " << badText;
    QTest::newRow("word") << "warm" << badText;
    QTest::newRow("unit only") << "K" << badText;
    QTest::newRow("sign only") << "- C" << badText;
    QTest::newRow("unknown unit") << "300 R" << badText;
    QTest::newRow("two separators") << "1.2.3" << badText;
    QTest::newRow("two units") << "300 K C" << badText;
    QTest::newRow("exponent") << "3e3" << badText;
    QTest::newRow("too many digits") << "1234567890123" << badText;
    QTest::newRow("below absolute zero") << QString::fromUtf8("-274 °C")
                                         << QString::fromUtf8("-274 °C is below absolute zero (0 K).");
    QTest::newRow("negative kelvin") << "-1"
                                     << "-1 is below absolute zero (0 K).";
    // The limit applies to the exact value before rounding; 6000.1 would otherwise round to 6000
    // and pass.
    QTest::newRow("just above the top") << "6000.1"
                                        << "6000.1 is above 6000 K, the highest temperature of the scale.";
    QTest::newRow("hot Fahrenheit") << "10341 F"
                                    << "10341 F is above 6000 K, the highest temperature of the scale.";
    // One digit, a comma and three digits can be read as 1000 or as 1.000, a factor of a thousand
    // apart, so the text is refused and both readings are offered.
    QTest::newRow("comma and three digits: thousands or decimals")
        << "1,000 K"
        << "1,000 K could mean 1000 K or 1.000 K: write the number without the comma, or with a decimal point.";
    QTest::newRow("negative Celsius with a grouping comma")
        << QString::fromUtf8("-1,500 °C")
        << QString::fromUtf8("-1,500 °C could mean -1500 °C or -1.500 °C: write the number without the comma, or "
                             "with a decimal point.");
    // The message quotes the input with the run of 500 blanks reduced to one, which keeps it short
    // enough to show.
    QTest::newRow("many blanks before the unit")
        << QStringLiteral("-5%1K").arg(QString(500, u' ')) << "-5 K is below absolute zero (0 K).";
}

void TestTemperatureText::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const TemperatureText result = TemperatureText::parse(text);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
}

void TestTemperatureText::statesNear()
{
    // Mercury melts at 234 K and boils at 630 K, bromine 266 K and 332 K; element 3 with no data.
    ElementDataTable data;
    data.MeltingPoint[80] = 234;
    data.BoilingPoint[80] = 630;
    data.MeltingPoint[35] = 266;
    data.BoilingPoint[35] = 332;
    data.MeltingPoint[1] = 14;
    data.BoilingPoint[1] = 20;
    data.MeltingPoint[26] = 1811; // boiling point unknown: gas above its melting point
    // Element 3 has neither point: it is in no list; 97 is left silver by the view: in none either.
    data.MeltingPoint[97] = 1259;
    data.BoilingPoint[97] = 2900;
    struct Case
    {
        double kelvin;
        const char *liquids;
        const char *gases;
        const char *changing;
    };
    // An element counts as changing when its melting or boiling point lies at most 50 K away in
    // either direction. Bromine boils at 332 K: at 382 K the distance is exactly 50 and it is
    // listed, at 383 K it is not. The list is independent of the state, so hydrogen is there at 0
    // K, 14 K below its melting point, although it is neither liquid nor gas.
    const Case cases[] = {
        {0, "", "", "H"},
        {20, "H", "", "H"}, // at its boiling point still liquid
        {21, "", "H", "H"},
        {234, "", "H", "Br Hg"},      // Hg at its melting point is solid; Br 32 K away
        {284, "Br Hg", "H", "Br Hg"}, // 50 K above Hg's melting point: still near
        {284.5, "Br Hg", "H", "Br"},  // a typed temperature between whole kelvin
        {285, "Br Hg", "H", "Br"},
        {382, "Hg", "H Br", "Br"},
        {383, "Hg", "H Br", ""},
        {1811, "", "H Br Hg", "Fe"},
        {1812, "", "H Br Hg", "Fe"}, // boiling point unknown: above melting no state is judged
        {1259, "", "H Br Hg", ""},
        {3000, "", "H Br Hg", ""},
    };
    for (const Case &c : cases) {
        const StatesNear near = StatesNear::at(c.kelvin, data);
        QCOMPARE(symbols(near.liquids), QString::fromLatin1(c.liquids));
        QCOMPARE(symbols(near.gases), QString::fromLatin1(c.gases));
        QCOMPARE(symbols(near.changing), QString::fromLatin1(c.changing));
    }
}

void TestTemperatureText::statesAtFollowTheTableRule()
{
    ElementDataTable data;
    for (int z = 1; z <= ElementCount; ++z) {
        // Every seventh element has no melting point and every fifth no boiling point, so 35, 70
        // and 105 have neither. This brings every combination of known and unknown points into the
        // comparison.
        data.MeltingPoint[z] = z % 7 == 0 ? 0 : 10 * z;
        data.BoilingPoint[z] = z % 5 == 0 ? 0 : 20 * z;
    }
    // 300 and 301 lie on either side of a limit: element 30 melts at 300 K and has no boiling
    // point, so it goes from solid to unknown.
    for (int kelvin : {0, 300, 301, 1200, 6000}) {
        const StatesAt states = StatesAt::at(kelvin, data);
        // The sizes must add up to the number of elements. Together with the membership checks
        // below, this rules out an element listed twice.
        QCOMPARE(states.solids.size() + states.liquids.size() + states.gases.size() + states.unknown.size(),
                 qsizetype(ElementCount));
        for (int z = 1; z <= ElementCount; ++z) {
            const Phase phase = phaseOf(z, kelvin, data);
            QCOMPARE(states.unknown.contains(z), phase == Phase::Unknown);
            QCOMPARE(states.solids.contains(z), phase == Phase::Solid);
            QCOMPARE(states.liquids.contains(z), phase == Phase::Liquid);
            QCOMPARE(states.gases.contains(z), phase == Phase::Gas);
        }
    }
}

// Nothing here draws, so an application object without a GUI is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestTemperatureText)
#include "tst_temperaturetext.moc"
