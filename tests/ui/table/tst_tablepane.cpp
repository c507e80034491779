/*
 * Drives the periodic table pane by simulated clicks, keys and pointer moves and compares tile
 * colours, texts, geometry, signals and opened pages with expected values. Before each test a new
 * main window starts on a temporary program folder holding a small element data file, and
 * afterwards the window is destroyed first and any error recorded during its life fails the test.
 * Controls are looked up by object name, so renaming one in the pane breaks the tests that use it.
 * Functions ending in _data supply the rows for the test of the same name. Some tests leave the
 * usual window aside: two build a bare pane, and the language test starts a window on the shipped
 * data.
 */
#include "app/mainwindow.h"

#include "core/base/settings.h"
#include "core/base/tags.h"
#include "core/table/categories.h"
#include "core/table/physicalstate.h"
#include "support/factstable.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/table/elementtile.h"
#include "ui/table/tablepane.h"
#include "ui/table/tileflash.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/fitbutton.h"
#include "ui/widgets/fitlabel.h"
#include "ui/widgets/shapewidget.h"
#include "ui/widgets/wrappingcombobox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

// The table pane driven through the real main window.
class TestTablePane : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // QDesktopServices::setUrlHandler() finds this by its name, so it has to stay a slot called
    // captureUrl. It is public because QtTest runs private slots as tests.
    void captureUrl(const QUrl &url) { m_openedUrls.append(url); }

private Q_SLOTS:
    // QtTest calls these three by name: initTestCase() once at the start, init() and cleanup()
    // around every test function and, where there are data rows, around each row. No row therefore
    // sees the state another one left in the window.
    void initTestCase();
    void init();
    void cleanup();

    void tilesStandWhereTheTableSays();
    void pointingShowsTheElement_data();
    void pointingShowsTheElement();
    void pressOnTile_data();
    void pressOnTile();
    void everyTileOpensItsOwnPage();
    void modeColours_data();
    void modeColours();
    void factModeColours_data();
    void factModeColours();
    void defaultBringsBackStartColours();
    void recolourReachesTheScreen_data();
    void recolourReachesTheScreen();
    void modeFromLinkKeepsPressedButton();
    void temperatureView_data();
    void temperatureView();
    void temperatureViewOnlyTouchesItsTiles();
    void backRestoresCategoryColours();
    void stateFilters_data();
    void stateFilters();
    void flashSequence();
    void secondFlashDuringFirst();
    void flashOutsideTheTableTouchesNothing_data();
    void flashOutsideTheTableTouchesNothing();
    void tableViewOpensOutside();
    void helpPages_data();
    void helpPages();
    void keyboardWalk_data();
    void keyboardWalk();
    void focusRingStaysInsideItsTile();
    void legendLinkByKeyboard();
    void keyboardOpensAndTypes_data();
    void keyboardOpensAndTypes();
    void tilesSpeakTheirElement();
    void toolTipsMarkEstimates();
    void toolTipsGiveTheValue_data();
    void toolTipsGiveTheValue();
    void toolTipsInTheTemperatureView();
    void valuesPrintedOnLargeTiles();
    void showValuesIsRemembered();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void tileTextsKeepClearOfTheBorders();
    void readingsKeepTheirSizeAndClearTheEdge_data();
    void readingsKeepTheirSizeAndClearTheEdge();
    void scaleMarksStandUnderTheirTicks();
    void legendsKeepClearOfTheNextSwatch_data();
    void legendsKeepClearOfTheNextSwatch();
    void tableViewHandsOverTheWholePath();
    void paneAsksForPagesAndHelp();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();

private:
    // Asked of m_window at every call, so a test that replaces the window gets the pane of the new
    // one. Pointers kept from before the replacement would dangle.
    TablePane *pane() const { return m_window->tablePane(); }
    // A tile's object name is "s" followed by its atomic number, so tile(26) looks for "s26".
    // Numbers outside the table end in the qFatal() of control().
    ElementTile *tile(int z) const { return control<ElementTile>(QStringLiteral("s%1").arg(z)); }
    QString elementName() const { return control<QLabel>("lElementName")->text(); }
    TileFlash *tileFlash() const { return control<TileFlash>("tileFlash"); }
    QTimer *flashTimer() const { return control<QTimer>("TimerFlash"); }
    // Searches the whole widget tree of the window for an object with this name that is also a T;
    // a control of the right name and another type counts as not found.
    template <typename T> T *control(const QString &name) const
    {
        // The result is never null for the caller, since qFatal() ends the whole run. That is why
        // the tests use it without a check; QVERIFY could not stand here, as it returns without a
        // value.
        T *found = m_window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // Read from the tile's property and not from a picture, so it holds the new colour before
    // anything has been painted. recolourReachesTheScreen() checks the painting separately.
    QColor tileColour(int z) const { return tile(z)->brushColor(); }
    static QColor defaultColour(int z) { return CategoryColour(ElementCategory(z)); }
    // Black or white, whichever has the higher WCAG contrast with background.
    static QColor readableOn(const QColor &background)
    {
        // Turns an sRGB component between 0 and 1 into linear light: a straight line for very dark
        // values, a power curve above. For example 0x7F, which is 0.498, becomes about 0.212.
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // Green weighs most and blue least, as the eye sees them. For 0x7F007F this gives 0.212 *
        // (0.2126 + 0.0722), about 0.06.
        const double luminance = 0.2126 * channel(background.redF()) + 0.7152 * channel(background.greenF()) +
                                 0.0722 * channel(background.blueF());
        // Contrast is the lighter luminance plus 0.05 over the darker plus 0.05, and a tie goes to
        // black. The change comes at a luminance of about 0.18: 0x7F007F with 0.06 has 2.2 against
        // black and 9.5 against white, so its text is white.
        return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
    }

    // Members are destroyed in reverse order of declaration, so a window still alive at the end
    // goes before the folder it runs on and before the reporter. Keep m_window below the other
    // two.
    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    // Filled by captureUrl() while a test has its URL handler set, and emptied by init().
    QList<QUrl> m_openedUrls;
};

namespace {

// Element values chosen to hit the colour rules: 3 melts at 300 K and boils at 500 K, 5 melts at
// 1500 K, 6 boils at 5865 K, 7 has density 19, 26 has 30 neutrons; 10 and 95 have no values.
const char FixtureElementData[] = ":1:1:0:14K:20K:25:53:31:120:0:n/a:n/a:\r\n"
                                  ":3:2,1:4:300K:500K:145:167:128:182:1:n/a:n/a:\r\n"
                                  ":5:2,3:6:1500K:4200K:85:87:84:192:2:n/a:n/a:\r\n"
                                  ":6:2,4:6:3800K:5865K:70:67:76:170:2:n/a:n/a:\r\n"
                                  ":7:2,5:7:63K:77K:65:56:71:155:19:n/a:n/a:\r\n"
                                  ":10:2,8:10:unknown:unknown:0:0:0:0:0:n/a:n/a:\r\n"
                                  ":26:2,8,14,2:30:1811K:3134K:140:156:125:0:8:n/a:n/a:\r\n"
                                  ":74:2,8,18,32,12,2:110:3695K:5828K:135:193:162:0:19:n/a:n/a:\r\n"
                                  ":96:2,8,18,32,25,9,2:151:1613K:3383K:0:0:0:0:13:n/a:n/a:\r\n"
                                  ":97:2,8,18,32,27,8,2:150:1259K:2900K:0:0:0:0:15:n/a:n/a:\r\n";

// The parts are joined without a separator, so the program folder's path has to end in one. The
// relative part keeps backslashes, because the browser's location is compared in that form.
QString pageOf(const FixtureFolder &fixture, const QString &relative)
{
    return fixture.programFolder() + relative;
}

// Where on a tile the pointer goes: near the bottom right corner, clear of the texts, or on the
// number or the symbol.
enum class Spot { Corner, Number, Symbol };

// Gives a point in the widget's own coordinates. A widget that is no tile has no number or symbol
// box, so for it every spot falls back to the corner.
QPoint spotOn(const QWidget *widget, Spot spot)
{
    const auto *tile = qobject_cast<const ElementTile *>(widget);
    if (tile && spot == Spot::Number)
        return tile->numberBox().center();
    if (tile && spot == Spot::Symbol)
        return tile->symbolBox().center();
    // On a tile of 22 by 35 pixels this is (19, 32), two pixels in from the last one at (21, 34)
    // and so off the border line.
    return QPoint(widget->width() - 3, widget->height() - 3);
}

// Press and release go to the same point, so the click is complete and no button stays held for
// the next event.
void press(QWidget *widget, Qt::MouseButton button, Spot spot = Spot::Corner)
{
    QTest::mousePress(widget, button, {}, spotOn(widget, spot));
    QTest::mouseRelease(widget, button, {}, spotOn(widget, spot));
}

// Here Corner means the top left, at (2, 2), unlike in spotOn(). The event is sent straight to the
// widget, so neither a shown window nor the real pointer is needed.
void moveOver(QWidget *widget, Spot spot = Spot::Corner)
{
    const QPointF at = spot == Spot::Corner ? QPointF(2, 2) : QPointF(spotOn(widget, spot));
    // A move with no button held, which is pointing and not dragging. sendEvent() handles it
    // before returning, so the event may live on the stack and its effect can be checked on the
    // next line.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Both ends are included: range(93, 118) has 26 numbers. With first above last the list is empty.
QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int z = first; z <= last; ++z)
        numbers.append(z);
    return numbers;
}

} // namespace

// Has to come before the first window, since showValuesIsRemembered() removes the settings file
// and closing windows writes it; the user's own must not be touched.
void TestTablePane::initTestCase()
{
    isolateUserConfig();
}

// The order matters: the reporter exists before the window and outlives it, and the files lie in
// the folder before the window is started on it.
void TestTablePane::init()
{
    m_reporter = std::make_unique<RecordingReporter>();
    m_openedUrls.clear();
    m_fixture = std::make_unique<FixtureFolder>();
    m_fixture->write("data\\system\\elementdata.data", FixtureElementData);
    // Hydrogen alone gets an ionisation energy, which makes iron the unknown case in
    // factModeColours_data().
    m_fixture->write("data\\system\\ionenergies.data", ":1:1312.0::\r\n");
    m_fixture->write("data\\idx_main_mini.htm", "<html><body><p>Welcome</p></body></html>");
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    // Written straight into the program state, so iron has a name without any language being
    // loaded. Tests needing more names add them the same way, and call refreshElementNames() where
    // tool tips or accessible names must follow.
    m_window->state().ElementNames[26] = QStringLiteral("Iron");
}

// Runs after each test and each data row, also after a failed one, so every test checks for
// reported errors without doing it itself.
void TestTablePane::cleanup()
{
    // The window goes before the check below, so errors reported while it is torn down count too.
    m_window.reset();
    // On failure this returns at once and skips the two resets; the next init() then replaces the
    // folder and the reporter.
    QVERIFY2(m_reporter->errors.isEmpty(), qPrintable(m_reporter->errors.join(u'\n')));
    m_fixture.reset();
    m_reporter.reset();
}

