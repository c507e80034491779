/*
 * Turns element properties into tile colours on a 256-step scale and supplies the texts for the
 * ends of that scale. A value comes from modeValue() as a whole number or from factValue() as a
 * double, goes through scaleIndex(), and the index picks a colour from the table that gradient()
 * builds. The two paths mark missing data differently: fact values use NaN, while property values
 * use 0. Nothing is cached here, so the caller keeps the table and passes it in.
 */
#include "core/table/colourscale.h"

#include "elementfacts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The gradient contains no grey, so this colour cannot be mistaken for a value.
const QColor NoValueColour(0x66, 0x66, 0x66);

// The value at the red end of the scale of a fact mode; the purple end is 0.
double factScaleTop(DisplayMode mode)
{
    // These tops are also written as text in legend(), and the two have to agree. The 0 of the
    // default case must not reach the division in scaleIndex(), which calls this for the four
    // listed modes only.
    switch (mode) {
    case DisplayMode::Electronegativity:
        return 4;
    case DisplayMode::FirstIonisationEnergy:
        return 2400;
    case DisplayMode::ElectronAffinity:
        return 360;
    case DisplayMode::AtomicWeight:
        return 300;
    default:
        return 0;
    }
}

} // namespace

namespace ColourScale {

ScaleColourTable gradient()
{
    ScaleColourTable scale;
    // Each branch moves one channel or one pair, and the pieces meet almost without a step: index
    // 0 is (127, 0, 127), 31 is (3, 0, 251), 32 is (0, 0, 255), 64 is (0, 255, 255), 96 is (0,
    // 255, 0), 128 is (255, 255, 0) and 255 is (255, 1, 0). The last branch covers 128 steps, so
    // green falls by 2 a step instead of 8.
    for (int i = 0; i < ScaleSize; ++i) {
        if (i < 32)
            scale[i] = QColor(127 - 4 * i, 0, 127 + 4 * i);
        else if (i < 64)
            scale[i] = QColor(0, 8 * (i - 32), 255);
        else if (i < 96)
            scale[i] = QColor(0, 255, 255 - 8 * (i - 64));
        else if (i < 128)
            scale[i] = QColor(8 * (i - 96), 255, 0);
        else
            scale[i] = QColor(255, 255 - 2 * (i - 128), 0);
    }
    return scale;
}

bool isMode(int mode)
{
    return mode >= 0 && mode < DisplayModeCount;
}

bool isFactMode(DisplayMode mode)
{
    // The upper bound matters for an enum cast from an arbitrary number, which neither of the
    // other two tests would reject.
    return int(mode) >= FirstFactMode && mode != DisplayMode::CrystalStructure && int(mode) < DisplayModeCount;
}

double factValue(const IonisationTable &ionisation, DisplayMode mode, int z)
{
    constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
    if (!isAtomicNumber(z))
        return unknown;
    double value = 0;
    switch (mode) {
    case DisplayMode::Electronegativity:
        value = ElementFacts::Electronegativity[z];
        break;
    case DisplayMode::FirstIonisationEnergy:
        value = ionisation[z][0];
        break;
    case DisplayMode::ElectronAffinity:
        // Checked before the number is read, so a negative affinity is not reported as unknown.
        // The -1 scales to about -0.7 and is clamped to index 0, which gives the tile purple
        // instead of grey.
        if (ElementFacts::ElectronAffinityIsNegative[z])
            return -1;
        value = ElementFacts::ElectronAffinity[z];
        break;
    case DisplayMode::AtomicWeight:
        value = ElementFacts::AtomicWeight[z];
        break;
    default:
        return unknown;
    }
    // The tables hold 0 for an unknown value; no element has a true 0 of these facts.
    return value == 0 ? unknown : value;
}

int modeValue(const ElementDataTable &data, DisplayMode mode, int z)
{
    if (!isAtomicNumber(z))
        return 0;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a newly added mode.
    switch (mode) {
    case DisplayMode::MeltingPoint:
        return data.MeltingPoint[z];
    case DisplayMode::BoilingPoint:
        return data.BoilingPoint[z];
    case DisplayMode::AtomicRadius:
        return data.AtomicRadius(z);
    case DisplayMode::Density:
        return data.Density[z];
    case DisplayMode::NeutronCount:
        return data.NeutronCount[z];
    case DisplayMode::Default:
    case DisplayMode::Electronegativity:
    case DisplayMode::FirstIonisationEnergy:
    case DisplayMode::ElectronAffinity:
    case DisplayMode::AtomicWeight:
    case DisplayMode::CrystalStructure:
        break;
    }
    return 0;
}

int scaleIndex(DisplayMode mode, double value)
{
    double scaled = 0;
    // The fixed factors bring each legend's high end close to index 255: 3800 / 15 gives 253, 280
    // * 0.9 gives 252 and 182 * 1.4 gives 255. A changed factor needs a changed legend text.
    switch (mode) {
    case DisplayMode::MeltingPoint:
        scaled = value / 15;
        break;
    case DisplayMode::BoilingPoint:
        scaled = value / 23;
        break;
    case DisplayMode::AtomicRadius:
        scaled = value * 0.9;
        break;
    case DisplayMode::Density:
        scaled = value * 9;
        break;
    case DisplayMode::NeutronCount:
        scaled = value * 1.4;
        break;
    case DisplayMode::Default:
    case DisplayMode::CrystalStructure:
        return 0;
    case DisplayMode::Electronegativity:
    case DisplayMode::FirstIonisationEnergy:
    case DisplayMode::ElectronAffinity:
    case DisplayMode::AtomicWeight:
        // For example, an electronegativity of 2 gives 2 * 255 / 4 = 127.5, which rounds to the
        // even 128.
        scaled = value * (ScaleSize - 1) / factScaleTop(mode);
        break;
    }
    // NaN would pass through the clamp unchanged, and converting it to int is undefined, so it has
    // to leave here.
    if (std::isnan(scaled))
        return 0;
    // Clamp before converting, so that no value can leave the table.
    scaled = std::clamp(std::nearbyint(scaled), 0.0, double(ScaleSize - 1));
    return int(scaled);
}

QColor tileColour(const ScaleColourTable &scale, DisplayMode mode, int z, int value)
{
    const int index = scaleIndex(mode, value);
    // The test is on the index, not the value, so a small value that rounds to 0 also turns grey
    // from element 90 on. Below 90, index 0 stays purple.
    if (index == 0 && z >= 90)
        return NoValueColour;
    return scale[index];
}

QColor factTileColour(const ScaleColourTable &scale, DisplayMode mode, double value)
{
    // Has to come before scaleIndex(), which maps NaN to 0 and would colour an unknown value
    // purple.
    if (std::isnan(value))
        return NoValueColour;
    return scale[scaleIndex(mode, value)];
}

Legend legend(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::MeltingPoint:
        return {QStringLiteral("0K"), QStringLiteral("3800K"), QCoreApplication::translate("TablePane", "Kelvin")};
    case DisplayMode::BoilingPoint:
        return {QStringLiteral("0K"), QStringLiteral("5890K"), QCoreApplication::translate("TablePane", "Kelvin")};
    case DisplayMode::AtomicRadius:
        return {QStringLiteral("0pm"), QStringLiteral("280pm"), QCoreApplication::translate("TablePane", "picometres")};
    case DisplayMode::Density:
        return {QStringLiteral("0"), QStringLiteral("28"), QStringLiteral("g / cm^3")};
    case DisplayMode::NeutronCount:
        return {QStringLiteral("0"), QStringLiteral("182"),
                QCoreApplication::translate("TablePane", "neutrons in the nucleus")};
    case DisplayMode::Electronegativity:
        return {QStringLiteral("0"), QStringLiteral("4"),
                QCoreApplication::translate("TablePane", "electronegativity (Pauling)")};
    case DisplayMode::FirstIonisationEnergy:
        return {QStringLiteral("0"), QStringLiteral("2400"),
                QCoreApplication::translate("TablePane", "first ionisation energy, kJ/mol")};
    case DisplayMode::ElectronAffinity:
        return {QStringLiteral("0"), QStringLiteral("360"),
                QCoreApplication::translate("TablePane", "electron affinity, kJ/mol")};
    case DisplayMode::AtomicWeight:
        return {QStringLiteral("0"), QStringLiteral("300"),
                QCoreApplication::translate("TablePane", "atomic weight, u")};
    case DisplayMode::Default:
    case DisplayMode::CrystalStructure:
        break;
    }
    // Modes without a scale get three empty texts.
    return {};
}

} // namespace ColourScale
