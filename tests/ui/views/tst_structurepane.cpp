/*
 * Tests the structure pane, which draws an atom's electron shells and turns the electrons by one
 * degree a frame. The first tests call the layout, turning and drawing functions directly on an
 * ElectronShellState; the others build a MainWindow on a data folder written beforehand. There a
 * choice in the list or a call of setElement lays out the state seen through pane->shells(), and
 * drawFrame paints it and then advances it unless the pane is paused. TimerElectronShell supplies
 * the frames while the pane's tab is on view and not paused.
 */
#include "app/mainwindow.h"
#include "core/base/tags.h"
#include "core/views/shellframe.h"
#include "core/views/shelllayout.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/imagecanvas.h"
#include "ui/widgets/listbox.h"
#include "viewfixture.h"

#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using Orbits = QList<QPoint>; // (angle, radius) of electrons 1, 2, ...
// addColumn<Orbits> and QFETCH handle the expected places through their meta type. The macro has
// to stand outside any namespace, so Orbits is not in the unnamed one below.
Q_DECLARE_METATYPE(Orbits)

class TestStructurePane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shellLayout_data();
    void shellLayout();
    void badShellCountKeepsTheCounts();
    void electronsTurnOneDegree();
    void framePixels();
    void hydrogenAtStartUp();
    void configureLabelsAndLimits();
    void pausedDoubleClickDrawsOnce();
    void doubleClickWithoutSelection();
    void timerFollowsTheTab();
    void crowdedShellsStayInTheTable();
    void longNamesAreNotCut();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
};

