/*
 * Builds the main window, connects its parts and runs the start-up sequence, then answers page
 * changes, moves, resizes and closing. The constructor fixes the order: the frame, table pane,
 * scalers and zoom come first, then the connections that use them, then the layout, and the set-up
 * sequence last. Index buttons, help pages and the start page all end in the frame's page view. A
 * language change travels by signals from m_language to m_state, and from there to the frame's
 * texts and the language button.
 */
#include "app/mainwindow.h"

#include "app/exportactions.h"
#include "app/mainwindowframe.h"
#include "app/panecycler.h"
#include "app/windowzoom.h"
#include "core/assets/artwork.h"
#include "core/assets/iconset.h"
#include "core/base/errors.h"
#include "core/base/utility.h"
#include "core/store/titles.h"
#include "core/table/helppages.h"
#include "ui/browser/htmlview.h"
#include "ui/browser/searchpane.h"
#include "ui/calc/calculatepane.h"
#include "ui/extras/about.h"
#include "ui/nuclides/nuclidepane.h"
#include "ui/table/tablepane.h"
#include "ui/views/graphpane.h"
#include "ui/views/molarmasspane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/accessibleroles.h"
#include "ui/widgets/focusring.h"
#include "ui/widgets/interfacescale.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/stylepictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

MainWindow::MainWindow(const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<MainWindowFrame>()), m_programFolderOverride(programFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    installAccessibleRoles();
    FocusRing::install();
    setWindowTitle(QStringLiteral("Periodic Table"));
    setWindowIcon(iconSet(Artwork::appIcon, {16, 22, 24, 32, 48, 64, 128}));
    // Qt holds back the resize event of a window that is not shown yet, so resizeEvent does not
    // run here, where m_zoom is still null.
    resize(InterfaceScale::DesignWindow);
    // The user may enlarge the window freely but not drag it below the minimum.
    setMinimumSize(InterfaceScale::DesignMinimum);
    // The group boxes' frames are read without asking every image plugin.
    cacheStylePictures();

    // Creates the sheets together with their layouts; the table pane below is added to the layout
    // of its sheet.
    m_ui->build(*this);
    QWidget *tableSheet = m_ui->sheets[TablePage];
    m_tablePane = new TablePane(m_state, tableSheet);
    tableSheet->layout()->addWidget(m_tablePane);
    m_paneCycler = new PaneCycler(this, m_ui->pages, m_ui->pageView, m_ui->headerBar);
    new ExportActions(this, m_tablePane, tableSheet);
    // Both scalers are kept in the frame because its layout applies them, so they must be set
    // before the first layoutFrame.
    m_ui->paneScaler = new InterfaceScaler(m_ui->pages, this);
    m_ui->headerScaler = new InterfaceScaler(m_ui->headerBar, this);
    m_zoom = new WindowZoom(*this);
    // Uses the table pane, the pane cycler, the pane scaler and the zoom, so it has to follow
    // their creation.
    wireFrame();
    m_zoom->fitToScreen();
    layoutFrame();
    guarded([this] { runSetUp(); });
}

// Defaulted here because the header only declares MainWindowFrame, and unique_ptr needs the
// complete type to delete it. That frees the struct alone: the widgets it points to belong to
// their Qt parents.
MainWindow::~MainWindow() = default;

void MainWindow::wireFrame()
{
    MainWindowFrame &ui = *m_ui;
    // The pane is built first, so that on a first visit pageChanged already finds it. Building
    // also happens when showPage selects the tab; only pageChanged is left out then.
    connect(ui.pages, &QTabWidget::currentChanged, this, [this](int index) {
        guarded([this, index] { buildPaneOfPage(index); });
        if (!m_selectingPageFromCode)
            guarded([this] { pageChanged(); });
        m_paneCycler->followPageChange(m_ui->pages->changingFromKeyboard());
    });
    for (const auto &[button, page] : ui.indexButtons) {
        // The path is copied into the lambda, which outlives the loop.
        connect(button, &QPushButton::clicked, this, [this, page = page] { guarded([&] { navigateData(page); }); });
    }
    connect(ui.back, &QToolButton::clicked, ui.pageView, &HtmlView::GoBack);
    connect(ui.forward, &QToolButton::clicked, ui.pageView, &HtmlView::GoForward);
    connect(ui.about, &QPushButton::clicked, this, [this] { guarded([this] { aboutWindow()->exec(); }); });
    connect(ui.language, &QToolButton::clicked, this, [this] { guarded([this] { languageButtonClicked(); }); });
    buildLanguageMenu();

    ui.pageView->setBeforeNavigate(
        [this](const QString &url, bool &cancel) { guarded([&] { navigationRequested(url, cancel); }); });
    // The page view alone decides whether the history buttons are enabled; they start disabled.
    connect(ui.pageView, &HtmlView::backAvailable, ui.back, &QToolButton::setEnabled);
    connect(ui.pageView, &HtmlView::forwardAvailable, ui.forward, &QToolButton::setEnabled);
    wirePane(m_tablePane);

    // The window is fitted first because layoutFrame reads the pane scale from the zoom. One
    // scaler's signal is enough, since the layout applies both scalers.
    connect(ui.paneScaler, &InterfaceScaler::desktopFontChanged, this, [this] {
        m_zoom->fitWindowToZoom();
        layoutFrame();
    });
    connect(m_zoom, &WindowZoom::zoomApplied, ui.pageView, &HtmlView::setZoom);
    connect(m_zoom, &WindowZoom::layoutNeeded, this, &MainWindow::layoutFrame);
    // Find on the page shown, wherever the focus is: a page opened from a pane leaves the focus
    // in that pane.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, ui.pageView, &HtmlView::showFindBar);

    // These connections must exist before a language is loaded, or the state and the captions
    // would miss it. The frame's texts follow the state's languageChanged, not the loader
    // directly.
    connect(&m_language, &InterfaceLanguage::languageLoaded, &m_state, &ProgramState::setLanguage);
    connect(&m_language, &InterfaceLanguage::namesLoaded, &m_state, &ProgramState::setElementNames);
    connect(&m_language, &InterfaceLanguage::captionsLoaded, this, &MainWindow::applyCaptions);
    connect(&m_state, &ProgramState::languageChanged, this, [this](int language) {
        m_ui->retranslate();
        showLanguage(language);
    });
}

