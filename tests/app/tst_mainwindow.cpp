/*
 * Starts the main window on small or shipped data folders and checks it from outside, through its
 * named controls and its state. The tests build their own fixture and window, with the reporter
 * declared before the window so that errors raised during construction are recorded. Covered are
 * the frame and its sizes, a set-up that stops at the first bad file, the animation timer on tab
 * changes, panes built on demand, the molar mass and isotopes tabs, and the fit of the header
 * captions. Tests that click or type show the window and wait for it first.
 */
#include "app/mainwindow.h"

#include "core/base/tags.h"
#include "support/factstable.h"
#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/views/molarmasspane.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/controlbyname.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

// The test functions share no members, so they can be run singly or in another order once
// initTestCase() has run.
class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void frameAndCaption();
    void cannotShrinkBelowMinimum();
    void setupStopsAtMissingFile();
    void setupStopsAtBadNumber();
    void tabChangeRuleOfAnimationTimer_data();
    void tabChangeRuleOfAnimationTimer();
    void pageFromCodeRaisesNoTabChange();
    void hiddenPanesAreBuiltWhenFirstNeeded_data();
    void hiddenPanesAreBuiltWhenFirstNeeded();
    void molarMassTabOpensElementPages();
    void isotopesTabOpensTheNuclidesRow();
    void headerTextsFitInEveryLanguage_data();
    void headerTextsFitInEveryLanguage();
};

namespace {

// A data folder with just enough to start: both element files, the title lists and a start page.
void writeMinimalData(const FixtureFolder &fixture)
{
    // Two elements are enough: the tests look up the melting point of element 26, which is the
    // 1811K of its line with the unit removed.
    fixture.write("data\\system\\elementdata.data", ":1:1:0:14K:20K:53:53:31:120:0:n/a:n/a:\r\n"
                                                    ":26:2,8,14,2:30:1811K:3134K:140:156:125:0:8:13.8 kJ/mol:n/a:\r\n");
    // The value for element 1 is not zero, so setupStopsAtMissingFile() can tell a table that was
    // never filled from one that was read.
    fixture.write("data\\system\\ionenergies.data", ":1:1312.0::\r\n");
    fixture.write("data\\idx_main_mini.htm", "<html><body><p>Welcome</p></body></html>");
    fixture.write("data\\language\\glossarytext.txt", "stp/Standard temperature and pressure:");
    fixture.write("data\\language\\biographytext.txt", "curie/Marie Curie:");
}

// Sends a real mouse click, which raises the tab change a user would cause; showPage() does not.
// The window should be showing, so that the tab bar is laid out and tabRect() gives the tab's true
// place.
void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The name of element z in language column code ("uk", "de", ...) of content/element_names.tsv.
QString elementName(int z, const QString &code)
{
    QFile file(sourceRoot() + QStringLiteral("content/element_names.tsv"));
    // Ends the whole test program, because QVERIFY returns without a value and cannot be used in a
    // function that returns a string.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read content/element_names.tsv");
    const QStringList header = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
        // value() gives an empty string for an index out of range, so an unknown language code,
        // for which indexOf() returns -1, yields an empty name, as an unknown element does.
        if (fields.value(0).toInt() == z)
            return fields.value(header.indexOf(code));
    }
    return QString();
}

} // namespace

void TestMainWindow::initTestCase()
{
    isolateUserConfig();
}

void TestMainWindow::frameAndCaption()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeMinimalData(fixture);
    MainWindow window(fixture.programFolder());
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillon Periodic Table (mini) - July 15th 2006 / v2.6"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Periodic Table (mini)"));
    // The window has not been shown, so this is the size set during construction.
    QCOMPARE(window.size(), QSize(798, 608));
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->width(), 415);
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->count(), 7);
    // The order matters: the positions are the page numbers given to showPage() and expected by
    // the link command tests, such as 2 for the search tab and 4 for the atomic structure.
    const QStringList sheets = {"tsMain",     "tsGraph",    "tsSearch", "tsAtomicRadius", "tsAtomicStructure",
                                "tsIsotopes", "tsMolarMass"};
    for (int i = 0; i < sheets.size(); ++i) {
        QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->widget(i)->objectName(), sheets.at(i));
        QVERIFY(!controlByName<QTabWidget>(window, "pcMain")->tabIcon(i).isNull());
    }
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->currentIndex(), 0);
    // The start page is the sole entry in the history, so neither direction is open.
    QVERIFY(!controlByName<QToolButton>(window, "sbWebPrevious")->isEnabled());
    QVERIFY(!controlByName<QToolButton>(window, "sbWebNext")->isEnabled());
    QCOMPARE(window.state().ElementData().MeltingPoint[26], 1811);
    QVERIFY(controlByName<HtmlView>(window, "wbMain")->toPlainText().contains("Welcome"));
    QVERIFY(reporter.errors.isEmpty());
}

