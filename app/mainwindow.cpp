#include "app/mainwindow.h"

#include "app/exportactions.h"
#include "app/panecycler.h"
#include "core/assets/artwork.h"
#include "core/assets/iconset.h"
#include "core/base/errors.h"
#include "core/base/tags.h"
#include "core/base/utility.h"
#include "core/store/formula.h"
#include "core/store/titles.h"
#include "core/table/helppages.h"
#include "elementfacts.h"
#include "ui/browser/htmlview.h"
#include "ui/browser/searchpane.h"
#include "ui/extras/about.h"
#include "ui/nuclides/nuclidepane.h"
#include "ui/table/tablepane.h"
#include "ui/views/graphpane.h"
#include "ui/views/molarmasspane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/accessibleroles.h"
#include "ui/widgets/focusring.h"
#include "ui/widgets/interfacescale.h"
#include "ui/widgets/pagecontrol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace {

constexpr int DesignWidth = InterfaceScale::DesignWindow.width();
constexpr int DesignHeight = InterfaceScale::DesignWindow.height();
constexpr int MinimumWidth = InterfaceScale::DesignMinimum.width();
constexpr int MinimumHeight = InterfaceScale::DesignMinimum.height();
constexpr int HeaderHeight = 110;

} // namespace

MainWindow::MainWindow(const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_programFolderOverride(programFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    installAccessibleRoles();
    FocusRing::install();
    buildFrame();
    guarded([this] { runSetUp(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame()
{
    setWindowTitle(QStringLiteral("Periodic Table"));
    setWindowIcon(iconSet(Artwork::appIcon, {16, 22, 24, 32, 48, 64, 128}));
    resize(DesignWidth, DesignHeight);
    // The user may enlarge the window freely but not drag it below the minimum.
    setMinimumSize(MinimumWidth, MinimumHeight);

    for (int i = 0; i < 9; ++i)
        ilIcons.append(QPixmap::fromImage(Artwork::smallIcon(i)));

    pcMain = new PageControl(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setIconSize(QSize(32, 32));
    struct Page
    {
        const char *name;
        QWidget **sheet;
        int icon;
    };
    const Page pages[] = {{"tsMain", &tsMain, 2},
                          {"tsGraph", &tsGraph, 3},
                          {"tsSearch", &tsSearch, 0},
                          {"tsAtomicRadius", &tsAtomicRadius, 4},
                          {"tsAtomicStructure", &tsAtomicStructure, 1},
                          {"tsIsotopes", &tsIsotopes, 6},
                          {"tsMolarMass", &tsMolarMass, 5}};
    for (const Page &page : pages) {
        *page.sheet = new QWidget;
        (*page.sheet)->setObjectName(QString::fromLatin1(page.name));
        const auto tabIcon = [icon = page.icon](int size) {
            return Artwork::tabIcon(icon, size);
        };
        pcMain->addTab(*page.sheet, scaledIconSet(tabIcon, 32), QStringLiteral(".."));
    }
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
        guarded([this, index] { buildPaneOfPage(index); });
        if (!m_selectingPageFromCode)
            guarded([this] { pageChanged(); });
        if (m_paneCycler)
            m_paneCycler->followPageChange(static_cast<PageControl *>(pcMain)->changingFromKeyboard());
    });

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    buildHeaderBar();
    wbMain = new HtmlView(Panel2);
    wbMain->setBeforeNavigate(
        [this](const QString &url, bool &cancel) { guarded([&] { navigationRequested(url, cancel); }); });
    connect(wbMain, &HtmlView::commandStateChange, this,
            [this](int command, bool enabled) { historyStateChanged(command, enabled); });

    for (QWidget *sheet : {tsMain, tsGraph, tsSearch, tsAtomicRadius, tsAtomicStructure, tsIsotopes, tsMolarMass}) {
        auto *layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    m_tablePane = new TablePane(m_state, tsMain);
    tsMain->layout()->addWidget(m_tablePane);
    wirePane(m_tablePane);
    m_paneCycler = new PaneCycler(this, pcMain, wbMain, Panel3);
    new ExportActions(this, m_tablePane, tsMain);
    m_paneScaler = new InterfaceScaler(pcMain, this);
    m_headerScaler = new InterfaceScaler(Panel3, this);
    connect(m_paneScaler, &InterfaceScaler::desktopFontChanged, this, [this] {
        fitWindowToZoom();
        layoutFrame();
    });
    m_userSize = size();
    buildZoomKeys();
    fitToScreen();
    layoutFrame();
}

QSize MainWindow::frameMargin() const
{
    // The frame is known once the window was shown; before, the whole area is the limit.
    return isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
}

QSize MainWindow::availableInside() const
{
    const QScreen *screen = this->screen();
    return screen ? screen->availableGeometry().size() - frameMargin() : QSize();
}

void MainWindow::fitToScreen()
{
    const QSize available = availableInside();
    m_fittedFrame = frameMargin();
    const double fit =
        InterfaceScale::screenFit(screen() ? screen()->availableGeometry().size() : QSize(), frameMargin());
    if (fit == m_screenFit && (fit == 1 || size().boundedTo(available) == size()))
        return;
    m_screenFit = fit;
    setMinimumSize(int(std::ceil(MinimumWidth * fit - 1e-9)), int(std::ceil(MinimumHeight * fit - 1e-9)));
    if (fit < 1) {
        const QSize fitting = size().boundedTo(available).expandedTo(minimumSize());
        m_userSize = m_userSize.boundedTo(fitting);
        if (fitting != size()) {
            m_resizingForZoom = true;
            m_zoomedSize = fitting;
            resize(fitting);
            m_resizingForZoom = false;
        }
    }
    layoutFrame();
}

void MainWindow::buildZoomKeys()
{
    // Ctrl+= as well: on many keyboards the plus needs Shift.
    const std::pair<QKeySequence, void (MainWindow::*)()> keys[] = {
        {QKeySequence::ZoomIn, &MainWindow::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &MainWindow::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), &MainWindow::zoomIn},
        {QKeySequence::ZoomOut, &MainWindow::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &MainWindow::resetZoom},
    };
    QList<QKeySequence> taken;
    for (const auto &[key, verb] : keys) {
        if (taken.contains(key))
            continue;
        taken.append(key);
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, verb);
    }
    // Find on the page shown, wherever the focus is: a page opened from a pane leaves the focus
    // in that pane.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, wbMain, &HtmlView::showFindBar);
}

void MainWindow::setZoom(int percent)
{
    percent = InterfaceScale::boundedZoom(percent);
    const bool changed = percent != m_zoom;
    m_zoom = percent;
    wbMain->setZoom(percent);
    fitWindowToZoom();
    if (changed)
        layoutFrame();
}

void MainWindow::zoomIn()
{
    setZoom(InterfaceScale::steppedZoom(m_zoom, 1));
}

void MainWindow::zoomOut()
{
    setZoom(InterfaceScale::steppedZoom(m_zoom, -1));
}

void MainWindow::resetZoom()
{
    setZoom(InterfaceScale::DefaultZoom);
}

void MainWindow::fitWindowToZoom()
{
    // Enlarged for the zoom as far as the screen allows, never made smaller than the user made it.
    QSize zoomed = InterfaceScale::zoomedWindow(InterfaceScale::magnification(m_zoom));
    if (const QSize available = availableInside(); available.isValid())
        zoomed = zoomed.boundedTo(available);
    const QSize wanted = m_userSize.expandedTo(zoomed).expandedTo(minimumSize());
    if (wanted == size() || isMaximized() || isFullScreen())
        return;
    m_resizingForZoom = true;
    m_zoomedSize = wanted;
    resize(wanted);
    m_resizingForZoom = false;
}

void MainWindow::buildHeaderBar()
{
    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAutoFillBackground(true);

    struct IndexButton
    {
        QPushButton **button;
        const char *name;
        const char *caption;
        const char *page;
        int column;
        int row;
    };
    const IndexButton buttons[] = {
        {&bByName, "bByName", "by name", "data\\idx_byname.htm", 0, 0},
        {&byAtomicNumber, "byAtomicNumber", "by atomic number", "data\\idx_byan.htm", 0, 1},
        {&bGlossary, "bGlossary", "glossary", "data\\idx_glossary.htm", 0, 2},
        {&bDiscoverer, "bDiscoverer", "by discoverer", "data\\idx_bydiscoverer.htm", 1, 0},
        {&bBiography, "bBiography", "biography", "data\\idx_biog.htm", 1, 1},
        {&bDiscoDate, "bDiscoDate", "by discovery date", "data\\idx_bydate.htm", 1, 2},
    };
    for (const IndexButton &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), Panel3);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(4 + b.column * 190, 4 + b.row * 28, 185, 27);
        const QString page = QString::fromLatin1(b.page);
        connect(button, &QPushButton::clicked, this, [this, page] { guarded([&] { navigateData(page); }); });
        *b.button = button;
    }

    auto makeHistoryButton = [this](const char *name, const QString &text, int x) {
        auto *button = new QToolButton(Panel3);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setGeometry(x, 88, 97, 20);
        button->setEnabled(false);
        return button;
    };
    sbWebPrevious = makeHistoryButton("sbWebPrevious", QString(), 4);
    sbWebNext = makeHistoryButton("sbWebNext", QString(), 103);
    setAccessibleNameTr(sbWebPrevious, QT_TRANSLATE_NOOP("AccessibleName", "Back"));
    setAccessibleNameTr(sbWebNext, QT_TRANSLATE_NOOP("AccessibleName", "Forward"));
    retranslateInterface();
    connect(sbWebPrevious, &QToolButton::clicked, this, [this] { historyBackClicked(); });
    connect(sbWebNext, &QToolButton::clicked, this, [this] { historyForwardClicked(); });

    bAbout = new QPushButton(QStringLiteral("&about"), Panel3);
    bAbout->setObjectName(QStringLiteral("bAbout"));
    bAbout->setGeometry(203, 88, 85, 20);
    connect(bAbout, &QPushButton::clicked, this, [this] { guarded([this] { aboutClicked(); }); });

    sbLanguage = new QToolButton(Panel3);
    sbLanguage->setObjectName(QStringLiteral("sbLanguage"));
    sbLanguage->setText(QStringLiteral("English"));
    sbLanguage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbLanguage->setGeometry(292, 88, 87, 20);
    setTag(sbLanguage, 0);
    connect(sbLanguage, &QToolButton::clicked, this, [this] { guarded([this] { languageButtonClicked(); }); });
    buildLanguageMenu();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A hidden window hears of a resize only when it is shown.
    if (!m_resizingForZoom && size() != m_zoomedSize)
        m_userSize = size();
    layoutFrame();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager's frame arrives as a move of the inside: fit again with it.
    if (isVisible() && frameMargin() != m_fittedFrame)
        fitToScreen();
}

template <typename Pane> void MainWindow::wirePane(Pane *pane)
{
    connect(pane, &Pane::pageRequested, this,
            [this](const QString &path) { guarded([&] { wbMain->Navigate(path); }); });
    connect(pane, &Pane::helpRequested, this, [this](int page) { guarded([&] { openHelpPage(page); }); });
}

template <typename Pane> Pane *MainWindow::buildPane(Pane *&pane, QWidget *sheet)
{
    if (!pane) {
        pane = new Pane(m_state, sheet);
        sheet->layout()->addWidget(pane);
        // A child made after its window was shown stays hidden until it is shown itself.
        pane->show();
        wirePane(pane);
        preparePane(*pane);
        // Built in design units: drawn at the scale in force from the start.
        m_paneScaler->collect();
    }
    return pane;
}

GraphPane *MainWindow::graphPane()
{
    return buildPane(m_graphPane, tsGraph);
}

SearchPane *MainWindow::searchPane()
{
    if (!m_searchPane) {
        buildPane(m_searchPane, tsSearch);
        connect(m_searchPane, &SearchPane::hitsRequested, wbMain, &HtmlView::highlightOnNextPage);
    }
    return m_searchPane;
}

MolarMassPane *MainWindow::molarMassPane()
{
    if (!m_molarMassPane) {
        PerElement<double> weights{};
        for (int z = 1; z <= ElementCount; ++z)
            weights[z] = ElementFacts::AtomicWeight[z];
        m_molarMassPane = new MolarMassPane(weights, Formula::programSymbols(), m_state.ElementNames,
                                            m_state.ProgramFolder, tsMolarMass);
        tsMolarMass->layout()->addWidget(m_molarMassPane);
        m_molarMassPane->show();
        m_paneScaler->collect();
        connect(m_molarMassPane, &MolarMassPane::pageRequested, this,
                [this](const QString &path) { guarded([&] { wbMain->Navigate(path); }); });
    }
    return m_molarMassPane;
}

RadiusPane *MainWindow::radiusPane()
{
    return buildPane(m_radiusPane, tsAtomicRadius);
}

StructurePane *MainWindow::structurePane()
{
    return buildPane(m_structurePane, tsAtomicStructure);
}

NuclidePane *MainWindow::nuclidePane()
{
    return buildPane(m_nuclidePane, tsIsotopes);
}

void MainWindow::preparePane(GraphPane &pane)
{
    if (m_panesPrepared)
        pane.chartProperty(0, 0);
}

void MainWindow::preparePane(SearchPane &pane)
{
    applyCaptions();
    pane.setWordForms(m_wordForms);
}

void MainWindow::preparePane(RadiusPane &pane)
{
    if (!m_elementNames.isEmpty())
        pane.setElementNames(m_elementNames);
}

void MainWindow::preparePane(StructurePane &pane)
{
    if (!m_elementNames.isEmpty())
        pane.setElementNames(m_elementNames);
    if (m_panesPrepared)
        pane.setElement(1);
}

void MainWindow::buildPaneOfPage(int index)
{
    switch (index) {
    case GraphPage:
        graphPane();
        break;
    case SearchPage:
        searchPane();
        break;
    case AtomicRadiusPage:
        radiusPane();
        break;
    case AtomicStructurePage:
        structurePane();
        break;
    case IsotopesPage:
        nuclidePane();
        break;
    case MolarMassPage:
        molarMassPane();
        break;
    default:
        break;
    }
}

void MainWindow::layoutFrame()
{
    // The left pane grows with the window, keeping its proportions; the page view takes the rest
    // and the header bar's buttons spread over its width.
    const double desktop = InterfaceScale::desktopFontFactor();
    const double scale = InterfaceScale::paneScale(size(), InterfaceScale::magnification(m_zoom), m_screenFit);
    m_interfaceScale = scale;
    const int paneWidth = int(std::lround(InterfaceScale::DesignPaneWidth * scale));
    const int headerHeight = int(std::lround(HeaderHeight * scale));
    pcMain->setGeometry(0, 0, paneWidth, height());
    Panel2->setGeometry(paneWidth, 0, width() - paneWidth, height());
    Panel3->setGeometry(0, 0, Panel2->width(), headerHeight);
    wbMain->setGeometry(0, headerHeight, Panel2->width(), Panel2->height() - headerHeight);
    m_paneScaler->apply(scale, scale, desktop);
    m_headerScaler->apply(double(Panel3->width()) / InterfaceScale::DesignPageViewWidth, scale, desktop);
    // The tabs' new height at once, so that no page is drawn under them.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(pcMain, &relayout);
}

void MainWindow::runSetUp()
{
    showPage(0);
    Utility::SineTable();
    m_state.ProgramFolder = m_programFolderOverride.isEmpty() ? Utility::executableFolder() : m_programFolderOverride;
    wbMain->setDataFolder(Utility::nativePath(m_state.dataPath(QStringLiteral("data"))));
    QApplication::setApplicationName(QStringLiteral("Periodic Table (mini)"));
    setWindowTitle(QStringLiteral("Quillon Periodic Table (mini) - ") + Utility::VersionDate + QStringLiteral(" / ") +
                   Utility::VersionText);
    m_state.BiographyTitles.clear();
    m_state.GlossaryTitles.clear();
    loadFullTitles(m_state);
    loadSettings();
    loadLanguage(Tag(sbLanguage));
    loadElementData(m_state.ProgramFolder, m_state.Elements);
    // The atom and the graph are prepared here, or when their panes are first built.
    m_panesPrepared = true;
    if (m_structurePane)
        m_structurePane->setElement(1);
    if (m_graphPane)
        m_graphPane->chartProperty(0, 0);
    wbMain->Navigate(m_state.dataPath(QStringLiteral("data\\idx_main_mini.htm")));
}

void MainWindow::showPage(int index)
{
    m_selectingPageFromCode = true;
    pcMain->setCurrentIndex(index);
    m_selectingPageFromCode = false;
}

void MainWindow::pageChanged()
{
    if (m_structurePane)
        m_structurePane->setShownOnPage(pcMain->currentIndex() == AtomicStructurePage);
}

void MainWindow::historyStateChanged(int command, bool enabled)
{
    if (command == 1)
        sbWebNext->setEnabled(enabled);
    else if (command == 2)
        sbWebPrevious->setEnabled(enabled);
}

void MainWindow::historyBackClicked()
{
    wbMain->GoBack();
}

void MainWindow::historyForwardClicked()
{
    wbMain->GoForward();
}

void MainWindow::navigateData(const QString &relativePath)
{
    wbMain->Navigate(m_state.dataPath(relativePath));
}

void MainWindow::helpButtonClicked(QObject *sender)
{
    openHelpPage(Tag(sender));
}

void MainWindow::openHelpPage(int index)
{
    if (HelpPages::page(index).isEmpty())
        return;
    wbMain->Navigate(HelpPages::path(m_state.ProgramFolder, m_state.CurrentLanguage, index));
}

void MainWindow::aboutClicked()
{
    aboutWindow()->exec();
}

AboutWindow *MainWindow::aboutWindow()
{
    if (!m_about)
        m_about = new AboutWindow(this);
    return m_about;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    guarded([this] { saveSettings(); });
    QWidget::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The frame is known now, and the screen the window came up on.
    fitToScreen();
    if (m_shownOnce)
        return;
    // Centred on the screen at the first showing, with the width it has now.
    m_shownOnce = true;
    if (QWindow *handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] { fitToScreen(); });
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        QRect client = geometry();
        client.moveCenter(available.center());
        setGeometry(client);
    }
}
