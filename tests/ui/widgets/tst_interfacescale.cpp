/*
 * Checks how the main window follows its size, the zoom, the desktop font and the screen.
 * Table-driven tests feed numbers to InterfaceScale; others drive a real window or page view and
 * compare the geometry, fonts and ini text that result. Expected numbers start from a design of
 * 798 x 608: a page control 415 wide beside a page view of 383. The program data is copied once
 * per run, but the settings folder is new for each test and row, so windows are built after
 * init(). main() writes the offscreen screen layout first, because the platform reads it when the
 * application is created.
 */
#include "app/mainwindow.h"
#include "core/views/barseries.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/table/elementtile.h"
#include "ui/views/barchart.h"
#include "ui/views/graphpane.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/interfacescale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>
#include <memory>

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with init() before each
// run; initTestCase() runs once, ahead of them.
class TestInterfaceScale : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void zoomSteps_data();
    void zoomSteps();
    void paneScale_data();
    void paneScale();
    void defaultWindowIsAsDesigned();
    void zoomRoundTripRestoresEveryControl();
    void largerWindowScalesThePane();
    void zoomKeys();
    void panesBuiltLaterAreScaled();
    void controlsStayInsideTheirPane_data();
    void controlsStayInsideTheirPane();
    void barsStayApart_data();
    void barsStayApart();
    void storedZoom_data();
    void storedZoom();
    void zoomIsWrittenAfterTheWindowKeys();
    void screenFit_data();
    void screenFit();
    void windowFitsASmallScreen();
    void zoomedWindowIsStoredAtItsOwnWidth();
    void pageTextFollowsTheZoom();
    void fontsFollowTheDesktop();
    void pictures();

private:
    // Built once in initTestCase() and shared: each MainWindow in these tests is given its
    // programFolder().
    std::unique_ptr<FixtureFolder> m_fixture;
    // Replaced by init(). Dropping the old object deletes its folder with the ini file in it, so
    // no stored zoom or width reaches the next test.
    std::unique_ptr<QTemporaryDir> m_config;
    // Worked out on each call because the folder changes with every init().
    QString iniPath() const { return m_config->path() + QStringLiteral("/vexa_mini.ini"); }
    // Has to return void, as QVERIFY leaves a function with a bare return. A failure is recorded
    // against the running test, but the caller goes on. The file must be written before the window
    // that is to read it is built.
    void writeIni(const QByteArray &content) const
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Gives an empty array when the file cannot be opened, so a check that a key is present fails
    // on a missing file and a check that it is absent passes.
    QByteArray readIni() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

namespace {

// What the round trip test compares for one control, taken once before and once after the window
// was resized and zoomed.
struct ControlState
{
    // Relative to the parent widget, so a control that merely moves along with its parent shows no
    // change here.
    QRect geometry;
    QFont font;
    bool operator==(const ControlState &other) const = default;
};

// Every named control of the window with its geometry and font.
QHash<QString, ControlState> controlStates(const MainWindow &window)
{
    QHash<QString, ControlState> states;
    // The search goes through all levels, so controls on pages that are not in front are included.
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // The name is the key of the hash: unnamed widgets would overwrite one another under the
        // empty name. Names starting with qt_ belong to inner parts that Qt makes for its own
        // widgets.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            states.insert(widget->objectName(), {widget->geometry(), widget->font()});
    }
    return states;
}

// Finds a child at any depth by object name and type. A wrong name, or a widget that is not a T,
// gives null after a warning with the name; the warning comes out before the caller uses the
// pointer, so the log tells which control was meant.
template <typename T> T *control(const MainWindow &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

} // namespace

void TestInterfaceScale::initTestCase()
{
    m_fixture = std::make_unique<FixtureFolder>();
    m_fixture->copyShippedData();
}

void TestInterfaceScale::init()
{
    // The new folder exists before the old one is deleted, so the two never share a path.
    m_config = std::make_unique<QTemporaryDir>();
    // Points the settings at the empty folder. This has to precede the construction of a window,
    // which takes its stored zoom from there.
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
}

void TestInterfaceScale::zoomSteps_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");
    QTest::newRow("in") << 100 << 1 << 110;
    QTest::newRow("out") << 100 << -1 << 90;
    QTest::newRow("largest stays") << 200 << 1 << 200;
    QTest::newRow("smallest stays") << 80 << -1 << 80;
    // From a value between two steps the zoom goes to the next multiple of ten, not by a full ten:
    // 125 becomes 130 or 120, not 135 or 115.
    QTest::newRow("between steps, in") << 125 << 1 << 130;
    QTest::newRow("between steps, out") << 125 << -1 << 120;
    // Fifty steps of ten would give 600; the result is held at 200.
    QTest::newRow("many steps stop at the bound") << 100 << 50 << 200;
}

