#pragma once

#include "core/store/elementdata.h"

#include <QColor>
#include <QString>

#include <array>

// The display modes of the table, by the Tag of their button; the modes from 6 on show facts
// from the facts tables and the ionisation table and are chosen from a list, the last of them
// colouring by the kind of crystal lattice instead of on the scale.
enum class DisplayMode : int {
    MeltingPoint = 0,
    BoilingPoint = 1,
    AtomicRadius = 2,
    Default = 3,
    Density = 4,
    NeutronCount = 5,
    Electronegativity = 6,
    FirstIonisationEnergy = 7,
    ElectronAffinity = 8,
    AtomicWeight = 9,
    CrystalStructure = 10
};

constexpr int FirstFactMode = 6;
constexpr int DisplayModeCount = 11;

constexpr int ScaleSize = 256;
using ScaleColourTable = std::array<QColor, ScaleSize>;

namespace ColourScale {

// The 256 colours of the scale, from purple through blue, cyan, green and yellow to red.
ScaleColourTable gradient();

// True for the mode numbers 0 to 10.
bool isMode(int mode);
// True for the modes 6 to 9, whose values are facts with a decimal fraction on the scale.
bool isFactMode(DisplayMode mode);

// The value of element z that mode 0 to 5 shows; 0 for the Default mode and the fact modes.
int modeValue(const ElementDataTable &data, DisplayMode mode, int z);

// The value of element z that fact mode shows: NaN where it is unknown, -1 for an electron
// affinity below 0 (the negative ion is not stable).
double factValue(const IonisationTable &ionisation, DisplayMode mode, int z);

// The scale index of value in mode: the value divided or multiplied by the mode's factor and
// rounded to the nearest whole number, halves to the even neighbour, kept within 0 to 255.
int scaleIndex(DisplayMode mode, double value);

// The tile colour of element z with the given value in a property mode: the scale colour of its
// index, but dark grey #666666 for index 0 from element 90 on.
QColor tileColour(const ScaleColourTable &scale, DisplayMode mode, int z, int value);

// The tile colour of a value of factValue(): the scale colour of its index, dark grey #666666
// for an unknown value (NaN) whatever the element.
QColor factTileColour(const ScaleColourTable &scale, DisplayMode mode, double value);

// The texts under the scale strip in a property mode.
struct Legend
{
    QString low;
    QString high;
    QString unit;
};
Legend legend(DisplayMode mode);

} // namespace ColourScale
