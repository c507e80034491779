// Every text of every pane and window stays readable in the light and in a dark palette: each
// label, button, box, list and page is rendered, and the colour its text is painted in is held
// against the colour actually behind it in the picture.
#include "app/mainwindow.h"
#include "core/base/palettes.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/browser/searchpane.h"
#include "ui/calc/balancepane.h"
#include "ui/calc/calculatepane.h"
#include "ui/calc/concentrationpane.h"
#include "ui/calc/gaslawpane.h"
#include "ui/extras/about.h"
#include "ui/extras/hyperlinklabel.h"
#include "ui/extras/versioncheckwindow.h"
#include "ui/nuclides/nuclidepane.h"
#include "ui/table/elementtile.h"
#include "ui/table/tablepane.h"
#include "ui/views/molarmasspane.h"
#include "ui/views/radiuspane.h"
#include "ui/widgets/controlbyname.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The ratio that WCAG asks at level AA of text in normal size. Widgets, list items and page text
// are all held to it.
constexpr double MinimumContrast = 4.5;

// The colour most pixels of box have in the picture: what the text stands on. Near colours count
// together, so that a gently shaded button face wins over its one-coloured frame.
QColor backgroundIn(const QImage &picture, const QRect &box)
{
    // The pixels of one range of colours: how many there are, and the sums from which their
    // average is made. The sums are 64 bits wide because a channel of 255 would overflow a 32-bit
    // sum after about 8.4 million pixels.
    struct Bin
    {
        int count = 0;
        qint64 red = 0, green = 0, blue = 0;
    };
    QHash<int, Bin> bins;
    // Keeps the loops inside the picture. A box entirely outside leaves an empty rectangle, no
    // pixel is read, and the result is an invalid colour.
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // Reading the line as QRgb is right only for a picture with 32 bits per pixel;
        // lowContrastTexts() converts its picture before it comes here.
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = line[x];
            // Each channel is cut to 16 steps and the three steps are packed into one key. The
            // grey C0C0C0 has 192 / 16 = 12 in each channel, so its key is 12 * 256 + 12 * 16 + 12
            // = 3276. The grey C4C4C4 gets the same key, BFBFBF another.
            Bin &bin = bins[(qRed(pixel) / 16) << 8 | (qGreen(pixel) / 16) << 4 | qBlue(pixel) / 16];
            ++bin.count;
            bin.red += qRed(pixel);
            bin.green += qGreen(pixel);
            bin.blue += qBlue(pixel);
        }
    }
    Bin most;
    for (const Bin &bin : std::as_const(bins)) {
        if (bin.count > most.count)
            most = bin;
    }
    if (most.count == 0)
        return {};
    // The average of the winning range, not its corner: three pixels with a red of 192 and one of
    // 196 give 193.
    return QColor(int(most.red / most.count), int(most.green / most.count), int(most.blue / most.count));
}

// The colour comes from what the widget says it paints with, not from the picture, where smoothed
// letters blend into their background. The box tells which part of the picture to search for that
// background.
struct TextPaint
{
    QColor colour;
    QRect box; // in the widget's own coordinates
};