void TestInterfaceScale::zoomSteps()
{
    QFETCH(int, zoom);
    QFETCH(int, steps);
    QFETCH(int, expected);
    QCOMPARE(InterfaceScale::steppedZoom(zoom, steps), expected);
}

void TestInterfaceScale::paneScale_data()
{
    QTest::addColumn<QSize>("inside");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<double>("expected");
    // The expected values follow from the smaller of width / 798 and height / 608, times the
    // magnification. The result goes no lower than 1, no higher than height / 608, and no higher
    // than (width - 383) / 415.
    QTest::newRow("design") << QSize(798, 608) << 1.0 << 1.0;
    QTest::newRow("at the minimum height") << QSize(798, 599) << 1.0 << 1.0;
    QTest::newRow("wider only") << QSize(1400, 608) << 1.0 << 1.0;
    // 980 / 608 = 1.611 is smaller than 1380 / 798 = 1.729, so the height decides.
    QTest::newRow("larger, by height") << QSize(1380, 980) << 1.0 << 1.611;
    // Here the width decides: 1000 / 798 = 1.253, against 1200 / 608 = 1.973.
    QTest::newRow("larger, by width") << QSize(1000, 1200) << 1.0 << 1.253;
    // 1.611 * 0.8 = 1.289: in a large window zooming out has room to shrink the pane before it
    // reaches the design scale.
    QTest::newRow("zoomed out in a large window") << QSize(1380, 980) << 0.8 << 1.289;
    // 1.611 * 1.5 would be 2.417, a pane taller than the window, so it stays at 980 / 608.
    QTest::newRow("zoomed in, held by the height") << QSize(1380, 980) << 1.5 << 1.611;
    QTest::newRow("zoomed in, window enlarged") << QSize(1197, 912) << 1.5 << 1.5;
    QTest::newRow("zoomed in, window as designed") << QSize(798, 608) << 1.5 << 1.0;
    QTest::newRow("zoomed out never below design") << QSize(798, 608) << 0.8 << 1.0;
    // The height would allow 2.3, but the page view needs its 383 pixels: (900 - 383) / 415 =
    // 1.245.
    QTest::newRow("tall and narrow keeps the page view") << QSize(900, 1400) << 2.0 << 1.245;
}

void TestInterfaceScale::paneScale()
{
    QFETCH(QSize, inside);
    QFETCH(double, magnification);
    QFETCH(double, expected);
    const double scale = InterfaceScale::paneScale(inside, magnification);
    // The tolerance covers the third decimal, which the table cuts off: 980 / 608 is 1.6118 and is
    // written as 1.611. The width check below is exact at its limit: for 900 x 1400 the pane takes
    // 517 of the 517 pixels left. The row with a height of 599 is left out of it.
    QVERIFY2(std::abs(scale - expected) < 0.0015, qPrintable(QString::number(scale)));
    // Whatever the scale, the pane fits the window and leaves the page view its design width.
    if (inside.height() >= 608)
        QVERIFY(std::lround(415 * scale) <= inside.width() - 383);
}

void TestInterfaceScale::defaultWindowIsAsDesigned()
{
    MainWindow window(m_fixture->programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The base of the other tests: 798 is the page control's 415 plus the 383 of the header panel,
    // and the control takes the full height of 608.
    QCOMPARE(window.size(), QSize(798, 608));
    QCOMPARE(window.interfaceScale(), 1.0);
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->geometry(), QRect(0, 0, 415, 608));
    QCOMPARE(controlByName<QWidget>(window, "Panel3")->geometry(), QRect(0, 0, 383, 110));
    QCOMPARE(controlByName<QPushButton>(window, "bByName")->geometry(), QRect(4, 4, 185, 27));
    // The right column ends at 194 + 185 = 379, which leaves the same 4 pixels at the panel's edge
    // as bByName has on the left.
    QCOMPARE(controlByName<QPushButton>(window, "bDiscoDate")->geometry(), QRect(194, 60, 185, 27));
    QCOMPARE(controlByName<QToolButton>(window, "sbLanguage")->geometry(), QRect(292, 88, 87, 20));
    QCOMPARE(control<QWidget>(window, "tileGrid")->geometry(), QRect(0, 0, 407, 340));
    QCOMPARE(control<QWidget>(window, "sbTableView")->geometry(), QRect(335, 484, 70, 41));
    QCOMPARE(control<ElementTile>(window, "s1")->numberFont().pixelSize(), 11);
    // Panes keep only the fonts they gave themselves; the frame inherits the desktop's.
    QVERIFY(!controlByName<QTabWidget>(window, "pcMain")->testAttribute(Qt::WA_SetFont));
    QVERIFY(!controlByName<QWidget>(window, "Panel3")->testAttribute(Qt::WA_SetFont));
    // Asked for before graphMain is looked up, so that the pane is there to be searched.
    window.graphPane();
    QCOMPARE(control<QWidget>(window, "graphMain")->geometry(), QRect(0, 0, 407, 471));
}

