#pragma once

#include "core/views/shelllayout.h"

#include <QFont>
#include <QImage>

// The size of the atomic structure picture.
constexpr int StructurePictureSize = 385;

// What a frame of the atomic structure picture needs besides the electron layout.
struct ShellFrameStyle
{
    QFont font;
    QColor background = Qt::black;
    QColor text = Qt::white;
    // The electron, drawn with its top-left corner at its place; transparent where it has no ball.
    QImage electron;
};

// Draws one whole frame on canvas (StructurePictureSize square): the black fill, the nucleus
// (neutrons "N" above protons "P", centred), each shell as 360 grey pixels around (192, 192) and
// each electron's image at its angle. Draws only the fill for an element outside 1 to 118.
void drawElectronShellFrame(QImage &canvas, const ElectronShellState &state, int neutronCount,
                            const ShellFrameStyle &style);

// The top-left corner of the image of an electron at angle on a shell of radius.
QPoint electronPosition(int angle, int radius);
// The pixel of a shell of radius at angle.
QPoint shellPixel(int angle, int radius);