// The colour a widget paints its text with and the part of it the text stands on; nothing for
// widgets without text.
std::optional<TextPaint> textPaintOf(const QWidget *widget)
{
    // The casts are tried from top to bottom and the first that fits decides, so a class has to
    // stand above the classes it derives from.
    const QPalette &palette = widget->palette();
    if (const auto *link = qobject_cast<const HyperlinkLabel *>(widget))
        return TextPaint{link->FontColor(), widget->rect()};
    if (const auto *tile = qobject_cast<const ElementTile *>(widget)) {
        if (!tile->labelsVisible())
            return std::nullopt;
        // The united box is the smallest rectangle around the number and the symbol, so the
        // background is taken from there and not from the whole tile.
        return TextPaint{tile->textColour(), tile->numberBox().united(tile->symbolBox())};
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        // Where the text itself stands, which may be over more than one background.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // Given the label's alignment and wrapping, the font metrics place the text where it is
        // painted. In a wide label with a short text the rest of the label then has no say in the
        // background. Text longer than the label is cut to what shows.
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        return TextPaint{palette.color(widget->foregroundRole()), text.intersected(widget->rect())};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().trimmed().isEmpty())
            return std::nullopt;
        // Check boxes and radio buttons are QAbstractButtons too, but their text stands beside the
        // mark, on the window and not on a button face.
        const bool onWindow = qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget);
        return TextPaint{palette.color(onWindow ? QPalette::WindowText : QPalette::ButtonText), widget->rect()};
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        if (combo->isEditable())
            return std::nullopt; // its line edit is checked
        // A list with nothing chosen shows its hint.
        const bool hint = combo->currentIndex() < 0 && !combo->placeholderText().isEmpty();
        return TextPaint{palette.color(hint ? QPalette::PlaceholderText : QPalette::ButtonText), widget->rect()};
    }
    // Two pixels are left off on each side to keep the frame out of the count: a field of 100 by
    // 24 is searched in 96 by 20.
    if (qobject_cast<const QLineEdit *>(widget))
        return TextPaint{palette.color(QPalette::Text), widget->rect().adjusted(2, 2, -2, -2)};
    // QHeaderView derives from QAbstractItemView, so it has to be tried before the views below, or
    // a header would be judged by the text colour of a list.
    if (const auto *header = qobject_cast<const QHeaderView *>(widget))
        return TextPaint{palette.color(QPalette::ButtonText), header->rect()};
    // The viewport alone, since headers and scroll bars are widgets with colours of their own.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return TextPaint{palette.color(QPalette::Text), view->viewport()->geometry()};
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        return TextPaint{palette.color(QPalette::Text), memo->viewport()->geometry()};
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        if (group->title().isEmpty())
            return std::nullopt;
        // Only the top 14 pixels, where the title is; the controls in the group are checked by
        // themselves.
        return TextPaint{palette.color(QPalette::WindowText), QRect(0, 0, widget->width(), 14)};
    }
    if (qobject_cast<const QTabBar *>(widget))
        return TextPaint{palette.color(QPalette::WindowText), widget->rect()};
    return std::nullopt;
}

// The text fragments of the page in the view against the page's own background.
void collectPageText(const HtmlView *view, const QImage &picture, const QPoint &offset, QStringList &findings)
{
    // The viewport's place is given in the view's coordinates and the offset moves it to those of
    // the picture. One background is found for the whole page.
    const QColor behind = backgroundIn(picture, view->viewport()->geometry().translated(offset));
    const QColor plain = view->palette().color(QPalette::Text);
    int failures = 0;
    // Holds the start of the first text that fails. In both conditions below the counter is raised
    // last, so it is reached only when the contrast is too low and is still 0 for the first
    // failure alone.
    QString first;
    // Goes through the whole document, including what is scrolled out of sight, so the page needs
    // no scrolling to be checked.
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        // A list's bullets and numbers are drawn in the view's text colour.
        if (block.textList() && contrastRatio(plain, behind) < MinimumContrast && failures++ == 0)
            first = QStringLiteral("bullet of ") + block.text().left(20);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.background().style() != Qt::NoBrush)
                continue; // marked text carries its own pair of colours
            // A fragment without a colour of its own is painted in the view's text colour.
            const QColor colour = format.foreground().style() != Qt::NoBrush ? format.foreground().color() : plain;
            if (contrastRatio(colour, behind) < MinimumContrast && failures++ == 0)
                first = fragment.text().left(30);
        }
    }
    // One finding stands for the whole page, with the number of failures and an example, so a
    // wrong colour used in a hundred places does not flood the report.
    if (failures > 0)
        findings.append(QStringLiteral("%1: %2 pieces of text (first \"%3\") on %4")
                            .arg(view->objectName())
                            .arg(failures)
                            .arg(first, behind.name()));
}

