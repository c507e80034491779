#pragma once

// Makes known to Qt's accessibility (once per process) the roles that Qt's own interfaces give
// wrongly for our controls: the main window is a frame, not a filler, and holds its open pop-up
// menus; a speed button that is one
// of an exclusive set (autoExclusive) is a radio button, not a check box; a link label is a link,
// not static text.
void installAccessibleRoles();
