/*
 * Produces the short text printed on a tile and the longer description for each display mode. of
 * picks the source by mode: whole numbers from the element data, density, atomic weight and
 * lattice from the facts tables, and the remaining modes through factValue. A missing value gives
 * an empty short text and a description ending in the translated form of "unknown". ofStates
 * reuses of for both temperature points, and toolTip puts the element's name in front.
 */
#include "core/table/tilevalue.h"

#include "core/table/categories.h"
#include "core/table/crystalstructure.h"
#include "elementfacts.h"

#include <QCoreApplication>

#include <cmath>

namespace TileValue {

namespace {

constexpr double ZeroCelsius = 273.15;
// A density in g/cm3 below this prints as "<0.01" on a tile: the gases.
constexpr double SmallestPrintedDensity = 0.01;

// Property names are marked with QT_TRANSLATE_NOOP where they are written and translated only
// here, so the marks must use this same context for the lookup to succeed.
QString tr(const char *text)
{
    return QCoreApplication::translate("TileValue", text);
}

// "melting point unknown": the words around the property as each language needs them.
QString unknown(const QString &property)
{
    return tr("%1 unknown").arg(property);
}

// A whole number of kelvin with its Celsius equivalent: "1811 K (1538 °C)".
QString temperatureText(int kelvin)
{
    // The rounding comes after the subtraction: 1811 - 273.15 = 1537.85 becomes 1538.
    const auto celsius = int(std::nearbyint(kelvin - ZeroCelsius));
    return QStringLiteral("%1 K (%2 °C)").arg(kelvin).arg(celsius);
}

// Up to digits significant digits, without trailing zeros: 55.845 gives "55.85" with 4.
QString shortNumber(double value, int digits)
{
    // With 'g', a number with more whole digits than digits turns to exponent form: 1312 would
    // print as 1.31e+03 with 3, but as 1312 with 4.
    return QString::number(value, 'g', digits);
}

// property is the untranslated source text, withUnit the finished value with its unit. Callers
// build withUnit before the value is checked; for 0 or less it is simply dropped.
Value wholeNumberValue(const char *property, int value, const QString &withUnit)
{
    if (value <= 0)
        return {QString(), unknown(tr(property))};
    return {QString::number(value), tr(property) + u' ' + withUnit};
}

Value densityValue(int z)
{
    const char *property = QT_TRANSLATE_NOOP("TileValue", "density");
    const double density = isAtomicNumber(z) ? ElementFacts::Density[z] : 0;
    // A number that is not an atomic number has become 0 and leaves here, before z indexes the
    // next table.
    if (density <= 0)
        return {QString(), unknown(tr(property))};
    if (ElementFacts::DensityIsPerLitre[z]) {
        // Gases are tabulated in g/L. The tile converts, so that all tiles share one unit, while
        // the description keeps the table's: 1.25 g/L is 0.00125 g/cm³, which prints as "<0.01".
        const double perCm3 = density / 1000;
        const QString shortText = perCm3 < SmallestPrintedDensity ? QStringLiteral("<0.01") : shortNumber(perCm3, 3);
        return {shortText, tr(property) + u' ' + QString::number(density) + QStringLiteral(" g/L")};
    }
    return {shortNumber(density, 3), tr(property) + u' ' + QString::number(density) + QStringLiteral(" g/cm³")};
}

Value atomicWeightValue(int z)
{
    const double weight = isAtomicNumber(z) ? ElementFacts::AtomicWeight[z] : 0;
    if (weight <= 0)
        return {QString(), unknown(tr("atomic weight"))};
    // Here the table holds a mass number instead of a weight, shown in brackets as a whole number:
    // 294 prints as "[294]".
    if (ElementFacts::AtomicWeightIsMassNumber[z]) {
        const QString number = QString::number(int(std::nearbyint(weight)));
        return {u'[' + number + u']', tr("mass number of the longest-lived isotope") + u' ' + number};
    }
    // The description keeps up to six significant digits, the default of QString::number, where
    // the tile has four: 196.96657 reads 196.967 there and 197 on the tile.
    return {shortNumber(weight, 4), tr("atomic weight") + u' ' + QString::number(weight) + QStringLiteral(" u")};
}

Value factValue(const IonisationTable &ionisation, DisplayMode mode, int z)
{
    const double value = ColourScale::factValue(ionisation, mode, z);
    const char *property = nullptr;
    QString unit;
    int digits = 3;
    switch (mode) {
    case DisplayMode::Electronegativity:
        property = QT_TRANSLATE_NOOP("TileValue", "electronegativity");
        unit = tr("(Pauling)");
        break;
    case DisplayMode::FirstIonisationEnergy:
        property = QT_TRANSLATE_NOOP("TileValue", "first ionisation energy");
        unit = QStringLiteral("kJ/mol");
        // First ionisation energies can exceed 1000 kJ/mol, which three digits would print with an
        // exponent.
        digits = 4;
        break;
    case DisplayMode::ElectronAffinity:
        property = QT_TRANSLATE_NOOP("TileValue", "electron affinity");
        unit = QStringLiteral("kJ/mol");
        // A negative value says only that the ion is unstable, so its size is not shown. NaN fails
        // this comparison and reaches the test for unknown below.
        if (value < 0)
            return {QStringLiteral("<0"),
                    tr(property) + QStringLiteral(" < 0 kJ/mol: ") + tr("the negative ion is not stable")};
        break;
    default:
        // AtomicWeight ends up here. The return is needed because property is still null and must
        // not reach tr().
        return atomicWeightValue(z);
    }
    // These tables mark a missing value with NaN, not with 0 or less as the whole-number modes do.
    if (std::isnan(value))
        return {QString(), unknown(tr(property))};
    return {shortNumber(value, digits), tr(property) + u' ' + QString::number(value) + u' ' + unit};
}

} // namespace

Value of(const ElementDataTable &data, const IonisationTable &ionisation, DisplayMode mode, int z)
{
    if (!isAtomicNumber(z))
        return {};
    // Used by the melting point, boiling point, radius and neutron cases; the others fetch their
    // own values.
    const int value = ColourScale::modeValue(data, mode, z);
    switch (mode) {
    case DisplayMode::MeltingPoint:
        return wholeNumberValue(QT_TRANSLATE_NOOP("TileValue", "melting point"), value, temperatureText(value));
    case DisplayMode::BoilingPoint:
        return wholeNumberValue(QT_TRANSLATE_NOOP("TileValue", "boiling point"), value, temperatureText(value));
    case DisplayMode::AtomicRadius:
        return wholeNumberValue(QT_TRANSLATE_NOOP("TileValue", "atomic radius"), value,
                                QString::number(value) + QStringLiteral(" pm"));
    case DisplayMode::NeutronCount:
        if (value <= 0)
            return {QString(), unknown(tr("neutron count"))};
        return {QString::number(value), tr("%1 neutrons in the nucleus").arg(value)};
    case DisplayMode::Density:
        return densityValue(z);
    case DisplayMode::Default: {
        // The colour is the category; the tile prints the atomic weight, as printed tables do.
        const Value weight = atomicWeightValue(z);
        // The category texts are looked up in the "TileGrid" context, not in this file's own. The
        // temporary byte array lives until the call has returned, so the pointer into it stays
        // valid.
        const QString category =
            QCoreApplication::translate("TileGrid", CategoryDescription(ElementCategory(z)).toLatin1().constData());
        return {weight.shortText, category + QStringLiteral(", ") + weight.description};
    }
    case DisplayMode::CrystalStructure: {
        const Lattice lattice = CrystalStructure::latticeOf(z);
        if (lattice == Lattice::Unknown)
            return {QString(), unknown(tr("crystal structure"))};
        return {CrystalStructure::shortName(lattice), tr("crystal structure") + u' ' + CrystalStructure::name(lattice)};
    }
    case DisplayMode::Electronegativity:
    case DisplayMode::FirstIonisationEnergy:
    case DisplayMode::ElectronAffinity:
    case DisplayMode::AtomicWeight:
        // These four modes share factValue after the switch.
        break;
    }
    return factValue(ionisation, mode, z);
}

Value ofStates(const ElementDataTable &data, int z)
{
    if (!isAtomicNumber(z))
        return {};
    // The two points come from the element data alone.
    static const IonisationTable noIonisation{};
    // Each point is judged on its own, so one half of the description can say unknown while the
    // other gives a temperature.
    const Value melting = of(data, noIonisation, DisplayMode::MeltingPoint, z);
    const Value boiling = of(data, noIonisation, DisplayMode::BoilingPoint, z);
    // The short text stays empty, as two points have no single number to print.
    return {QString(), melting.description + QStringLiteral(", ") + boiling.description};
}

QString toolTip(const QString &name, const Value &value)
{
    // Without a name the dash would have nothing before it.
    if (name.isEmpty())
        return value.description;
    return name + QStringLiteral(" — ") + value.description;
}

} // namespace TileValue
