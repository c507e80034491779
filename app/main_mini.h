#pragma once

#include "browser/linkcommandtarget.h"
#include "browser/linkdispatcher.h"
#include "store/programstate.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QMenu;
class THtmlView;
class TablePane;
class GraphPane;
class SearchPane;
class RadiusPane;
class StructurePane;
class MolarMassPane;
class AboutWindow;

// The main window: the table and the other panes in the page control on the left, the header bar
// and the HTML view on the right. It owns every pane and the state they share.
class TfrmMain : public QWidget, public LinkCommandTarget
{
    Q_OBJECT
public:
    // programFolder: where the data folder is found (with a trailing separator); empty means the
    // folder of the executable. The set-up sequence runs in the constructor.
    explicit TfrmMain(const QString &programFolder = QString(), QWidget *parent = nullptr);
    ~TfrmMain() override;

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

    void setAboutWindow(AboutWindow *about) { m_about = about; }

    // Handlers.
    void FormCreate();
    void pcMainChange();
    void wbMainBeforeNavigate2(const QString &url, bool &cancel);
    void wbMainCommandStateChange(int command, bool enabled);
    void sbWebPreviousClick();
    void sbWebNextClick();
    void bAboutClick();
    void sbLanguageClick();
    void English1Click(QObject *sender);
    void LoadLanguageDetails(int languageNumber);
    void LoadSettings();
    // The help buttons of every pane: opens help page Tag(sender) in the interface language.
    void SpeedButton1Click(QObject *sender);
    // Opens help page index (1 to 6) in the interface language, English when it is missing.
    void openHelpPage(int index);
    void SaveSettings();

    // The frame.
    QTabWidget *pcMain = nullptr;
    QWidget *tsMain = nullptr;
    QWidget *tsGraph = nullptr;
    QWidget *tsSearch = nullptr;
    QWidget *tsAtomicRadius = nullptr;
    QWidget *tsAtomicStructure = nullptr;
    QWidget *tsMolarMass = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    THtmlView *wbMain = nullptr;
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

    // The panes.
    TablePane *tablePane = nullptr;
    GraphPane *graphPane = nullptr;
    SearchPane *searchPane = nullptr;
    RadiusPane *radiusPane = nullptr;
    StructurePane *structurePane = nullptr;
    MolarMassPane *molarMassPane = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildFrame();
    void buildHeaderBar();
    void layoutFrame();
    // Opens the pages and help pages the pane asks for.
    template <typename Pane> void wirePane(Pane *pane);
    // A control of the panes or the header bar by its name.
    QWidget *findControl(const QString &name) const;
    void buildLanguageMenu();
    // The texts of the window that come from the built-in translations, in the language in force.
    void retranslateInterface();
    void navigateData(const QString &relativePath);

    ProgramState m_state;
    LinkDispatcher m_linkDispatcher{*this};
    QString m_programFolderOverride;
    AboutWindow *m_about = nullptr;
    bool m_selectingPageFromCode = false;
    bool m_shownOnce = false;
    // Whether LoadSettings ran: settings that were never read are never written back.
    bool m_settingsLoaded = false;
};
