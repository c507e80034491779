#pragma once

#include "core/browser/linkcommandtarget.h"
#include "core/browser/linkdispatcher.h"
#include "core/store/programstate.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QMenu;
class HtmlView;
class TablePane;
class GraphPane;
class SearchPane;
class RadiusPane;
class StructurePane;
class MolarMassPane;
class NuclidePane;
class AboutWindow;
class InterfaceScaler;
class PaneCycler;

// The main window: the table and the other panes in the page control on the left, the header bar
// and the HTML view on the right. It owns every pane and the state they share.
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

    // The About window, made the first time it is asked for unless one was given.
    AboutWindow *aboutWindow();
    void setAboutWindow(AboutWindow *about) { m_about = about; }

    // Handlers.
    void runSetUp();
    void pageChanged();
    void navigationRequested(const QString &url, bool &cancel);
    void historyStateChanged(int command, bool enabled);
    void historyBackClicked();
    void historyForwardClicked();
    void aboutClicked();
    void languageButtonClicked();
    void languageChosen(QObject *sender);
    void loadLanguage(int languageNumber);
    void loadSettings();
    // The help buttons of every pane: opens help page Tag(sender) in the interface language.
    void helpButtonClicked(QObject *sender);
    // Opens help page index (1 to 7) in the interface language, English when it is missing.
    void openHelpPage(int index);
    void saveSettings();

    // The zoom of the whole interface and the page text, in percent (80 to 200, 100 as designed).
    // Zooming in enlarges the window as far as the screen allows; zooming back returns it to the
    // size the user gave it.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // The scale the left pane and the header bar are drawn at (1 at the design size).
    double interfaceScale() const { return m_interfaceScale; }

    // The frame.
    QTabWidget *pcMain = nullptr;
    QWidget *tsMain = nullptr;
    QWidget *tsGraph = nullptr;
    QWidget *tsSearch = nullptr;
    QWidget *tsAtomicRadius = nullptr;
    QWidget *tsAtomicStructure = nullptr;
    QWidget *tsIsotopes = nullptr;
    QWidget *tsMolarMass = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    HtmlView *wbMain = nullptr;
    QPushButton *bByName = nullptr;
    QPushButton *byAtomicNumber = nullptr;
    QPushButton *bGlossary = nullptr;
    QPushButton *bDiscoverer = nullptr;
    QPushButton *bBiography = nullptr;
    QPushButton *bDiscoDate = nullptr;
    QToolButton *sbWebPrevious = nullptr;
    QToolButton *sbWebNext = nullptr;
    QPushButton *bAbout = nullptr;
    QToolButton *sbLanguage = nullptr;
    QMenu *puLanguage = nullptr;
    // The small 16 x 16 images: 0 electron, 1 pause, 2 run, 3 green ball, 4 person, 5 question
    // mark, 6 atom with red nucleus, 7 atom with magenta nucleus, 8 red ball.
    QList<QPixmap> ilIcons;

    // The panes. The table is built with the window; each other pane the first time it is needed:
    // its tab shown, a link command for it, or a call here.
    TablePane *tablePane() const { return m_tablePane; }
    GraphPane *graphPane();
    SearchPane *searchPane();
    RadiusPane *radiusPane();
    StructurePane *structurePane();
    MolarMassPane *molarMassPane();
    NuclidePane *nuclidePane();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildFrame();
    void buildHeaderBar();
    void layoutFrame();
    void buildZoomKeys();
    // The window enlarged for the zoom in force, or back to the user's size, within the screen.
    void fitWindowToZoom();
    // On a screen smaller than the design the window, its minimum and its panes are drawn
    // smaller, so that all of it stays on the screen.
    void fitToScreen();
    // The window's frame around its inside (none before it was first shown).
    QSize frameMargin() const;
    // The screen's available inside: its available area less the window's frame.
    QSize availableInside() const;
    // Opens the pages and help pages the pane asks for.
    template <typename Pane> void wirePane(Pane *pane);
    // Builds pane in sheet, wires it and brings it to where the set-up sequence and the language
    // in force have brought the others; returns it.
    template <typename Pane> Pane *buildPane(Pane *&pane, QWidget *sheet);
    void preparePane(GraphPane &pane);
    void preparePane(SearchPane &pane);
    void preparePane(RadiusPane &pane);
    void preparePane(StructurePane &pane);
    void preparePane(NuclidePane &) {}
    // Builds the pane of tab page index, when it is one built on demand.
    void buildPaneOfPage(int index);
    // Gives the controls named by the caption lines of the language file their captions.
    void applyCaptions();
    // A control of the panes or the header bar by its name.
    QWidget *findControl(const QString &name) const;
    void buildLanguageMenu();
    // Gives the keyboard back to the language button after its menu, once, where it had it.
    void returnFocusToLanguageButton();
    // The texts of the window that come from the built-in translations, in the language in force.
    void retranslateInterface();
    void navigateData(const QString &relativePath);

    ProgramState m_state;
    LinkDispatcher m_linkDispatcher{*this};
    TablePane *m_tablePane = nullptr;
    GraphPane *m_graphPane = nullptr;
    SearchPane *m_searchPane = nullptr;
    RadiusPane *m_radiusPane = nullptr;
    StructurePane *m_structurePane = nullptr;
    MolarMassPane *m_molarMassPane = nullptr;
    NuclidePane *m_nuclidePane = nullptr;
    // Whether the set-up sequence reached the steps that prepare the atom and the graph.
    bool m_panesPrepared = false;
    // The element names and caption lines of the language in force, for panes built later.
    QStringList m_elementNames;
    QList<QString> m_captionLines;
    // The search's "word forms" choice as the settings gave it, for a search pane built later.
    bool m_wordForms = false;
    QString m_programFolderOverride;
    AboutWindow *m_about = nullptr;
    bool m_selectingPageFromCode = false;
    // The language button had the keyboard when its menu opened.
    bool m_languageFocusPending = false;
    bool m_shownOnce = false;
    // Whether loadSettings ran: settings that were never read are never written back.
    bool m_settingsLoaded = false;
    PaneCycler *m_paneCycler = nullptr;
    InterfaceScaler *m_paneScaler = nullptr;
    InterfaceScaler *m_headerScaler = nullptr;
    int m_zoom = 100;
    double m_interfaceScale = 1;
    // What the screen allows the design to be drawn at (1 where it fits, see screenFit).
    double m_screenFit = 1;
    // The frame the last fit allowed for; a window manager tells it some time after the showing.
    QSize m_fittedFrame;
    // The size the user gave the window, which a zoom back to 100 % returns to.
    QSize m_userSize;
    // The size the zoom gave the window last.
    QSize m_zoomedSize;
    bool m_resizingForZoom = false;
};