namespace {

Orbits orbitsOf(const ElectronShellState &state)
{
    // Electrons are numbered from 1 and ElectronCount is the last index, so the loop includes it
    // and leaves out slot 0. Angle and radius become x and y of a QPoint, which lets whole tables
    // be compared with ==.
    Orbits orbits;
    for (int e = 1; e <= state.ElectronCount; ++e)
        orbits.append(QPoint(state.ElectronOrbits[e].OrbitAngle, state.ElectronOrbits[e].OrbitRadius));
    return orbits;
}

Orbits shell(const QList<int> &angles, int radius)
{
    Orbits orbits;
    for (int angle : angles)
        orbits.append(QPoint(angle, radius));
    return orbits;
}

void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

bool sameImage(const QIcon &icon, const QPixmap &pixmap)
{
    // Both sides are brought to one format first, because images with equal pixels in different
    // formats need not compare equal. The pixmap has to be 16 x 16 as well.
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) ==
           pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

void doubleClickItem(QListWidget *list, int row)
{
    // visualItemRect gives the item's place in the viewport as currently scrolled, so the row must
    // be scrolled into view before its centre is taken; otherwise the clicks could land outside
    // the viewport.
    list->scrollToItem(list->item(row));
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

void TestStructurePane::initTestCase()
{
    isolateUserConfig();
}

void TestStructurePane::shellLayout_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lastShell");
    QTest::addColumn<Orbits>("orbits");
    // Shell i has radius 24 + 26 * i, which gives 24, 50, 76 and so on up to 180 for i = 6. Its n
    // electrons stand 360 / n degrees apart, starting from angle 0. A count of zero or below
    // places no electron but still uses up its radius.
    QTest::newRow("hydrogen") << QByteArray("1,") << 0 << shell({0}, 24);
    QTest::newRow("sodium") << QByteArray("2,8,1,") << 2
                            << shell({0, 180}, 24) + shell({0, 45, 90, 135, 180, 225, 270, 315}, 50) + shell({0}, 76);
    QTest::newRow("an empty shell moves the next outwards")
        << QByteArray("2,0,1,") << 2 << shell({0, 180}, 24) + shell({0}, 76);
    QTest::newRow("a negative count places nothing") << QByteArray("-3,2,") << 1 << shell({0, 180}, 50);
    // 16 electrons stand 22.5 degrees apart: 22.5 becomes 22, 67.5 becomes 68 and 112.5 becomes
    // 112, where rounding halves up would give 23 and 113.
    QTest::newRow("halves round to even")
        << QByteArray("16,") << 0
        << shell({0, 22, 45, 68, 90, 112, 135, 158, 180, 202, 225, 248, 270, 292, 315, 338}, 24);
    // A count is taken only when a comma closes it, so the 8 is dropped and shell 0 is the last
    // one.
    QTest::newRow("text after the last comma is ignored") << QByteArray("2,8") << 0 << shell({0, 180}, 24);
    QTest::newRow("empty text") << QByteArray() << -1 << Orbits();
    QTest::newRow("seven shells") << QByteArray("1,1,1,1,1,1,1,") << 6
                                  << Orbits{{0, 24}, {0, 50}, {0, 76}, {0, 102}, {0, 128}, {0, 154}, {0, 180}};
}

void TestStructurePane::shellLayout()
{
    QFETCH(QByteArray, text);
    QFETCH(int, lastShell);
    QFETCH(Orbits, orbits);
    ElectronShellState state;
    layoutElectronShells(state, 11, text);
    QCOMPARE(state.ElectronShellElement, 11);
    QCOMPARE(state.LastShellIndex, lastShell);
    QCOMPARE(state.ElectronCount, int(orbits.size()));
    QCOMPARE(orbitsOf(state), orbits);
}

void TestStructurePane::badShellCountKeepsTheCounts()
{
    ElectronShellState state;
    layoutElectronShells(state, 3, "1,1,1,");
    bool raised = false;
    try {
        // The first layout left three electrons at angle 0 on radii 24, 50 and 76. This call
        // overwrites records 1 and 2 with its pair on radius 24 before it meets the x, and record
        // 3 survives from the first layout.
        layoutElectronShells(state, 5, "2,x,");
    } catch (const AppError &error) {
        raised = true;
        QCOMPARE(error.message(), QStringLiteral("'x' is not a valid integer value"));
    }
    QVERIFY(raised);
    // The element and the records placed before the bad count are new; the counts are not.
    QCOMPARE(state.ElectronShellElement, 5);
    QCOMPARE(state.ElectronCount, 3);
    QCOMPARE(state.LastShellIndex, 2);
    QCOMPARE(orbitsOf(state), (Orbits{{0, 24}, {180, 24}, {0, 76}}));
}

void TestStructurePane::electronsTurnOneDegree()
{
    ElectronShellState state;
    layoutElectronShells(state, 2, "2,");
    // 359 is the last angle of a turn: one step must lead to 0 and not to 360, while the first
    // electron goes from 0 to 1.
    state.ElectronOrbits[2].OrbitAngle = 359;
    advanceElectrons(state);
    QCOMPARE(orbitsOf(state), (Orbits{{1, 24}, {0, 24}}));
}

void TestStructurePane::framePixels()
{
    QImage electron(16, 16, QImage::Format_ARGB32_Premultiplied);
    // Only the dot at (8, 8) is opaque, so it marks the electron's place to the pixel, and the
    // clear rest must let the shell beneath show through.
    electron.fill(Qt::transparent);
    electron.setPixel(8, 8, qRgb(255, 128, 0));
    ShellFrameStyle style;
    style.font.setPixelSize(11);
    style.electron = electron;
    ElectronShellState state;
    layoutElectronShells(state, 3, "2,1,");
    QImage canvas(StructurePictureSize, StructurePictureSize, QImage::Format_RGB32);
    // Red would remain wherever the frame leaves a pixel unpainted; the black corners checked
    // below show that the frame fills its own background.
    canvas.fill(Qt::red);
    drawElectronShellFrame(canvas, state, 4, style);

    // Each shell is 360 grey pixels around (192, 192); the electrons' dots sit 7 pixels right of
    // and below their image's corner, which is at (185, 185) + radius (sin, cos) of the angle.
    const QRgb grey = qRgb(0xDD, 0xDD, 0xDD);
    for (int radius : {24, 50})
        for (int a = 0; a < 360; ++a)
            QCOMPARE(canvas.pixel(shellPixel(a, radius)), grey);
    // Angle 0 points down and 90 to the right, as x uses the sine and y the cosine. The electron's
    // corner is 7 less in both coordinates: (192, 216) on the shell gives (185, 209).
    QCOMPARE(shellPixel(0, 24), QPoint(192, 216));
    QCOMPARE(shellPixel(90, 50), QPoint(242, 192));
    QCOMPARE(electronPosition(0, 24), QPoint(185, 209));
    QCOMPARE(electronPosition(180, 24), QPoint(185, 161));
    QCOMPARE(electronPosition(0, 50), QPoint(185, 235));
    for (const QPoint corner : {QPoint(185, 209), QPoint(185, 161), QPoint(185, 235)})
        QCOMPARE(canvas.pixel(corner + QPoint(8, 8)), qRgb(255, 128, 0));
    // No third shell, and the rest is the black fill.
    QCOMPARE(canvas.pixel(shellPixel(45, 76)), qRgb(0, 0, 0));
    QCOMPARE(canvas.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(canvas.pixel(384, 384), qRgb(0, 0, 0));

    // The nucleus: white text on the two lines from y = 180 and y = 192, centred on x = 193.
    auto whiteIn = [&canvas](int top, int bottom) {
        // These start values make a band without white return -1 as its right end. The limit of
        // 240 leaves out the shells' grey of 221 and the orange dot, whose grey value is 151; both
        // occur in the band above the text.
        int left = StructurePictureSize;
        int right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 150; x < 236; ++x)
                if (qGray(canvas.pixel(x, y)) > 240) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };
    const auto [left, right] = whiteIn(180, 192);
    QVERIFY(right > left);
    QVERIFY(std::abs((left + right) / 2 - 193) <= 2);
    QVERIFY(whiteIn(192, 204).second > 0);
    QCOMPARE(whiteIn(160, 178).second, -1);
}

void TestStructurePane::hydrogenAtStartUp()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, {{1, ":1:1:0:14K:20K:25:53:31:110:0:n/a:n/a:"}});
    MainWindow window(fixture.programFolder());
    StructurePane *pane = window.structurePane();
    QCOMPARE(pane->findChild<QLabel *>("lElectronShellName")->text(), QStringLiteral("Hydrogen (H)"));
    QCOMPARE(pane->findChild<QLabel *>("lElectronShellConfig")->text(), QStringLiteral("(1)"));
    QCOMPARE(orbitsOf(pane->shells()), (Orbits{{0, 24}}));
    QVERIFY(!pane->isPaused());
    QVERIFY(sameImage(pane->findChild<QToolButton *>("sbPause")->icon(), window.ilIcons().at(1)));
    // The timer is off although the pane is not paused, since it also needs the pane's tab on
    // view; timerFollowsTheTab covers the change.
    QVERIFY(!window.findChild<QTimer *>("TimerElectronShell")->isActive());
    QCOMPARE(window.findChild<QTimer *>("TimerElectronShell")->interval(), 20);
    QCOMPARE(pane->findChild<QListWidget *>("lbElectronShell")->count(), 118);
    QCOMPARE(pane->findChild<QListWidget *>("lbElectronShell")->item(10)->text(), QStringLiteral("Sodium"));
    QCOMPARE(pane->findChild<ImageCanvas *>("iAtomicStructure")->size(), QSize(385, 385));

    // The first frame: the electron's image at (185, 209) is the electron icon.
    pane->drawFrame();
    // drawFrame paints first and advances afterwards, so the picture shows the electron at angle 0
    // while the state already says 1.
    const QImage icon = window.ilIcons().at(0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage frame = pane->findChild<ImageCanvas *>("iAtomicStructure")->canvas();
    QCOMPARE(frame.pixel(185 + 8, 209 + 8), icon.pixel(8, 8) | 0xFF000000);
    QCOMPARE(frame.pixel(shellPixel(90, 24)), qRgb(0xDD, 0xDD, 0xDD));
    QCOMPARE(orbitsOf(pane->shells()), (Orbits{{1, 24}}));
    QVERIFY(reporter.errors.isEmpty());
}

