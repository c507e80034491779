/*
 * Checks the property plot and the orbital diagram on two levels: propertyPlot() is called
 * directly on a made-up table, while the other tests open a real MainWindow on a folder of files
 * and work its buttons, lists and links. Each window test begins in the same order: a
 * RecordingReporter for errors, a FixtureFolder, its data files, then the window that is given the
 * folder. It then compares what the views hold, show, export or tell a screen reader, and reads
 * the reporter at the end. Fixture values carry the atomic number, such as 1011 K for sodium, so a
 * wrong element shows at once.
 */
#include "app/mainwindow.h"
#include "core/views/propertyplot.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/views/barchart.h"
#include "ui/views/graphpane.h"
#include "ui/views/orbitaldiagramview.h"
#include "ui/views/propertyplotchart.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/imagecanvas.h"
#include "viewfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

// The property plots of the graph tab and the orbital diagram of the atom tab, in the real main
// window on the views' fixture data.
class TestPlots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void plotAxes_data();
    void plotAxes();
    void plotSwitchesWithTheBarChart();
    void plotFollowsTheLists();
    void pointsNameTheirElement();
    void pointsReadAsTable();
    void plotExports();
    void emptyPlotSaysWhy();
    void orbitalsInPlaceOfTheShells();
    void orbitalsFollowTheElement();
    void controlsStayOnThePage_data();
    void controlsStayOnThePage();
};

namespace {

void pick(QComboBox *list, int index)
{
    // Setting the index does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand to act as one.
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

QList<int> elementsOf(const PlotContent &content)
{
    QList<int> elements;
    for (const PlotPoint &point : content.points)
        elements.append(point.element);
    return elements;
}

ElementDataTable fixtureTable()
{
    ElementDataTable table;
    for (int z = 1; z <= ElementCount; ++z) {
        // 0 stands for an unknown value, here for nitrogen. The other figures are an offset plus
        // the atomic number, so a value tells its element and its property: 1011 is sodium's
        // melting point, 2011 its boiling point.
        table.MeltingPoint[z] = z == 7 ? 0 : 1000 + z;
        table.BoilingPoint[z] = 2000 + z;
        table.Radius[AtomicRadiusKind][z] = 100 + z;
        table.Density[z] = z / 10;
    }
    return table;
}

} // namespace

void TestPlots::initTestCase()
{
    isolateUserConfig();
}

void TestPlots::plotAxes_data()
{
    // Each row below gives its values in the order of these columns and with their types; the test
    // fetches them by these names. x and y are property numbers, 0 for melting and 1 for boiling
    // points.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QList<bool>>("joined");
    QTest::addColumn<QString>("xTitle");
    // Nitrogen's melting point is unknown: a gap, and the line breaks there.
    QTest::newRow("melting points of period 2 in atomic order")
        << PlotAtomicNumber << 0 << 12 << false << QList<int>{3, 4, 5, 6, 8, 9, 10} << QList<int>{7}
        << QList<bool>{false, true, true, true, false, true, true} << QStringLiteral("Atomic Number");
    // Against another property the points are not joined.
    QTest::newRow("melting against boiling points, halogens")
        << 1 << 0 << 3 << false << QList<int>{9, 17, 35, 53, 85} << QList<int>{}
        << QList<bool>{false, false, false, false, false} << QStringLiteral("Boiling Point (K)");
    // A Celsius temperature of 0 is known: 273 K is a value, not "unknown".
    QTest::newRow("celsius keeps every known value")
        << PlotAtomicNumber << 1 << 11 << true << QList<int>{1, 2} << QList<int>{} << QList<bool>{false, true}
        << QStringLiteral("Atomic Number");
}

void TestPlots::plotAxes()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, range);
    QFETCH(bool, celsius);
    QFETCH(QList<int>, elements);
    QFETCH(QList<int>, gaps);
    QFETCH(QList<bool>, joined);
    QFETCH(QString, xTitle);
    ElementDataTable table = fixtureTable();
    table.BoilingPoint[1] = 273;
    // No window is involved: the content is worked out from the tables and the options alone. The
    // ionisation table stays empty because the rows plot melting and boiling points.
    const PlotContent content = propertyPlot(table, IonisationTable{}, PlotOptions{x, y, range, celsius});
    QCOMPARE(elementsOf(content), elements);
    QCOMPARE(content.gaps, gaps);
    QList<bool> seen;
    for (const PlotPoint &point : content.points)
        seen.append(point.joined);
    QCOMPARE(seen, joined);
    QCOMPARE(content.xTitle, xTitle);
    QVERIFY(content.emptyText.isEmpty());
    if (celsius)
        QCOMPARE(content.points.first().y, 0.0);
}

