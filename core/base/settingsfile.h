#pragma once

#include <QString>

// The settings file vexa_mini.ini in the per-user config folder (XDG_CONFIG_HOME honoured).
QString settingsFilePath();

// The update server's host (optionally with ":port"): the key UpdateServerHost in section Main of
// the settings file when present, otherwise the build setting; empty when none is set up. Read,
// never written.
QString configuredUpdateServerHost();