void TestStructurePane::configureLabelsAndLimits()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, {{11, ":11:2,8,1:12:370.87K:1156K:180:171:166:227:0.968:2.60 kJ/mol:97.42 kJ/mol:"},
                            {12, ":12:2,8,y:12:923K:1363K:150:145:141:173:1.738:n/a:n/a:"}});
    MainWindow window(fixture.programFolder());
    StructurePane *pane = window.structurePane();

    pane->setElement(11);
    QCOMPARE(pane->findChild<QLabel *>("lElectronShellName")->text(), QStringLiteral("Sodium (Na)"));
    QCOMPARE(pane->findChild<QLabel *>("lElectronShellConfig")->text(), QStringLiteral("(2,8,1)"));
    // The data line ends its shells without a comma, yet 11 = 2 + 8 + 1 shows that the last shell
    // is laid out too.
    QCOMPARE(pane->shells().ElectronCount, 11);

    // Numbers outside the table change nothing.
    for (int z : {0, 119, -1}) {
        pane->setElement(z);
        QCOMPARE(pane->shells().ElectronShellElement, 11);
        QCOMPARE(pane->findChild<QLabel *>("lElectronShellName")->text(), QStringLiteral("Sodium (Na)"));
    }

    // A shell count that does not convert is reported; the counts and labels stay.
    QVERIFY(!guarded([&] { pane->setElement(12); }));
    // The element number is already 12 when the y fails, but the counts are still sodium's 11
    // electrons and last index 2. The labels must not run ahead of a layout that fails.
    QCOMPARE(reporter.errors, QStringList{QStringLiteral("'y' is not a valid integer value")});
    QCOMPARE(pane->shells().ElectronShellElement, 12);
    QCOMPARE(pane->shells().ElectronCount, 11);
    QCOMPARE(pane->shells().LastShellIndex, 2);
    QCOMPARE(pane->findChild<QLabel *>("lElectronShellName")->text(), QStringLiteral("Sodium (Na)"));
    QCOMPARE(pane->findChild<QLabel *>("lElectronShellConfig")->text(), QStringLiteral("(2,8,1)"));
}

