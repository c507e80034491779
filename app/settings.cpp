#include "app/mainwindow.h"
#include "core/base/conversions.h"
#include "core/base/inifile.h"
#include "core/base/settingsfile.h"
#include "core/base/tags.h"
#include "ui/browser/searchpane.h"
#include "ui/table/tablepane.h"
#include "ui/widgets/interfacescale.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>

#include <algorithm>

namespace {

const QString MainSection = QStringLiteral("Main");

// The window (left, top, width; the height as it is) brought inside the available area of its
// screen: no wider than that area, unless the window's minimum width is wider still, and moved in
// from any edge it crosses. The width is the one the settings hold, without the frame, which is
// not known before the window is first shown.
QRect fittedWindow(qint64 left, qint64 top, qint64 width, int height, const QRect &available, int minimumWidth)
{
    const qint64 widest = std::max<qint64>(minimumWidth, available.width());
    width = std::clamp<qint64>(width, minimumWidth, widest);
    left = std::clamp<qint64>(left, available.left(),
                              std::max<qint64>(available.left(), available.left() + available.width() - width));
    top = std::clamp<qint64>(top, available.top(),
                             std::max<qint64>(available.top(), available.top() + available.height() - height));
    return QRect(int(left), int(top), int(width), height);
}

// The available area of the screen a window at point would be on.
QRect availableArea(const QPoint &point, const QWidget *window)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without a screen nothing limits the window but the integer range.
    return screen ? screen->availableGeometry() : QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
}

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

void MainWindow::loadSettings()
{
    // A missing or unreadable file gives the defaults, without a message.
    IniFile ini;
    ini.load(settingsFilePath());
    m_settingsLoaded = true;
    setTag(sbLanguage, integerSetting(ini, QStringLiteral("Language"), 0));
    const int top = integerSetting(ini, QStringLiteral("Top"), y());
    const int left = integerSetting(ini, QStringLiteral("Left"), x());
    const int storedWidth = integerSetting(ini, QStringLiteral("Width"), width());
    // An edited file, or one from a larger screen, may hold a window that does not fit this
    // screen: it is brought inside the screen's available area, so that the whole window can be
    // reached.
    const QRect fitted =
        fittedWindow(left, top, storedWidth, height(), availableArea(QPoint(left, top), this), minimumWidth());
    move(x(), fitted.top());
    move(fitted.left(), y());
    resize(fitted.width(), height());
    m_wordForms = integerSetting(ini, QStringLiteral("WordForms"), 0) != 0;
    if (m_searchPane)
        m_searchPane->setWordForms(m_wordForms);
    if (m_tablePane)
        m_tablePane->setValuesShown(integerSetting(ini, QStringLiteral("ShowValues"), 0) != 0);
    // The zoom last: the window it enlarges stays within the screen.
    m_userSize = size();
    setZoom(InterfaceScale::boundedZoom(integerSetting(ini, QStringLiteral("Zoom"), InterfaceScale::DefaultZoom)));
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
    // What is written fits the screen the window is on: a window dragged partly off it, or made
    // wider than it, comes back inside.
    // The width is the one the user gave: a window the zoom enlarged is stored at the size it
    // returns to at 100 %, so that the zoom read back enlarges it again from there.
    const int userWidth = size() == m_zoomedSize ? m_userSize.width() : width();
    const QRect fitted =
        fittedWindow(x(), y(), userWidth, height(), availableArea(frameGeometry().center(), this), minimumWidth());
    ini.setValue(MainSection, QStringLiteral("Language"), QString::number(Tag(sbLanguage)));
    ini.setValue(MainSection, QStringLiteral("Top"), QString::number(fitted.top()));
    ini.setValue(MainSection, QStringLiteral("Left"), QString::number(fitted.left()));
    ini.setValue(MainSection, QStringLiteral("Width"), QString::number(fitted.width()));
    // The search's word forms, after the window's keys: written once the box was ticked, so that
    // the file of a user who never ticks it keeps its four keys.
    bool wordFormsKept = false;
    ini.value(MainSection, QStringLiteral("WordForms"), &wordFormsKept);
    const bool wordForms = m_searchPane ? m_searchPane->wordForms() : m_wordForms;
    if (wordFormsKept || wordForms)
        ini.setValue(MainSection, QStringLiteral("WordForms"), wordForms ? QStringLiteral("1") : QStringLiteral("0"));
    // The values on the tiles likewise, written once the box was ticked.
    bool valuesKept = false;
    ini.value(MainSection, QStringLiteral("ShowValues"), &valuesKept);
    const bool valuesShown = m_tablePane && m_tablePane->valuesShown();
    if (m_tablePane && (valuesKept || valuesShown))
        ini.setValue(MainSection, QStringLiteral("ShowValues"),
                     valuesShown ? QStringLiteral("1") : QStringLiteral("0"));
    // The zoom likewise, written once it was changed.
    bool zoomKept = false;
    ini.value(MainSection, QStringLiteral("Zoom"), &zoomKept);
    if (zoomKept || m_zoom != InterfaceScale::DefaultZoom)
        ini.setValue(MainSection, QStringLiteral("Zoom"), QString::number(m_zoom));
    ini.save(path);
}