void TestPlots::plotSwitchesWithTheBarChart()
{
    // Made before the window, so that errors reported while the window is built are caught too;
    // the last check reads what was collected.
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // isVisible() is true only if the parents are visible too, so the graph page has to be in
    // front before the checks below.
    window.showPage(1);
    GraphPane *pane = window.graphPane();
    auto *bars = pane->findChild<BarChart *>("graphMain");
    auto *plot = pane->findChild<PropertyPlotChart *>("graphPlot");
    auto *xList = pane->findChild<QComboBox *>("cbPlotX");
    auto *labels = pane->findChild<QWidget *>("rgDisplay");
    QVERIFY(bars->isVisible());
    QVERIFY(!plot->isVisible());
    QVERIFY(!xList->isVisible());
    QVERIFY(labels->isVisible());

    QTest::mouseClick(pane->findChild<QAbstractButton *>("sbPlot"), Qt::LeftButton);
    QVERIFY(pane->isShowingPlot());
    QVERIFY(plot->isVisible());
    QVERIFY(!bars->isVisible());
    // The x list in place of the bar labels' choice.
    QVERIFY(xList->isVisible());
    QVERIFY(!labels->isVisible());
    QCOMPARE(plot->geometry(), bars->geometry());
    // Melting points 1 to 103 against the atomic number, nitrogen left out.
    QCOMPARE(plot->content().points.size(), 102);
    QCOMPARE(plot->content().gaps, QList<int>{7});

    // An ionisation chart is bars: the bar chart comes back.
    controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("ion:11"));
    QVERIFY(!pane->isShowingPlot());
    QVERIFY(bars->isVisible());
    // The button works both ways: the first click brings the plot back from the ionisation bars,
    // the second returns to the bars, with the label choice visible again.
    QTest::mouseClick(pane->findChild<QAbstractButton *>("sbPlot"), Qt::LeftButton);
    QVERIFY(plot->isVisible());
    QTest::mouseClick(pane->findChild<QAbstractButton *>("sbPlot"), Qt::LeftButton);
    QVERIFY(bars->isVisible());
    QVERIFY(labels->isVisible());
    QVERIFY(!plot->isVisible());
    QVERIFY(reporter.errors.isEmpty());
}

void TestPlots::plotFollowsTheLists()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    GraphPane *pane = window.graphPane();
    pane->showPlot(true);
    auto *xList = pane->findChild<QComboBox *>("cbPlotX");
    // The :: is needed because within the class plotAxes means the test slot of that name, which
    // hides the free function. The size is cast as QCOMPARE wants the same type on both sides.
    QCOMPARE(xList->count(), int(::plotAxes().size()));
    QCOMPARE(xList->itemText(0), QStringLiteral("Atomic Number"));
    QCOMPARE(xList->itemText(3), QStringLiteral("Atomic Radius"));
    // The same range as the bar chart, and y the property list's choice.
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 3);
    QCOMPARE(elementsOf(pane->plotContent()), QList<int>({9, 17, 35, 53, 85}));
    QCOMPARE(pane->plotContent().yTitle, QStringLiteral("Melting Point (K)"));
    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 2);
    // The x list begins with the atomic number, so its entries sit one further than in the
    // property list: atomic radii are 3 here but 2 there, and boiling points are 2 here.
    pick(xList, 2);
    QCOMPARE(pane->plotContent().yTitle, QStringLiteral("Atomic Radius (pm)"));
    QCOMPARE(pane->plotContent().xTitle, QStringLiteral("Boiling Point (K)"));
    // The first halogen is fluorine, element 9: 2000 + 9 on the x axis and 100 + 9 on the y axis.
    // Exchanged axes would fail here.
    QCOMPARE(pane->plotContent().points.first().x, 2009.0);
    QCOMPARE(pane->plotContent().points.first().y, 109.0);
    // A link chooses the property and the range; the plot follows.
    controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("graph:01-07"));
    QCOMPARE(pane->plotContent().yTitle, QStringLiteral("Boiling Point (K)"));
    QCOMPARE(elementsOf(pane->plotContent()), QList<int>({3, 11, 19, 37, 55, 87}));
    QVERIFY(reporter.errors.isEmpty());
}

