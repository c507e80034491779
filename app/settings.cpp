#include "app/mainwindow.h"

#include "app/windowzoom.h"
#include "core/base/settings.h"
#include "ui/browser/searchpane.h"
#include "ui/table/tablepane.h"

// The main window's side of the settings file: what it reads at the start and writes at the close.

void MainWindow::loadSettings()
{
    // A missing or unreadable file gives the defaults, without a message.
    Settings settings;
    settings.load();
    m_settingsLoaded = true;
    m_zoom->restore(settings);
    m_wordForms = settings.boolean(Settings::Key::WordForms);
    if (m_searchPane)
        m_searchPane->setWordForms(m_wordForms);
    if (m_tablePane)
        m_tablePane->setValuesShown(settings.boolean(Settings::Key::ShowValues));
    // The language last: a number no language has loads English.
    m_language.load(settings.integerOr(Settings::Key::Language));
}

void MainWindow::saveSettings()
{
    // Other sections and keys of the file are kept; a failed write leaves the old file whole and
    // is not reported. When the start-up stopped before the settings were read, the window holds
    // none of them: writing would replace the user's with the defaults.
    if (!m_settingsLoaded)
        return;
    Settings settings;
    settings.setInteger(Settings::Key::Language, m_state.CurrentLanguage);
    m_zoom->store(settings);
    settings.setBoolean(Settings::Key::WordForms, m_searchPane ? m_searchPane->wordForms() : m_wordForms);
    if (m_tablePane)
        settings.setBoolean(Settings::Key::ShowValues, m_tablePane->valuesShown());
    settings.save();
}
