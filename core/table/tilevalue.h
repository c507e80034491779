#pragma once

#include "core/store/elementdata.h"
#include "core/table/colourscale.h"

#include <QString>

// What a tile says of its element in a display mode: a short text printed on the tile under its
// symbol ("1811") and a description with the unit for its tool tip ("melting point 1811 K
// (1538 °C)"), "unknown" where the value is not known.
namespace TileValue {

struct Value
{
    // Empty where the tile prints nothing (an unknown value).
    QString shortText;
    QString description;
};

// The value of element z in mode, in the interface language; the Default mode gives the
// element's category and its atomic weight.
Value of(const ElementDataTable &data, const IonisationTable &ionisation, DisplayMode mode, int z);

// What a tile says in the temperature view, which colours by the state: the melting and boiling
// points ("melting point 1811 K (1538 °C), boiling point 3134 K (2861 °C)"); nothing printed.
Value ofStates(const ElementDataTable &data, int z);

// The tool tip of a tile: the element's name, a dash and the description ("Iron — melting point
// 1811 K (1538 °C)"); the description alone while the language has no name for the element.
QString toolTip(const QString &name, const Value &value);

} // namespace TileValue
