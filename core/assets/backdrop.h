#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

// The pictures behind the program's artwork that need no fonts: drawn by the build into a resource
// (tools/drawbackdrop.cpp) as well as at run time where that resource is missing.
namespace Artwork {

// A little periodic table in area: the familiar outline in category colours.
void miniTable(QPainter &p, QRectF area);
// The 600 x 153 splash picture without its texts: the sky, faint orbits and the little table.
QImage splashBackdrop();

} // namespace Artwork
