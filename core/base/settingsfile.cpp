#include "core/base/settingsfile.h"

#include "core/base/inifile.h"

#include <QStandardPaths>

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vexa_mini.ini");
}

QString configuredUpdateServerHost()
{
    IniFile ini;
    ini.load(settingsFilePath());
    bool found = false;
    const QString host = ini.value(QStringLiteral("Main"), QStringLiteral("UpdateServerHost"), &found);
    // An empty build setting means that no update server has been set up.
    return found && !host.trimmed().isEmpty() ? host.trimmed() : QStringLiteral(PT_UPDATE_SERVER_HOST);
}
