#pragma once

#include "app/windowzoom.h"
#include "core/browser/linkcommandtarget.h"
#include "core/browser/linkdispatcher.h"
#include "core/language/interfacelanguage.h"
#include "core/store/programstate.h"

#include <QWidget>

#include <memory>

class CalculatePane;
class AboutWindow;
class GraphPane;
class MolarMassPane;
class NuclidePane;
class PaneCycler;
class RadiusPane;
class SearchPane;
class StructurePane;
class TablePane;
struct MainWindowFrame;

// The main window: the table and the other panes in the page control on the left, the header bar
// and the HTML view on the right. It owns every pane and the state they share, builds them and
// wires them; tests and tools drive it through the verbs below and find its controls by name.
class MainWindow : public QWidget, public LinkCommandTarget
{
    Q_OBJECT
public:
    // programFolder: where the data folder is found (with a trailing separator); empty means the
    // folder of the executable. The set-up sequence runs in the constructor.
    explicit MainWindow(const QString &programFolder = QString(), QWidget *parent = nullptr);
    ~MainWindow() override;

    ProgramState &state() { return m_state; }
    const ProgramState &state() const { return m_state; }

    // Shows tab page index from code: the user's tab-change handling does not run.
    void showPage(int index) override;

    // What the link commands do, forwarded to the panes.
    void flash(int z) override;
    void setDisplayMode(int mode) override;
    void showTemperatureView() override;
    void setTemperature(int kelvin) override;
    void showShells(int z) override;
    void setFirstElement(int z) override;
    void selectGraphProperty(int property) override;
    void chartProperty(int property, int group) override;
    void chartIonisation(int z) override;
    void checkForNewVersion() override;

    // Switches the interface to language languageNumber, as the language menu does.
    void chooseLanguage(int languageNumber);

    // The zoom of the whole interface and the page text, in percent (80 to 200, 100 as designed).
    // Zooming in enlarges the window as far as the screen allows; zooming back returns it to the
    // size the user gave it.
    int zoom() const { return m_zoom->zoom(); }
    void setZoom(int percent) { m_zoom->setZoom(percent); }
    void zoomIn() { m_zoom->zoomIn(); }
    void zoomOut() { m_zoom->zoomOut(); }
    void resetZoom() { m_zoom->resetZoom(); }
    // The scale the left pane and the header bar are drawn at (1 at the design size).
    double interfaceScale() const { return m_interfaceScale; }

    // The About window, made the first time it is asked for unless one was given.
    AboutWindow *aboutWindow();
    void setAboutWindow(AboutWindow *about) { m_about = about; }

    // The panes. The table is built with the window; each other pane the first time it is needed:
    // its tab shown, a link command for it, or a call here.
    TablePane *tablePane() const { return m_tablePane; }
    GraphPane *graphPane();
    SearchPane *searchPane();
    RadiusPane *radiusPane();
    StructurePane *structurePane();
    MolarMassPane *molarMassPane();
    CalculatePane *calculatePane();
    NuclidePane *nuclidePane();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void wireFrame();
    void runSetUp();
    void pageChanged();
    void navigationRequested(const QString &url, bool &cancel);
    void layoutFrame();
    // Opens help page index (1 to 6) in the interface language, English when it is missing.
    void openHelpPage(int index);
    void navigateData(const QString &relativePath);

    // The settings file: read by the set-up sequence, written when the window closes.
    void loadSettings();
    void saveSettings();

    // Opens the pages and help pages the pane asks for.
    template <typename Pane> void wirePane(Pane *pane);
    // Builds pane in the sheet of page, wires it and brings it to where the set-up sequence and
    // the language in force have brought the others; returns it.
    template <typename Pane> Pane *buildPane(Pane *&pane, int page);
    void preparePane(GraphPane &pane);
    void preparePane(SearchPane &pane);
    void preparePane(RadiusPane &pane);
    void preparePane(StructurePane &pane);
    // A pane that needs no preparing (the molar-mass calculator).
    template <typename Pane> void preparePane(Pane & /*pane*/) {}
    // Builds the pane of tab page index, when it is one built on demand.
    void buildPaneOfPage(int index);

    // The language menu and button (languagedetails.cpp).
    void buildLanguageMenu();
    void languageButtonClicked();
    void showLanguage(int languageNumber);
    // Gives the keyboard back to the language button after its menu, once, where it had it.
    void returnFocusToLanguageButton();
    // Gives the controls named by the caption lines of the language file their captions.
    void applyCaptions();
    // A control of the panes or the header bar by its name.
    QWidget *findControl(const QString &name) const;

    ProgramState m_state;
    LinkDispatcher m_linkDispatcher{*this};
    InterfaceLanguage m_language;
    std::unique_ptr<MainWindowFrame> m_ui;
    WindowZoom *m_zoom = nullptr;
    PaneCycler *m_paneCycler = nullptr;
    TablePane *m_tablePane = nullptr;
    GraphPane *m_graphPane = nullptr;
    SearchPane *m_searchPane = nullptr;
    RadiusPane *m_radiusPane = nullptr;
    StructurePane *m_structurePane = nullptr;
    CalculatePane *m_calculatePane = nullptr;
    NuclidePane *m_nuclidePane = nullptr;
    AboutWindow *m_about = nullptr;
    QString m_programFolderOverride;
    double m_interfaceScale = 1;
    // Whether the set-up sequence reached the steps that prepare the atom and the graph.
    bool m_panesPrepared = false;
    // The search's "word forms" choice as the settings gave it, for a search pane built later.
    bool m_wordForms = false;
    bool m_selectingPageFromCode = false;
    // The language button had the keyboard when its menu opened.
    bool m_languageFocusPending = false;
    // Whether loadSettings ran: settings that were never read are never written back.
    bool m_settingsLoaded = false;
};