void TestInterfaceScale::zoomRoundTripRestoresEveryControl()
{
    MainWindow window(m_fixture->programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Brings every page to the front once, so that each has been laid out before the first
    // snapshot. Otherwise a page first laid out later could differ without any fault of the zoom.
    for (int page = 0; page < controlByName<QTabWidget>(window, "pcMain")->count(); ++page)
        controlByName<QTabWidget>(window, "pcMain")->setCurrentIndex(page);
    window.showPage(0);
    const QHash<QString, ControlState> before = controlStates(window);
    // The way out and back mixes both causes of scaling: a larger window, zoom 130, one step down
    // to 120, then 100 and the design size. Sizes rounded from already rounded sizes would drift
    // here, so this shows that each scale starts from the design.
    window.resize(1380, 980);
    window.setZoom(130);
    window.zoomOut();
    window.resetZoom();
    window.resize(798, 608);
    // The page control lays its tabs out again once the events that asked for it have run.
    QTest::qWait(20);
    const QHash<QString, ControlState> after = controlStates(window);
    // Equal counts come first: a control missing from the second snapshot would otherwise be
    // compared as an empty ControlState.
    QCOMPARE(after.size(), before.size());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const ControlState now = after.value(it.key());
        // Geometry and font are checked apart so that a failure names the control and, for the
        // geometry, where it ended up.
        QVERIFY2(now.geometry == it->geometry, qPrintable(QStringLiteral("%1 %2,%3 %4x%5")
                                                              .arg(it.key())
                                                              .arg(now.geometry.x())
                                                              .arg(now.geometry.y())
                                                              .arg(now.geometry.width())
                                                              .arg(now.geometry.height())));
        QVERIFY2(now.font == it->font, qPrintable(it.key()));
    }
}

void TestInterfaceScale::largerWindowScalesThePane()
{
    MainWindow window(m_fixture->programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken at scale 1, before the resize, as the reference for each tile.
    QHash<int, QRect> design;
    for (int z = 1; z <= 118; ++z)
        design.insert(z, control<QWidget>(window, qPrintable(QStringLiteral("s%1").arg(z)))->geometry());
    window.resize(1380, 980);
    const double scale = window.interfaceScale();
    // The height decides, as 1380 / 798 is larger. The margin allows for a scale kept to three
    // decimals.
    QVERIFY(std::abs(scale - 980.0 / 608) < 0.002);
    // Rounds to the nearest pixel: 415 * 1.611 = 668.6 gives a page control of 669.
    const auto scaled = [scale](int design) {
        return int(std::lround(design * scale));
    };
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->width(), scaled(415));
    // The page view takes what the pane leaves, here 1380 - 669 = 711, and is not scaled itself.
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->width(), 1380 - scaled(415));
    QCOMPARE(controlByName<QWidget>(window, "Panel3")->height(), scaled(110));
    // The tiles keep their proportions, and tiles that meet at design still meet.
    for (int z = 1; z <= 118; ++z) {
        const QRect was = design.value(z);
        const QRect now = control<QWidget>(window, qPrintable(QStringLiteral("s%1").arg(z)))->geometry();
        QCOMPARE(now.left(), scaled(was.left()));
        QCOMPARE(now.top(), scaled(was.top()));
        // Edges are scaled, not widths. With tiles 22 wide at 1.611, the edges 22 and 44 go to 35
        // and 71, a width of 36; a width scaled on its own would be 35 and leave a gap of one
        // pixel. The sum left + width is used because QRect::right() is one less.
        QCOMPARE(now.left() + now.width(), scaled(was.left() + was.width()));
        QCOMPARE(now.top() + now.height(), scaled(was.top() + was.height()));
    }
    QCOMPARE(control<ElementTile>(window, "s1")->numberFont().pixelSize(), scaled(11));
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->iconSize(), QSize(scaled(32), scaled(32)));
    // The header's buttons spread over its width, at the pane's height.
    const QRect right = controlByName<QPushButton>(window, "bDiscoDate")->geometry();
    // At most 8 pixels may stay free at the right, so the buttons reach across the panel, which is
    // wider than 383 scaled would need.
    QVERIFY(controlByName<QWidget>(window, "Panel3")->width() - right.right() <= 8);
    QCOMPARE(right.height(), scaled(27));
    // Only the height follows the scale; the width also takes up the extra room.
    QVERIFY(controlByName<QPushButton>(window, "bByName")->width() > scaled(185));
}

