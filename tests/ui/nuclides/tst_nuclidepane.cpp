/*
 * Drives the nuclide pane through its search field, chart and colour list, and compares what the
 * label, the chart and the requested pages say. One program state is filled before the first test;
 * around each test, and each data row, a fresh pane is made, activated and deleted. Most tests
 * begin with a search, which leaves the keyboard on the chart, so the keys and mouse events that
 * follow start from a known nuclide. Reported errors are recorded, and one found after a test
 * fails it.
 */
#include "core/cli/elementinfo.h"
#include "core/store/programstate.h"
#include "support/testsupport.h"
#include "ui/nuclides/nuclidechartwidget.h"
#include "ui/nuclides/nuclidepane.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// The Isotopes tab driven as a user does: the search, the keys, the mouse, the colouring, and
// what it names and opens.
class TestNuclidePane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void searchFocusesAndNames_data();
    void searchFocusesAndNames();
    void unknownNuclideIsSaid();
    void arrowsMoveToTheNeighbours();
    void enterAndClickOpenTheNuclidesRow();
    void pointedNuclideIsNamed();
    void zoomByKeysAndWheelStaysInBounds();
    void dragPansAndHomeShowsTheWholeChart();
    void colouringChangesTheLegend();
    void accessibleItemIsTheFocusedNuclide();
    void missingFileLeavesAnEmptyChart();

private:
    QString nameText() const { return m_pane->findChild<QLabel *>(QStringLiteral("lNuclide"))->text(); }
    NuclideChartWidget *chart() const { return m_pane->findChild<NuclideChartWidget *>(QStringLiteral("pbNuclides")); }
    void search(const QString &text);

    ProgramState m_state;
    RecordingReporter m_reporter;
    // Has no parent widget, so the test owns it: init() makes it and cleanup() deletes it.
    NuclidePane *m_pane = nullptr;
};

void TestNuclidePane::initTestCase()
{
    setErrorReporter(&m_reporter);
    // The path keeps a slash at its end because file names are simply appended to it, as in the
    // page addresses that enterAndClickOpenTheNuclidesRow() expects.
    m_state.ProgramFolder = generatedDataFolder() + QStringLiteral("../");
    // value(0) gives an empty list when no names were loaded; the size check then stops here,
    // before the loop indexes the list.
    const QList<QString> english = ElementInfo::loadNames(m_state.ProgramFolder).value(0);
    QCOMPARE(english.size(), ElementCount);
    // The state is indexed by atomic number, the list from zero: carbon, z = 6, takes
    // english.at(5).
    for (int z = 1; z <= ElementCount; ++z)
        m_state.ElementNames[z] = english.at(z - 1);
}

void TestNuclidePane::init()
{
    m_pane = new NuclidePane(m_state, nullptr);
    m_pane->resize(415, 560);
    m_pane->show();
    // setFocus() gives a widget the keyboard only while its window is active, so no test may start
    // before that.
    QApplication::setActiveWindow(m_pane);
    QVERIFY(QTest::qWaitForWindowActive(m_pane));
}

void TestNuclidePane::cleanup()
{
    // The pane goes before the check, so that an error reported during its destruction counts as
    // well.
    delete m_pane;
    m_pane = nullptr;
    QVERIFY(m_reporter.errors.isEmpty());
}

void TestNuclidePane::search(const QString &text)
{
    auto *field = m_pane->findChild<QLineEdit *>(QStringLiteral("eNuclide"));
    field->setFocus();
    // Replaces what an earlier search left in the field, where typed keys would be added to it.
    // Return then submits the text.
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

void TestNuclidePane::searchFocusesAndNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // The first three rows spell one nuclide in three ways and must end in the same text.
    QTest::newRow("symbol first") << "C-14" << QString::fromUtf8("carbon-14: 5,730 years, β−");
    QTest::newRow("mass first") << "14C" << QString::fromUtf8("carbon-14: 5,730 years, β−");
    QTest::newRow("name") << "carbon 14" << QString::fromUtf8("carbon-14: 5,730 years, β−");
    QTest::newRow("joined") << "U235" << QString::fromUtf8("uranium-235: 7.04 × 10⁸ years, α");
    // The test recognises this row by its typed text "fe56" to check the centring, so both places
    // have to change together.
    QTest::newRow("stable") << "fe56"
                            << "iron-56: stable";
}

void TestNuclidePane::searchFocusesAndNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    search(typed);
    QCOMPARE(nameText(), name);
    // The keyboard has moved from the field to the chart; the tests that press arrows after a
    // search build on this.
    QCOMPARE(m_pane->focusWidget(), chart());
    QCOMPARE(chart()->describe(chart()->focusedNuclide()), name);
    // The found cell is large enough to read and stands whole in the chart.
    QVERIFY(chart()->view().cellSize >= NuclidePane::ReadableCell);
    // The rectangle is in the chart's own coordinates, like rect(). The centring check below adds
    // the sideways and upward distances: for a cell 20 wide, 15 and 20 pass, as 35 is less than
    // 40.
    const QRect cell = chart()->cellRect(chart()->focusedNuclide());
    QVERIFY(chart()->rect().contains(cell));
    // In the middle of the chart where its edges leave room: iron-56 is far from them.
    if (typed == QLatin1String("fe56"))
        QVERIFY((cell.center() - chart()->rect().center()).manhattanLength() < 2 * cell.width());
}