void TestStructurePane::pausedDoubleClickDrawsOnce()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture, {{11, ":11:2,8,1:12:370.87K:1156K:180:171:166:227:0.968:2.60 kJ/mol:97.42 kJ/mol:"}});
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickTab(window.pcMain, 4);
    StructurePane *pane = window.structurePane();
    QVERIFY(window.findChild<QTimer *>("TimerElectronShell")->isActive());

    QTest::mouseClick(pane->findChild<QToolButton *>("sbPause"), Qt::LeftButton);
    QVERIFY(pane->isPaused());
    QVERIFY(!window.findChild<QTimer *>("TimerElectronShell")->isActive());
    QVERIFY(sameImage(pane->findChild<QToolButton *>("sbPause")->icon(), window.ilIcons().at(2)));

    doubleClickItem(pane->findChild<QListWidget *>("lbElectronShell"), 10);
    // The choice has to draw one frame although the timer is off. The third shell, at radius 76,
    // proves it: hydrogen has none there, and the point at 30 degrees is clear of the electron at
    // 0.
    const Orbits start = shell({0, 180}, 24) + shell({0, 45, 90, 135, 180, 225, 270, 315}, 50) + shell({0}, 76);
    QCOMPARE(orbitsOf(pane->shells()), start);
    QCOMPARE(pane->findChild<QLabel *>("lElectronShellName")->text(), QStringLiteral("Sodium (Na)"));
    QCOMPARE(window.wbMain->currentLocation(), fixture.programFolder() + QStringLiteral("data\\elements\\11.htm"));
    // The frame shows the electrons at their starting places, and they stay there.
    QVERIFY(pane->findChild<ImageCanvas *>("iAtomicStructure")->canvas().pixel(shellPixel(30, 76)) ==
            qRgb(0xDD, 0xDD, 0xDD));
    pane->drawFrame();
    QCOMPARE(orbitsOf(pane->shells()), start);
    QVERIFY(!window.findChild<QTimer *>("TimerElectronShell")->isActive());

    // Run again: the pause glyph is back and the electrons move.
    QTest::mouseClick(pane->findChild<QToolButton *>("sbPause"), Qt::LeftButton);
    QVERIFY(!pane->isPaused());
    QVERIFY(window.findChild<QTimer *>("TimerElectronShell")->isActive());
    QVERIFY(sameImage(pane->findChild<QToolButton *>("sbPause")->icon(), window.ilIcons().at(1)));
    // QTRY_VERIFY keeps processing events while it waits, without which the timer could not fire.
    QTRY_VERIFY(pane->shells().ElectronOrbits[1].OrbitAngle > 0);
    QVERIFY(reporter.errors.isEmpty());
}