void TestInterfaceScale::zoomKeys()
{
    MainWindow window(m_fixture->programFolder());
    window.show();
    // The zoom keys are the window's shortcuts: they act once the window manager has made it the
    // active window, which on a real X server under load may take a moment after it shows.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // From the design size the window grows with the zoom, and comes back.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    // Five steps of ten from 100.
    QCOMPARE(window.zoom(), 150);
    // 798 * 1.5 = 1197 and 608 * 1.5 = 912.
    QCOMPARE(window.size(), QSize(1197, 912));
    QCOMPARE(window.interfaceScale(), 1.5);
    // 415 * 1.5 = 622.5, rounded up.
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->width(), 623);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window.size(), QSize(798, 608));
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->width(), 415);

    // A window the user made larger keeps its size; zooming out gives the page view more room.
    window.resize(1380, 980);
    // The pane's width at 100 % in the enlarged window, about 669, not the 415 of the design.
    const int designed = controlByName<QTabWidget>(window, "pcMain")->width();
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.zoom(), 90);
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->zoom(), 90);
    QVERIFY(controlByName<QTabWidget>(window, "pcMain")->width() < designed);
    // Ctrl+= counts as zooming in too, for keyboards where plus needs Shift: 90 goes to 100 here
    // and to 110 with the next key.
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.zoom(), 110);
    // The pane is already as tall as the window: the zoom enlarges the page text only.
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->width(), designed);
    // The keys work wherever the focus is, the page view included.
    controlByName<HtmlView>(window, "wbMain")->setFocus();
    // Sent to the page view itself, so it also shows that the view does not keep the key from the
    // window.
    QTest::keyClick(controlByName<HtmlView>(window, "wbMain"), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.zoom(), 120);
    QTest::keyClick(controlByName<HtmlView>(window, "wbMain"), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window.zoom(), 100);
    // The size set by resize() above outlives the whole series of zooms, unlike the first half,
    // where the window went back to 798 x 608.
    QCOMPARE(window.size(), QSize(1380, 980));
}

void TestInterfaceScale::panesBuiltLaterAreScaled()
{
    MainWindow window(m_fixture->programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Twice the design in both directions, and done before the panes are asked for: they must pick
    // up the scale in force when they are built, not wait for the next resize.
    window.resize(1596, 1216);
    QCOMPARE(window.interfaceScale(), 2.0);
    window.showPage(LinkCommandTarget::AtomicRadiusPage);
    window.radiusPane();
    window.structurePane();
    // Twice the design position, 135,262; the picture below is likewise 8,8 with a side of 385
    // doubled.
    QCOMPARE(control<QWidget>(window, "iAtomicRadius")->pos(), QPoint(270, 524));
    QCOMPARE(control<QWidget>(window, "iAtomicStructure")->geometry(), QRect(16, 16, 770, 770));
    // The picture is drawn over the whole control.
    QWidget *picture = control<QWidget>(window, "iAtomicStructure");
    window.showPage(LinkCommandTarget::AtomicStructurePage);
    const QImage shown = picture->grab().toImage();
    QCOMPARE(shown.size(), QSize(770, 770));
}

void TestInterfaceScale::controlsStayInsideTheirPane_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("zoom");
    QTest::newRow("design") << QSize(798, 608) << 100;
    QTest::newRow("larger") << QSize(1380, 980) << 100;
    QTest::newRow("twice") << QSize(1596, 1216) << 100;
    QTest::newRow("larger, zoomed out") << QSize(1380, 980) << 80;
    // The height holds the pane at 700 / 608 = 1.151 although the zoom is 200, so the page text
    // and the pane are magnified very differently.
    QTest::newRow("wide and low, zoomed in") << QSize(1800, 700) << 200;
}