// Takes the scale from the zoom, keeps it for interfaceScale() and places the frame with it. Run
// it again after anything that changes the window's size or the pane scale.
void MainWindow::layoutFrame()
{
    m_interfaceScale = m_zoom->paneScale();
    m_ui->layout(*this, m_interfaceScale);
}

void MainWindow::chooseLanguage(int languageNumber)
{
    m_language.load(languageNumber);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The zoom hears of the new size before layoutFrame asks it for the scale; the other way round
    // the frame would be laid out before the zoom knew the size.
    m_zoom->windowResized();
    layoutFrame();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_zoom->windowMoved();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_zoom->windowShown();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    guarded([this] { saveSettings(); });
    QWidget::closeEvent(event);
}

// The order matters: the program folder is set before the data paths, titles and elements that are
// looked up from it, and the start page is opened last.
void MainWindow::runSetUp()
{
    // The first tab added is already current in a QTabWidget, so this normally emits no
    // currentChanged.
    showPage(0);
    Utility::SineTable();
    m_state.ProgramFolder = m_programFolderOverride.isEmpty() ? Utility::executableFolder() : m_programFolderOverride;
    m_language.setProgramFolder(m_state.ProgramFolder);
    m_ui->pageView->setDataFolder(Utility::nativePath(m_state.dataPath(QStringLiteral("data"))));
    QApplication::setApplicationName(QStringLiteral("Periodic Table (mini)"));
    setWindowTitle(QStringLiteral("Quillon Periodic Table (mini) - ") + Utility::VersionDate + QStringLiteral(" / ") +
                   Utility::VersionText);
    m_state.BiographyTitles.clear();
    m_state.GlossaryTitles.clear();
    loadFullTitles(m_state);
    loadSettings();
    loadElementData(m_state.ProgramFolder, m_state.Elements);
    // The atom and the graph are prepared here, or when their panes are first built.
    m_panesPrepared = true;
    if (m_structurePane)
        m_structurePane->setElement(1);
    if (m_graphPane)
        m_graphPane->chartProperty(0, 0);
    navigateData(QStringLiteral("data\\idx_main_mini.htm"));
}

// currentChanged is delivered inside setCurrentIndex, so the flag is still true when the handler
// in wireFrame tests it.
void MainWindow::showPage(int index)
{
    m_selectingPageFromCode = true;
    m_ui->pages->setCurrentIndex(index);
    m_selectingPageFromCode = false;
}

void MainWindow::pageChanged()
{
    // The structure pane may not be built yet. Once it is, it is told on leaving its page as well
    // as on entering it.
    if (m_structurePane)
        m_structurePane->setShownOnPage(m_ui->pages->currentIndex() == AtomicStructurePage);
}

void MainWindow::navigateData(const QString &relativePath)
{
    m_ui->pageView->Navigate(m_state.dataPath(relativePath));
}

// An index without a help page leaves the page view as it is. The language is read at each call,
// so a later switch takes effect with the next help page.
void MainWindow::openHelpPage(int index)
{
    if (HelpPages::page(index).isEmpty())
        return;
    m_ui->pageView->Navigate(HelpPages::path(m_state.ProgramFolder, m_state.CurrentLanguage, index));
}

AboutWindow *MainWindow::aboutWindow()
{
    // A window given through setAboutWindow is used as it is; otherwise one is made once, with
    // this window as its Qt parent and so its owner.
    if (!m_about)
        m_about = new AboutWindow(this);
    return m_about;
}