void TestNuclidePane::unknownNuclideIsSaid()
{
    search(QStringLiteral("C-99"));
    QVERIFY2(nameText().startsWith(QStringLiteral("No known nuclide is called \"C-99\".")), qPrintable(nameText()));
    // -1 means that no nuclide has the focus: the pane is new, and a failed search must not pick
    // one.
    QCOMPARE(chart()->focusedNuclide(), -1);
    // An element without a mass number names no single nuclide, so the message quotes what was
    // typed.
    search(QStringLiteral("carbon"));
    QVERIFY(nameText().contains(QStringLiteral("\"carbon\"")));
}

void TestNuclidePane::arrowsMoveToTheNeighbours()
{
    search(QStringLiteral("C-14"));
    // Neutrons run to the right and protons upwards. Carbon-14 has 6 protons and 8 neutrons, so
    // Right leads to 6 and 9, carbon-15.
    QTest::keyClick(chart(), Qt::Key_Right);
    QVERIFY(nameText().startsWith(QStringLiteral("carbon-15:")));
    QTest::keyClick(chart(), Qt::Key_Up); // one proton more, as many neutrons: nitrogen-16
    QVERIFY(nameText().startsWith(QStringLiteral("nitrogen-16:")));
    QTest::keyClick(chart(), Qt::Key_Down);
    QTest::keyClick(chart(), Qt::Key_Left);
    QVERIFY(nameText().startsWith(QStringLiteral("carbon-14:")));
    // Hydrogen-1 has no neutron: left of it there is nothing, and the focus stays.
    search(QStringLiteral("H-1"));
    QTest::keyClick(chart(), Qt::Key_Left);
    // Below hydrogen-1 would be a cell with neither proton nor neutron, so this key must change
    // nothing either.
    QTest::keyClick(chart(), Qt::Key_Down);
    QCOMPARE(nameText(), QStringLiteral("hydrogen-1: stable"));
}