// Compares a sample of tiles with fixed positions, then checks number, symbol, colour and text
// boxes on all 118, and last that no other visible control covers a tile.
void TestTablePane::tilesStandWhereTheTableSays()
{
    // A few corners of the layout: the gaps, the break after group 3 and the separated rows.
    const struct
    {
        // Columns stand 21 pixels apart and rows 34, one less than the tile's 22 by 35, so
        // neighbours share a border line. After group 3 come 9 pixels more, which puts group 4 at
        // x = 88. Iron in group 8 is then at 88 + 4 * 21 = 172, and element 71, the fourteenth of
        // its row, at 88 + 13 * 21 = 361.
        int z;
        QPoint at;
    } places[] = {{1, {16, 16}},    {2, {382, 16}},  {5, {277, 50}},   {13, {277, 84}},   {26, {172, 118}},
                  {57, {58, 186}},  {72, {88, 186}}, {89, {58, 220}},  {118, {382, 220}}, {58, {88, 264}},
                  {71, {361, 264}}, {90, {88, 298}}, {103, {361, 298}}};
    for (const auto &place : places) {
        ElementTile *shape = tile(place.z);
        // The position is mapped to the pane because the tiles lie in a container of their own, so
        // their geometry() has another origin.
        QCOMPARE(QRect(shape->mapTo(pane(), QPoint()), shape->size()), QRect(place.at, QSize(22, 35)));
        QCOMPARE(shape->numberText(), QString::number(place.z));
    }
    // The tile without its one-pixel border. It is taken from hydrogen and used for all tiles,
    // which takes for granted that they share one size.
    const QRect inside = tile(1)->rect().adjusted(1, 1, -1, -1);
    for (int z = 1; z <= 118; ++z) {
        QCOMPARE(Tag(tile(z)), z);
        QCOMPARE(tile(z)->element(), z);
        QCOMPARE(tileColour(z), CategoryColour(ElementCategory(z)));
        QCOMPARE(tile(z)->symbolText(), ElementSymbol(z));
        // Numbers and symbols fit inside their tile's border, the number at the top and the
        // symbol below it; the two-letter symbols of 112 to 118 in the same font as the others,
        // a wide one ("Am") at most a pixel smaller.
        const QRect numberBox = tile(z)->numberBox();
        const QRect symbolBox = tile(z)->symbolBox();
        QVERIFY(inside.contains(numberBox) && inside.contains(symbolBox));
        QVERIFY(numberBox.bottom() < symbolBox.top());
        // The width is measured with the font the tile itself reports, so a font picked too large
        // for its box shows up here and not only as clipped text on the screen.
        QVERIFY2(QFontMetrics(tile(z)->numberFont()).horizontalAdvance(tile(z)->numberText()) <= numberBox.width(),
                 qPrintable(tile(z)->numberText()));
        QVERIFY2(QFontMetrics(tile(z)->symbolFont()).horizontalAdvance(tile(z)->symbolText()) <= symbolBox.width(),
                 qPrintable(tile(z)->symbolText()));
        QVERIFY2(tile(z)->symbolFont().pixelSize() >= tile(1)->symbolFont().pixelSize() - 1,
                 qPrintable(tile(z)->symbolText()));
        QCOMPARE(tile(z)->symbolFont().bold(), true);
        if (z >= 112)
            QCOMPARE(tile(z)->symbolFont(), tile(1)->symbolFont());
    }
    QCOMPARE(tile(118)->symbolText(), QStringLiteral("Og"));
    // Each tile is one control: no labels lie over the tiles.
    for (const QWidget *child : control<QWidget>("tileGrid")->findChildren<QWidget *>()) {
        // The search is for every widget below the grid, tiles included, and a tile may of course
        // lie where a tile lies.
        if (qobject_cast<const ElementTile *>(child))
            continue;
        // isVisibleTo() is asked since the window itself is not shown in this test and isVisible()
        // would be false for everything. One pixel is taken off each side of the tile, so a
        // control may touch its border.
        for (int z = 1; z <= 118; ++z)
            QVERIFY2(!child->isVisibleTo(pane()) ||
                         !child->geometry().intersects(tile(z)->geometry().adjusted(1, 1, -1, -1)),
                     qPrintable(child->objectName()));
    }
    // The two markers fill the extra space after group 3: from x = 79, the right border of the
    // tile at 58, they reach 79 + 10 - 1 = 88, the left border of group 4. Like the tiles they
    // share the border lines.
    for (const auto &[name, box] :
         {std::pair{"Shape64", QRect(79, 186, 10, 35)}, std::pair{"Shape65", QRect(79, 220, 10, 35)}}) {
        auto *marker = control<ShapeWidget>(QString::fromLatin1(name));
        QCOMPARE(QRect(marker->mapTo(pane(), QPoint()), marker->size()), box);
    }
    // The name box shows dots until an element is pointed at or gets the focus.
    QCOMPARE(elementName(), QStringLiteral("......."));
}

void TestTablePane::pointingShowsTheElement_data()
{
    QTest::addColumn<Spot>("spot");
    QTest::newRow("tile") << Spot::Corner;
    QTest::newRow("number") << Spot::Number;
    QTest::newRow("symbol") << Spot::Symbol;
}

void TestTablePane::pointingShowsTheElement()
{
    QFETCH(Spot, spot);
    moveOver(tile(26), spot);
    // The name comes from the state, where init() put it, and the symbol follows in brackets.
    QCOMPARE(elementName(), QStringLiteral("Iron (Fe)"));
    // Moving off the table leaves the text; an element without a name shows its symbol alone.
    moveOver(control<QWidget>("gbDM"));
    QCOMPARE(elementName(), QStringLiteral("Iron (Fe)"));
    // Livermorium has no name in the state, so only the empty first part and the bracketed symbol
    // remain, with the blank between them.
    moveOver(tile(116));
    QCOMPARE(elementName(), QStringLiteral(" (Lv)"));
}

void TestTablePane::pressOnTile_data()
{
    // The left button opens the element's page wherever it presses the tile; the others do
    // nothing, on its number and symbol too.
    QTest::addColumn<Spot>("spot");
    // Held as an int and cast back to Qt::MouseButton in the test.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left on tile") << Spot::Corner << int(Qt::LeftButton) << true;
    QTest::newRow("left on number") << Spot::Number << int(Qt::LeftButton) << true;
    QTest::newRow("left on symbol") << Spot::Symbol << int(Qt::LeftButton) << true;
    QTest::newRow("right on tile") << Spot::Corner << int(Qt::RightButton) << false;
    QTest::newRow("right on number") << Spot::Number << int(Qt::RightButton) << false;
    QTest::newRow("right on symbol") << Spot::Symbol << int(Qt::RightButton) << false;
    QTest::newRow("middle on symbol") << Spot::Symbol << int(Qt::MiddleButton) << false;
}

// The location is read before the press, so the rows that open nothing compare with whatever page
// the window started on.
void TestTablePane::pressOnTile()
{
    QFETCH(Spot, spot);
    QFETCH(int, button);
    QFETCH(bool, opens);
    const QString before = controlByName<HtmlView>(*m_window, "wbMain")->currentLocation();
    press(tile(26), Qt::MouseButton(button), spot);
    QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(),
             opens ? pageOf(*m_fixture, QStringLiteral("data\\elements\\26.htm")) : before);
}

// First a double click on iron, on two spots, then a plain click on every tile, and at the end a
// check of which widget lies under the numbers and symbols.
void TestTablePane::everyTileOpensItsOwnPage()
{
    // A double click opens the page once.
    const QString start = controlByName<HtmlView>(*m_window, "wbMain")->currentLocation();
    for (const Spot spot : {Spot::Corner, Spot::Symbol}) {
        const QPointF at = spotOn(tile(26), spot);
        press(tile(26), Qt::LeftButton, spot);
        // Qt delivers a double click as press, release and then this event in place of a second
        // press. The tile gets the same sequence here.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, tile(26)->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(tile(26), &second);
        QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(),
                 pageOf(*m_fixture, QStringLiteral("data\\elements\\26.htm")));
        // One step back has to reach the start page. Had the double click opened iron's page twice
        // in the history, the step would end on that page again.
        controlByName<HtmlView>(*m_window, "wbMain")->GoBack();
        QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(), start);
    }

    for (int z = 1; z <= 118; ++z) {
        press(tile(z), Qt::LeftButton);
        QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(),
                 pageOf(*m_fixture, QStringLiteral("data\\elements\\%1.htm").arg(z)));
    }
    // The pointer over a number or symbol, shown or hidden, is over its tile.
    m_window->show();
    // childAt() passes over hidden widgets, so the look at what lies under the pointer needs the
    // window on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The gas filter gives one tile of each kind: hydrogen keeps its number and symbol, iron loses
    // them.
    QTest::mouseClick(control<QToolButton>("sbStateGas"), Qt::LeftButton);
    QVERIFY(!tile(26)->labelsVisible());
    QVERIFY(tile(1)->labelsVisible());
    for (const int z : {1, 26}) {
        // childAt() returns the innermost visible widget at the point. A label laid over the tile
        // would be returned in its place, and would take the clicks too.
        for (const QRect &box : {tile(z)->numberBox(), tile(z)->symbolBox()})
            QCOMPARE(pane()->childAt(tile(z)->mapTo(pane(), box.center())), tile(z));
    }
}

// The values come from FixtureElementData: 1500 K for element 5, 5865 K for 6, density 19 for 7,
// and 30 neutrons and a radius of 140 for 26. The colours are written out, so a change of the
// scale shows up here.
void TestTablePane::modeColours_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("z");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("unit");
    QTest::newRow("melting point 1500 K") << "sbDMMP" << 5 << QColor(0x20FF00) << "0K"
                                          << "3800K"
                                          << "Kelvin";
    QTest::newRow("boiling point 5865 K") << "sbDMBP" << 6 << QColor(0xFF0100) << "0K"
                                          << "5890K"
                                          << "Kelvin";
    QTest::newRow("density 19") << "sbDMDensity" << 7 << QColor(0xFFA900) << "0"
                                << "28"
                                << "g / cm^3";
    QTest::newRow("30 neutrons") << "sbDMNeutron" << 26 << QColor(0x0050FF) << "0"
                                 << "182"
                                 << "neutrons in the nucleus";
    QTest::newRow("radius 140 pm") << "sbDMAR" << 26 << QColor(0xF0FF00) << "0pm"
                                   << "280pm"
                                   << "picometres";
    // An unknown value is purple up to 89 and grey from 90 on, and the rows at 89 and 90 hold that
    // border. Element 10 says "unknown" in the fixture, while 89, 90 and 95 have no line there at
    // all; both count as unknown.
    QTest::newRow("unknown below 90") << "sbDMMP" << 10 << QColor(0x7F007F) << "0K"
                                      << "3800K"
                                      << "Kelvin";
    QTest::newRow("unknown at 89") << "sbDMBP" << 89 << QColor(0x7F007F) << "0K"
                                   << "5890K"
                                   << "Kelvin";
    QTest::newRow("unknown from 90") << "sbDMMP" << 90 << QColor(0x666666) << "0K"
                                     << "3800K"
                                     << "Kelvin";
    QTest::newRow("unknown at 95") << "sbDMNeutron" << 95 << QColor(0x666666) << "0"
                                   << "182"
                                   << "neutrons in the nucleus";
}

