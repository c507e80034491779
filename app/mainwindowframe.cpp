/*
 * Creates the widgets of the main window's frame at fixed design coordinates, then places and
 * scales them for the window's current size. build makes the tabs and their empty sheets before
 * the header bar, because the header bar's set-up calls retranslate, which looks the sheets up.
 * The struct holds plain pointers, and the widgets belong to their Qt parents. The two scalers are
 * not made here: they must be set before layout is called.
 */
#include "app/mainwindowframe.h"

#include "core/assets/artwork.h"
#include "core/assets/iconset.h"
#include "ui/browser/htmlview.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/interfacescale.h"
#include "ui/widgets/pagecontrol.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// In design pixels. The last row of header buttons starts at 88 and is 20 high, so it ends at 108
// and leaves 2 below it.
constexpr int HeaderHeight = 110;

} // namespace

void MainWindowFrame::build(QWidget &window)
{
    pages = new PageControl(&window);
    pages->setObjectName(QStringLiteral("pcMain"));
    pages->setIconSize(QSize(32, 32));
    struct Page
    {
        const char *name;
        int icon;
    };
    // In page order: the position in this list becomes the index into sheets, so a new page needs
    // its entry at the same place as its page number. The icon numbers follow an order of their
    // own.
    const Page pageList[PageCount] = {{"tsMain", 2},         {"tsGraph", 3},           {"tsSearch", 0},
                                      {"tsAtomicRadius", 4}, {"tsAtomicStructure", 1}, {"tsIsotopes", 6},
                                      {"tsMolarMass", 5}};
    for (int i = 0; i < PageCount; ++i) {
        // Made without a parent; addTab takes ownership of it.
        QWidget *sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(pageList[i].name));
        // The icon number is copied into the lambda, so it does not depend on the loop's
        // variables.
        const auto tabIcon = [icon = pageList[i].icon](int size) {
            return Artwork::tabIcon(icon, size);
        };
        // The dots are a placeholder. retranslate replaces them for the isotopes and molar-mass
        // tabs only.
        pages->addTab(sheet, scaledIconSet(tabIcon, 32), QStringLiteral(".."));
        sheets[i] = sheet;
    }

    pageSide = new QWidget(&window);
    pageSide->setObjectName(QStringLiteral("Panel2"));
    buildHeaderBar(window);
    pageView = new HtmlView(pageSide);

    for (QWidget *sheet : sheets) {
        auto *layout = new QVBoxLayout(sheet);
        // Without margins a pane added to the sheet fills it to the edges.
        layout->setContentsMargins(0, 0, 0, 0);
    }
}

void MainWindowFrame::buildHeaderBar(QWidget &window)
{
    headerBar = new QWidget(pageSide);
    headerBar->setObjectName(QStringLiteral("Panel3"));
    // A child widget is otherwise transparent and would show its parent's background.
    headerBar->setAutoFillBackground(true);

    struct IndexButton
    {
        const char *name;
        const char *caption;
        const char *page;
        int column;
        int row;
    };
    const IndexButton buttons[] = {
        {"bByName", "by name", "data\\idx_byname.htm", 0, 0},
        {"byAtomicNumber", "by atomic number", "data\\idx_byan.htm", 0, 1},
        {"bGlossary", "glossary", "data\\idx_glossary.htm", 0, 2},
        {"bDiscoverer", "by discoverer", "data\\idx_bydiscoverer.htm", 1, 0},
        {"bBiography", "biography", "data\\idx_biog.htm", 1, 1},
        {"bDiscoDate", "by discovery date", "data\\idx_bydate.htm", 1, 2},
    };
    for (const IndexButton &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), headerBar);
        button->setObjectName(QString::fromLatin1(b.name));
        // Columns are 190 apart and rows 28. For bDiscoDate, column 1 and row 2, this gives x 194
        // and y 60, so it ends at 379 across and 87 down, just above the row at 88.
        button->setGeometry(4 + b.column * 190, 4 + b.row * 28, 185, 27);
        // Keeps the path beside its button, so the window can connect them all in one loop.
        indexButtons.append({button, QString::fromLatin1(b.page)});
    }

    auto makeHistoryButton = [this](const char *name, int x) {
        auto *button = new QToolButton(headerBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 88, 97, 20);
        // Disabled until the page view reports that there is history to go to.
        button->setEnabled(false);
        return button;
    };
    back = makeHistoryButton("sbWebPrevious", 4);
    forward = makeHistoryButton("sbWebNext", 103);
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and passes it on in English.
    // The spoken names leave out the arrows of the visible texts.
    setAccessibleNameTr(back, QT_TRANSLATE_NOOP("AccessibleName", "Back"));
    setAccessibleNameTr(forward, QT_TRANSLATE_NOOP("AccessibleName", "Forward"));
    // Gives the first texts; back, forward, the tabs and the sheets must all exist by now.
    retranslate();

    about = new QPushButton(QStringLiteral("&about"), headerBar);
    about->setObjectName(QStringLiteral("bAbout"));
    about->setGeometry(203, 88, 85, 20);

    language = new QToolButton(headerBar);
    language->setObjectName(QStringLiteral("sbLanguage"));
    language->setText(QStringLiteral("English"));
    language->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Ends at 379, level with the right column of index buttons.
    language->setGeometry(292, 88, 87, 20);
    languageMenu = new QMenu(&window);
    languageMenu->setObjectName(QStringLiteral("puLanguage"));
}

