#pragma once

#include <QColor>
#include <QString>

// The eleven categories the table sorts the elements into. The tiles take the colour of their
// category, and the graph ranges select by it.
constexpr int CategoryCount = 11;

// The category (1 to 11) of element z (1 to 118); 0 for any other number.
int ElementCategory(int z);

// The tile colour of category 1 to 11; an invalid colour for any other number.
QColor CategoryColour(int category);

// What a screen reader says for the elements of a category ("transition metal", ...); empty for
// any other number.
QString CategoryDescription(int category);
