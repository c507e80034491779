/*
 * Checks the arithmetic behind quantities typed by a user: conversion between a unit and the base
 * unit of its kind, reading numbers and temperatures from text, and solving solutions, dilutions
 * and ideal gases for the values left empty. Empty fields are passed as std::optional without a
 * value, and the solvers return the completed set or an error. Most expected results are worked
 * from one physical example per topic, so that leaving out a different value must lead back to the
 * same numbers.
 */
#include "core/calc/quantities.h"

#include <QTest>

using Quantities::Kind;
// Needed for the Kind column that definingValues_data() adds and definingValues() fetches.
Q_DECLARE_METATYPE(Quantities::Kind)

class TestQuantities : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void definingValues_data();
    void definingValues();
    void roundTrips();
    void numbers_data();
    void numbers();
    void temperatures_data();
    void temperatures();
    void solution_data();
    void solution();
    void solutionErrors_data();
    void solutionErrors();
    void dilution();
    void gas_data();
    void gas();
    void gasErrors();
};

// Base units differ by kind: g, mol, L, mol/L, Pa, m³ and K. The unit is given by the name it has
// in Quantities::units().
void TestQuantities::definingValues_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("base");
    // Each unit against the value that defines it, in the base unit of its kind.
    QTest::newRow("1 kg = 1000 g") << Kind::Mass << "kg" << 1.0 << 1000.0;
    QTest::newRow("1 mg = 0.001 g") << Kind::Mass << "mg" << 1.0 << 1e-3;
    QTest::newRow("1 mmol = 0.001 mol") << Kind::Amount << "mmol" << 1.0 << 1e-3;
    QTest::newRow("1 mL = 0.001 L") << Kind::SolutionVolume << "mL" << 1.0 << 1e-3;
    QTest::newRow("1 mmol/L = 0.001 mol/L") << Kind::Concentration << "mmol/L" << 1.0 << 1e-3;
    QTest::newRow("1 kPa = 1000 Pa") << Kind::Pressure << "kPa" << 1.0 << 1000.0;
    QTest::newRow("1 bar = 100000 Pa") << Kind::Pressure << "bar" << 1.0 << 100000.0;
    QTest::newRow("1 atm = 101325 Pa") << Kind::Pressure << "atm" << 1.0 << 101325.0;
    // Separates the conventional mmHg from 1/760 atm: the two differ by 0.0144 Pa at this
    // pressure, far more than the tolerance of about 0.0001 Pa.
    QTest::newRow("760 mmHg = 101325.0144 Pa") << Kind::Pressure << "mmHg" << 760.0 << 101325.01443540;
    QTest::newRow("1 L = 0.001 m³") << Kind::GasVolume << "L" << 1.0 << 1e-3;
    // The same mL as in the solution row above but with another factor, because gas volumes have
    // m³ as their base and solution volumes the litre.
    QTest::newRow("1 mL = 1e-6 m³") << Kind::GasVolume << "mL" << 1.0 << 1e-6;
    // A value of 0 shows up a missing offset, which a factor alone could not make good.
    QTest::newRow("0 °C = 273.15 K") << Kind::Temperature << "°C" << 0.0 << 273.15;
    // (-40 + 459.67) × 5/9 = 233.15 K, the point where both scales show the same number.
    QTest::newRow("-40 °F = -40 °C") << Kind::Temperature << "°F" << -40.0 << 233.15;
    QTest::newRow("212 °F = 373.15 K") << Kind::Temperature << "°F" << 212.0 << 373.15;
}

// Each row is tested in both directions, to the base unit and back.
void TestQuantities::definingValues()
{
    QFETCH(Kind, kind);
    QFETCH(QString, unit);
    QFETCH(double, value);
    QFETCH(double, base);
    const qsizetype index = Quantities::units(kind).indexOf(unit);
    // indexOf() gives -1 for a name not in the list; stopping here keeps that from being used as
    // an index.
    QVERIFY(index >= 0);
    // The tolerance is relative for values above 1 and a flat 1e-9 below: 1e-4 for 100000 Pa, 1e-9
    // for 0.001 L.
    QVERIFY2(qAbs(Quantities::toBase(kind, index, value) - base) <= 1e-9 * qMax(1.0, qAbs(base)),
             qPrintable(QString::number(Quantities::toBase(kind, index, value), 'g', 17)));
    QVERIFY(qAbs(Quantities::fromBase(kind, index, base) - value) <= 1e-9 * qMax(1.0, qAbs(value)));
}