void TestStructurePane::doubleClickWithoutSelection()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    StructurePane *pane = window.structurePane();
    const QString page = window.wbMain->currentLocation();

    // Loading a language refills the list, which leaves it without a selected item.
    pane->findChild<QListWidget *>("lbElectronShell")->setCurrentRow(25);
    // Row 25 is element 26. If the double click still went by that row, the shells would change
    // from element 1, shown since start-up.
    window.loadLanguage(0);
    Q_EMIT pane->findChild<ListBox *>("lbElectronShell")->DblClick();
    QCOMPARE(pane->shells().ElectronShellElement, 1);
    QCOMPARE(window.wbMain->currentLocation(), page);

    // An empty list has nothing to show either.
    pane->findChild<QListWidget *>("lbElectronShell")->clear();
    Q_EMIT pane->findChild<ListBox *>("lbElectronShell")->DblClick();
    QCOMPARE(pane->shells().ElectronShellElement, 1);
    QVERIFY(reporter.errors.isEmpty());
}

void TestStructurePane::timerFollowsTheTab()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StructurePane *pane = window.structurePane();

    // On view and running: the timer's frames move the electrons.
    clickTab(window.pcMain, 4);
    QTRY_VERIFY(pane->shells().ElectronOrbits[1].OrbitAngle > 0);
    clickTab(window.pcMain, 0);
    QVERIFY(!window.findChild<QTimer *>("TimerElectronShell")->isActive());
    // Read once the timer is off. The later check against it shows that the electrons go on from
    // here and are not laid out anew. It holds as long as the electron does not pass 359 in
    // between; a full turn takes 360 frames, about seven seconds at 20 ms each.
    const int stopped = pane->shells().ElectronOrbits[1].OrbitAngle;
    clickTab(window.pcMain, 4);
    QVERIFY(window.findChild<QTimer *>("TimerElectronShell")->isActive());

    // Paused, coming back by the tab leaves the timer off.
    QTest::mouseClick(pane->findChild<QToolButton *>("sbPause"), Qt::LeftButton);
    clickTab(window.pcMain, 1);
    clickTab(window.pcMain, 4);
    QVERIFY(!window.findChild<QTimer *>("TimerElectronShell")->isActive());

    // A running timer while paused draws frames without motion.
    const int paused = pane->shells().ElectronOrbits[1].OrbitAngle;
    QVERIFY(paused >= stopped);
    pane->drawFrame();
    pane->drawFrame();
    QCOMPARE(pane->shells().ElectronOrbits[1].OrbitAngle, paused);
    QVERIFY(reporter.errors.isEmpty());
}