// Can be called again after each language change, as it only sets texts. The context is spelled
// out as "MainWindow" because this struct is no QObject with a tr() of its own, and it must match
// the translation files.
void MainWindowFrame::retranslate()
{
    back->setText(QCoreApplication::translate("MainWindow", "◀ back"));
    forward->setText(QCoreApplication::translate("MainWindow", "forward ▶"));
    // The tab is found by its sheet, not by page number, and skipped when the sheet is not in the
    // page control (index -1).
    if (const int tab = pages->indexOf(sheets[LinkCommandTarget::IsotopesPage]); tab >= 0) {
        pages->setTabText(tab, QCoreApplication::translate("MainWindow", "&Isotopes"));
        pages->setTabToolTip(tab, QCoreApplication::translate("MainWindow", "Chart of the nuclides"));
    }
    if (const int tab = pages->indexOf(sheets[LinkCommandTarget::MolarMassPage]); tab >= 0) {
        pages->setTabText(tab, QCoreApplication::translate("MainWindow", "Calc&ulate"));
        pages->setTabToolTip(tab, QCoreApplication::translate(
                                      "MainWindow", "Molar mass, balancing equations, concentrations and gases"));
    }
}

void MainWindowFrame::layout(const QWidget &window, double scale)
{
    // The left pane grows with the window, keeping its proportions; the page view takes the rest
    // and the header bar's buttons spread over its width.
    const double desktop = InterfaceScale::desktopFontFactor();
    const int paneWidth = int(std::lround(InterfaceScale::DesignPaneWidth * scale));
    // Rounded to whole pixels, halves upwards: at scale 1.25 the height is 137.5 and becomes 138.
    // The header bar and the page view share this value, so they meet without a gap.
    const int headerHeight = int(std::lround(HeaderHeight * scale));
    pages->setGeometry(0, 0, paneWidth, window.height());
    // Must come before the next two lines, which read the width and height set here.
    pageSide->setGeometry(paneWidth, 0, window.width() - paneWidth, window.height());
    headerBar->setGeometry(0, 0, pageSide->width(), headerHeight);
    pageView->setGeometry(0, headerHeight, pageSide->width(), pageSide->height() - headerHeight);
    paneScaler->apply(scale, scale, desktop);
    // Across, the header follows its real width, while its height follows the pane's scale, so the
    // two factors can differ.
    headerScaler->apply(double(headerBar->width()) / InterfaceScale::DesignPageViewWidth, scale, desktop);
    // The tabs' new height at once, so that no page is drawn under them.
    QEvent relayout(QEvent::LayoutRequest);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QCoreApplication::sendEvent(pages, &relayout);
}
