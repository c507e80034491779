#pragma once

#include <QImage>

// The program's own pictures, drawn in code so they stay sharp at every size.
namespace Artwork {

// The 600 x 153 picture of the splash window.
QImage splashPicture();
// The 32 x 32 tab icons: 0 search, 1 atomic structure, 2 periodic table, 3 graph, 4 atomic radius,
// 5 molar mass.
QImage tabIcon(int index, int size = 32);
// The 16 x 16 small images: 0 orange ball (electron), 1 pause bars, 2 green run triangle,
// 3 green ball, 4 person, 5 blue question mark, 6 atom with red nucleus, 7 atom with magenta
// nucleus, 8 red ball.
QImage smallIcon(int index, int size = 16);
// The application icon at size x size.
QImage appIcon(int size);
// The 16 x 16 flag of language n (0 to 8) on a transparent background.
QImage flag(int languageNumber);

} // namespace Artwork