// Clicks one mode button and checks a tile's fill and text colour together with the strip under
// the table: both end captions and the unit.
void TestTablePane::modeColours()
{
    QFETCH(QString, button);
    QFETCH(int, z);
    QFETCH(QColor, colour);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, unit);
    auto *modeButton = control<QToolButton>(button);
    QTest::mouseClick(modeButton, Qt::LeftButton);
    QVERIFY(modeButton->isChecked());
    // Compared as 8-bit RGB values, so two QColor objects that hold the same colour in a different
    // inner form still match.
    QCOMPARE(tileColour(z).rgb(), colour.rgb());
    // The text colour is worked out anew from the expected fill, so the tile has to pick the more
    // readable of black and white itself.
    QCOMPARE(tile(z)->textColour(), readableOn(colour));
    // The window is not shown in this test, so isVisible() is false and isHidden() decides: it
    // tells whether the label itself has been hidden, whatever its parents do.
    QVERIFY(control<QLabel>("iScale")->isVisible() || !control<QLabel>("iScale")->isHidden());
    QCOMPARE(control<QLabel>("lSpectraLow")->text(), low);
    QCOMPARE(control<QLabel>("lSpectraHigh")->text(), high);
    QCOMPARE(control<QLabel>("lDisplayModeThing")->text(), unit);
    QVERIFY(!control<QLabel>("lDisplayModeThing")->isHidden());
}

// Entry e of the list is display mode 6 + e: the atomic weight is entry 3 here and mode 9 in
// toolTipsGiveTheValue_data().
void TestTablePane::factModeColours_data()
{
    // Values from content/elements.csv (the fixture's ionisation file knows hydrogen alone).
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("z");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("unit");
    QTest::newRow("electronegativity of fluorine 3.98") << 0 << 9 << QColor(0xFF0300) << "4"
                                                        << "electronegativity (Pauling)";
    // In these modes an unknown value is grey for light elements too, unlike in
    // modeColours_data(). Purple is kept for a known value below the scale, as helium's electron
    // affinity further down.
    QTest::newRow("electronegativity of helium unknown") << 0 << 2 << QColor(0x666666) << "4"
                                                         << "electronegativity (Pauling)";
    QTest::newRow("ionisation energy of hydrogen 1312") << 1 << 1 << QColor(0xFFE900) << "2400"
                                                        << "first ionisation energy, kJ/mol";
    QTest::newRow("ionisation energy unknown below 90") << 1 << 26 << QColor(0x666666) << "2400"
                                                        << "first ionisation energy, kJ/mol";
    QTest::newRow("electron affinity of chlorine 348.6") << 2 << 17 << QColor(0xFF1100) << "360"
                                                         << "electron affinity, kJ/mol";
    QTest::newRow("electron affinity of helium below 0") << 2 << 2 << QColor(0x7F007F) << "360"
                                                         << "electron affinity, kJ/mol";
    QTest::newRow("atomic weight of iron 55.845") << 3 << 26 << QColor(0x0078FF) << "300"
                                                  << "atomic weight, u";
    // Technetium has no atomic weight, so the mass number takes its place on the same scale up to
    // 300.
    QTest::newRow("mass number of technetium 98") << 3 << 43 << QColor(0x00FF67) << "300"
                                                  << "atomic weight, u";
}

// Chooses an entry of the list and then goes back by a button, since list and buttons must never
// both show a mode as chosen.
void TestTablePane::factModeColours()
{
    QFETCH(int, entry);
    QFETCH(int, z);
    QFETCH(QColor, colour);
    QFETCH(QString, high);
    QFETCH(QString, unit);
    auto *list = control<QComboBox>("cbDMMore");
    // The five modes, then a separator and the discovery timeline.
    QCOMPARE(list->count(), 7);
    // No entry is chosen at the start, as the default mode belongs to a button.
    QCOMPARE(list->currentIndex(), -1);
    // Setting the index from code does not make QComboBox send activated(), which stands for a
    // choice by the user. The next line sends it, and without it the mode would not be tried as a
    // user picks it.
    list->setCurrentIndex(entry);
    Q_EMIT list->activated(entry);
    QCOMPARE(tileColour(z).rgb(), colour.rgb());
    QCOMPARE(tile(z)->textColour(), readableOn(colour));
    QCOMPARE(control<QLabel>("lSpectraLow")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLabel>("lSpectraHigh")->text(), high);
    QCOMPARE(control<QLabel>("lDisplayModeThing")->text(), unit);
    QVERIFY(!control<QLabel>("iScale")->isHidden());
    // The list holds the mode, no button shows pressed; a button takes it back.
    for (const char *name : {"sbDMDefault", "sbDMMP", "sbDMBP", "sbDMAR", "sbDMDensity", "sbDMNeutron"})
        QVERIFY(!control<QToolButton>(name)->isChecked());
    // Going back to a button has to empty the list's choice, recolour the tiles and hide the
    // strip.
    QTest::mouseClick(control<QToolButton>("sbDMDefault"), Qt::LeftButton);
    QVERIFY(control<QToolButton>("sbDMDefault")->isChecked());
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(tileColour(z), defaultColour(z));
    QVERIFY(control<QLabel>("iScale")->isHidden());
}

// Goes to another mode and back and compares all tiles with the colours they had at the start,
// first from the melting point mode and then from the temperature view.
void TestTablePane::defaultBringsBackStartColours()
{
    // Indexed by atomic number from 1, so the loops use z directly.
    PerElement<QColor> start{};
    for (int z = 1; z <= 118; ++z)
        start[z] = tileColour(z);
    QVERIFY(control<QToolButton>("sbDMDefault")->isChecked());
    QTest::mouseClick(control<QToolButton>("sbDMMP"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("sbDMDefault"), Qt::LeftButton);
    for (int z = 1; z <= 118; ++z) {
        QCOMPARE(tileColour(z), start[z]);
        QCOMPARE(tile(z)->textColour(), QColor(Qt::black));
    }
    for (QWidget *w :
         {static_cast<QWidget *>(control<QLabel>("iScale")), static_cast<QWidget *>(control<QLabel>("lSpectraLow")),
          static_cast<QWidget *>(control<QLabel>("lSpectraHigh")),
          static_cast<QWidget *>(control<QLabel>("lDisplayModeThing"))})
        QVERIFY(w->isHidden());

    // The pressed button runs again: it repaints what the temperature view changed.
    QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    // Iron melts at 1811 K in the fixture, so the view, whose slider has not been moved, shows it
    // solid.
    QCOMPARE(tileColour(26), SolidColour());
    // The button is already pressed, so its checked state does not change here. The recolouring
    // has to hang on the click itself.
    QTest::mouseClick(control<QToolButton>("sbDMDefault"), Qt::LeftButton);
    QCOMPARE(tileColour(26), start[26]);
}

// Each row has to end in a click that changes the look of at least one tile, or the test fails for
// having nothing to watch. That is why "Default" comes after another mode and "display all" after
// a filter.
void TestTablePane::recolourReachesTheScreen_data()
{
    // The buttons clicked first, and the one whose recolouring is watched; "timeline" opens the
    // discovery timeline.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("button");
    QTest::newRow("melting point") << QStringList{} << "sbDMMP";
    QTest::newRow("another mode") << QStringList{"sbDMMP"} << "sbDMNeutron";
    QTest::newRow("Default") << QStringList{"sbDMMP"} << "sbDMDefault";
    QTest::newRow("dynamic") << QStringList{} << "sbDynamic";
    QTest::newRow("back from the temperature view") << QStringList{"sbDMMP", "sbDynamic"} << "sbBack";
    QTest::newRow("back from the timeline") << QStringList{"timeline"} << "sbTimelineBack";
    QTest::newRow("gas filter") << QStringList{} << "sbStateGas";
    QTest::newRow("display all") << QStringList{"sbStateSynthetic"} << "sbDisplayAll";
}

// Notes the look of every tile, clicks, and then waits until each tile whose look changed has
// received a paint event.
void TestTablePane::recolourReachesTheScreen()
{
    // Every tile whose look changes is painted again by the event loop, as a real screen needs;
    // a picture taken with grab() would paint it afresh whatever happened.
    QFETCH(QStringList, first);
    QFETCH(QString, button);
    m_window->show();
    // Widgets get no paint events from the event loop before their window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    for (const QString &name : std::as_const(first)) {
        if (name == QLatin1String("timeline"))
            pane()->showTimeline();
        else
            QTest::mouseClick(control<QToolButton>(name), Qt::LeftButton);
    }
    // Lets the repaints of showing the window and of the first clicks run out. A late one would be
    // counted as the answer to the watched click.
    QTest::qWait(50);
    // The fill, the text colour and whether the labels show: the parts of a tile's look that a
    // mode, a view or a filter changes.
    struct Look
    {
        QColor colour;
        QColor text;
        bool labels;
        bool operator==(const Look &) const = default;
    };
    const auto lookOf = [this](int z) {
        return Look{tileColour(z), tile(z)->textColour(), tile(z)->labelsVisible()};
    };
    // Taken after the first clicks, so only what the watched button does counts as a change.
    PerElement<Look> before{};
    for (int z = 1; z <= 118; ++z)
        before[z] = lookOf(z);

    // Collects the tiles that were painted. Being a QObject, it is taken off the tiles' filter
    // lists when it goes out of scope.
    struct PaintWatch : QObject
    {
        QSet<const QObject *> painted;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted.insert(watched);
            // False lets the event go on to the tile, which still has to paint itself.
            return false;
        }
    } watch;
    for (int z = 1; z <= 118; ++z)
        tile(z)->installEventFilter(&watch);
    QTest::mouseClick(control<QToolButton>(button), Qt::LeftButton);
    // The click has been handled by now and the new looks are set, while the painting waits for
    // the event loop. Tiles that kept their look are left out, as they need no repaint.
    QList<int> changed;
    for (int z = 1; z <= 118; ++z) {
        if (!(lookOf(z) == before[z]))
            changed.append(z);
    }
    QVERIFY(!changed.isEmpty());
    // Returns the symbols of the tiles still waiting, so a failure names them; an empty text means
    // all have been painted.
    const auto unpainted = [&] {
        QStringList missing;
        for (const int z : std::as_const(changed)) {
            if (!watch.painted.contains(tile(z)))
                missing.append(ElementSymbol(z));
        }
        return missing.join(u' ');
    };
    // Runs the event loop and asks again until the text is empty or the time is up. A plain
    // QCOMPARE would fail, as no paint event could arrive in between.
    QTRY_COMPARE(unpainted(), QString());
}

// Display modes set from outside, not by a button, recolour the table but move neither the pressed
// button nor the list.
void TestTablePane::modeFromLinkKeepsPressedButton()
{
    pane()->setDisplayMode(0);
    QCOMPARE(tileColour(5).rgb(), QColor(0x20FF00).rgb());
    QVERIFY(control<QToolButton>("sbDMDefault")->isChecked());
    const QColor before = tileColour(5);
    // The modes run from 0 to DisplayModeCount - 1. The first number beyond either end is ignored
    // and the colours stay.
    pane()->setDisplayMode(DisplayModeCount);
    pane()->setDisplayMode(-1);
    QCOMPARE(tileColour(5), before);
    // A mode of the list, from a link, leaves the list as it was too.
    pane()->setDisplayMode(9);
    // Mode 9 is the atomic weight, and iron gets the colour that factModeColours_data() expects
    // for it.
    QCOMPARE(tileColour(26).rgb(), QColor(0x0078FF).rgb());
    QVERIFY(control<QToolButton>("sbDMDefault")->isChecked());
    QCOMPARE(control<QComboBox>("cbDMMore")->currentIndex(), -1);
}

