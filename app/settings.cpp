#include "app/settings.h"

#include "app/conversions.h"
#include "app/inifile.h"
#include "app/mainwindow.h"
#include "app/tags.h"
#include "browser/searchpane.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QToolButton>

#include <algorithm>

namespace {

const QString MainSection = QStringLiteral("Main");
constexpr int MinimumWidth = 798;
// An edited file may hold any number. No screen is wider than this; a window of the largest
// integer width could not be drawn at all.
constexpr int MaximumWidth = 16384;
// Far beyond any screen, and far enough from the ends of the integer range that the window's
// edges can still be computed.
constexpr int PositionLimit = 1 << 20;

// An integer setting, or fallback when the key is missing or not an integer.
int integerSetting(const IniFile &ini, const QString &key, int fallback)
{
    bool found = false;
    const QString text = ini.value(MainSection, key, &found);
    int32_t value = 0;
    if (!found || !Conversions::tryStrToInt(text, value))
        return fallback;
    return value;
}

} // namespace

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vexa_mini.ini");
}

QString configuredUpdateServerHost()
{
    IniFile ini;
    ini.load(settingsFilePath());
    bool found = false;
    const QString host = ini.value(MainSection, QStringLiteral("UpdateServerHost"), &found);
    return found && !host.isEmpty() ? host : QStringLiteral(PT_UPDATE_SERVER_HOST);
}

void MainWindow::loadSettings()
{
    // A missing or unreadable file gives the defaults, without a message.
    IniFile ini;
    ini.load(settingsFilePath());
    m_settingsLoaded = true;
    setTag(sbLanguage, integerSetting(ini, QStringLiteral("Language"), 0));
    move(x(), std::clamp(integerSetting(ini, QStringLiteral("Top"), y()), -PositionLimit, PositionLimit));
    move(std::clamp(integerSetting(ini, QStringLiteral("Left"), x()), -PositionLimit, PositionLimit), y());
    resize(std::clamp(integerSetting(ini, QStringLiteral("Width"), width()), MinimumWidth, MaximumWidth), height());
    m_wordForms = integerSetting(ini, QStringLiteral("WordForms"), 0) != 0;
    if (m_searchPane)
        m_searchPane->setWordForms(m_wordForms);
}

void MainWindow::saveSettings()
{
    // Other sections and keys of the file are kept; a failed write leaves the old file whole and
    // is not reported. When the start-up stopped before the settings were read, the window holds
    // none of them: writing would replace the user's with the defaults.
    if (!m_settingsLoaded)
        return;
    const QString path = settingsFilePath();
    IniFile ini;
    // Something there that cannot be read as a file (no read rights, a pipe, a device) is left
    // alone: writing would replace what it holds with the four keys.
    if (!ini.load(path) && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        return;
    ini.setValue(MainSection, QStringLiteral("Language"), QString::number(Tag(sbLanguage)));
    ini.setValue(MainSection, QStringLiteral("Top"), QString::number(y()));
    ini.setValue(MainSection, QStringLiteral("Left"), QString::number(x()));
    ini.setValue(MainSection, QStringLiteral("Width"), QString::number(width()));
    // The search's word forms, after the window's keys: written once the box was ticked, so that
    // the file of a user who never ticks it keeps its four keys.
    bool wordFormsKept = false;
    ini.value(MainSection, QStringLiteral("WordForms"), &wordFormsKept);
    const bool wordForms = m_searchPane ? m_searchPane->wordForms() : m_wordForms;
    if (wordFormsKept || wordForms)
        ini.setValue(MainSection, QStringLiteral("WordForms"), wordForms ? QStringLiteral("1") : QStringLiteral("0"));
    ini.save(path);
}