void TestMainWindow::cannotShrinkBelowMinimum()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeMinimalData(fixture);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Asking for less than the minimum gives the minimum itself. Its height of 599 is a little
    // below the 608 the window starts with.
    window.resize(500, 300);
    QCOMPARE(window.size(), QSize(798, 599));
    window.resize(1200, 900);
    QCOMPARE(window.size(), QSize(1200, 900));
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->height(), 900);
    // The left pane grows with the window, by its height here; the page view takes the rest.
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->width(), int(std::lround(415 * 900 / 608.0)));
    // 415 * 900 / 608 is 614.3, rounded to 614, so the page view must be 586 wide, with no gap
    // between the two.
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->width(),
             1200 - controlByName<QTabWidget>(window, "pcMain")->width());
}

void TestMainWindow::setupStopsAtMissingFile()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeMinimalData(fixture);
    // Removed after the minimal data is written, so the element data, which is read earlier, is
    // still complete.
    fixture.remove("data\\system\\ionenergies.data");
    MainWindow window(fixture.programFolder());
    // Construction goes through to the end in spite of the error, and exactly one message is
    // reported.
    QCOMPARE(reporter.errors, QStringList{"File not found"});
    // Everything before the failing file stays loaded; the first page is never shown.
    QCOMPARE(window.state().ElementData().MeltingPoint[26], 1811);
    QCOMPARE(window.state().IonisationEnergies()[1][0], 0);
    QVERIFY(controlByName<HtmlView>(window, "wbMain")->currentLocation().isEmpty());
}

void TestMainWindow::setupStopsAtBadNumber()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeMinimalData(fixture);
    // The second line is bad in its melting point: without the unit, "x1K" leaves "x1", which is
    // no number. The lines around it are good and show where reading stops.
    fixture.write("data\\system\\elementdata.data", ":1:1:0:14K:20K:\r\n:2:2:2:x1K:4K:\r\n:3:2,1:4:453K:\r\n");
    MainWindow window(fixture.programFolder());
    QCOMPARE(reporter.errors, QStringList{"'x1' is not a valid floating point value"});
    QCOMPARE(window.state().ElementData().MeltingPoint[1], 14);
    // The neutron count stands before the bad field in its line and is already stored when the
    // error occurs.
    QCOMPARE(window.state().ElementData().NeutronCount[2], 2);
    // The third line gives 4 neutrons, so 0 proves that it was never reached.
    QCOMPARE(window.state().ElementData().NeutronCount[3], 0);
    // The start page comes after the data files in the set-up, so it is not opened.
    QVERIFY(controlByName<HtmlView>(window, "wbMain")->currentLocation().isEmpty());
}

// A pauseTag of 1 means that the animation runs and 0 that it is paused. Going to the structure
// tab starts the timer unless paused, and never stops it; going to another tab stops it.
void TestMainWindow::tabChangeRuleOfAnimationTimer_data()
{
    QTest::addColumn<int>("pauseTag");
    QTest::addColumn<bool>("timerBefore");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("timerAfter");
    QTest::newRow("structure tab, running") << 1 << false << 4 << true;
    QTest::newRow("structure tab, paused, timer off") << 0 << false << 4 << false;
    // A timer that is already on stays on, although the animation is paused.
    QTest::newRow("structure tab, paused, timer on") << 0 << true << 4 << true;
    QTest::newRow("other tab stops it") << 1 << true << 1 << false;
    QTest::newRow("search tab stops it") << 1 << true << 2 << false;
}

void TestMainWindow::tabChangeRuleOfAnimationTimer()
{
    QFETCH(int, pauseTag);
    QFETCH(bool, timerBefore);
    QFETCH(int, tab);
    QFETCH(bool, timerAfter);
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeMinimalData(fixture);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starts from a page that no row clicks, because a click on the current tab would raise no
    // change. The call also gives the timer's pane no tab change of its own.
    window.showPage(3);
    QTimer *timer = window.structurePane()->findChild<QTimer *>("TimerElectronShell");
    QVERIFY(timer);
    // A new pane starts unpaused, so one click brings it to the paused state.
    if (pauseTag == 0)
        window.structurePane()->findChild<QToolButton *>("sbPause")->click();
    // Set after the pause click, so that the row alone decides the timer's state, whatever the
    // click did to it.
    if (timerBefore)
        timer->start();
    else
        timer->stop();
    clickTab(controlByName<QTabWidget>(window, "pcMain"), tab);
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->currentIndex(), tab);
    QCOMPARE(timer->isActive(), timerAfter);
}