// Celsius is kelvin less 273, and Fahrenheit is made from that whole number: 300 K gives 27 C and
// 27 * 1.8 + 32 = 80.6 F. An element is still solid at exactly its melting point and still liquid
// at its boiling point: element 3 turns liquid at 301 K and gas at 501 K.
void TestTablePane::temperatureView_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("f");
    QTest::addColumn<QColor>("lithium");  // melts at 300 K, boils at 500 K in the fixture
    QTest::addColumn<QColor>("neon");     // no values: no state is claimed
    QTest::addColumn<QColor>("tungsten"); // 3695 K and 5828 K
    QTest::newRow("0 K") << 0 << "0 K"
                         << "-273 C"
                         << "-459.4 F" << SolidColour() << UnknownStateColour() << SolidColour();
    QTest::newRow("1 K") << 1 << "1 K"
                         << "-272 C"
                         << "-457.6 F" << SolidColour() << UnknownStateColour() << SolidColour();
    QTest::newRow("at melting point") << 300 << "300 K"
                                      << "27 C"
                                      << "80.6 F" << SolidColour() << UnknownStateColour() << SolidColour();
    QTest::newRow("above melting point") << 301 << "301 K"
                                         << "28 C"
                                         << "82.4 F" << LiquidColour() << UnknownStateColour() << SolidColour();
    QTest::newRow("at boiling point") << 500 << "500 K"
                                      << "227 C"
                                      << "440.6 F" << LiquidColour() << UnknownStateColour() << SolidColour();
    QTest::newRow("above boiling point") << 501 << "501 K"
                                         << "228 C"
                                         << "442.4 F" << GasColour() << UnknownStateColour() << SolidColour();
    QTest::newRow("6000 K") << 6000 << "6000 K"
                            << "5727 C"
                            << "10340.6 F" << GasColour() << UnknownStateColour() << GasColour();
}

// Sets the temperature directly on the pane, which also opens the view, and checks the three
// readings and a tile of each kind.
void TestTablePane::temperatureView()
{
    QFETCH(int, kelvin);
    QFETCH(QString, k);
    QFETCH(QString, c);
    QFETCH(QString, f);
    QFETCH(QColor, lithium);
    QFETCH(QColor, neon);
    QFETCH(QColor, tungsten);
    // Before the view is used the reading has no blank. The "0 K" of the first row therefore shows
    // that setting 0 wrote the text anew, although the temperature is the same.
    QCOMPARE(control<QLabel>("lTemp")->text(), QStringLiteral("0K"));
    QVERIFY(control<QWidget>("pTemp2")->isHidden());
    pane()->setTemperature(kelvin);
    QVERIFY(!control<QWidget>("pTemp2")->isHidden());
    QCOMPARE(control<QLabel>("lTemp")->text(), k);
    QCOMPARE(control<QLabel>("lTempC")->text(), c);
    QCOMPARE(control<QLabel>("lTempF")->text(), f);
    QCOMPARE(tileColour(3), lithium);
    QCOMPARE(tileColour(10), neon);
    QCOMPARE(tileColour(74), tungsten);
    // From 97 on the tiles keep one grey at every temperature. Element 97 has both points in the
    // fixture, so it is the number that decides and not a lack of values.
    for (int z = 97; z <= 118; ++z)
        QCOMPARE(tileColour(z), QColor(0xC0C0C0));
}

// Covers how the view meets the rest of the pane: a slider moved before the view opens, a filter
// pressed before it, and tiles with and without known points.
void TestTablePane::temperatureViewOnlyTouchesItsTiles()
{
    // At 0 K every tile up to 96 with a known melting or boiling point is solid, the others show
    // no state; the slider keeps its position when the view is left and entered again.
    control<QSlider>("tbTemperature")->setValue(2000);
    QTest::mouseClick(control<QToolButton>("sbStateGas"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    // Opening the view brings back the labels the gas filter had hidden, while the filter's button
    // stays pressed.
    for (int z = 1; z <= 118; ++z)
        QVERIFY(tile(z)->labelsVisible());
    QVERIFY(control<QToolButton>("sbStateGas")->isChecked());
    // At 2000 K iron lies between 1811 K and 3134 K, and element 96 between 1613 K and 3383 K, so
    // both are liquid. The colours follow the slider position set before the view was opened.
    QCOMPARE(tileColour(26), LiquidColour());
    QCOMPARE(tileColour(96), LiquidColour());
    QCOMPARE(tileColour(97), QColor(0xC0C0C0));
    control<QSlider>("tbTemperature")->setValue(0);
    // The elements up to 96 with both points in FixtureElementData. Element 10 is left out, as its
    // line says "unknown".
    const QList<int> known = {1, 3, 5, 6, 7, 26, 74, 96};
    for (int z = 1; z <= 96; ++z)
        QCOMPARE(tileColour(z), known.contains(z) ? SolidColour() : UnknownStateColour());
    // The view is left and entered again with the slider at 4000 K: iron, boiling at 3134 K, is a
    // gas, and tungsten, between 3695 K and 5828 K, is liquid.
    control<QSlider>("tbTemperature")->setValue(4000);
    QTest::mouseClick(control<QToolButton>("sbBack"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    QCOMPARE(control<QSlider>("tbTemperature")->value(), 4000);
    QCOMPARE(tileColour(26), GasColour());
    QCOMPARE(tileColour(74), LiquidColour());
}

// The way back always leads to the category colours, even when a value mode was chosen before the
// view was opened.
void TestTablePane::backRestoresCategoryColours()
{
    QTest::mouseClick(control<QToolButton>("sbDMMP"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("sbBack"), Qt::LeftButton);
    QVERIFY(control<QWidget>("pTemp2")->isHidden());
    // Leaving the view also presses "display all", which fits the labels that all show again.
    QVERIFY(control<QToolButton>("sbDisplayAll")->isChecked());
    for (int z = 1; z <= 118; ++z)
        QCOMPARE(tileColour(z), defaultColour(z));
    // The mode button and the strip stay as the melting point mode left them; the numbers and
    // symbols turn black, to be read on the category colours.
    QVERIFY(control<QToolButton>("sbDMMP")->isChecked());
    QVERIFY(!control<QLabel>("iScale")->isHidden());
    for (int z = 1; z <= 118; ++z)
        QCOMPARE(tile(z)->textColour(), QColor(Qt::black));
}

// The four filters share out the 118 elements with none left over and none twice: 11 gases, 2
// liquids, 28 synthetic and 77 solids. The lists are fixed and do not depend on the fixture's
// melting and boiling points.
void TestTablePane::stateFilters_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("labelled");
    QTest::newRow("gas") << "sbStateGas" << QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    QTest::newRow("liquid") << "sbStateLiquid" << QList<int>{35, 80};
    QTest::newRow("synthetic") << "sbStateSynthetic" << (QList<int>{43, 61} + range(93, 118));
    // What the other three filters leave of 1 to 92: those numbers less the 15 listed here. Every
    // element above 92 is among the synthetic ones.
    QList<int> solid;
    for (int z = 1; z <= 92; ++z)
        if (!QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 35, 36, 43, 54, 61, 80, 86}.contains(z))
            solid.append(z);
    QTest::newRow("solid") << "sbStateSolid" << solid;
}

// A filter hides numbers and symbols and leaves the colours alone, so each tile is checked for
// both.
void TestTablePane::stateFilters()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, labelled);
    auto *filter = control<QToolButton>(button);
    QVERIFY(!filter->icon().isNull());
    QTest::mouseClick(filter, Qt::LeftButton);
    QVERIFY(filter->isChecked());
    for (int z = 1; z <= 118; ++z) {
        QCOMPARE(tile(z)->labelsVisible(), labelled.contains(z));
        QCOMPARE(tileColour(z), defaultColour(z));
    }
    // The hidden labels leave pointing and clicking to the tile.
    moveOver(tile(26));
    QCOMPARE(elementName(), QStringLiteral("Iron (Fe)"));
    // Takes back the filter, whichever it was, so that all labels show again.
    QTest::mouseClick(control<QToolButton>("sbDisplayAll"), Qt::LeftButton);
    for (int z = 1; z <= 118; ++z)
        QVERIFY(tile(z)->labelsVisible());
}

// A flash has eleven ticks: ten that switch between two colours, beginning with the light one, and
// a last one that restores the tile and stops the timer. The test calls flashTick() itself, so it
// does not wait the 400 ms between ticks.
void TestTablePane::flashSequence()
{
    const QColor original = tileColour(26);
    pane()->flash(26);
    QVERIFY(flashTimer()->isActive());
    QCOMPARE(flashTimer()->interval(), 400);
    // Asking for a flash only starts the timer; the first change of colour comes with the first
    // tick.
    QCOMPARE(tileColour(26), original);
    for (int tick = 1; tick <= 10; ++tick) {
        tileFlash()->flashTick();
        QCOMPARE(tileColour(26), tick % 2 ? QColor(0xFADBFF) : QColor(0xE348FA));
        QVERIFY(flashTimer()->isActive());
        // A repaint of the whole table meanwhile does not change how the flash ends.
        if (tick == 4)
            QTest::mouseClick(control<QToolButton>("sbDMMP"), Qt::LeftButton);
    }
    // The eleventh tick. The colour expected is the one from before the flash, here the category
    // colour, although the table went over to the melting point mode at tick 4.
    tileFlash()->flashTick();
    QVERIFY(!flashTimer()->isActive());
    QCOMPARE(tileColour(26), original);
}

// Only one tile flashes at a time. A second request ends the first flash, and each tile must get
// back its own colour and not one of the two flash colours.
void TestTablePane::secondFlashDuringFirst()
{
    const QColor iron = tileColour(26);
    const QColor cobalt = tileColour(27);
    pane()->flash(26);
    tileFlash()->flashTick();
    pane()->flash(27);
    // Iron is restored by the new request itself, before any further tick.
    QCOMPARE(tileColour(26), iron);
    for (int tick = 1; tick <= 10; ++tick)
        tileFlash()->flashTick();
    // The new flash runs its full length: the tick iron had used is not counted against cobalt, so
    // after ten more the timer still runs.
    QVERIFY(flashTimer()->isActive());
    tileFlash()->flashTick();
    QVERIFY(!flashTimer()->isActive());
    QCOMPARE(tileColour(27), cobalt);
    QCOMPARE(tileColour(26), iron);

    // The same tile asked for twice ends in its colour from before the first request.
    pane()->flash(26);
    tileFlash()->flashTick();
    // Iron shows a flash colour at this moment. Were that noted as the colour to return to, the
    // tile would keep it for good.
    pane()->flash(26);
    for (int tick = 1; tick <= 11; ++tick)
        tileFlash()->flashTick();
    QCOMPARE(tileColour(26), iron);
}

// The numbers just outside the table, a negative one and one far too large. Each would index past
// the tiles if it were used.
void TestTablePane::flashOutsideTheTableTouchesNothing_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("119") << 119;
    QTest::newRow("-1") << -1;
    QTest::newRow("huge") << 1000000;
}

// A request for a number outside the table has to be ignored while a flash is running, and must
// neither stop nor restart it.
void TestTablePane::flashOutsideTheTableTouchesNothing()
{
    QFETCH(int, number);
    pane()->flash(26);
    tileFlash()->flashTick();
    pane()->flash(number);
    QCOMPARE(tileFlash()->element(), 26);
    // One of the eleven ticks is used up, so ten remain. A restart would show eleven here.
    QCOMPARE(tileFlash()->ticksLeft(), 10);
    QCOMPARE(tileColour(26), QColor(0xFADBFF));
    for (int z = 1; z <= 118; ++z)
        if (z != 26)
            QCOMPARE(tileColour(z), defaultColour(z));
}