// Every text of window that is shown and enabled whose contrast against what is behind it is
// below the minimum, as "name: text on background (ratio)".
QStringList lowContrastTexts(QWidget *window)
{
    // Lets layouts and repaints that are still waiting take place before the picture is made;
    // otherwise it could show the state before the last change.
    QCoreApplication::processEvents();
    // The 32-bit format is what backgroundIn() reads. Widget coordinates serve as pixel positions
    // below, which agree when the picture has one pixel per unit.
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // PT_CONTRAST_PICTURES=DIR keeps each picture checked, named after its row.
    if (const QString folder = qEnvironmentVariable("PT_CONTRAST_PICTURES"); !folder.isEmpty()) {
        QString name = QString::fromLatin1(QTest::currentDataTag());
        // Each run of characters other than small letters becomes one hyphen: "dark: table, colour
        // scale" gives "dark-table-colour-scale".
        name.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
        picture.save(folder + u'/' + name + QStringLiteral(".png"));
    }
    QStringList findings;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A menu or dialog can be a child of the window and yet be a window of its own, which is
        // not in this picture. isVisible() stays true for a widget scrolled out of its parent's
        // view, so the visible region is asked as well.
        if (widget->window() != window || !widget->isVisible() || !widget->isEnabled() ||
            widget->visibleRegion().isEmpty())
            continue;
        const QPoint offset = widget->mapTo(window, QPoint(0, 0));
        if (const auto *view = qobject_cast<const HtmlView *>(widget)) {
            collectPageText(view, picture, offset, findings);
            continue;
        }
        // Items that carry a colour of their own (links in a list) against their row.
        if (const auto *tree = qobject_cast<const QTreeWidget *>(widget)) {
            // Only items at the top level are looked at here. There is no continue after this
            // loop, so the tree also goes through the general check below, which covers the rows
            // in plain text colour.
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = tree->topLevelItem(i);
                for (int column = 0; column < tree->columnCount(); ++column) {
                    // An item without a brush uses the view's colour, and a selected one is
                    // painted in the selection's colours, so neither shows the colour asked for
                    // here.
                    if (item->foreground(column).style() == Qt::NoBrush || item->isSelected())
                        continue;
                    // The row of the item cut with the strip of its column. With a row at y 40, 20
                    // high, and a column at x 100, 80 wide, the cell is 80 by 20 at (100,40) in
                    // the viewport.
                    const QRect cell = tree->visualItemRect(item).intersected(
                        QRect(tree->columnViewportPosition(column), 0, tree->columnWidth(column), tree->height()));
                    const QColor colour = item->foreground(column).color();
                    const QColor behind =
                        backgroundIn(picture, cell.translated(tree->viewport()->mapTo(window, QPoint(0, 0))));
                    if (contrastRatio(colour, behind) < MinimumContrast)
                        findings.append(QStringLiteral("%1 item %2: %3 on %4 (%5 : 1)")
                                            .arg(widget->objectName(), item->text(column), colour.name(), behind.name())
                                            .arg(contrastRatio(colour, behind), 0, 'f', 2));
                }
            }
        }
        // The state list draws each symbol in black on its state colour, its headings in the
        // window's text colour on the view: each item against what is behind it.
        if (widget->objectName() == QLatin1String("lbStates")) {
            const auto *list = static_cast<const QAbstractItemView *>(widget);
            const QPoint viewport = list->viewport()->mapTo(window, QPoint(0, 0));
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                // Rows scrolled out of the viewport leave an empty box and are passed over, as
                // they are not in the picture.
                const QRect box = list->visualRect(index).intersected(list->viewport()->rect());
                if (box.isEmpty())
                    continue;
                // An item counts as a heading when its user data is 0. Missing data also converts
                // to 0, so such an item would be held against the text colour and not against
                // black.
                const bool heading = index.data(Qt::UserRole).toInt() == 0;
                const QColor colour = heading ? list->palette().color(QPalette::WindowText) : QColor(Qt::black);
                const QColor behind = backgroundIn(picture, box.translated(viewport));
                if (contrastRatio(colour, behind) < MinimumContrast)
                    findings.append(QStringLiteral("lbStates item %1: %2 on %3 (%4 : 1)")
                                        .arg(index.data().toString(), colour.name(), behind.name())
                                        .arg(contrastRatio(colour, behind), 0, 'f', 2));
            }
            // The general check would hold the list against the palette's text colour, which is
            // not what its symbols are painted in.
            continue;
        }
        const std::optional<TextPaint> paint = textPaintOf(widget);
        if (!paint)
            continue;
        // The box is in the widget's coordinates and has to be moved by its place in the window
        // before the picture is read.
        const QColor behind = backgroundIn(picture, paint->box.translated(offset));
        const double ratio = contrastRatio(paint->colour, behind);
        if (ratio < MinimumContrast) {
            findings.append(QStringLiteral("%1 (%2): %3 on %4 (%5 : 1)")
                                .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()),
                                     paint->colour.name(), behind.name())
                                .arg(ratio, 0, 'f', 2));
        }
    }
    return findings;
}

