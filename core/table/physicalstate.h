#pragma once

#include <QColor>
#include <QLocale>
#include <QString>

// The state filter codes of the elements under standard conditions.
enum class StandardState : int { Gas = 1, Solid = 2, Liquid = 3, Synthetic = 4 };

// The state code (1 gas, 2 solid, 3 liquid, 4 synthetic) of element z; 0 for any other number.
int StandardStateOf(int z);

// The temperature view gives a state to the elements up to this one; the later tiles stay silver.
constexpr int LastElementWithState = 96;

// The state of an element at a temperature, judged from its melting and boiling points.
enum class Phase { Solid, Liquid, Gas, Unknown };

// The state at standard pressure: solid up to and at the melting point, liquid up to and at the
// boiling point, gas above it. Unknown points are 0, and a state that cannot be judged is
// Unknown, never a guess: with neither point known; above the melting point when the boiling
// point is unknown; below the boiling point when only that is known. An element whose boiling
// (sublimation) point lies below its melting point (arsenic: the melting point is that under
// pressure) sublimes: solid up to that point, gas above it. An element that does not freeze at
// standard pressure (helium) is liquid up to its boiling point, at 0 K too.
// kelvin may lie between whole kelvin (a typed 37 °C is 310.15 K).
Phase phaseAt(double kelvin, int meltingPoint, int boilingPoint, bool freezesAtStandardPressure = true);

// phaseAt for element z of the data table, with what the facts tables know of z's freezing.
struct ElementDataTable;
Phase phaseOf(int z, double kelvin, const ElementDataTable &data);

inline QColor SolidColour()
{
    return QColor(0xDB, 0x98, 0x77);
}
inline QColor LiquidColour()
{
    return QColor(0xB8, 0xE2, 0xBE);
}
inline QColor GasColour()
{
    return QColor(0xD6, 0xD9, 0xA8);
}
// The silver of the tiles the temperature view gives no state.
inline QColor UnknownStateColour()
{
    return QColor(0xC0, 0xC0, 0xC0);
}
QColor phaseColour(Phase phase);

// "melting point estimated", "boiling point estimated" or both, for an element whose melting or
// boiling point in the element data file is a published estimate; empty for any other.
QString estimateNote(int z);

// The three temperature captions of the slider position kelvin: "300 K", "27 C" and "80.6 F"
// (Fahrenheit with at most 7 significant digits and the locale's decimal separator).
QString kelvinText(int kelvin);
QString celsiusText(int kelvin);
QString fahrenheitText(int kelvin, const QLocale &locale = QLocale());