// The table view belongs to the desktop's browser and not to the pane's own, so the address is
// caught on its way out and the page inside must not change.
void TestTablePane::tableViewOpensOutside()
{
    // From here on QDesktopServices::openUrl() passes file addresses to captureUrl() and starts no
    // program.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "captureUrl");
    const QString before = controlByName<HtmlView>(*m_window, "wbMain")->currentLocation();
    QCOMPARE(control<QToolButton>("sbTableView")->objectName(), QStringLiteral("sbTableView"));
    QTest::mouseClick(control<QToolButton>("sbTableView"), Qt::LeftButton);
    // The handler holds for the whole process. It is taken off before the comparisons, because a
    // failing one returns at once and would leave it set for the tests that follow.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The whole list is compared, so a second opening by the same click would fail too.
    QCOMPARE(m_openedUrls,
             QList<QUrl>{QUrl::fromLocalFile(m_fixture->programFolder() + QStringLiteral("data/idx_tableview.htm"))});
    QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(), before);
}

// A help page is taken from the folder of the chosen language when it exists there and from the
// English one, "uk", otherwise. Label1 leads to a glossary page, whose path is the same in every
// language.
void TestTablePane::helpPages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("localisedPage");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German, only English page") << 3 << false << "SpeedButton5"
                                               << "data\\help\\uk\\temp.htm";
    QTest::newRow("German page present") << 3 << true << "SpeedButton5"
                                         << "data\\help\\de\\temp.htm";
    // The test writes no legend.htm for English, and its path is still the one expected: after the
    // last choice the browser goes there whether or not the page exists.
    QTest::newRow("English, page missing") << 0 << false << "Label8"
                                           << "data\\help\\uk\\legend.htm";
    QTest::newRow("German legend") << 3 << true << "Label8"
                                   << "data\\help\\de\\legend.htm";
    QTest::newRow("standard conditions, German") << 3 << true << "Label1"
                                                 << "data\\glossary\\stp.htm";
    QTest::newRow("standard conditions, Czech") << 8 << false << "Label1"
                                                << "data\\glossary\\stp.htm";
}

// Prepares the pages a row needs, sets the language, clicks the control and compares the browser's
// location.
void TestTablePane::helpPages()
{
    QFETCH(int, language);
    QFETCH(bool, localisedPage);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    m_fixture->write("data\\help\\uk\\temp.htm", "<p>temperature</p>");
    if (localisedPage) {
        m_fixture->write("data\\help\\de\\temp.htm", "<p>Temperatur</p>");
        m_fixture->write("data\\help\\de\\legend.htm", "<p>Legende</p>");
    }
    // Set straight in the state, as only the search for the page matters here. The window's texts
    // stay as they are.
    m_window->state().CurrentLanguage = language;
    // SpeedButton5 belongs to the temperature view, so that view is opened first.
    if (name == QLatin1String("SpeedButton5"))
        QTest::mouseClick(control<QToolButton>("sbDynamic"), Qt::LeftButton);
    // The tag is the number of the help page asked for; paneAsksForPagesAndHelp() sees the same 5
    // in the signal.
    QCOMPARE(Tag(control<QObject>("SpeedButton5")), 5);
    QTest::mouseClick(control<QWidget>(name), Qt::LeftButton);
    QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(), pageOf(*m_fixture, expected));
    // The first tab has to come to the front, or the page would open out of sight.
    QCOMPARE(controlByName<QTabWidget>(*m_window, "pcMain")->currentIndex(), 0);
}

// Left and right skip the gaps in a row, while up and down follow the column as it stands on the
// screen. Element 71 stands at x = 361, the column of 117, so up leads there. Below 89 and 118 the
// two separated rows have no tile in the column, so the focus stays, as it does at every edge.
void TestTablePane::keyboardWalk_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("end");
    QTest::newRow("across the gap of period 1") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("back across it") << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("across the gap of period 2") << 4 << int(Qt::Key_Right) << 5;
    QTest::newRow("down into period 2") << 1 << int(Qt::Key_Down) << 3;
    QTest::newRow("noble gases down") << 2 << int(Qt::Key_Down) << 10;
    QTest::newRow("up from boron stays") << 5 << int(Qt::Key_Up) << 5;
    QTest::newRow("up from scandium stays") << 21 << int(Qt::Key_Up) << 21;
    QTest::newRow("lanthanum to hafnium") << 57 << int(Qt::Key_Right) << 72;
    QTest::newRow("period 7 into lanthanides") << 104 << int(Qt::Key_Down) << 58;
    QTest::newRow("lanthanides to actinides") << 58 << int(Qt::Key_Down) << 90;
    QTest::newRow("out of the lanthanides") << 71 << int(Qt::Key_Up) << 117;
    QTest::newRow("bottom edge") << 90 << int(Qt::Key_Down) << 90;
    QTest::newRow("left edge of lanthanides") << 58 << int(Qt::Key_Left) << 58;
    QTest::newRow("right edge of actinides") << 103 << int(Qt::Key_Right) << 103;
    QTest::newRow("oganesson down stays") << 118 << int(Qt::Key_Down) << 118;
    QTest::newRow("actinium down stays") << 89 << int(Qt::Key_Down) << 89;
    QTest::newRow("top edge") << 2 << int(Qt::Key_Up) << 2;
    QTest::newRow("left edge") << 19 << int(Qt::Key_Left) << 19;
}

// Puts the focus on the start tile by typing its number, sends one arrow key and checks where the
// focus, the name box and the Tab chain end up.
void TestTablePane::keyboardWalk()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, end);
    m_window->show();
    // Only the active window has a focus widget, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->state().ElementNames[end] = QStringLiteral("Target");
    // Tab reaches the table through the tile of hydrogen first.
    QVERIFY(tile(1)->focusPolicy() & Qt::TabFocus);
    tile(1)->setFocus(Qt::TabFocusReason);
    // keyClicks() hands every character to hydrogen's tile, even after the first digit has moved
    // the focus. For 57 the focus is on 5 in between.
    QTest::keyClicks(tile(1), QString::number(start));
    QCOMPARE(QApplication::focusWidget(), tile(start));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), tile(end));
    QCOMPARE(pane()->focusedElement(), end);
    // The name box follows the keyboard as it follows the pointer.
    QCOMPARE(elementName(), QStringLiteral("Target (%1)").arg(ElementSymbol(end)));
    QVERIFY(tile(end)->hasFocus());
    // Only the focused tile is in the Tab chain.
    for (int z = 1; z <= 118; ++z)
        QCOMPARE(bool(tile(z)->focusPolicy() & Qt::TabFocus), z == end);
}

// Compares pictures of the pane without focus, with iron focused and without focus again, pixel by
// pixel.
void TestTablePane::focusRingStaysInsideItsTile()
{
    // The ring shows inside the focused tile: nothing outside it changes, its neighbours'
    // numbers and symbols included, and the tile's own texts stay drawn over it.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The name box shows the focused element: it names iron before and after.
    moveOver(tile(26));
    // Focus given by the mouse, so that the button draws no focus ring of its own to lose.
    QWidget *outside = control<QWidget>("sbDMDefault");
    outside->setFocus(Qt::MouseFocusReason);
    const QImage before = pane()->grab().toImage();
    // Iron is reached through hydrogen, so the comparison also fails if hydrogen keeps any trace
    // of its own ring.
    tile(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(tile(1), QStringLiteral("26"));
    QVERIFY(tile(26)->hasFocus());
    const QImage focused = pane()->grab().toImage();
    // The tile's place in the picture, in the pane's coordinates.
    const QRect ring(tile(26)->mapTo(pane(), QPoint()), tile(26)->size());
    int changedInside = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == focused.pixel(x, y))
                continue;
            // A differing pixel outside iron's tile fails at once and names its place.
            QVERIFY2(ring.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            ++changedInside;
        }
    }
    // A dark line inside the border and a white one inside that, along every side.
    const QPoint middleLeft(ring.left(), ring.center().y());
    const QPoint middleTop(ring.center().x(), ring.top());
    // The tile's border is at offset 0, the black line at 1 and the white one at 2. From the far
    // sides it is counted backwards: right() - 1 is black and bottom() - 2 is white.
    QCOMPARE(QColor(focused.pixel(middleLeft + QPoint(1, 0))), QColor(Qt::black));
    QCOMPARE(QColor(focused.pixel(middleLeft + QPoint(2, 0))), QColor(Qt::white));
    QCOMPARE(QColor(focused.pixel(middleTop + QPoint(0, 1))), QColor(Qt::black));
    QCOMPARE(QColor(focused.pixel(middleTop + QPoint(0, 2))), QColor(Qt::white));
    QCOMPARE(QColor(focused.pixel(ring.right() - 1, ring.center().y())), QColor(Qt::black));
    QCOMPARE(QColor(focused.pixel(ring.center().x(), ring.bottom() - 2)), QColor(Qt::white));
    QVERIFY(changedInside > 0);
    // Leaving the table takes the ring away.
    outside->setFocus(Qt::MouseFocusReason);
    // The whole picture must be the same as before, so no pixel of the ring is left behind.
    QCOMPARE(pane()->grab().toImage(), before);
}

// Walks the focus from the table to the link and back, opens the help page by each key meant for
// it and then through the accessibility interface.
void TestTablePane::legendLinkByKeyboard()
{
    // Tab goes from the table's tile to the legend link and on out of the table; Shift+Tab comes
    // back. On the link Enter, the keypad's Enter and Space open the legend's help page, and the
    // keyboard's focus shows as a ring inside the link's light box.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *legend = control<QLabel>("Label8");
    // Help is counted at the pane's signal, where each key press must add exactly one.
    QSignalSpy help(pane(), &TablePane::helpRequested);
    tile(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tile(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), legend);
    // Guarded by a QPointer, since the ring may be deleted once the focus leaves; the check
    // further down accepts a ring that is gone as well as one that is hidden.
    const QPointer<QWidget> ring = legend->findChild<QWidget *>(QStringLiteral("focusRing"));
    QVERIFY(ring && ring->isVisible());
    QVERIFY(control<QWidget>("Shape2")->geometry().contains(legend->geometry()));
    const QRect text = legend->fontMetrics().boundingRect(legend->text());
    // The text has to fit the label at its full width, or part of the link would be cut off.
    QVERIFY(legend->contentsRect().width() >= text.width());

    QTest::keyClick(legend, Qt::Key_Return);
    QTest::keyClick(legend, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(legend, Qt::Key_Space);
    QCOMPARE(help.size(), 3);
    for (const QList<QVariant> &asked : std::as_const(help))
        QCOMPARE(asked.at(0).toInt(), 6);
    // Other keys do nothing there.
    QTest::keyClick(legend, Qt::Key_A);
    // Return counts as pressing the link only without Ctrl.
    QTest::keyClick(legend, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(help.size(), 3);

    QCOMPARE(QApplication::focusWidget(), legend);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, together with the Shift modifier.
    QTest::keyClick(legend, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), tile(1));
    QTest::keyClick(tile(1), Qt::Key_Tab);
    QTest::keyClick(legend, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != legend);
    // Going on from the link has to leave the table and must not come round to a tile again.
    QVERIFY(!qobject_cast<ElementTile *>(QApplication::focusWidget()));
    QVERIFY(!ring || !ring->isVisibleTo(legend));

    // Screen readers hear a link named by its text, which their action follows too.
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(legend);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), legend->text());
    QVERIFY(link->state().focusable);
    // What a screen reader does to press the link. It has to end in the same signal as the keys,
    // which makes four.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(help.size(), 4);
    QVERIFY(m_reporter->errors.isEmpty());
}

