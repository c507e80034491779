/*
 * Converts typed numbers and temperatures to base units and solves the solution, dilution and
 * ideal-gas relations for the values left empty. A unit is named by its index in the row list of
 * its kind, so units(), toBase() and fromBase() depend on the order of that list. The solve()
 * functions expect values already in base units and return a copy of the input with the gaps
 * filled, or ok false and an error. They refuse values at or below zero before they divide, and a
 * given value is never overwritten.
 */
#include "core/calc/quantities.h"

#include "core/table/temperaturetext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace Quantities {

namespace {

// A row's place in the list from rows() is the index that callers pass as unit, so moving a row
// changes what an index means.
struct UnitRow
{
    const char *symbol;
    double factor; // base units per unit
};

// Factors by definition: the SI prefixes, 1 L = 10⁻³ m³, 1 bar = 10⁵ Pa, and the CODATA values above.
QList<UnitRow> rows(Kind kind)
{
    switch (kind) {
    case Kind::Mass:
        return {{"g", 1}, {"mg", 1e-3}, {"kg", 1e3}};
    case Kind::Amount:
        return {{"mol", 1}, {"mmol", 1e-3}};
    case Kind::SolutionVolume:
        return {{"L", 1}, {"mL", 1e-3}};
    case Kind::Concentration:
        return {{"mol/L", 1}, {"mmol/L", 1e-3}};
    case Kind::Pressure:
        return {{"Pa", 1}, {"kPa", 1e3}, {"bar", 1e5}, {"atm", Atmosphere}, {"mmHg", MillimetreOfMercury}};
    case Kind::GasVolume:
        // The base is m³ here but L for SolutionVolume, so the same "L" has the factor 1e-3 here
        // and 1 there.
        return {{"L", 1e-3}, {"mL", 1e-6}, {"m\u00b3", 1}};
    case Kind::Temperature:
        // These rows supply symbols and order only: the scales also differ by an offset, so the
        // conversions treat index 1 (°C) and 2 (°F) by hand.
        return {{"K", 1}, {"\u00b0C", 1}, {"\u00b0F", 1}};
    }
    return {};
}

// Agree to within the rounding of the values typed.
bool agree(double a, double b)
{
    // The tolerance is relative to the larger value: 58.44 and 58.44005 differ by 0.00005, less
    // than the 0.000058 allowed, so they agree.
    return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

// An empty value passes, as it may be the one to work out; zero, negative numbers and NaN fail.
bool positive(const std::optional<double> &value)
{
    return !value || *value > 0;
}

} // namespace

QList<QString> units(Kind kind)
{
    QList<QString> symbols;
    for (const UnitRow &row : rows(kind))
        symbols.append(QString::fromUtf8(row.symbol));
    return symbols;
}

double toBase(Kind kind, qsizetype unit, double value)
{
    if (kind == Kind::Temperature) {
        if (unit == 1)
            return value + CelsiusZero;
        // The shift to absolute zero comes before the scaling: 98.6 °F is (98.6 + 459.67) × 5 / 9
        // = 310.15 K.
        if (unit == 2)
            return (value + FahrenheitZero) * 5.0 / 9.0;
        return value;
    }
    // An index outside the list gets the fallback factor 1, which leaves the value as it is.
    return value * rows(kind).value(unit, UnitRow{"", 1}).factor;
}

double fromBase(Kind kind, qsizetype unit, double value)
{
    if (kind == Kind::Temperature) {
        if (unit == 1)
            return value - CelsiusZero;
        // Undoes toBase() in reverse order: 310.15 K × 9 / 5 = 558.27, less 459.67 gives 98.6 °F.
        if (unit == 2)
            return value * 9.0 / 5.0 - FahrenheitZero;
        return value;
    }
    return value / rows(kind).value(unit, UnitRow{"", 1}).factor;
}

Number readNumber(const QString &text)
{
    Number number;
    QString plain = text.trimmed();
    if (plain.isEmpty()) {
        // Empty text is ok with value 0, so callers must look at empty before they use value.
        number.ok = true;
        number.empty = true;
        return number;
    }
    // A comma is taken as a decimal point, not as a group separator: "1,234" is 1.234, while
    // "1,234.5" ends up with two points and is refused.
    plain.replace(QChar(0x2212), u'-');
    plain.replace(u',', u'.');
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d{1,3})?$"));
    bool converted = false;
    const double value = form.match(plain).hasMatch() ? QLocale::c().toDouble(plain, &converted) : 0;
    // A well-formed number can still be too large: "1e999" matches the pattern but has no finite
    // double.
    if (!converted || !std::isfinite(value)) {
        number.error = QCoreApplication::translate("Quantities", "'%1' is not a number.").arg(text.trimmed());
        return number;
    }
    number.ok = true;
    number.value = value;
    return number;
}