void TestInterfaceScale::controlsStayInsideTheirPane()
{
    // Every control shown on a page lies inside the page, whatever the scale: those a layout
    // places as well as those placed in design units.
    QFETCH(QSize, window);
    QFETCH(int, zoom);
    MainWindow main(m_fixture->programFolder());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.resize(window);
    main.setZoom(zoom);
    // Gathers every control that sticks out, on all pages, so one run reports them together
    // instead of stopping at the first.
    QStringList outside;
    for (int page = 0; page < controlByName<QTabWidget>(main, "pcMain")->count(); ++page) {
        controlByName<QTabWidget>(main, "pcMain")->setCurrentIndex(page);
        QWidget *sheet = controlByName<QTabWidget>(main, "pcMain")->widget(page);
        // Lets the pending layout events of the page just brought to the front run before anything
        // is measured.
        QCoreApplication::processEvents();
        const QList<QWidget *> widgets = sheet->findChildren<QWidget *>();
        for (const QWidget *widget : widgets) {
            // Hidden controls are passed over, as a layout may not have placed them yet.
            if (!widget->isVisible() || widget->objectName().isEmpty() ||
                widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // geometry() is relative to the direct parent, which may be a nested panel; mapTo()
            // turns the corner into the page's own coordinates.
            const QRect box(widget->mapTo(sheet, QPoint(0, 0)), widget->size());
            if (!sheet->rect().contains(box))
                outside.append(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                                   .arg(widget->objectName())
                                   .arg(box.x())
                                   .arg(box.y())
                                   .arg(box.width())
                                   .arg(box.height())
                                   .arg(sheet->width())
                                   .arg(sheet->height()));
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
}

void TestInterfaceScale::barsStayApart_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("design") << QSize(798, 608);
    QTest::newRow("larger") << QSize(1380, 980);
    QTest::newRow("twice") << QSize(1596, 1216);
}

void TestInterfaceScale::barsStayApart()
{
    QFETCH(QSize, window);
    MainWindow main(m_fixture->programFolder());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.resize(window);
    main.showPage(LinkCommandTarget::GraphPage);
    main.chartProperty(1, 0);
    const auto *chart = control<BarChart>(main, "graphMain");
    // Guards the loop below, which would pass without checking anything on an empty series.
    QVERIFY(chart->Series1->count() >= 100);
    const double scale = main.interfaceScale();
    QVERIFY(std::abs(chart->width() - 407 * scale) <= 1);
    for (int i = 1; i < int(chart->Series1->count()); ++i) {
        const double apart = chart->barRect(i).left() - chart->barRect(i - 1).left();
        // The least distance grows in whole pixels: 3 at the design, still 3 at 1.611, and 6 at
        // twice the size. Rounding the scale down keeps the demand within what the enlarged chart
        // can give.
        QVERIFY2(apart >= 3 * std::floor(scale), qPrintable(QString::number(i)));
        // Beyond the even distance, a bar must start after the last pixel of the one before it.
        QVERIFY(chart->barRect(i).left() > chart->barRect(i - 1).right());
    }
}

void TestInterfaceScale::storedZoom_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("zoom");
    // An empty value stands for a missing line: storedZoom() then writes no Zoom key.
    QTest::newRow("missing") << QByteArray() << 100;
    QTest::newRow("150") << QByteArray("150") << 150;
    QTest::newRow("largest, held by the screen") << QByteArray("200") << 200;
    // The dollar sign marks a hexadecimal number: 9 * 16 + 6 = 150.
    QTest::newRow("hexadecimal") << QByteArray("$96") << 150;
    QTest::newRow("not a number") << QByteArray("large") << 100;
    // Values outside 80 to 200 are dropped in favour of 100, not moved to the nearest bound as
    // steppedZoom() does.
    QTest::newRow("below the smallest") << QByteArray("10") << 100;
    QTest::newRow("above the largest") << QByteArray("900") << 100;
    QTest::newRow("out of the integer range") << QByteArray("99999999999") << 100;
}

void TestInterfaceScale::storedZoom()
{
    QFETCH(QByteArray, value);
    QFETCH(int, zoom);
    // Written before the window is built, since the zoom is expected right after construction,
    // without show().
    writeIni("[Main]\r\nLanguage=0\r\n" + (value.isEmpty() ? QByteArray() : "Zoom=" + value + "\r\n"));
    MainWindow window(m_fixture->programFolder());
    QCOMPARE(window.zoom(), zoom);
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->zoom(), zoom);
    // An enlarged window stays within the screen.
    const QSize screen = window.screen()->availableGeometry().size();
    // At 150 this is 1197 x 912. At 200 it would be 1596 x 1216, but a screen 1200 high cuts it to
    // 1596 x 1200 while the zoom stays 200.
    QCOMPARE(window.size(), QSize(798, 608).expandedTo(InterfaceScale::zoomedWindow(zoom / 100.0).boundedTo(screen)));
    // Back at 100 % the window has the size it had before the zoom.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resetZoom();
    QCOMPARE(window.size(), QSize(798, 608));
}