void TestNuclidePane::enterAndClickOpenTheNuclidesRow()
{
    // Listens from before the search, so the count of 1 also shows that searching alone opens no
    // page.
    QSignalSpy pages(m_pane, &NuclidePane::pageRequested);
    search(QStringLiteral("C-14"));
    QTest::keyClick(chart(), Qt::Key_Return);
    QCOMPARE(pages.size(), 1);
    // The page is named by the atomic number and the row by the nuclide; the backslashes are part
    // of the expected text.
    QCOMPARE(pages.at(0).at(0).toString(), m_state.ProgramFolder + QStringLiteral("data\\isotope\\6.htm#C-14"));
    // Read while carbon-14 still has the focus, so that the comparison after the next search
    // proves the focus moved.
    const int uranium = chart()->focusedNuclide();
    search(QStringLiteral("U-238"));
    QVERIFY(chart()->focusedNuclide() != uranium);
    // Asked for after the search, which may move or enlarge the chart and so shift the cell.
    const QRect cell = chart()->cellRect(chart()->focusedNuclide());
    QTest::mouseClick(chart(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(1).at(0).toString(), m_state.ProgramFolder + QStringLiteral("data\\isotope\\92.htm#U-238"));
}

void TestNuclidePane::pointedNuclideIsNamed()
{
    search(QStringLiteral("C-14"));
    // Isotopes of an element follow each other by mass in the chart's numbering, so the next index
    // is carbon-15.
    const int carbon15 = chart()->focusedNuclide() + 1;
    const QPoint at = chart()->cellRect(carbon15).center();
    // No button is held, which makes this pointing; dragPansAndHomeShowsTheWholeChart() sends a
    // move with the left button down.
    QMouseEvent move(QEvent::MouseMove, at, chart()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart(), &move);
    QCOMPARE(chart()->pointedNuclide(), carbon15);
    QVERIFY2(nameText().startsWith(QStringLiteral("carbon-15: ")), qPrintable(nameText()));
    QCOMPARE(chart()->toolTip(), nameText());
    // Off the chart, the focused nuclide is named again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart(), &leave);
    QCOMPARE(chart()->pointedNuclide(), -1);
    QVERIFY(nameText().startsWith(QStringLiteral("carbon-14: ")));
}

void TestNuclidePane::zoomByKeysAndWheelStaysInBounds()
{
    chart()->setFocus();
    // Nothing has been searched yet, so this is the size at which the whole chart is shown, the
    // lower bound for the checks below.
    const double whole = chart()->view().cellSize;
    QTest::keyClick(chart(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(chart()->view().cellSize, whole * NuclideChartWidget::ZoomStep);
    QTest::keyClick(chart(), Qt::Key_Minus, Qt::ControlModifier);
    // QCOMPARE allows doubles a tiny relative difference, so multiplying and dividing by the step
    // may round.
    QCOMPARE(chart()->view().cellSize, whole);
    // Never smaller than the whole chart, never larger than the largest cell.
    QTest::keyClick(chart(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(chart()->view().cellSize, whole);
    // Forty steps have to be enough to reach the upper bound from the whole chart; a factor of
    // 1.1, for instance, would enlarge about 45 times.
    for (int i = 0; i < 40; ++i)
        chart()->zoomAbout(chart()->rect().center(), NuclideChartWidget::ZoomStep);
    QCOMPARE(chart()->view().cellSize, NuclideChartWidget::LargestCell);
    // An angle of -120 is one notch of an ordinary wheel turned towards the user: one step
    // smaller.
    QWheelEvent wheel(QPointF(50, 50), chart()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart(), &wheel);
    QCOMPARE(chart()->view().cellSize, NuclideChartWidget::LargestCell / NuclideChartWidget::ZoomStep);
}

void TestNuclidePane::dragPansAndHomeShowsTheWholeChart()
{
    // The search enlarges the chart and gives it room to move. The offsets are compared exactly,
    // so the drag must not run into an edge.
    search(QStringLiteral("Sn-120"));
    const QPointF before = chart()->view().offset;
    const QPoint from = chart()->rect().center();
    QTest::mousePress(chart(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(40, -30), chart()->mapToGlobal(from + QPoint(40, -30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart(), &move);
    // Must exist before the release, or a page requested at the end of the drag would go unseen.
    QSignalSpy pages(m_pane, &NuclidePane::pageRequested);
    QTest::mouseRelease(chart(), Qt::LeftButton, {}, from + QPoint(40, -30));
    QCOMPARE(chart()->view().offset, before + QPointF(40, -30));
    QCOMPARE(pages.size(), 0); // a drag opens nothing
    QTest::keyClick(chart(), Qt::Key_Right, Qt::ControlModifier);
    // The view goes right, so the drawing goes left and its offset falls below the dragged
    // position.
    QVERIFY(chart()->view().offset.x() < before.x() + 40);
    QTest::keyClick(chart(), Qt::Key_Home);
    const QSizeF whole = chart()->view().chartSize();
    QVERIFY(whole.width() <= chart()->width() && whole.height() <= chart()->height());
}

void TestNuclidePane::colouringChangesTheLegend()
{
    auto *legend = m_pane->findChild<QLabel *>(QStringLiteral("lNuclideLegend"));
    QVERIFY(legend->text().contains(QStringLiteral("Half-life:")));
    QVERIFY(legend->text().contains(QStringLiteral("2, 8, 20, 28, 50, 82, 126")));
    auto *colouring = m_pane->findChild<QComboBox *>(QStringLiteral("cbNuclideColour"));
    colouring->setFocus();
    // Down on a closed list takes the next entry, so this relies on the decay mode following the
    // half-life.
    QTest::keyClick(colouring, Qt::Key_Down);
    QCOMPARE(chart()->colouring(), NuclideChart::Colouring::DecayMode);
    QVERIFY(legend->text().contains(QStringLiteral("Main decay:")));
    QVERIFY(legend->text().contains(QString::fromUtf8("β+/EC")));
}

void TestNuclidePane::accessibleItemIsTheFocusedNuclide()
{
    search(QStringLiteral("C-14"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(chart());
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Chart of the nuclides"));
    // The list offers the focused nuclide as its one child instead of a child for each cell.
    QCOMPARE(list->childCount(), 1);
    QAccessibleInterface *item = list->focusChild();
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), QString::fromUtf8("carbon-14: 5,730 years, β−"));
    QVERIFY(item->state().focused);
    QTest::keyClick(chart(), Qt::Key_Right);
    // The child is asked for again because it stands for whichever nuclide has the focus now; its
    // index stays 0.
    QVERIFY(list->child(0)->text(QAccessible::Name).startsWith(QStringLiteral("carbon-15:")));
    QCOMPARE(list->indexOfChild(list->child(0)), 0);
}

void TestNuclidePane::missingFileLeavesAnEmptyChart()
{
    // The fixture folder gets no nuclides.csv. The failure belongs in the label only: cleanup()
    // still wants the error reporter empty.
    FixtureFolder fixture;
    ProgramState state;
    state.ProgramFolder = fixture.programFolder();
    NuclidePane pane(state, nullptr);
    pane.resize(415, 560);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    auto *chart = pane.findChild<NuclideChartWidget *>();
    // Without nuclides the keys have nothing to move to or open, and the message must outlast
    // them.
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Return);
    const QString said = pane.findChild<QLabel *>(QStringLiteral("lNuclide"))->text();
    QVERIFY2(said.startsWith(QStringLiteral("The chart of the nuclides cannot be shown: ")) &&
                 said.contains(QStringLiteral("nuclides.csv: File not found")),
             qPrintable(said));
    QVERIFY(!pane.findNuclide(QStringLiteral("C-14")));
}

QTEST_MAIN(TestNuclidePane)
#include "tst_nuclidepane.moc"