void TestPlots::pointsNameTheirElement()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    fixture.write("data\\elements\\11.htm", "<html><body>Sodium</body></html>");
    fixture.write("data\\elements\\19.htm", "<html><body>Element 19</body></html>");
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(1);
    GraphPane *pane = window.graphPane();
    pane->showPlot(true);
    // The points are elements 3, 11, 19, 37, 55 and 87, so index 1 is sodium, 2 potassium and 5
    // the last.
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 7);
    auto *plot = pane->findChild<PropertyPlotChart *>("graphPlot");
    const QPoint sodium = plot->pointPosition(1).toPoint();

    // Sent directly instead of waiting for the hover delay. The event takes the position twice, in
    // the widget's coordinates and in the screen's.
    QHelpEvent help(QEvent::ToolTip, sodium, plot->mapToGlobal(sodium));
    QCoreApplication::sendEvent(plot, &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("11 Sodium (Na): x = 11, y = 1011 K"));
    QTest::mouseMove(plot, sodium);
    // The move may arrive through the event loop, so the value is polled until it is 1 or the time
    // is up.
    QTRY_COMPARE(plot->hoveredPoint(), 1);
    QCOMPARE(plot->pointAt(plot->plotRect().topRight() + QPoint(-1, 1)), -1);

    QTest::mouseClick(plot, Qt::LeftButton, {}, sodium);
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->currentLocation(),
             fixture.programFolder() + QStringLiteral("data\\elements\\11.htm"));
    // The keyboard walks the points in order and Enter opens the one chosen.
    plot->setFocus();
    // The click made sodium the current point, so one step right goes to index 2, potassium.
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->currentPoint(), 2);
    QTest::keyClick(plot, Qt::Key_Return);
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->currentLocation(),
             fixture.programFolder() + QStringLiteral("data\\elements\\19.htm"));
    QTest::keyClick(plot, Qt::Key_End);
    QCOMPARE(plot->currentPoint(), 5);
    // At the last point Right stays there; it does not wrap round to the first.
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->currentPoint(), 5);
    QVERIFY(reporter.errors.isEmpty());
}

void TestPlots::pointsReadAsTable()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(1);
    GraphPane *pane = window.graphPane();
    pane->showPlot(true);
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 7);
    auto *plot = pane->findChild<PropertyPlotChart *>("graphPlot");
    // The points are not widgets of their own, so a screen reader gets them from this interface,
    // which presents them as a table with a row per point.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(plot);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Table);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Melting Point (K) against Atomic Number"));
    QAccessibleTableInterface *table = face->tableInterface();
    QCOMPARE(table->rowCount(), 6);
    // Element, x value and y value. The headings are apart from the rows, and rows count from 0,
    // so row 1 is the second point, sodium.
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->columnDescription(0), QStringLiteral("Element"));
    QCOMPARE(table->columnDescription(2), QStringLiteral("Melting Point (K)"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("11 Sodium (Na)"));
    QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("11"));
    QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("1011 K"));
    // With six rows, 0 to 5, the row past the end gives null, not an empty cell.
    QCOMPARE(table->cellAt(6, 0), nullptr);
    QAccessibleInterface *cell = table->cellAt(1, 2);
    // Accessible rectangles are in screen coordinates, so the point's position is mapped before it
    // is compared.
    QVERIFY(cell->rect().contains(plot->mapToGlobal(plot->pointPosition(1).toPoint())));
    QCOMPARE(face->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    // The bar chart reads as before through the same table.
    QAccessibleInterface *bars = QAccessible::queryAccessibleInterface(pane->findChild<BarChart *>("graphMain"));
    // Two columns, as a bar has no x value. The plot is showing at this moment, and the bar chart
    // must still answer.
    QCOMPARE(bars->tableInterface()->columnCount(), 2);
    QCOMPARE(bars->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("1011 K"));
    QVERIFY(reporter.errors.isEmpty());
}