Number readTemperature(const QString &text, qsizetype unit)
{
    const QString trimmed = text.trimmed();
    Number number;
    // Text ending in a digit or point carries no unit and is read in the unit chosen; "37 C" ends
    // in a letter and goes to the parser, whatever unit is chosen.
    if (!trimmed.isEmpty() && !trimmed.back().isDigit() && trimmed.back() != u'.') {
        // With its own unit, as the temperature entry reads it.
        const TemperatureText temperature = TemperatureText::parse(trimmed);
        number.ok = temperature.ok;
        number.value = temperature.kelvin;
        number.error = temperature.error;
    } else {
        number = readNumber(text);
        // An empty entry must stay unconverted, or in °C it would carry the value 273.15.
        if (number.ok && !number.empty)
            number.value = toBase(Kind::Temperature, unit, number.value);
    }
    // The entry takes 0 K; a gas cannot be there.
    if (number.ok && !number.empty && number.value <= 0) {
        // The value stays in place, so callers must test ok first: -300 °C arrives as -26.85 K and
        // is refused.
        number.ok = false;
        number.error = QCoreApplication::translate(
            "Quantities", "A temperature must lie above absolute zero (0 K, -273.15 °C, -459.67 °F).");
    }
    return number;
}

QString shown(double value)
{
    const double size = std::fabs(value);
    const char form = size != 0 && (size < 1e-3 || size >= 1e9) ? 'e' : 'g';
    QLocale locale;
    // With group separators readNumber() could not read the text back: "12,345.6" would have two
    // points.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Precision counts decimals for 'e' but significant digits for 'g', so 5 and 6 both give six
    // digits.
    return locale.toString(value, form, form == 'e' ? 5 : 6);
}

SolutionAnswer solve(const Solution &given)
{
    SolutionAnswer answer;
    if (!positive(given.mass) || !positive(given.amount) || !positive(given.volume) || !positive(given.concentration)) {
        answer.error =
            QCoreApplication::translate("Quantities", "Mass, amount, volume and concentration are above zero.");
        return answer;
    }
    Solution v = given;
    const double molarMass = given.molarMass;
    // One pass is not enough: volume and concentration yield the amount only in the last step, and
    // the mass follows a round later. With 0.5 L, 2 mol/L and 58.44 g/mol, the first round finds 1
    // mol and the second 58.44 g.
    for (int round = 0; round < 3; ++round) {
        if (molarMass > 0 && v.mass && !v.amount)
            v.amount = *v.mass / molarMass;
        if (molarMass > 0 && v.amount && !v.mass)
            v.mass = *v.amount * molarMass;
        if (v.amount && v.volume && !v.concentration)
            v.concentration = *v.amount / *v.volume;
        if (v.amount && v.concentration && !v.volume)
            v.volume = *v.amount / *v.concentration;
        if (v.concentration && v.volume && !v.amount)
            v.amount = *v.concentration * *v.volume;
    }
    // Catches surplus values that clash: 58.44 g at 58.44 g/mol is 1 mol, which contradicts 2
    // mol/L in 1 L. Without a molar mass the mass is not compared.
    if ((molarMass > 0 && v.mass && v.amount && !agree(*v.mass, *v.amount * molarMass)) ||
        (v.amount && v.volume && v.concentration && !agree(*v.concentration, *v.amount / *v.volume))) {
        answer.error = QCoreApplication::translate(
            "Quantities", "The values given do not agree with each other: empty the one to calculate.");
        return answer;
    }
    if (given.mass && !(molarMass > 0) && !v.amount) {
        answer.error =
            QCoreApplication::translate("Quantities", "A mass gives the amount only with the formula of the solute.");
        return answer;
    }
    QStringList missing;
    if (!v.mass)
        missing.append(molarMass > 0 ? QCoreApplication::translate("Quantities", "the mass")
                                     : QCoreApplication::translate("Quantities", "the mass (give the formula)"));
    if (!v.amount)
        missing.append(QCoreApplication::translate("Quantities", "the amount"));
    if (!v.volume)
        missing.append(QCoreApplication::translate("Quantities", "the volume"));
    if (!v.concentration)
        missing.append(QCoreApplication::translate("Quantities", "the concentration"));
    // Once the amount is known the answer is ok, even if volume and concentration are still empty,
    // so callers must check each optional in values.
    if (!v.amount) {
        answer.error =
            QCoreApplication::translate(
                "Quantities", "Not enough values to work out %1: give two of mass (with the formula), amount, volume "
                              "and concentration.")
                .arg(missing.join(QStringLiteral(", ")));
        return answer;
    }
    answer.ok = true;
    answer.values = v;
    return answer;
}