// The focus moves with each character as long as the typed text names an element: "fe" passes
// through fluorine to iron. A first letter that is no symbol, as in "mg", is kept for the next
// one. In "119" the first two digits lead to 11, the third would go beyond 118, and so typing
// starts anew with 9.
void TestTablePane::keyboardOpensAndTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("focused");
    QTest::newRow("number") << "26" << 26;
    QTest::newRow("one digit") << "8" << 8;
    QTest::newRow("three digits") << "118" << 118;
    QTest::newRow("symbol") << "Fe" << 26;
    QTest::newRow("lower-case symbol") << "fe" << 26;
    QTest::newRow("one letter") << "u" << 92;
    QTest::newRow("two letters, the first no symbol") << "mg" << 12;
    QTest::newRow("number that is too big") << "119" << 9;
}

// Types, then opens the element's page with Return, moves one tile to the right and opens the page
// there with Space.
void TestTablePane::keyboardOpensAndTypes()
{
    QFETCH(QString, typed);
    QFETCH(int, focused);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    tile(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(tile(1), typed);
    QCOMPARE(QApplication::focusWidget(), tile(focused));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(),
             pageOf(*m_fixture, QStringLiteral("data\\elements\\%1.htm").arg(focused)));
    QTest::keyClick(tile(focused), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The pane is asked where the focus went, as the tile to the right depends on the gaps and
    // edges of the table.
    QCOMPARE(controlByName<HtmlView>(*m_window, "wbMain")->currentLocation(),
             pageOf(*m_fixture, QStringLiteral("data\\elements\\%1.htm").arg(pane()->focusedElement())));
}

// Iron's texts are read first without a name and then with one, from its tool tip and from its
// accessibility interface.
void TestTablePane::tilesSpeakTheirElement()
{
    // The tiles' accessibility interfaces (tests/table/tst_tileaccess.cpp) read the same names.
    QAccessibleInterface *iron = QAccessible::queryAccessibleInterface(tile(26));
    m_window->state().ElementNames[26].clear();
    // The state does not announce that a name was changed in it, so the pane has to be told to
    // bring its texts up to date.
    pane()->refreshElementNames();
    // Without a name the symbol stands alone, with no brackets and no blank in front.
    QCOMPARE(iron->text(QAccessible::Name), QStringLiteral("Fe"));
    // A language brings the names: the symbol's hint and the tile follow.
    m_window->state().ElementNames[26] = QStringLiteral("Iron");
    pane()->refreshElementNames();
    QCOMPARE(tile(26)->toolTip(), QStringLiteral("Iron — transition metal, atomic weight 55.845 u"));
    QCOMPARE(iron->text(QAccessible::Name), QStringLiteral("Iron (Fe)"));
    QCOMPARE(tile(26)->accessibleName(), QStringLiteral("Iron (Fe)"));
    QCOMPARE(iron->text(QAccessible::Description), QStringLiteral("transition metal, solid"));
}

// Works out from the facts tables which elements have an estimated melting or boiling point and
// requires the tool tip to say so for exactly those.
void TestTablePane::toolTipsMarkEstimates()
{
    // The element data file carries the published estimate for 1 to 96 where nothing was measured.
    const PerElement<QString> melting = FactsTable::column(QStringLiteral("melting_point_K"));
    const PerElement<QString> boiling = FactsTable::column(QStringLiteral("boiling_point_K"));
    const PerElement<QString> meltingEstimate = FactsTable::column(QStringLiteral("melting_point_estimate_K"));
    const PerElement<QString> boilingEstimate = FactsTable::column(QStringLiteral("boiling_point_estimate_K"));
    m_window->state().ElementNames[85] = QStringLiteral("Astatine");
    pane()->refreshElementNames();
    int marked = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        // An estimate counts only where no measured value stands and only up to 96; the tool tips
        // above that must not mention one.
        const bool meltingEstimated = z <= 96 && melting[z].isEmpty() && !meltingEstimate[z].isEmpty();
        const bool boilingEstimated = z <= 96 && boiling[z].isEmpty() && !boilingEstimate[z].isEmpty();
        const QString tip = tile(z)->toolTip();
        // Equality is required in both directions, so a mark on a measured value fails just as a
        // lacking mark on an estimate does.
        QCOMPARE(tip.contains(QStringLiteral("estimated")), meltingEstimated || boilingEstimated);
        QCOMPARE(tip.contains(QStringLiteral("melting")), meltingEstimated);
        QCOMPARE(tip.contains(QStringLiteral("boiling")), boilingEstimated);
        marked += meltingEstimated || boilingEstimated;
    }
    // Guards the loop: with empty tables nothing would be expected and every comparison would
    // pass.
    QVERIFY(marked > 0);
    // The note on estimates is the second line of the tool tip. Both points share one sentence
    // when both are estimated.
    QCOMPARE(tile(85)->toolTip().section(u'\n', 1), QStringLiteral("melting and boiling points estimated"));
    QVERIFY(tile(85)->toolTip().startsWith(QStringLiteral("Astatine — ")));
    QVERIFY(!tile(26)->toolTip().contains(u'\n'));
}

// Each row gives the full text of the tool tip and the short one to be printed on a tile. Celsius
// is kelvin less 273, so 1811 K is 1538 °C and 63 K is -210 °C.
void TestTablePane::toolTipsGiveTheValue_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("printed");
    // The element data file's values (the fixture) for modes 0 to 5, the facts tables for density
    // and the modes from 6 on.
    QTest::newRow("melting point, with Celsius") << 0 << 26 << "Iron — melting point 1811 K (1538 °C)"
                                                 << "1811";
    QTest::newRow("below 0 °C") << 0 << 7 << "Nitrogen — melting point 63 K (-210 °C)"
                                << "63";
    QTest::newRow("unknown boiling point") << 1 << 10 << "Neon — boiling point unknown"
                                           << "";
    QTest::newRow("atomic radius") << 2 << 26 << "Iron — atomic radius 140 pm"
                                   << "140";
    // The fixture's line for iron gives a density of 8, so 7.874 shows that this text comes from
    // the facts tables.
    QTest::newRow("density of a solid") << 4 << 26 << "Iron — density 7.874 g/cm³"
                                        << "7.87";
    // 1.251 g/L is about 0.00125 g/cm³. The printed text is in the unit of the scale and has no
    // room for that many digits, hence "<0.01".
    QTest::newRow("density of a gas, per litre") << 4 << 7 << "Nitrogen — density 1.251 g/L"
                                                 << "<0.01";
    QTest::newRow("neutrons") << 5 << 26 << "Iron — 30 neutrons in the nucleus"
                              << "30";
    QTest::newRow("electronegativity") << 6 << 26 << "Iron — electronegativity 1.83 (Pauling)"
                                       << "1.83";
    QTest::newRow("unstable negative ion")
        << 8 << 10 << "Neon — electron affinity < 0 kJ/mol: the negative ion is not stable"
        << "<0";
    // Four digits, the half to the even neighbour.
    QTest::newRow("atomic weight") << 9 << 26 << "Iron — atomic weight 55.845 u"
                                   << "55.84";
    // Square brackets mark a mass number, which is no weight and must not be read as one.
    QTest::newRow("mass number where there is no weight")
        << 9 << 95 << "Americium — mass number of the longest-lived isotope 243"
        << "[243]";
    QTest::newRow("default: category and weight") << 3 << 7 << "Nitrogen — non-metal, atomic weight 14.007 u"
                                                  << "14.01";
}

// Sets a mode and reads both texts from the tile. The short one is there even though nothing is
// printed on a tile this small.
void TestTablePane::toolTipsGiveTheValue()
{
    QFETCH(int, mode);
    QFETCH(int, z);
    QFETCH(QString, toolTip);
    QFETCH(QString, printed);
    // Iron has its name from init(); the other elements of the rows get theirs here, before the
    // refresh carries them to the tiles.
    for (const auto &[number, name] : {std::pair{7, "Nitrogen"}, {10, "Neon"}, {95, "Americium"}})
        m_window->state().ElementNames[number] = QString::fromLatin1(name);
    pane()->refreshElementNames();
    pane()->setDisplayMode(mode);
    QCOMPARE(tile(z)->toolTip(), toolTip);
    QCOMPARE(tile(z)->valueText(), printed);
}

void TestTablePane::toolTipsInTheTemperatureView()
{
    // The view colours by the state, which the melting and boiling points decide; back gives the
    // default colours and their hint.
    pane()->setDisplayMode(4);
    pane()->setTemperature(1000);
    QCOMPARE(tile(26)->toolTip(),
             QStringLiteral("Iron — melting point 1811 K (1538 °C), boiling point 3134 K (2861 °C)"));
    // In this view the colour stands for a state and not for a number, so there is nothing to
    // print.
    QCOMPARE(tile(26)->valueText(), QString());
    QTest::mouseClick(control<QToolButton>("sbBack"), Qt::LeftButton);
    // The density mode set at the start does not come back: the hint goes with the default colours
    // that sbBack restores.
    QCOMPARE(tile(26)->toolTip(), QStringLiteral("Iron — transition metal, atomic weight 55.845 u"));
}

// A value is printed only when the check box is on, the tile is high enough and the value is
// known. The test changes one of these at a time.
void TestTablePane::valuesPrintedOnLargeTiles()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *showValues = control<QCheckBox>("cbShowValues");
    // Off at the start: nothing printed, whatever the size.
    QVERIFY(!showValues->isChecked());
    pane()->setDisplayMode(0);
    // The text is ready in either case; printsValue() tells whether it is drawn.
    QCOMPARE(tile(26)->valueText(), QStringLiteral("1811"));
    QVERIFY(!tile(26)->printsValue());
    // A click on the check box has to be announced exactly once.
    QSignalSpy toggled(pane(), &TablePane::valuesShownChanged);
    showValues->click();
    QCOMPARE(toggled.count(), 1);
    QVERIFY(pane()->valuesShown());
    // At the design size the tiles have no room for a third line.
    QVERIFY(tile(26)->height() < ElementTile::ValueHeight);
    QVERIFY(!tile(26)->printsValue());
    // Zoomed, in a window with room for it.
    m_window->resize(1600, 1200);
    // The larger tiles come with the layout that follows, so the next line waits for the height
    // and does not read it at once.
    m_window->setZoom(200);
    QTRY_VERIFY(tile(26)->height() >= ElementTile::ValueHeight);
    QVERIFY(tile(26)->printsValue());
    // The three lines stand one under the other inside the tile, each readable.
    const QRect number = tile(26)->numberBox();
    const QRect symbol = tile(26)->symbolBox();
    const QRect value = tile(26)->valueBox();
    QVERIFY(number.bottom() < symbol.top() && symbol.bottom() < value.top());
    QVERIFY(tile(26)->rect().adjusted(1, 1, -1, -1).contains(value));
    QVERIFY(QFontMetrics(tile(26)->valueFont()).horizontalAdvance(QStringLiteral("1811")) <= value.width());
    // Fitting into the box would be no help if the font had been shrunk to do it, so the size has
    // a lower limit.
    QVERIFY(tile(26)->valueFont().pixelSize() >= 12);
    // An unknown value prints nothing; a mode change brings its own values.
    QVERIFY(!tile(10)->printsValue());
    pane()->setDisplayMode(5);
    QCOMPARE(tile(26)->valueText(), QStringLiteral("30"));
    // Cleared, the large tiles show number and symbol as before.
    showValues->click();
    QVERIFY(!tile(26)->printsValue());
    // An empty box tells that no room is kept for a line that is not drawn.
    QCOMPARE(tile(26)->valueBox(), QRect());
}