void TestPlots::plotExports()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    GraphPane *pane = window.graphPane();
    pane->showPlot(true);
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 3);
    auto *plot = pane->findChild<PropertyPlotChart *>("graphPlot");
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("halogens.csv"));
    plot->saveCsv(csv);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first two columns name the element, the next two hold x and y. With the atomic number on
    // x that number therefore stands twice, as in 9,F,9,1009.
    QCOMPARE(file.readAll(), QByteArray("Atomic number,Symbol,Atomic Number,Melting Point (K)\n9,F,9,1009\n"
                                        "17,Cl,17,1017\n35,Br,35,1035\n53,I,53,1053\n85,At,85,1085\n"));
    const QString svg = folder.filePath(QStringLiteral("halogens.svg"));
    plot->saveSvg(svg);
    QFile drawing(svg);
    QVERIFY(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    QVERIFY(text.startsWith("<?xml"));
    QVERIFY(text.contains("Melting Point (K)"));
    const QString png = folder.filePath(QStringLiteral("halogens.png"));
    plot->saveImage(png);
    QCOMPARE(QImage(png).size(), QSize(407, 471));

    // A file that cannot be written is reported with its name, and nothing is left behind.
    const QString missing = fixture.programFolder() + QStringLiteral("no/such/folder/");
    // guarded() returns false when the call inside it fails, and the error goes to the reporter.
    QVERIFY(!guarded([&] { plot->saveSvg(missing + QStringLiteral("plot.svg")); }));
    QVERIFY(!guarded([&] { plot->saveCsv(missing + QStringLiteral("plot.csv")); }));
    QCOMPARE(reporter.errors.size(), 2);
    QVERIFY2(reporter.errors.at(0).contains(QStringLiteral("plot.svg")), qPrintable(reporter.errors.at(0)));
    QVERIFY2(reporter.errors.at(1).contains(QStringLiteral("plot.csv")), qPrintable(reporter.errors.at(1)));
}

void TestPlots::emptyPlotSaysWhy()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    GraphPane *pane = window.graphPane();
    pane->showPlot(true);
    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 4);
    QVERIFY(pane->plotContent().points.isEmpty());
    QCOMPARE(pane->plotContent().emptyText, QStringLiteral("The enthalpies are not charted."));
    // The reason depends on the choice: the enthalpies (4) are refused as a property, while
    // density (3) is refused because of the range, here the halogens.
    pick(pane->findChild<QComboBox *>("cbGraphSelection"), 3);
    pick(pane->findChild<QComboBox *>("cbGraphRange"), 3);
    QCOMPARE(pane->plotContent().emptyText, QStringLiteral("Density is charted over \"All (up to 103)\" only."));
    auto *plot = pane->findChild<PropertyPlotChart *>("graphPlot");
    QCOMPARE(QAccessible::queryAccessibleInterface(plot)->text(QAccessible::Description),
             pane->plotContent().emptyText);
    QVERIFY(reporter.errors.isEmpty());
}

void TestPlots::orbitalsInPlaceOfTheShells()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showPage(4);
    StructurePane *pane = window.structurePane();
    auto *shells = pane->findChild<QWidget *>("iAtomicStructure");
    auto *orbitals = pane->findChild<OrbitalDiagramView *>("iOrbitalDiagram");
    auto *core = pane->findChild<QCheckBox *>("cbWriteOutCore");
    QVERIFY(shells);
    QVERIFY(orbitals);
    QVERIFY(core);
    // The shells as ever, at first.
    QVERIFY(shells->isVisible());
    QVERIFY(!orbitals->isVisible());
    QVERIFY(!core->isEnabled());

    QTest::mouseClick(pane->findChild<QAbstractButton *>("sbOrbitalView"), Qt::LeftButton);
    QVERIFY(orbitals->isVisible());
    QVERIFY(!shells->isVisible());
    QCOMPARE(orbitals->geometry(), shells->geometry());
    QVERIFY(core->isEnabled());
    controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("electron:24"));
    // Chromium departs from the filling order: one 4s electron goes to 3d, giving 3d⁵ 4s¹ instead
    // of 3d⁴ 4s², and the explanation has to mention it.
    QCOMPARE(orbitals->configurationLine(), QStringLiteral("[Ar] 3d⁵ 4s¹"));
    QVERIFY(orbitals->explanationLine().contains(QStringLiteral("half-filled 3d")));
    QVERIFY(orbitals->accessibleDescription().startsWith(QStringLiteral("[Ar] 3d5 4s1. The filling order")));
    // The core folded: its subshells are not drawn.
    QVERIFY(orbitals->subshellRect(1, 0).isEmpty());
    QVERIFY(!orbitals->subshellRect(3, 2).isEmpty());
    // Clicked near the left edge at half height, where a check box has its indicator; the empty
    // space right of the caption might not react.
    QTest::mouseClick(core, Qt::LeftButton, {}, QPoint(6, core->height() / 2));
    QVERIFY(core->isChecked());
    // The core's subshells add up to argon's 18 electrons, 2 + 2 + 6 + 2 + 6, and with 5 + 1 to
    // chromium's 24.
    QCOMPARE(orbitals->configurationLine(), QStringLiteral("1s² 2s² 2p⁶ 3s² 3p⁶ 3d⁵ 4s¹"));
    QVERIFY(!orbitals->subshellRect(1, 0).isEmpty());
    // Every box stays inside the picture, also for the longest configuration written out.
    controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("electron:118"));
    for (const Subshell &subshell : orbitals->diagram().configuration) {
        const QRect boxes = orbitals->subshellRect(subshell.n, subshell.l);
        QVERIFY2(orbitals->rect().contains(boxes), qPrintable(subshell.name()));
    }
    QCOMPARE(orbitals->configurationLine().endsWith(QStringLiteral("(predicted)")), true);

    QTest::mouseClick(pane->findChild<QAbstractButton *>("sbShellView"), Qt::LeftButton);
    QVERIFY(shells->isVisible());
    QVERIFY(!orbitals->isVisible());
    QVERIFY(reporter.errors.isEmpty());
}