// The looks every pane is checked in: "light" and "dark" (the Fusion style with its own light
// palette or the dark one), and "dark STYLE" for a desktop's own style where the machine has one.
QStringList looks()
{
    // The two fixed looks come first. On a machine with the styles Breeze, Windows and Fusion the
    // list becomes "light", "dark" and "dark Breeze", so the number of rows depends on the
    // machine.
    QStringList names{QStringLiteral("light"), QStringLiteral("dark")};
    const QStringList styles = QStyleFactory::keys();
    for (const QString &style : styles) {
        if (style.compare(QLatin1String("Fusion"), Qt::CaseInsensitive) != 0 &&
            style.compare(QLatin1String("Windows"), Qt::CaseInsensitive) != 0)
            names.append(QStringLiteral("dark ") + style);
    }
    return names;
}

// Puts the look in force for the whole application, as a desktop does before the program starts.
void applyLook(const QString &look)
{
    // The test includes the space after the word, so plain "dark" means Fusion, while "dark
    // Breeze" loses its first five characters and leaves "Breeze".
    const QString style = look.startsWith(QLatin1String("dark ")) ? look.mid(5) : QStringLiteral("Fusion");
    // The style has to be set before the palette, because the light look asks the style now in
    // force for its standard palette. The application takes ownership of the style.
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(look == QLatin1String("light") ? QApplication::style()->standardPalette()
                                                            : darkFusionPalette());
}

using Scene = std::function<void(MainWindow &)>;

void navigate(MainWindow &window, const char *target)
{
    // Scenes are reached through the page view's own navigation, by targets such as "temp:1800" or
    // "electron:26".
    controlByName<HtmlView>(window, "wbMain")->Navigate(QString::fromLatin1(target));
}

// The folder that holds the data folder the build generated, as the program finds it beside itself.
QString shippedProgramFolder()
{
    // The path of the data folder has to end in a slash for the two dots to stand as a part of
    // their own. canonicalPath() returns no final slash, so one is added.
    return QDir(generatedDataFolder() + QStringLiteral("..")).canonicalPath() + u'/';
}

} // namespace

// The main window is kept from row to row and made again only for another look. A scene therefore
// finds what earlier scenes left behind and has to set up whatever it depends on. The dialogs are
// built for each row, after the main window has been dropped.
class TestContrast : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void mainWindow_data();
    void mainWindow();
    void dialogs_data();
    void dialogs();
    void darkPaletteFollowsTheDesktop();
    void resultIconsStandOutOnADarkList();
    void readableColours_data();
    void readableColours();