DilutionAnswer solve(const Dilution &given)
{
    DilutionAnswer answer;
    // Each ! counts 1 for an empty value. Exactly one gap makes the dereferences below valid.
    const int empty = !given.concentration1 + !given.volume1 + !given.concentration2 + !given.volume2;
    if (empty != 1) {
        answer.error = QCoreApplication::translate(
            "Quantities", "Fill in three of c₁, V₁, c₂ and V₂ and leave the one to calculate empty.");
        return answer;
    }
    if (!positive(given.concentration1) || !positive(given.volume1) || !positive(given.concentration2) ||
        !positive(given.volume2)) {
        answer.error = QCoreApplication::translate("Quantities", "Concentrations and volumes are above zero.");
        return answer;
    }
    Dilution v = given;
    // For 1 L of 0.5 mol/L from a 2 mol/L stock, V₁ = 0.5 × 1 / 2 = 0.25 L. The last branch needs
    // no test, as only volume2 can be empty there.
    if (!v.concentration1)
        v.concentration1 = *v.concentration2 * *v.volume2 / *v.volume1;
    else if (!v.volume1)
        v.volume1 = *v.concentration2 * *v.volume2 / *v.concentration1;
    else if (!v.concentration2)
        v.concentration2 = *v.concentration1 * *v.volume1 / *v.volume2;
    else
        v.volume2 = *v.concentration1 * *v.volume1 / *v.concentration2;
    answer.ok = true;
    answer.values = v;
    return answer;
}

GasAnswer solve(const Gas &given)
{
    GasAnswer answer;
    if (!positive(given.pressure) || !positive(given.volume) || !positive(given.amount) ||
        !positive(given.temperature) || !positive(given.mass)) {
        answer.error =
            QCoreApplication::translate("Quantities", "Pressure, volume, amount, mass and temperature are above zero.");
        return answer;
    }
    Gas v = given;
    // The mass becomes the amount before the gaps are counted; otherwise the amount would count as
    // missing.
    if (v.mass && !v.amount) {
        if (!(v.molarMass > 0)) {
            answer.error =
                QCoreApplication::translate("Quantities", "A mass stands for the amount only with the gas's formula.");
            return answer;
        }
        v.amount = *v.mass / v.molarMass;
    }
    // With a mass the amount is set by now, so the dereference is valid. The check matters when
    // both were given.
    if (v.mass && v.molarMass > 0 && !agree(*v.mass, *v.amount * v.molarMass)) {
        answer.error = QCoreApplication::translate(
            "Quantities", "The mass and the amount do not agree with the molar mass: empty one of them.");
        return answer;
    }
    const int empty = !v.pressure + !v.volume + !v.amount + !v.temperature;
    if (empty != 1) {
        answer.error =
            empty == 0
                ? QCoreApplication::translate("Quantities", "Every value is given: empty the one to calculate.")
                : QCoreApplication::translate("Quantities",
                                              "Fill in three of pressure, volume, amount (or mass and formula) and "
                                              "temperature, and leave the one to calculate empty.");
        return answer;
    }
    // Base units need no extra factors, as J = Pa m³: 1 mol at 273.15 K and 101325 Pa fills
    // 8.314462618 × 273.15 / 101325 = 0.022414 m³.
    const double R = GasConstant;
    if (!v.pressure)
        v.pressure = *v.amount * R * *v.temperature / *v.volume;
    else if (!v.volume)
        v.volume = *v.amount * R * *v.temperature / *v.pressure;
    else if (!v.amount)
        v.amount = *v.pressure * *v.volume / (R * *v.temperature);
    else
        v.temperature = *v.pressure * *v.volume / (*v.amount * R);
    // Comes after the solving because the amount may have been the gap.
    if (v.molarMass > 0 && !v.mass)
        v.mass = *v.amount * v.molarMass;
    answer.ok = true;
    answer.values = v;
    return answer;
}

} // namespace Quantities