// Page 1 is also clicked in the "other tab stops it" row, where the timer stops. Here the page
// changes from code and the timer must go on.
void TestMainWindow::pageFromCodeRaisesNoTabChange()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeMinimalData(fixture);
    MainWindow window(fixture.programFolder());
    QTimer *timer = window.structurePane()->findChild<QTimer *>("TimerElectronShell");
    QVERIFY(timer);
    timer->start();
    window.showPage(1);
    QVERIFY(timer->isActive());
}

void TestMainWindow::hiddenPanesAreBuiltWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("tab clicked") << "tab";
    QTest::newRow("link command") << "command";
}

void TestMainWindow::hiddenPanesAreBuiltWhenFirstNeeded()
{
    // Built later, the atom pane is where the set-up sequence would have brought it: the names
    // of the language in force in its list, element 1 (or the command's) drawn.
    QFETCH(QString, how);
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeMinimalData(fixture);
    // Builds "Name1:Name2:" and so on up to 118, with made-up names that cannot be confused with
    // names from another source.
    QByteArray names;
    for (int z = 1; z <= 118; ++z)
        names += "Name" + QByteArray::number(z) + ':';
    // Written before the window is constructed, so that the names are there when the language is
    // loaded.
    fixture.write("data\\language\\language_uk.txt", names);
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The names come from four different panes, none of which may exist yet although the window is
    // already showing.
    for (const char *name : {"graphMain", "lbElectronShell", "lbAtomicRadiusA", "eSearchQuery"})
        QVERIFY2(!window.findChild<QWidget *>(name), name);
    // Both ways must lead to the same state. The command names element 1, the one that is drawn by
    // default when the tab is clicked.
    if (how == QLatin1String("tab"))
        clickTab(controlByName<QTabWidget>(window, "pcMain"), 4);
    else
        controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("electron:1"));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("lbElectronShell"));
    QVERIFY(list);
    QVERIFY(list->isVisible());
    // The list was filled although the pane did not exist when the language was loaded.
    QCOMPARE(list->count(), 118);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Name1"));
    auto *caption = window.findChild<QLabel *>(QStringLiteral("lElectronShellName"));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Name1 (H)"));
    // Building one pane must not build the others along with it.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("graphMain")));
    QCOMPARE(reporter.errors, QStringList());
}

void TestMainWindow::molarMassTabOpensElementPages()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    // The shipped data is needed because the test opens a real element page and compares names in
    // two languages.
    fixture.copyShippedData();
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickTab(controlByName<QTabWidget>(window, "pcMain"), LinkCommandTarget::MolarMassPage);
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->currentWidget()->objectName(), QStringLiteral("tsMolarMass"));
    QVERIFY(!controlByName<QTabWidget>(window, "pcMain")->tabText(LinkCommandTarget::MolarMassPage).isEmpty());
    QVERIFY(!controlByName<QTabWidget>(window, "pcMain")->tabToolTip(LinkCommandTarget::MolarMassPage).isEmpty());

    auto *formula = window.findChild<QLineEdit *>("eFormula");
    auto *tree = window.findChild<QTreeWidget *>("tvComposition");
    QVERIFY(formula && tree);
    QVERIFY(formula->isVisible());
    QTest::keyClicks(formula, QStringLiteral("H2O"));
    QTest::keyClick(formula, Qt::Key_Return);
    // Indexed by atomic number: hydrogen is 1 and oxygen 8, so H2O weighs 2 * weights[1] +
    // weights[8].
    const PerElement<double> &weights = FactsTable::atomicWeights();
    // The expected text is formatted with the default locale, so the comparison does not depend on
    // the decimal sign of the machine.
    QCOMPARE(window.findChild<QLabel *>("lMolarMass")->text(),
             QLocale().toString(2 * weights[1] + weights[8], 'f', 3) + QStringLiteral(" g/mol"));
    // One row for each element, not for each atom: the two hydrogens share the first row and
    // oxygen is in the second.
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem *oxygen = tree->topLevelItem(1);
    QCOMPARE(oxygen->text(MolarMassPane::NameColumn), elementName(8, QStringLiteral("uk")));

    // A click on the name opens the element's page in the HTML view.
    const int nameX = tree->header()->sectionPosition(MolarMassPane::NameColumn) + 10;
    // The point combines the left edge of the name column plus 10 pixels with the middle of
    // oxygen's row, in viewport coordinates, because the viewport receives the mouse events of a
    // tree.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(nameX, tree->visualItemRect(oxygen).center().y()));
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->currentLocation(), window.state().elementPage(8));

    // A new interface language renames the rows.
    window.chooseLanguage(3);
    // The item is fetched anew instead of using the oxygen pointer, which would dangle if the
    // change of language rebuilt the rows.
    QCOMPARE(tree->topLevelItem(1)->text(MolarMassPane::NameColumn), elementName(8, QStringLiteral("de")));
    QVERIFY(reporter.errors.isEmpty());
}