// Closes and reopens the window three times and reads the settings file in between: never ticked,
// ticked, and cleared again.
void TestTablePane::showValuesIsRemembered()
{
    const QString path = Settings::filePath();
    // Windows closed by earlier tests may have written the file, so the first check needs it gone.
    QFile::remove(path);
    // Reads the file anew at every call. A file that cannot be opened gives an empty text, which
    // passes the first check and fails the later ones.
    const auto written = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Never ticked: the file does not name it.
    m_window->close();
    QVERIFY2(!written().contains("ShowValues"), written().constData());
    // The new window is built before the assignment destroys the old one, so a setting has to be
    // on disk after close() and cannot wait for the destructor.
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    control<QCheckBox>("cbShowValues")->click();
    m_window->close();
    // The line end is part of the text looked for, so a value such as 10 would not match.
    QVERIFY2(written().contains("ShowValues=1\r\n"), written().constData());
    // The next start shows the values; cleared, the key stays and says so.
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    QVERIFY(control<QCheckBox>("cbShowValues")->isChecked());
    // This asks for the setting as it reached the tile, not whether a value is drawn: the tiles
    // are too small for that here.
    QVERIFY(tile(26)->valueShown());
    control<QCheckBox>("cbShowValues")->click();
    QVERIFY(!tile(26)->valueShown());
    m_window->close();
    // A cleared box is written as 0 and the key is not removed, unlike the box that was never
    // ticked.
    QVERIFY2(written().contains("ShowValues=0\r\n"), written().constData());
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    QVERIFY(!control<QCheckBox>("cbShowValues")->isChecked());
}

void TestTablePane::captionsFitTheirBoxes_data()
{
    // The longest texts each control gets: element texts, translated captions, readings.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("longest element text") << "lElementName"
                                          << "Rutherfordium (Rf)";
    QTest::newRow("Praseodymium") << "lElementName"
                                  << "Praseodymium (Pr)";
    QTest::newRow("Portuguese rutherfordium") << "lElementName" << QString::fromUtf8("Rutherf\u00f3rdio (Rf)");
    QTest::newRow("Dutch mendelevium") << "lElementName"
                                       << "Mendelevium (Md)";
    QTest::newRow("French state caption")
        << "Label1" << QString::fromUtf8("\u00e9tat physique dans les conditions standard");
    QTest::newRow("Dutch state caption") << "Label1"
                                         << "aggregatietoestand bij standaardomstandigheden";
    QTest::newRow("English state caption") << "Label1"
                                           << "physical state of element under standard conditions";
    QTest::newRow("Dutch liquid") << "lLegend2"
                                  << "vloeibaar";
    QTest::newRow("Swedish liquid") << "lLegend2"
                                    << "flytande";
    QTest::newRow("Czech gas") << "lLegend1" << QString::fromUtf8("plynn\u00e9");
    QTest::newRow("hottest Fahrenheit") << "lTempF"
                                        << "10340.6 F";
    QTest::newRow("coldest Fahrenheit") << "lTempF"
                                        << "-459.4 F";
    QTest::newRow("hottest kelvin") << "lTemp"
                                    << "6000 K";
    QTest::newRow("coldest Celsius") << "lTempC"
                                     << "-273 C";
    QTest::newRow("German display all") << "sbDisplayAll"
                                        << "alle zeigen";
    QTest::newRow("Czech table view") << "sbTableView"
                                      << "jako tabulka";
    QTest::newRow("Czech dynamic") << "sbDynamic"
                                   << "dynamicky";
    QTest::newRow("Swedish back") << "sbBack"
                                  << "tillbaka";
    QTest::newRow("atomic radius mode") << "sbDMAR"
                                        << "Atomic Radius";
    QTest::newRow("boiling point mode") << "sbDMBP"
                                        << "Boiling Point";
    QTest::newRow("melting point mode") << "sbDMMP"
                                        << "Melting Point";
    QTest::newRow("Italian display mode") << "gbDM" << QString::fromUtf8("Modalit\u00e0 di visualizzazione");
}

// Sets the text and measures it in the font the control chose for it, by the rules of its kind:
// labels, buttons and the group box. The font may shrink to fit, down to 8 pixels in labels and 9
// in buttons.
void TestTablePane::captionsFitTheirBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *widget = control<QWidget>(name);
    if (auto *fit = qobject_cast<FitLabel *>(widget)) {
        fit->setText(text);
        const QFont font = fit->fittedFont();
        QVERIFY2(font.pixelSize() >= 8, qPrintable(QString::number(font.pixelSize())));
        // The text is measured with the label's own alignment and word wrap; without the wrap a
        // caption of two lines would seem far too wide.
        const int flags = int(fit->alignment()) | (fit->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(font).boundingRect(fit->contentsRect(), flags, text);
        QVERIFY(needed.width() <= fit->contentsRect().width());
        QVERIFY(needed.height() <= fit->contentsRect().height());
        // Inside the width of the tab.
        QVERIFY(fit->mapTo(pane(), fit->rect().bottomRight()).x() < 407);
    } else if (auto *button = qobject_cast<FitButton *>(widget)) {
        button->setText(text);
        const QFont font = button->fittedFont();
        QVERIFY2(font.pixelSize() >= 9, qPrintable(QString::number(font.pixelSize())));
        const QRect needed = QFontMetrics(font).boundingRect(button->captionBox(), FitButton::CaptionFlags, text);
        QVERIFY(button->captionBox().contains(needed));
    } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        // The title of a group box does not shrink, so it has to fit in the box's own font, with
        // 20 pixels of the width left over.
        QVERIFY(box->fontMetrics().horizontalAdvance(text) <= box->width() - 20);
    } else {
        // Catches a row that names a control of another kind, which would otherwise pass without
        // any check.
        QFAIL("unexpected control");
    }
}

void TestTablePane::tileTextsKeepClearOfTheBorders()
{
    // The column just inside a tile's right border, and beside the symbol the one inside its
    // left border, show nothing but the tile's colour. (The number starts one pixel right of the
    // left border, as the table is designed.)
    const QImage picture = pane()->grab().toImage();
    QStringList touching;
    for (int z = 1; z <= 118; ++z) {
        const QRect box(tile(z)->mapTo(pane(), QPoint()), tile(z)->size());
        // The box is given in the tile's coordinates and is moved to the tile's place in the
        // picture.
        const QRect symbolBox = tile(z)->symbolBox().translated(box.topLeft());
        const QRgb fill = tileColour(z).rgb();
        bool clear = true;
        // Runs from below the top border to above the bottom one, down the last column before the
        // right border. Ink of a number or symbol there has another colour than the fill.
        for (int y = box.top() + 1; y < box.bottom(); ++y)
            clear = clear && picture.pixel(box.right() - 1, y) == fill;
        for (int y = symbolBox.top(); y <= symbolBox.bottom(); ++y)
            clear = clear && picture.pixel(box.left() + 1, y) == fill;
        // Tiles that fail are gathered, so the message names them all and not only the first.
        if (!clear)
            touching.append(QStringLiteral("%1 (%2)").arg(z).arg(ElementSymbol(z)));
    }
    QVERIFY2(touching.isEmpty(), qPrintable(touching.join(QStringLiteral(", "))));
}

// The Fahrenheit reading is the widest and its length changes: 1800 K gives 1527 * 1.8 + 32 =
// 2780.6, and 5828 K gives 10031 without a decimal. The font must not change with it.
void TestTablePane::readingsKeepTheirSizeAndClearTheEdge_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::newRow("0 K") << 0;
    QTest::newRow("1800 K, 2780.6 F") << 1800;
    QTest::newRow("5828 K, 10031 F") << 5828;
    QTest::newRow("5999 K, 10338.8 F") << 5999;
    QTest::newRow("6000 K, 10340.6 F") << 6000;
}

void TestTablePane::readingsKeepTheirSizeAndClearTheEdge()
{
    // Every reading is drawn in the same font as the others and ends at least two pixels short
    // of the panel's edge.
    QFETCH(int, kelvin);
    pane()->setTemperature(kelvin);
    auto *panel = control<QWidget>("pTemp2");
    // The kelvin reading sets the size the other two are held to.
    const int size = control<FitLabel>("lTemp")->fittedFont().pixelSize();
    for (const char *name : {"lTemp", "lTempC", "lTempF"}) {
        auto *reading = control<FitLabel>(QString::fromLatin1(name));
        const QFont font = reading->fittedFont();
        QCOMPARE(font.pixelSize(), size);
        // The place of the text inside the label as it is drawn, so the distances below are
        // measured from the ink and not from the edges of the label.
        const QRect ink =
            QFontMetrics(font).boundingRect(reading->contentsRect(), int(reading->alignment()), reading->text());
        // The panel's last column is width() - 1, so ink ending at width() - 3 leaves two columns
        // free.
        QVERIFY2(reading->mapTo(panel, ink.topRight()).x() <= panel->width() - 3, qPrintable(reading->text()));
        // Clear of the slider and of the caption of its right end.
        const int start = reading->mapTo(panel, ink.topLeft()).x();
        // right() is still a column of the slider itself. Starting beyond right() + 1 leaves at
        // least one free column between them.
        QVERIFY(start > control<QWidget>("tbTemperature")->geometry().right() + 1);
        QVERIFY(start > control<QWidget>("Label5")->geometry().right() + 1);
    }
}

void TestTablePane::scaleMarksStandUnderTheirTicks()
{
    // The marks of the slider are found in the picture; the ink of the middle caption is centred
    // under its mark, within a pixel.
    pane()->setTemperature(6000);
    auto *panel = control<QWidget>("pTemp2");
    auto *slider = control<QSlider>("tbTemperature");
    const QImage picture = panel->grab().toImage();
    // Taken at the panel's right edge, level with the bottom of the slider, as the colour against
    // which marks and ink are told apart.
    const QRgb background = picture.pixel(panel->width() - 1, slider->geometry().bottom());
    // The marks stand in the lower quarter of the slider, below the groove.
    QList<int> ticks;
    const QRect slot = slider->geometry();
    for (int x = slot.left(); x <= slot.right(); ++x) {
        bool marked = false;
        for (int y = slot.bottom() - slot.height() / 4; y <= slot.bottom(); ++y)
            marked = marked || picture.pixel(x, y) != background;
        // A mark two pixels wide is counted once, by its left column: with 50 stored, column 51 is
        // passed over, because 50 < 50 does not hold.
        if (marked && (ticks.isEmpty() || ticks.last() < x - 1))
            ticks.append(x);
    }
    // With five marks, index 2 below is the middle one. Another count would mean the picture was
    // read wrongly.
    QCOMPARE(ticks.size(), 5);
    const struct
    {
        const char *name;
        // An index into ticks, not a temperature.
        int tick;
    } marks[] = {{"Label4", 2}};
    for (const auto &mark : marks) {
        auto *label = control<QLabel>(QString::fromLatin1(mark.name));
        // Both start beyond the opposite side, so the first dark pixel sets left and right
        // together.
        int left = panel->width();
        int right = -1;
        const QRect box = label->geometry();
        for (int x = box.left(); x <= box.right(); ++x) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                // Ink is what is at least 41 grey levels darker than the background. Fainter
                // pixels at the smoothed edges of the letters are left out, as they would blur the
                // measured width.
                if (qGray(picture.pixel(x, y)) < qGray(background) - 40) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // Twice the centre is compared with twice the mark, which avoids halves: ink from 40 to 51
        // has a centre of 45.5, and 91 against 2 * 45 = 90 is within the limit of 2, that is one
        // pixel.
        QVERIFY2(std::abs((left + right) - 2 * ticks.at(mark.tick)) <= 2,
                 qPrintable(QStringLiteral("%1: ink %2 to %3, tick at %4")
                                .arg(label->text())
                                .arg(left)
                                .arg(right)
                                .arg(ticks.at(mark.tick))));
    }
}