void TestInterfaceScale::zoomIsWrittenAfterTheWindowKeys()
{
    {
        // The inner block destroys the window before the file is read, so the settings are on disk
        // by then.
        MainWindow window(m_fixture->programFolder());
        window.close();
    }
    // A zoom that was never changed leaves no key behind.
    QVERIFY(!readIni().contains("Zoom"));
    {
        MainWindow window(m_fixture->programFolder());
        window.zoomIn();
        window.zoomIn();
        window.close();
    }
    // The whole file is matched, so the order of the keys and the CR LF line ends count as well.
    // Top and Left may be negative; their values depend on the desktop and are left open.
    QVERIFY2(QRegularExpression("^\\[Main\\]\r\nLanguage=0\r\nTop=-?\\d+\r\nLeft=-?\\d+\r\nWidth=\\d+\r\nZoom=120\r\n$")
                 .match(QString::fromLatin1(readIni()))
                 .hasMatch(),
             readIni().constData());
    {
        // Back at 100 % the key is kept, with its new value.
        MainWindow window(m_fixture->programFolder());
        QCOMPARE(window.zoom(), 120);
        window.resetZoom();
        window.close();
    }
    QVERIFY(readIni().endsWith("Zoom=100\r\n"));
}

void TestInterfaceScale::screenFit_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<double>("fit");
    QTest::newRow("large screen") << QSize(1920, 1200) << QSize(2, 24) << 1.0;
    // 600 is enough for the minimum height of 599 even though the frame would not fit as well, and
    // the result stays 1.
    QTest::newRow("holds the minimum window") << QSize(800, 600) << QSize(2, 24) << 1.0;
    // Once the window has to shrink, the frame counts: (500 - 24) / 608 = 0.782, less than (700 -
    // 2) / 798.
    QTest::newRow("twice as large on 1400 x 1000") << QSize(700, 500) << QSize(2, 24) << 0.782;
    // The width decides: 640 / 798 = 0.802.
    QTest::newRow("narrow") << QSize(640, 900) << QSize(0, 0) << 0.802;
    // 200 / 798 would be 0.25; the result stops at 0.5.
    QTest::newRow("tiny, no smaller than half") << QSize(200, 150) << QSize(0, 0) << 0.5;
}

void TestInterfaceScale::screenFit()
{
    QFETCH(QSize, available);
    QFETCH(QSize, frame);
    QFETCH(double, fit);
    QVERIFY2(std::abs(InterfaceScale::screenFit(available, frame) - fit) < 0.0015,
             qPrintable(QString::number(InterfaceScale::screenFit(available, frame))));
}

void TestInterfaceScale::windowFitsASmallScreen()
{
    // The window is drawn smaller than designed, with its minimum, until all of it is on the
    // screen; a zoom cannot take it past the screen's edges.
    // Offscreen, the screen named so; on a real display any screen too small for the window as
    // designed (tools/with-x11.sh --size 700x500 makes one).
    QScreen *small = nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QSize area = screen->availableGeometry().size();
        // A screen with that name replaces one found earlier by its size, while a screen found by
        // its size is taken only if there is none yet.
        if (screen->name() == QLatin1String("small") ||
            (!small && (area.width() < InterfaceScale::DesignMinimum.width() ||
                        area.height() < InterfaceScale::DesignMinimum.height())))
            small = screen;
    }
    if (!small)
        QSKIP("every screen holds the window as designed");
    MainWindow window(m_fixture->programFolder());
    // Screen and position are set before show(), so that the window is fitted to the small screen
    // from the start.
    window.setScreen(small);
    window.move(small->availableGeometry().topLeft());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = small->availableGeometry();
    // The minimum size is checked as well: a minimum larger than the screen would push the window
    // past its edges again.
    const auto fits = [&] {
        return window.frameGeometry().width() <= area.width() && window.frameGeometry().height() <= area.height() &&
               window.minimumWidth() <= area.width() && window.minimumHeight() <= area.height();
    };
    // A window manager tells the frame it draws only after the window is shown.
    QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("%1x%2 min %3x%4 in %5x%6")
                                        .arg(window.frameGeometry().width())
                                        .arg(window.frameGeometry().height())
                                        .arg(window.minimumWidth())
                                        .arg(window.minimumHeight())
                                        .arg(area.width())
                                        .arg(area.height())));
    // The one case that goes below the design scale; in a window that is merely zoomed out,
    // paneScale() stops at 1.
    QVERIFY(window.interfaceScale() < 1);
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->height(), window.height());
    // Pane and page view share the width without a gap or an overlap, also after rounding.
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->width() + controlByName<HtmlView>(window, "wbMain")->width(),
             window.width());
    QVERIFY(controlByName<HtmlView>(window, "wbMain")->geometry().bottom() < window.height());
    window.zoomIn();
    QVERIFY(fits());
    // Every control of the table stays inside it.
    QWidget *sheet = controlByName<QWidget>(window, "tsMain");
    for (const QWidget *widget : sheet->findChildren<QWidget *>()) {
        if (widget->isVisible() && !widget->objectName().isEmpty())
            QVERIFY2(sheet->rect().contains(QRect(widget->mapTo(sheet, QPoint()), widget->size())),
                     qPrintable(widget->objectName()));
    }
}