void TestMainWindow::isotopesTabOpensTheNuclidesRow()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    fixture.copyShippedData();
    MainWindow window(fixture.programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickTab(controlByName<QTabWidget>(window, "pcMain"), LinkCommandTarget::IsotopesPage);
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->currentWidget()->objectName(), QStringLiteral("tsIsotopes"));
    // The ampersand marks the shortcut letter and is part of the stored tab text.
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->tabText(LinkCommandTarget::IsotopesPage),
             QStringLiteral("&Isotopes"));
    QCOMPARE(controlByName<QTabWidget>(window, "pcMain")->tabToolTip(LinkCommandTarget::IsotopesPage),
             QStringLiteral("Chart of the nuclides"));

    auto *search = window.findChild<QLineEdit *>("eNuclide");
    QVERIFY(search && search->isVisible());
    QTest::keyClicks(search, QStringLiteral("C-14"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(window.findChild<QLabel *>("lNuclide")->text(), QString::fromUtf8("carbon-14: 5,730 years, β−"));
    // Enter on the chart opens the isotope page of carbon at the row of carbon-14.
    QTest::keyClick(window.findChild<QWidget *>("pbNuclides"), Qt::Key_Return);
    // The file is named after the atomic number, 6 for carbon, and the part after # leads to the
    // nuclide's row. The view keeps that part in its address.
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->currentLocation(),
             window.state().dataPath(QStringLiteral("data\\isotope\\6.htm#C-14")));
    QVERIFY(controlByName<HtmlView>(window, "wbMain")->toPlainText().contains(QStringLiteral("C-14")));

    // The names follow the interface language, and the search field's examples fit in each.
    for (int language = 8; language >= 0; --language) {
        // The window stays open through the languages, so texts must be replaced in place and not
        // just set during construction.
        window.chooseLanguage(language);
        const QString examples = search->placeholderText();
        // Leaves 24 pixels of the field's width free, so that the examples do not fill it up to
        // its edges.
        QVERIFY2(search->fontMetrics().horizontalAdvance(examples) < search->width() - 24, qPrintable(examples));
    }
    window.chooseLanguage(3);
    // The nuclide chosen earlier stays selected while its caption is translated, and the number
    // takes the German thousands separator: 5,730 becomes 5.730.
    QVERIFY2(window.findChild<QLabel *>("lNuclide")->text().startsWith(QStringLiteral("Kohlenstoff-14: 5.730 Jahre")),
             qPrintable(window.findChild<QLabel *>("lNuclide")->text()));
    QVERIFY(reporter.errors.isEmpty());
}

// One row per language, so a failure names the language and the others are still checked.
void TestMainWindow::headerTextsFitInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language <= 8; ++language)
        QTest::addRow("language %d", language) << language;
}

// In every language the captions of the header bar's buttons fit inside their frames.
void TestMainWindow::headerTextsFitInEveryLanguage()
{
    QFETCH(int, language);
    RecordingReporter reporter;
    FixtureFolder shipped;
    shipped.copyShippedData();
    MainWindow window(shipped.programFolder());
    window.chooseLanguage(language);
    for (const char *name :
         {"bByName", "byAtomicNumber", "bGlossary", "bDiscoverer", "bBiography", "bDiscoDate", "bAbout"}) {
        auto *button = window.findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY(button);
        // The style computes the free area from this option: initFrom() copies the button's size,
        // state and font, and the result leaves out the frame and margins.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // TextShowMnemonic keeps the ampersand of a shortcut letter from being counted as a
        // visible character.
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        QVERIFY2(needed.width() <= contents.width() && needed.height() <= contents.height(),
                 qPrintable(button->text()));
    }
    for (const char *name : {"sbWebPrevious", "sbWebNext"}) {
        auto *button = window.findChild<QToolButton *>(QString::fromLatin1(name));
        QVERIFY(button);
        // Tool buttons are measured more simply: the frame is subtracted on both sides and the
        // width alone is compared.
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 2 * frame,
                 qPrintable(button->text()));
    }
    QVERIFY(reporter.errors.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