// Each row names a legend, its text and the colour swatch that follows it on the right.
void TestTablePane::legendsKeepClearOfTheNextSwatch_data()
{
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nextSwatch");
    QTest::newRow("English gas") << "lLegend1"
                                 << "gas"
                                 << "stC2";
    QTest::newRow("Czech gas") << "lLegend1" << QString::fromUtf8("plynn\u00e9") << "stC2";
    QTest::newRow("English liquid") << "lLegend2"
                                    << "liquid"
                                    << "stC3";
    QTest::newRow("Dutch liquid") << "lLegend2"
                                  << "vloeibaar"
                                  << "stC3";
    QTest::newRow("Swedish liquid") << "lLegend2"
                                    << "flytande"
                                    << "stC3";
    QTest::newRow("German liquid") << "lLegend2" << QString::fromUtf8("fl\u00fcssig") << "stC3";
}

// The label may be wider than the free space, so the end of the drawn text is measured and not the
// edge of the label.
void TestTablePane::legendsKeepClearOfTheNextSwatch()
{
    QFETCH(QString, legend);
    QFETCH(QString, text);
    QFETCH(QString, nextSwatch);
    auto *label = control<FitLabel>(legend);
    label->setText(text);
    const QFont font = label->fittedFont();
    QVERIFY2(font.pixelSize() >= 9, qPrintable(QString::number(font.pixelSize())));
    const QRect ink = QFontMetrics(font).boundingRect(label->contentsRect(), int(label->alignment()), text);
    // Mapped to the parent's coordinates, the same in which the swatch's x() is given.
    const int end = label->mapToParent(ink.topRight()).x();
    // Ink ending three pixels before the swatch leaves two free columns between them.
    QVERIFY2(end <= control<QWidget>(nextSwatch)->x() - 3, qPrintable(QString::number(end)));
}

void TestTablePane::tableViewHandsOverTheWholePath()
{
    // A pane of its own, on an install path far longer than any limit of the desktop's calls.
    ProgramState state;
    // The path has more than 300 characters and a blank near its end, so both a cut and a blank
    // taken for the end of the path would show in the address caught.
    state.ProgramFolder = QStringLiteral("/opt/") + QString(300, u'p') + QStringLiteral("/periodic table/");
    // The state is declared first and so outlives the pane built on it.
    TablePane table(state);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "captureUrl");
    QTest::mouseClick(table.findChild<QToolButton *>(QStringLiteral("sbTableView")), Qt::LeftButton);
    // Taken off before the comparison, as in tableViewOpensOutside(), so a failure does not leave
    // the handler set.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(m_openedUrls,
             QList<QUrl>{QUrl::fromLocalFile(state.ProgramFolder + QStringLiteral("data/idx_tableview.htm"))});
}

// Watches the pane's two signals while tiles, links and the help button are clicked. pageRequested
// carries the path of a page, helpRequested the number of a help page.
void TestTablePane::paneAsksForPagesAndHelp()
{
    // Without a main window: the pane names the pages it wants and leaves opening them to others.
    ProgramState state;
    state.ProgramFolder = QStringLiteral("/opt/pt/");
    TablePane table(state);
    QSignalSpy pages(&table, &TablePane::pageRequested);
    QSignalSpy help(&table, &TablePane::helpRequested);
    press(table.findChild<QWidget *>(QStringLiteral("s26")), Qt::LeftButton);
    press(table.findChild<QWidget *>(QStringLiteral("s8")), Qt::LeftButton, Spot::Symbol);
    // Label1 asks for a glossary page by its path and therefore counts among the pages, not among
    // the help requests.
    QTest::mouseClick(table.findChild<QWidget *>(QStringLiteral("Label1")), Qt::LeftButton);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages.at(0).at(0).toString(), state.elementPage(26));
    QCOMPARE(pages.at(1).at(0).toString(), state.elementPage(8));
    QCOMPARE(pages.at(2).at(0).toString(), state.dataPath(QStringLiteral("data\\glossary\\stp.htm")));
    QTest::mouseClick(table.findChild<QWidget *>(QStringLiteral("Label8")), Qt::LeftButton);
    // Opens the temperature view, to which SpeedButton5 belongs.
    table.setTemperature(300);
    QTest::mouseClick(table.findChild<QWidget *>(QStringLiteral("SpeedButton5")), Qt::LeftButton);
    QCOMPARE(help.size(), 2);
    QCOMPARE(help.at(0).at(0).toInt(), 6);
    QCOMPARE(help.at(1).at(0).toInt(), 5);
    // Still three: the clicks for help must not ask for a page as well.
    QCOMPARE(pages.size(), 3);
}

namespace {

// Each entry of the further modes and the placeholder show whole in the closed list, in the
// part of it the style leaves for text, at a readable size.
void chosenModesFit(WrappingComboBox &list)
{
    // The choice is put back at the end, because the caller goes on using the list after this.
    const int chosen = list.currentIndex();
    // -1 is the state in which nothing is chosen and the placeholder shows; 0 to 3 are entries of
    // the list.
    for (int i = -1; i < 4; ++i) {
        list.setCurrentIndex(i);
        // What the closed list draws for the current entry: the font it settled on and the text
        // with its line breaks put in.
        const WrappingComboBox::Shown shown = list.shown();
        const QRect box = list.textRect();
        const QRect needed = QFontMetrics(shown.font).boundingRect(box, WrappingComboBox::TextFlags, shown.lines);
        QVERIFY2(shown.font.pixelSize() >= 8, qPrintable(shown.lines));
        QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(), qPrintable(shown.lines));
        // One line break at most, so no entry takes more than two lines.
        QVERIFY2(shown.lines.count(QLatin1Char('\n')) <= 1, qPrintable(shown.lines));
    }
    list.setCurrentIndex(chosen);
}

} // namespace

void TestTablePane::textsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    // Languages run from 0 to 8. English is 0 and has no row, since every row starts from it and
    // returns to it.
    for (int language = 1; language <= 8; ++language)
        QTest::addRow("language %d", language) << language;
}

// The captions, the mode buttons and the list of further modes take the new language at once,
// each text fits its box, and English comes back as it was.
void TestTablePane::textsFollowTheLanguage()
{
    QFETCH(int, language);
    // The window from init() runs on the small fixture and is given up here; the translations are
    // in the shipped data, which needs a window of its own.
    m_window.reset();
    FixtureFolder shipped;
    shipped.copyShippedData();
    m_window = std::make_unique<MainWindow>(shipped.programFolder());
    const char *const translated[] = {"lLanthanideSeries", "lActinideSeries", "lElementNameCaption", "Label8"};
    const char *const modeButtons[] = {"sbDMDefault", "sbDMBP", "sbDMDensity", "sbDMAR", "sbDMMP", "sbDMNeutron"};
    auto *moreModes = control<QComboBox>("cbDMMore");
    // Collects the texts in a fixed order, so lists taken at different times can be compared entry
    // by entry.
    const auto texts = [&] {
        QStringList all;
        for (const char *name : translated)
            all << control<QLabel>(name)->text();
        for (const char *name : modeButtons)
            all << control<QToolButton>(name)->text();
        all << moreModes->itemText(0) << control<QLabel>("Label8")->toolTip();
        // The hints the language files do not carry ("gas" is the same word in several languages).
        for (const char *name : {"sbStateSolid", "sbStateLiquid", "sbStateSynthetic"})
            all << control<QToolButton>(name)->toolTip() << control<QToolButton>(name)->accessibleName();
        all << control<QToolButton>("sbTableView")->toolTip() << control<QLabel>("Label1")->toolTip()
            << control<QSlider>("tbTemperature")->toolTip() << control<QToolButton>("SpeedButton5")->toolTip();
        return all;
    };
    const QStringList english = texts();
    // Kept to show at the end that the name box, which may move for longer captions, gets its old
    // place back.
    const QRect englishName = control<QLabel>("lElementName")->geometry();

    m_window->chooseLanguage(language);
    // Lets the work that the change left to the event loop finish before texts and sizes are read.
    QCoreApplication::processEvents();
    const QStringList now = texts();
    // Each text has to differ from its English form, or it was left out of the change. "Default"
    // is let off, as a translation may use the same word.
    for (int i = 0; i < english.size(); ++i) {
        // "Standard" and "Legenda" are words of more than one language, not left-over English.
        QVERIFY2(now.at(i) != english.at(i) || english.at(i) == QStringLiteral("Default"), qPrintable(english.at(i)));
    }
    for (const char *name : modeButtons) {
        auto *button = control<FitButton>(name);
        const QFont font = button->fittedFont();
        QVERIFY2(font.pixelSize() >= 9, qPrintable(button->text()));
        // Measured with the caption the language gave the button, in the font the button chose for
        // it, as in captionsFitTheirBoxes().
        const QRect needed =
            QFontMetrics(font).boundingRect(button->captionBox(), FitButton::CaptionFlags, button->text());
        QVERIFY2(button->captionBox().contains(needed), qPrintable(button->text()));
    }
    for (const char *name : {"lLanthanideSeries", "lActinideSeries"}) {
        auto *caption = control<FitLabel>(name);
        QVERIFY2(caption->fittedFont().pixelSize() >= 8, qPrintable(caption->text()));
    }
    // The legend link stays inside its box; the name box keeps room for a long name.
    auto *legend = control<QLabel>("Label8");
    QVERIFY2(legend->geometry().right() < control<QWidget>("Shape2")->geometry().right(), qPrintable(legend->text()));
    auto *name = control<FitLabel>("lElementName");
    // The name box has to begin to the right of its caption, however long that is in the new
    // language.
    QVERIFY(name->geometry().left() > control<QLabel>("lElementNameCaption")->geometry().right());
    // Measured in the label's own font and not the fitted one, so the longest name shows at full
    // size.
    QVERIFY2(name->width() >= QFontMetrics(name->font()).horizontalAdvance(QStringLiteral("Praseodymium (Pr)")),
             qPrintable(control<QLabel>("lElementNameCaption")->text()));
    chosenModesFit(*control<WrappingComboBox>("cbDMMore"));

    // Going back to English must undo everything: the same texts in the same order, and the name
    // box in its old place.
    m_window->chooseLanguage(0);
    QCoreApplication::processEvents();
    QCOMPARE(texts(), english);
    chosenModesFit(*control<WrappingComboBox>("cbDMMore"));
    QCOMPARE(control<QLabel>("lElementName")->geometry(), englishName);
}

// Supplies main() with an application object and runs the tests. The class stands in a .cpp file
// with Q_OBJECT, so the moc output has to be included after it.
QTEST_MAIN(TestTablePane)
#include "tst_tablepane.moc"