private:
    // One main window per look, made with that look in force as at a program's start.
    MainWindow &windowFor(const QString &look);

    std::unique_ptr<MainWindow> m_window;
    // The look m_window was made in. It means something only while there is a window: dialogs()
    // drops the window and leaves this as it was, so the pointer has to be tested first.
    QString m_windowLook;
    RecordingReporter m_reporter;
};

void TestContrast::initTestCase()
{
    isolateUserConfig();
}

MainWindow &TestContrast::windowFor(const QString &look)
{
    if (!m_window || m_windowLook != look) {
        // The old window goes before the style and palette change, so it is not restyled on its
        // way out, and the new one is made entirely in the new look.
        m_window.reset();
        applyLook(look);
        m_window = std::make_unique<MainWindow>(shippedProgramFolder());
        m_windowLook = look;
        m_window->show();
        // A warning and not QVERIFY, which returns without a value and so cannot stand in a
        // function that returns a reference.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the main window was not shown");
    }
    return *m_window;
}

void TestContrast::mainWindow_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<Scene>("scene");
    // Functions and not ready states, because the window does not exist yet while the rows are
    // being made; mainWindow() calls them later.
    const std::pair<const char *, Scene> scenes[] = {
        {"table",
         [](MainWindow &w) {
             navigate(w, "dm:3");
         }},
        {"table, colour scale",
         [](MainWindow &w) {
             navigate(w, "dm:0");
         }},
        {"temperature view",
         [](MainWindow &w) {
             navigate(w, "temp:1800");
         }},
        {"graph",
         [](MainWindow &w) {
             navigate(w, "graph:00:00");
         }},
        {"search with results",
         [](MainWindow &w) {
             w.showPage(2);
             w.searchPane()->findChild<QLineEdit *>(QStringLiteral("eSearchQuery"))->setText(QStringLiteral("iron"));
             w.searchPane()->findChild<QPushButton *>(QStringLiteral("bSearch"))->click();
             // Comes after the search, as there is nothing to expand before the results are in the
             // tree.
             w.searchPane()->findChild<QToolButton *>(QStringLiteral("sbSExpandAll"))->click();
         }},
        {"radius",
         [](MainWindow &w) {
             navigate(w, "atomicradius:11");
             w.radiusPane()->compareRadii(11, 17);
         }},
        {"structure",
         [](MainWindow &w) {
             navigate(w, "electron:26");
         }},
        {"isotopes",
         [](MainWindow &w) {
             w.showPage(LinkCommandTarget::IsotopesPage);
             w.nuclidePane()->findNuclide(QStringLiteral("U-235"));
         }},
        {"molar mass",
         [](MainWindow &w) {
             w.showPage(LinkCommandTarget::MolarMassPage);
             w.calculatePane()->showTool(CalculatePane::MolarMassTool);
             w.findChild<QLineEdit *>(QStringLiteral("eFormula"))->setText(QStringLiteral("K4[Fe(CN)6]"));
             w.molarMassPane()->calculate();
         }},
        {"molar mass error",
         [](MainWindow &w) {
             w.showPage(LinkCommandTarget::MolarMassPage);
             w.calculatePane()->showTool(CalculatePane::MolarMassTool);
             // Xq is no element and the bracket is never closed, so the calculation has to end in
             // its error text.
             w.findChild<QLineEdit *>(QStringLiteral("eFormula"))->setText(QStringLiteral("Xq2(O"));
             w.molarMassPane()->calculate();
         }},
        {"balanced equation",
         [](MainWindow &w) {
             w.showPage(LinkCommandTarget::MolarMassPage);
             w.calculatePane()->showTool(CalculatePane::BalanceTool);
             // An equation with one answer, 4 Fe + 3 O2 -> 2 Fe2O3, so the pane shows a result and
             // not an error.
             w.findChild<QLineEdit *>(QStringLiteral("eEquation"))->setText(QStringLiteral("Fe + O2 -> Fe2O3"));
             w.calculatePane()->balancePane()->balance();
         }},
        {"equation error",
         [](MainWindow &w) {
             w.showPage(LinkCommandTarget::MolarMassPage);
             w.calculatePane()->showTool(CalculatePane::BalanceTool);
             // Has no single answer: 2 H2 + O2 -> 2 H2O and H2 + O2 -> H2O2 both balance, and so
             // does any sum of the two.
             w.findChild<QLineEdit *>(QStringLiteral("eEquation"))->setText(QStringLiteral("H2 + O2 -> H2O + H2O2"));
             w.calculatePane()->balancePane()->balance();
         }},
        {"concentration error",
         [](MainWindow &w) {
             w.showPage(LinkCommandTarget::MolarMassPage);
             w.calculatePane()->showTool(CalculatePane::ConcentrationTool);
             // A word where a number is wanted brings out the error text.
             w.findChild<QLineEdit *>(QStringLiteral("eMass"))->setText(QStringLiteral("ten"));
             w.calculatePane()->concentrationPane()->calculateSolution();
         }},
        {"gas law error",
         [](MainWindow &w) {
             w.showPage(LinkCommandTarget::MolarMassPage);
             w.calculatePane()->showTool(CalculatePane::GasLawTool);
             w.calculatePane()->gasLawPane()->calculate();
         }},
        {"element page",
         [](MainWindow &w) {
             controlByName<HtmlView>(w, "wbMain")->Navigate(w.state().elementPage(26));
         }},
        {"find bar",
         [](MainWindow &w) {
             controlByName<HtmlView>(w, "wbMain")->Navigate(w.state().elementPage(26));
             controlByName<HtmlView>(w, "wbMain")->showFindBar();
             controlByName<HtmlView>(w, "wbMain")
                 ->findChild<QLineEdit *>(QStringLiteral("eFind"))
                 ->setText(QStringLiteral("steel"));
             controlByName<HtmlView>(w, "wbMain")->findAgain();
         }},
    };
    // The looks form the outer loop so that rows with the same look follow each other and share a
    // window. Two looks and sixteen scenes give 32 rows but need only two windows; the other way
    // round, nearly each row would build a new one.
    for (const QString &look : looks()) {
        for (const auto &[name, scene] : scenes)
            QTest::addRow("%s: %s", qPrintable(look), name) << look << scene;
    }
}