void TestStructurePane::crowdedShellsStayInTheTable()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    // 180 electrons in two shells, and nine shells of the longest text the store keeps.
    writeViewData(fixture, {{20, ":20:90,90:20:1115K:1757K:180:194:176:231:1.55:n/a:n/a:"},
                            {21, ":21:1,1,1,1,1,1,1,1,1:24:1814K:3109K:160:184:170:211:2.985:n/a:n/a:"}});
    MainWindow window(fixture.programFolder());
    StructurePane *pane = window.structurePane();

    pane->setElement(20);
    // Two shells of 90 electrons fill the table exactly. As electrons count from 1,
    // ElectronCapacity is itself a valid index, and its record belongs to the second shell.
    QCOMPARE(pane->shells().ElectronCount, ElectronCapacity);
    QCOMPARE(pane->shells().LastShellIndex, 1);
    QCOMPARE(pane->shells().ElectronOrbits[ElectronCapacity].OrbitRadius, 50);
    // More than 360 frames, so each electron passes through the step from 359 back to 0 with the
    // table full.
    for (int i = 0; i < 400; ++i)
        pane->drawFrame();

    // The outer shells reach past the picture's edges and are cut there.
    pane->setElement(21);
    // The last two shells have radii 206 and 232, more than the 192 pixels from the centre to the
    // edge. The seventh, at 180, reaches x = 372 and must still be drawn.
    QCOMPARE(pane->shells().LastShellIndex, 8);
    pane->drawFrame();
    QCOMPARE(pane->findChild<ImageCanvas *>("iAtomicStructure")->canvas().pixel(shellPixel(90, 180)),
             qRgb(0xDD, 0xDD, 0xDD));
    QVERIFY(reporter.errors.isEmpty());
}

void TestStructurePane::longNamesAreNotCut()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    QByteArray names;
    // A colon ends each name. Elements 59 and 104 get long names and turn up as rows 58 and 103
    // below. No language is chosen afterwards, so these names are the ones loaded at start-up.
    for (int z = 1; z <= 118; ++z)
        names += (z == 59    ? QByteArray("Praseodymium")
                  : z == 104 ? QByteArray("Rutherfordium")
                             : viewElementName(z).toLatin1()) +
                 ':';
    fixture.write("data\\language\\language_uk.txt", names);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(4);
    auto *list = window.structurePane()->findChild<QListWidget *>("lbElectronShell");
    QCOMPARE(list->item(103)->text(), QStringLiteral("Rutherfordium"));

    // Each column holds its longest name with the style's text margins on both sides; the list
    // scrolls sideways to the columns that do not fit.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    // The margins are the style's focus margin plus 1 on each side: a metric of 2 makes 6 pixels.
    // Rows 58 and 103 hold the long names, 0 and 117 are the two ends of the list.
    for (int row : {58, 103, 0, 117}) {
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        const int needed = list->fontMetrics().horizontalAdvance(item->text()) + margins;
        QVERIFY2(list->visualItemRect(item).width() >= needed, qPrintable(item->text()));
    }
    QVERIFY(reporter.errors.isEmpty());
}

void TestStructurePane::textsFitInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language <= 8; ++language)
        QTest::addRow("language %d", language) << language;
}

// In every language the caption and, for every element, its name and its shells fit their labels
// below the picture.
void TestStructurePane::textsFitInEveryLanguage()
{
    QFETCH(int, language);
    RecordingReporter reporter;
    FixtureFolder shipped;
    shipped.copyShippedData();
    MainWindow window(shipped.programFolder());
    window.loadLanguage(language);
    StructurePane *pane = window.structurePane();
    // Returns a bool so that QVERIFY2 can stay in the test itself: the macro leaves the function
    // it stands in, and inside a helper a failure would end only the helper.
    const auto fits = [](const QLabel *label) {
        const QSize needed = label->fontMetrics().size(0, label->text());
        return needed.width() <= label->contentsRect().width() && needed.height() <= label->contentsRect().height();
    };
    auto *caption = pane->findChild<QLabel *>("Label3");
    QVERIFY2(fits(caption), qPrintable(caption->text()));
    for (int z = 1; z <= 118; ++z) {
        pane->showShells(z);
        for (const char *name : {"lElectronShellName", "lElectronShellConfig"}) {
            auto *label = pane->findChild<QLabel *>(name);
            QVERIFY2(fits(label), qPrintable(label->text()));
        }
    }
    QVERIFY(reporter.errors.isEmpty());
}

QTEST_MAIN(TestStructurePane)
#include "tst_structurepane.moc"
