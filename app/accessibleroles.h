#pragma once

// Makes known to Qt's accessibility (once per process) the roles that Qt's own interfaces give
// wrongly for our controls: the main window is a frame, not a filler, and a speed button that is
// one of an exclusive set (autoExclusive) is a radio button, not a check box.
void installAccessibleRoles();
