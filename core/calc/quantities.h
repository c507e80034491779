#pragma once

#include <QList>
#include <QString>

#include <optional>

// The units of the concentration and gas-law tools, and the two calculations. Every value is held
// in a base unit: g, mol, L, mol/L, Pa, m³ and K.
namespace Quantities {

// The molar gas constant, J/(mol K): CODATA 2018, exact since the SI of 2019 fixed the Avogadro
// and Boltzmann constants (R = NA k).
constexpr double GasConstant = 8.314462618;
// Standard atmosphere, Pa (exact, CODATA).
constexpr double Atmosphere = 101325.0;
// Conventional millimetre of mercury, Pa: 13 595.1 kg/m³ × 0.001 m × 9.806 65 m/s² (the standard
// acceleration of gravity, exact, CODATA).
constexpr double MillimetreOfMercury = 133.322387415;
// 0 °C in kelvin, and the Fahrenheit scale's offset from absolute zero (exact by definition).
constexpr double CelsiusZero = 273.15;
constexpr double FahrenheitZero = 459.67;

enum class Kind { Mass, Amount, SolutionVolume, Concentration, Pressure, GasVolume, Temperature };

// The unit symbols of a kind, in menu order; the first is the default.
QList<QString> units(Kind kind);
// value in the unit at index unit (of units(kind)) to the base unit, and back.
double toBase(Kind kind, qsizetype unit, double value);
double fromBase(Kind kind, qsizetype unit, double value);

// A number typed by the user: an optional sign ("-", "+" or "−"), digits with "." or "," before a
// fraction, an optional exponent ("e-3"); blanks around it. Empty text is no value.
struct Number
{
    bool ok = false;
    bool empty = false;
    double value = 0;
    QString error;
};
Number readNumber(const QString &text);

// A temperature in kelvin: a number in the unit given, or with its own unit as the temperature
// entry reads it ("37 C", "98.6 F", "300 K").
Number readTemperature(const QString &text, qsizetype unit);

// A number for showing: six significant digits, without exponent between 0.001 and 10^9.
QString shown(double value);

// A solution: mass, amount, volume and concentration, with the solute's molar mass when known.
struct Solution
{
    std::optional<double> mass;
    std::optional<double> amount;
    std::optional<double> volume;
    std::optional<double> concentration;
    double molarMass = 0; // g/mol; 0 when no formula is given
};
struct SolutionAnswer
{
    bool ok = false;
    QString error;
    Solution values; // ok: every value that follows from those given
};
// Works out what follows from the values given (n = m / M, c = n / V). Given values that
// contradict each other, values at or below zero, or too few values are errors.
SolutionAnswer solve(const Solution &given);

// The dilution c1 V1 = c2 V2: one value empty, worked out from the other three.
struct Dilution
{
    std::optional<double> concentration1;
    std::optional<double> volume1;
    std::optional<double> concentration2;
    std::optional<double> volume2;
};
struct DilutionAnswer
{
    bool ok = false;
    QString error;
    Dilution values;
};
DilutionAnswer solve(const Dilution &given);

// An ideal gas, p V = n R T; a mass with the molar mass may stand for n.
struct Gas
{
    std::optional<double> pressure;    // Pa
    std::optional<double> volume;      // m³
    std::optional<double> amount;      // mol
    std::optional<double> temperature; // K
    std::optional<double> mass;        // g
    double molarMass = 0;              // g/mol; 0 when no formula is given
};
struct GasAnswer
{
    bool ok = false;
    QString error;
    Gas values;
};
GasAnswer solve(const Gas &given);

} // namespace Quantities