// Where definingValues() picks single units, this goes through each unit listed for the seven
// kinds, so a unit added to a list is covered without a new row.
void TestQuantities::roundTrips()
{
    // R = NA k: 6.022 140 76e23 × 1.380 649e-23, both exact.
    QVERIFY(qAbs(Quantities::GasConstant - 6.02214076e23 * 1.380649e-23) < 1e-9);
    for (Kind kind : {Kind::Mass, Kind::Amount, Kind::SolutionVolume, Kind::Concentration, Kind::Pressure,
                      Kind::GasVolume, Kind::Temperature}) {
        const QList<QString> units = Quantities::units(kind);
        QVERIFY(!units.isEmpty());
        // QCOMPARE on doubles allows a small relative error, which works for 12.5 but would leave
        // no room around 0.
        for (qsizetype unit = 0; unit < units.size(); ++unit)
            QCOMPARE(Quantities::fromBase(kind, unit, Quantities::toBase(kind, unit, 12.5)), 12.5);
    }
}

// An empty text is not an error: it gives ok and empty together, so a field left blank can be told
// from a wrong one.
void TestQuantities::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "25" << true << false << 25.0;
    QTest::newRow("point") << " 0.25 " << true << false << 0.25;
    // The comma is a decimal sign here, not a separator of thousands: 0,25 is a quarter.
    QTest::newRow("comma") << "0,25" << true << false << 0.25;
    QTest::newRow("exponent") << "6.02e23" << true << false << 6.02e23;
    // U+2212, the typographic minus, has to count like the hyphen on the keyboard.
    QTest::newRow("minus sign") << "\u22122.5" << true << false << -2.5;
    QTest::newRow("empty") << "  " << true << true << 0.0;
    QTest::newRow("word") << "ten" << false << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << false << 0.0;
    QTest::newRow("unit after the number") << "5 g" << false << false << 0.0;
    // Well formed, but beyond the range of a double, so it is refused and not passed on as
    // infinity.
    QTest::newRow("infinite") << "1e999" << false << false << 0.0;
}

void TestQuantities::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(bool, empty);
    QFETCH(double, value);
    const Quantities::Number number = Quantities::readNumber(text);
    QCOMPARE(number.ok, ok);
    QCOMPARE(number.empty, empty);
    // The 0.0 in the failing rows is only a filler and is not compared. The error must quote the
    // text without its outer blanks.
    if (ok)
        QCOMPARE(number.value, value);
    else
        QCOMPARE(number.error, QStringLiteral("'%1' is not a number.").arg(text.trimmed()));
}

// The unit column is an index into the temperature units and relies on their order: 0 for K, 1 for
// °C, 2 for °F. Reordering that list breaks these rows.
void TestQuantities::temperatures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("kelvin");
    QTest::newRow("kelvin by the unit list") << "300" << 0 << true << 300.0;
    QTest::newRow("Celsius by the unit list") << "25" << 1 << true << 298.15;
    QTest::newRow("Fahrenheit by the unit list") << "32" << 2 << true << 273.15;
    // The unit typed after the number overrides the index: index 0 would make this 37 K, but 37 +
    // 273.15 = 310.15 K is expected.
    QTest::newRow("its own unit wins") << "37 C" << 0 << true << 310.15;
    // (98.6 + 459.67) × 5/9 = 310.15 K, although the index says Celsius.
    QTest::newRow("°F typed") << "98.6 °F" << 1 << true << 310.15;
    // Zero kelvin itself is refused, not just what lies below it; the limit is tested after the
    // conversion.
    QTest::newRow("absolute zero") << "-273.15" << 1 << false << 0.0;
    QTest::newRow("below absolute zero, typed with a unit") << "-300 C" << 0 << false << 0.0;
    QTest::newRow("absolute zero, typed with a unit") << "0K" << 0 << false << 0.0;
}

// Only the presence of an error text is required, not its wording.
void TestQuantities::temperatures()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(bool, ok);
    QFETCH(double, kelvin);
    const Quantities::Number number = Quantities::readTemperature(text, unit);
    QCOMPARE(number.ok, ok);
    if (ok)
        QVERIFY(qAbs(number.value - kelvin) < 1e-9);
    else
        QVERIFY(!number.error.isEmpty());
}

namespace {
using Optional = std::optional<double>;
}