void TestPlots::orbitalsFollowTheElement()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeViewData(fixture);
    MainWindow window(fixture.programFolder());
    StructurePane *pane = window.structurePane();
    auto *orbitals = pane->findChild<OrbitalDiagramView *>("iOrbitalDiagram");
    QCOMPARE(orbitals->diagram().element, 1);
    QCOMPARE(orbitals->configurationLine(), QStringLiteral("1s¹"));
    // Both showShells() and setElement() must bring the diagram along. Copper, 29, is an exception
    // to the filling order; iron, 26, follows it and so has no explanation.
    pane->showShells(29);
    QCOMPARE(orbitals->diagram().element, 29);
    QVERIFY(orbitals->diagram().isException());
    pane->setElement(26);
    QCOMPARE(orbitals->configurationLine(), QStringLiteral("[Ar] 3d⁶ 4s²"));
    QVERIFY(orbitals->explanationLine().isEmpty());
    // A number outside the table changes nothing.
    pane->setElement(0);
    // 0 is ignored and not clamped to 1: iron from the call before is still shown.
    QCOMPARE(orbitals->diagram().element, 26);
    QVERIFY(reporter.errors.isEmpty());
}

void TestPlots::controlsStayOnThePage_data()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language <= 8; ++language)
        QTest::addRow("language %d", language) << language;
}

// The new controls lie on their tab pages at the design size, and their captions fit.
void TestPlots::controlsStayOnThePage()
{
    QFETCH(int, language);
    RecordingReporter reporter;
    FixtureFolder shipped;
    shipped.copyShippedData();
    MainWindow window(shipped.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.chooseLanguage(language);
    // Both pages are opened after the language is chosen, so that their controls are laid out
    // before they are measured.
    window.showPage(1);
    GraphPane *graph = window.graphPane();
    window.showPage(4);
    StructurePane *structure = window.structurePane();
    for (QWidget *pane : {static_cast<QWidget *>(graph), static_cast<QWidget *>(structure)}) {
        const QRect page = pane->parentWidget()->rect();
        // The names of both panes in one list: a pane lacks those of the other, and these are
        // passed over.
        for (const char *name : {"sbPlot", "gbPlotX", "sbShellView", "sbOrbitalView", "cbWriteOutCore"}) {
            auto *control = pane->findChild<QWidget *>(QLatin1String(name));
            if (!control)
                continue;
            // A control may sit deeper in the pane, so its corner is mapped to the page before the
            // comparison.
            const QRect placed(control->mapTo(pane->parentWidget(), QPoint()), control->size());
            QVERIFY2(page.contains(placed), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on a page of %6x%7")
                                                           .arg(QLatin1String(name))
                                                           .arg(placed.x())
                                                           .arg(placed.y())
                                                           .arg(placed.width())
                                                           .arg(placed.height())
                                                           .arg(page.width())
                                                           .arg(page.height())));
        }
    }
    auto *core = structure->findChild<QCheckBox *>("cbWriteOutCore");
    QVERIFY2(!core->text().isEmpty(), "no caption");
    QVERIFY(reporter.errors.isEmpty());
}

QTEST_MAIN(TestPlots)
#include "tst_plots.moc"