void TestInterfaceScale::zoomedWindowIsStoredAtItsOwnWidth()
{
    // The width the zoom gave is not the user's: after a restart Ctrl+0 returns to the design.
    {
        MainWindow window(m_fixture->programFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.zoomIn();
        // 798 * 1.1 = 877.8, rounded.
        QCOMPARE(window.width(), 878);
        window.close();
    }
    // The zoom is stored by its own key, so the width goes in without it. With 878 in the file,
    // the next start would apply 110 % again and open at 966.
    QVERIFY2(readIni().contains("Width=798\r\n"), readIni().constData());
    {
        MainWindow window(m_fixture->programFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.zoom(), 110);
        QCOMPARE(window.width(), 878);
        window.resetZoom();
        QCOMPARE(window.size(), QSize(798, 608));
        // A width the user gave is kept.
        window.resize(1000, 700);
        window.close();
    }
    QVERIFY2(readIni().contains("Width=1000\r\n"), readIni().constData());
}

void TestInterfaceScale::pageTextFollowsTheZoom()
{
    FixtureFolder pages;
    pages.write("data\\page.htm", "<html><head><style>p { font-size: 10pt; }</style></head>"
                                  "<body><p>sized</p><div>plain</div></body></html>");
    HtmlView view;
    view.resize(400, 300);
    view.Navigate(pages.path("data\\page.htm"));
    // Reads the size of a word as it is laid out. find() selects the word and charFormat() gives
    // the format at its end; text without a size of its own takes the document's default font.
    const auto sizeOf = [&view](const char *word) {
        const QTextCursor found = view.document()->find(QString::fromLatin1(word));
        const QTextCharFormat format = found.charFormat();
        return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                              : view.document()->defaultFont().pointSizeF();
    };
    QCOMPARE(sizeOf("sized"), 10.0);
    const double plain = sizeOf("plain");
    view.setZoom(150);
    // Both kinds of text must grow: 10 pt from the style sheet to 15, and the unstyled text by the
    // same factor through the default font.
    QCOMPARE(sizeOf("sized"), 15.0);
    QCOMPARE(sizeOf("plain"), plain * 1.5);
    // A page opened at a zoom is drawn at it; back at 100 % the page's own sizes return.
    view.Navigate(pages.path("data\\page.htm"));
    QCOMPARE(sizeOf("sized"), 15.0);
    view.setZoom(100);
    QCOMPARE(sizeOf("sized"), 10.0);
    QCOMPARE(sizeOf("plain"), plain);
}

void TestInterfaceScale::fontsFollowTheDesktop()
{
    const QFont desktop = QApplication::font();
    // A precondition: the numbers below hold only for a desktop font of 9 pt.
    QCOMPARE(desktop.pointSizeF(), 9.0);
    MainWindow window(m_fixture->programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto bodySize = [&window] {
        const QTextCursor found =
            controlByName<HtmlView>(window, "wbMain")->document()->find(QStringLiteral("periodic table"));
        return found.charFormat().fontPointSize();
    };
    const double designBody = bodySize();
    QFont larger = desktop;
    larger.setPointSizeF(12);
    QApplication::setFont(larger);
    // The widgets hear of it from the event loop.
    QTest::qWait(20);
    // The interface is magnified by 12 / 9: the window grows, texts and boxes together.
    QCOMPARE(window.size(), QSize(1064, 811));
    // 798 * 12 / 9 = 1064 and 608 * 12 / 9 = 810.7, rounded to 811. The scale is kept to three
    // decimals, and 11 * 1.333 = 14.7 gives the 15 pixels below.
    QCOMPARE(window.interfaceScale(), 1.333);
    QCOMPARE(control<ElementTile>(window, "s1")->numberFont().pixelSize(), 15);
    const QSize tile = control<QWidget>(window, "s1")->size();
    // One pixel of play, because a tile's size is the difference of two rounded edges.
    QVERIFY(std::abs(tile.width() - 22 * 1.333) <= 1 && std::abs(tile.height() - 35 * 1.333) <= 1);
    // A button's font may come from the rounded scale, 9 * 1.333 = 11.997, hence the margin; the
    // page text below has to meet 12 / 9 itself.
    QVERIFY(std::abs(controlByName<QPushButton>(window, "bByName")->font().pointSizeF() - 12) < 0.01);
    QCOMPARE(bodySize(), designBody * 12 / 9);
    if (const QString folder = qEnvironmentVariable("PT_ZOOM_PICTURES"); !folder.isEmpty())
        window.grab().save(folder + QStringLiteral("/desktop-font-12pt.png"));
    // The font belongs to the whole application, so it is put back for the tests that follow, and
    // the window has to return to its design size with it.
    QApplication::setFont(desktop);
    QTest::qWait(20);
    QCOMPARE(window.size(), QSize(798, 608));
    QCOMPARE(control<ElementTile>(window, "s1")->numberFont().pixelSize(), 11);
    QCOMPARE(bodySize(), designBody);
}

void TestInterfaceScale::pictures()
{
    // PT_ZOOM_PICTURES=DIR keeps pictures of the window at its design size, larger and zoomed.
    const QString folder = qEnvironmentVariable("PT_ZOOM_PICTURES");
    if (folder.isEmpty())
        QSKIP("PT_ZOOM_PICTURES not set");
    QDir().mkpath(folder);
    for (const int language : {0, 3}) {
        MainWindow window(m_fixture->programFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.chooseLanguage(language);
        const QString code = language == 0 ? QStringLiteral("en") : QStringLiteral("de");
        const std::pair<QSize, int> shots[] = {{{798, 608}, 100}, {{1380, 980}, 100}, {{1197, 912}, 150}};
        for (const auto &[size, zoom] : shots) {
            // The zoom comes first because it may resize the window; the resize() after it settles
            // the size that goes into the file name.
            window.setZoom(zoom);
            window.resize(size);
            for (int page = 0; page < controlByName<QTabWidget>(window, "pcMain")->count(); ++page) {
                controlByName<QTabWidget>(window, "pcMain")->setCurrentIndex(page);
                if (page == LinkCommandTarget::GraphPage)
                    window.chartProperty(1, 0);
                // Gives the event loop time to lay out and paint the page before the picture is
                // taken.
                QTest::qWait(50);
                window.grab().save(QStringLiteral("%1/%2-%3x%4-%5-page%6.png")
                                       .arg(folder, code)
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(zoom)
                                       .arg(page));
            }
            window.showPage(0);
            window.setTemperature(1800);
            QTest::qWait(50);
            window.grab().save(QStringLiteral("%1/%2-%3x%4-%5-temperature.png")
                                   .arg(folder, code)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(zoom));
            // Clicked before the next size is photographed, so that its page pictures do not start
            // from the temperature view.
            control<QToolButton>(window, "sbBack")->click();
        }
    }
}

int main(int argc, char *argv[])
{
    // A screen larger than the window, for the window to grow into.
    QTemporaryDir folder;
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // And one smaller than the window, as a scale factor of 2 makes of a 1400 x 1000 screen.
    file.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},)"
               R"( {"name": "small", "x": 1920, "y": 0, "width": 700, "height": 500,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes out the buffered text, which must be on disk when the platform plugin reads
    // it.
    file.close();
    // Has to happen before QApplication is created, which loads the platform plugin. An unset
    // variable counts as offscreen; with another platform, such as a real display, the setting is
    // left alone and the screens there are used.
    if (qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    QApplication app(argc, argv);
    TestInterfaceScale test;
    // Records the folder of this source for Qt's lookup of test data, which QTEST_MAIN would
    // otherwise do. The return value of qExec() becomes the exit status, so it is 0 only when no
    // test failed.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_interfacescale.moc"