// Each row leaves out different values of the same solution. A molar mass of 0 stands for no
// formula.
void TestQuantities::solution_data()
{
    QTest::addColumn<Optional>("mass");
    QTest::addColumn<Optional>("amount");
    QTest::addColumn<Optional>("volume");
    QTest::addColumn<Optional>("concentration");
    QTest::addColumn<double>("molarMass");
    // 5.844 g of NaCl (58.44 g/mol) in 0.5 L: 0.1 mol, 0.2 mol/L.
    const Optional none;
    // 5.844 / 58.44 = 0.1 mol, and 0.1 / 0.5 = 0.2 mol/L.
    QTest::newRow("mass and volume give the concentration")
        << Optional(5.844) << none << Optional(0.5) << none << 58.44;
    // 0.2 × 0.5 = 0.1 mol, and 0.1 × 58.44 = 5.844 g.
    QTest::newRow("concentration and volume give the mass") << none << none << Optional(0.5) << Optional(0.2) << 58.44;
    QTest::newRow("mass and concentration give the volume")
        << Optional(5.844) << none << none << Optional(0.2) << 58.44;
    QTest::newRow("without a formula, from the amount") << none << Optional(0.1) << Optional(0.5) << none << 0.0;
    // More values than needed are accepted as long as they agree; solutionErrors_data() has the
    // case where they do not.
    QTest::newRow("every value given, in agreement")
        << Optional(5.844) << Optional(0.1) << Optional(0.5) << Optional(0.2) << 58.44;
}

// The expected numbers are fixed here and not in the table, so a new row has to describe the same
// 0.1 mol in 0.5 L.
void TestQuantities::solution()
{
    QFETCH(Optional, mass);
    QFETCH(Optional, amount);
    QFETCH(Optional, volume);
    QFETCH(Optional, concentration);
    QFETCH(double, molarMass);
    const Quantities::SolutionAnswer answer =
        Quantities::solve(Quantities::Solution{mass, amount, volume, concentration, molarMass});
    QVERIFY2(answer.ok, qPrintable(answer.error));
    QVERIFY(qAbs(*answer.values.amount - 0.1) < 1e-12);
    QVERIFY(qAbs(*answer.values.volume - 0.5) < 1e-12);
    QVERIFY(qAbs(*answer.values.concentration - 0.2) < 1e-12);
    // Without a molar mass there is no way from amount to mass, so the mass must stay empty and
    // not become 0.
    if (molarMass > 0)
        QVERIFY(qAbs(*answer.values.mass - 5.844) < 1e-12);
    else
        QVERIFY(!answer.values.mass);
}

// There is no column for the amount: solutionErrors() always passes it as empty.
void TestQuantities::solutionErrors_data()
{
    QTest::addColumn<Optional>("mass");
    QTest::addColumn<Optional>("volume");
    QTest::addColumn<Optional>("concentration");
    QTest::addColumn<double>("molarMass");
    QTest::addColumn<QString>("message");
    const Optional none;
    QTest::newRow("a mass without a formula") << Optional(5.0) << Optional(1.0) << none << 0.0
                                              << "A mass gives the amount only with the formula of the solute.";
    QTest::newRow("the volume alone") << none << Optional(1.0) << none << 58.44 << "Not enough values";
    // Mass and volume give 0.1 / 0.5 = 0.2 mol/L, against the 0.3 typed.
    QTest::newRow("values that disagree")
        << Optional(5.844) << Optional(0.5) << Optional(0.3) << 58.44 << "The values given do not agree";
    // A volume of 0 would otherwise end up as the divisor of the concentration.
    QTest::newRow("zero volume") << Optional(5.844) << Optional(0.0) << none << 58.44
                                 << "Mass, amount, volume and concentration are above zero.";
}

void TestQuantities::solutionErrors()
{
    QFETCH(Optional, mass);
    QFETCH(Optional, volume);
    QFETCH(Optional, concentration);
    QFETCH(double, molarMass);
    QFETCH(QString, message);
    const Quantities::SolutionAnswer answer =
        Quantities::solve(Quantities::Solution{mass, std::nullopt, volume, concentration, molarMass});
    QVERIFY(!answer.ok);
    QVERIFY2(answer.error.startsWith(message), qPrintable(answer.error));
}

// The amount of solute stays the same: 2 × 0.5 = 0.25 × 4 = 1 mol. Each round empties one of the
// four fields and expects its old value back.
void TestQuantities::dilution()
{
    // 0.5 L of 2 mol/L made up to 4 L: 0.25 mol/L, every way round.
    const Quantities::Dilution full{2.0, 0.5, 0.25, 4.0};
    for (int empty = 0; empty < 4; ++empty) {
        Quantities::Dilution given = full;
        // Pointers to the members let the loop pick a field by number. They point into the copy
        // made for this round, so full keeps its values; the results array below must list the
        // members in the same order.
        std::optional<double> *fields[] = {&given.concentration1, &given.volume1, &given.concentration2,
                                           &given.volume2};
        // Has to be read before reset() empties the field. The first * follows the pointer, the
        // second takes the value out of the optional.
        const double expected = **fields[empty];
        fields[empty]->reset();
        const Quantities::DilutionAnswer answer = Quantities::solve(given);
        QVERIFY2(answer.ok, qPrintable(answer.error));
        const std::optional<double> *results[] = {&answer.values.concentration1, &answer.values.volume1,
                                                  &answer.values.concentration2, &answer.values.volume2};
        QCOMPARE(**results[empty], expected);
    }
    // Exactly one field must be empty: with none there is nothing to solve, even though the values
    // agree, and with two the equation does not settle them. A negative volume is refused as well.
    QVERIFY(!Quantities::solve(full).ok);
    QVERIFY(!Quantities::solve(Quantities::Dilution{2.0, 0.5, std::nullopt, std::nullopt}).ok);
    QVERIFY(!Quantities::solve(Quantities::Dilution{2.0, -0.5, 1.0, std::nullopt}).ok);
}

