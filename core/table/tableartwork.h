#pragma once

#include "core/table/colourscale.h"
#include "core/table/physicalstate.h"

#include <QImage>
#include <QSize>

// The pictures of the table pane, drawn in code.
namespace TableArtwork {

// The picture of a state filter button (gas, solid, liquid, synthetic) at size x size.
QImage stateGlyph(StandardState state, int size = 28);
// The help button picture: a white question mark on a blue disc.
QImage helpGlyph(int size = 16);
// The strip under the display modes: column i in scale colour i, height rows high.
QImage scaleStrip(const ScaleColourTable &scale, int height = 20);

} // namespace TableArtwork