void TestContrast::mainWindow()
{
    QFETCH(QString, look);
    QFETCH(Scene, scene);
    MainWindow &window = windowFor(look);
    // Since the window is shared, the page view and the tab are first brought back to a known
    // start. The scene runs after that, or its own page would be replaced.
    controlByName<HtmlView>(window, "wbMain")
        ->Navigate(window.state().dataPath(QStringLiteral("data\\idx_main_mini.htm")));
    window.showPage(0);
    scene(window);
    const QStringList findings = lowContrastTexts(&window);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'\n')));
}

void TestContrast::dialogs_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<bool>("about");
    for (const QString &look : looks()) {
        QTest::addRow("%s: about", qPrintable(look)) << look << true;
        QTest::addRow("%s: version check", qPrintable(look)) << look << false;
    }
}

void TestContrast::dialogs()
{
    QFETCH(QString, look);
    QFETCH(bool, about);
    // The main window is dropped first so that the change of style and palette does not reach it;
    // windowFor() builds a new one when it is next asked.
    m_window.reset();
    applyLook(look);
    std::unique_ptr<QDialog> dialog;
    if (about) {
        dialog = std::make_unique<AboutWindow>();
        dialog->show();
    } else {
        // No update server: the window says where to set one, with the history folded out.
        auto check = std::make_unique<VersionCheckWindow>();
        check->setInstalledRelease(QStringLiteral("v2.6"), QStringLiteral("July 15th 2006"));
        // The spy has to exist before show(), or a check that finishes while the window is being
        // shown would go unseen.
        QSignalSpy finished(check.get(), &VersionCheckWindow::checkFinished);
        check->show();
        // wait() waits for a further signal and does not count those already received, so the spy
        // is asked first. Without that, a check already finished would run into the time limit.
        QVERIFY(!finished.isEmpty() || finished.wait());
        dialog = std::move(check);
    }
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList findings = lowContrastTexts(dialog.get());
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'\n')));
}