void TestQuantities::gas_data()
{
    QTest::addColumn<Optional>("pressure");
    QTest::addColumn<Optional>("volume");
    QTest::addColumn<Optional>("amount");
    QTest::addColumn<Optional>("temperature");
    QTest::addColumn<Optional>("mass");
    QTest::addColumn<double>("molarMass");
    // One mole at 273.15 K and 101 325 Pa fills R T / p = 0.022 413 969 545 m³ (CODATA: the molar
    // volume of an ideal gas at 273.15 K, 101.325 kPa is 22.413 969 54... L/mol).
    const Optional none;
    const Optional p(101325.0);
    // Cut to ten digits, which is off by about 2e-10 of the value and so within the 1e-9 that
    // gas() allows.
    const Optional V(0.02241396954);
    const Optional n(1.0);
    const Optional T(273.15);
    QTest::newRow("volume") << p << none << n << T << none << 0.0;
    QTest::newRow("pressure") << none << V << n << T << none << 0.0;
    QTest::newRow("amount") << p << V << none << T << none << 0.0;
    QTest::newRow("temperature") << p << V << n << none << none << 0.0;
    // The mass stands in for the amount: 4.002602 g / 4.002602 g/mol = 1 mol, leaving only the
    // volume to find.
    QTest::newRow("a mass of helium for the amount") << p << none << none << T << Optional(4.002602) << 4.002602;
    // The amount comes from the gas law first, and the molar mass then turns it into a mass.
    QTest::newRow("the mass from the amount") << p << V << none << T << none << 4.002602;
}

// As in solution(), the rows all describe one state, here one mole, so the expected values are
// constants.
void TestQuantities::gas()
{
    QFETCH(Optional, pressure);
    QFETCH(Optional, volume);
    QFETCH(Optional, amount);
    QFETCH(Optional, temperature);
    QFETCH(Optional, mass);
    QFETCH(double, molarMass);
    const Quantities::GasAnswer answer =
        Quantities::solve(Quantities::Gas{pressure, volume, amount, temperature, mass, molarMass});
    QVERIFY2(answer.ok, qPrintable(answer.error));
    // A relative tolerance, since the values run from 0.022 m³ to 101325 Pa and one fixed
    // difference would not suit both.
    const auto near = [](double a, double b) {
        return qAbs(a - b) <= 1e-9 * qAbs(b);
    };
    QVERIFY(near(*answer.values.pressure, 101325.0));
    QVERIFY(near(*answer.values.volume, 0.02241396954));
    QVERIFY(near(*answer.values.amount, 1.0));
    QVERIFY(near(*answer.values.temperature, 273.15));
    // For one mole the mass in grams equals the molar mass. Rows without a molar mass leave the
    // mass unchecked.
    if (molarMass > 0)
        QVERIFY(near(*answer.values.mass, molarMass));
}

// The braces fill a Gas in the order pressure, volume, amount, temperature, mass, molar mass; the
// last is 0 when no formula is given.
void TestQuantities::gasErrors()
{
    const Optional none;
    const auto error = [](const Quantities::Gas &gas) {
        return Quantities::solve(gas).error;
    };
    QVERIFY(error({101325.0, 0.0224, 1.0, 273.15, none, 0}).startsWith("Every value is given"));
    QVERIFY(error({101325.0, none, none, 273.15, none, 0}).startsWith("Fill in three of"));
    // A mass without a molar mass cannot replace the missing amount, and the error says so instead
    // of asking for a third value.
    QVERIFY(error({101325.0, none, none, 273.15, 4.0, 0}).startsWith("A mass stands for the amount only"));
    // 8.0 / 4.002602 is about 2 mol, against the 1 mol given.
    QVERIFY(error({101325.0, none, 1.0, 273.15, 8.0, 4.002602}).startsWith("The mass and the amount do not agree"));
    QVERIFY(error({-1.0, none, 1.0, 273.15, none, 0}).startsWith("Pressure, volume, amount, mass and temperature"));
}

// Starts the tests without a GUI application; the moc output included after it belongs to the
// class declared above.
QTEST_GUILESS_MAIN(TestQuantities)
#include "tst_quantities.moc"