void TestContrast::resultIconsStandOutOnADarkList()
{
    // The group pictures of the results, drawn for a light list, still stand out on a dark one:
    // a third of what they draw at least 3 : 1 (as graphics want) against the list.
    MainWindow &window = windowFor(QStringLiteral("dark"));
    window.showPage(2);
    window.searchPane()->findChild<QLineEdit *>(QStringLiteral("eSearchQuery"))->setText(QStringLiteral("iron"));
    window.searchPane()->findChild<QPushButton *>(QStringLiteral("bSearch"))->click();
    const auto *tree = window.searchPane()->findChild<QTreeWidget *>(QStringLiteral("tvSearch"));
    const QColor base = tree->palette().color(QPalette::Base);
    // With no results the loop below would check nothing and the test would pass.
    QVERIFY(tree->topLevelItemCount() > 0);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *group = tree->topLevelItem(i);
        QImage picture(16, 16, QImage::Format_RGB32);
        // The icon is painted over the list's own background, so its transparent parts keep
        // exactly that colour and can be told from what is drawn.
        picture.fill(base);
        QPainter painter(&picture);
        group->icon(0).paint(&painter, picture.rect());
        painter.end();
        int drawn = 0;
        int standing = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel == base)
                    continue;
                ++drawn;
                standing += contrastRatio(pixel, base) >= 3 ? 1 : 0;
            }
        }
        // A third is tested without division: of 90 drawn pixels 30 must stand out, since 30 * 3
        // reaches 90 and 29 * 3 = 87 does not. An icon that draws nothing fails too.
        QVERIFY2(drawn > 0 && standing * 3 >= drawn,
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(group->text(0)).arg(standing).arg(drawn)));
    }
}

void TestContrast::readableColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    // By the WCAG formula this pair has about 7.3 : 1 and may stay as it is. The next has about
    // 1.3 : 1 and the last two about 2 : 1, so those colours have to change.
    QTest::newRow("dark red on white kept") << QColor(0xB0, 0x00, 0x20) << QColor(Qt::white) << true;
    QTest::newRow("light red on grey darkened") << QColor(0xFF, 0x8A, 0x80) << QColor(0xC0, 0xC0, 0xC0) << false;
    QTest::newRow("blue link on dark grey lightened") << QColor(0x1a, 0x56, 0xb0) << QColor(0x2A, 0x2A, 0x2A) << false;
    QTest::newRow("faint hint on a dark face") << QColor(0x70, 0x70, 0x70) << QColor(0x40, 0x40, 0x40) << false;
}

void TestContrast::readableColours()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor readable = readableOn(colour, {background});
    QVERIFY(contrastRatio(readable, background) >= MinimumContrast);
    // Checked both ways: a colour that is readable already must come back unchanged, and one that
    // is not must come back different.
    QCOMPARE(readable == colour, kept);
}

// The checks above see the dark palette only where the program really follows it: the window and
// the search field of a dark desktop are dark.
void TestContrast::darkPaletteFollowsTheDesktop()
{
    MainWindow &window = windowFor(QStringLiteral("dark"));
    window.showPage(2);
    const auto *query = window.searchPane()->findChild<QLineEdit *>(QStringLiteral("eSearchQuery"));
    QVERIFY(query);
    QVERIFY(isDarkPalette(window.palette()));
    // A dark window could still hold a search field with a fixed light background, so the field's
    // own base colour is compared with the palette's.
    QCOMPARE(query->palette().color(QPalette::Base), darkFusionPalette().color(QPalette::Base));
}

// QTEST_MAIN makes the QApplication that widgets need. The moc code is included after it because
// the class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
