/*
 * Exercises the commands carried by page links: addresses go to Navigate() on the page view of a
 * real MainWindow, and the window's state is compared afterwards. One fixture folder serves the
 * whole run, while init() builds a new window before each test function and data row and cleanup()
 * destroys it. The rows of commands_data() list the expected value for each control that
 * commands() compares, so a command that disturbs another of these controls fails too. The other
 * tests cover the animation timer, the version window, the page history and a program folder whose
 * name looks like a command.
 */
#include "app/mainwindow.h"

#include "core/base/tags.h"
#include "support/browserfixture.h"
#include "support/linkmessages.h"
#include "ui/browser/htmlview.h"
#include "ui/table/tablepane.h"
#include "ui/views/graphpane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"
#include "ui/widgets/controlbyname.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Gives a list at least count entries, as the language loader does in the running program.
void fillList(QListWidget *list, int count)
{
    if (list->count() >= count)
        return;
    // Clearing first keeps numbers and rows in step: row 0 is "element 1", so element 26 sits in
    // row 25.
    list->clear();
    for (int i = 1; i <= count; ++i)
        list->addItem(QStringLiteral("element %1").arg(i));
}

// The number in the text equals the index here, unlike in fillList(), because the graph command's
// numbers are used as combo indexes directly.
void fillCombo(QComboBox *combo, int count)
{
    if (combo->count() >= count)
        return;
    combo->clear();
    for (int i = 0; i < count; ++i)
        combo->addItem(QStringLiteral("entry %1").arg(i));
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a function named with the
// suffix _data first to get the rows of its partner.
class TestLinkCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void leavingTheAnimationPageKeepsItsTimer();
    void checkOpensVersionWindowAndCancels();
    void indexButtonsAndHistory();
    void programFolderNameHoldsAPrefix_data();
    void programFolderNameHoldsAPrefix();

private:
    // Must outlive the windows, which read their pages from this folder. cleanup() runs before
    // cleanupTestCase(), so the order of release is right.
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    QString m_startPage;
};

void TestLinkCommands::initTestCase()
{
    isolateUserConfig();
    m_fixture = std::make_unique<FixtureFolder>();
    writeBrowserData(*m_fixture);
    // Target of the "ordinary page" row, whose navigation is not cancelled and so needs a real
    // file.
    m_fixture->write("data\\other.htm", "<html><body><p>Other page</p></body></html>");
}

void TestLinkCommands::cleanupTestCase()
{
    m_fixture.reset();
}

void TestLinkCommands::init()
{
    // A fresh window in a state that no command produces: the search tab, nothing selected, the
    // animation paused and stopped, the start page shown with no history.
    RecordingReporter reporter;
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    MainWindow &w = *m_window;
    m_startPage = w.state().dataPath("data\\idx_main_mini.htm");
    // The controls are looked up through the pane accessors because a hidden pane is built when
    // first needed; a search from the window could still return null. 118 entries give the highest
    // accepted atomic number a row of its own.
    fillList(w.structurePane()->findChild<QListWidget *>("lbElectronShell"), 118);
    fillList(w.radiusPane()->findChild<QListWidget *>("lbAtomicRadiusA"), 118);
    // 6 and 11 entries are just enough for the highest indexes in the rows: "graph:05/10" selects
    // property 5 and group 10.
    fillCombo(w.graphPane()->findChild<QComboBox *>("cbGraphSelection"), 6);
    fillCombo(w.graphPane()->findChild<QComboBox *>("cbGraphRange"), 11);
    w.showPage(2);
    // Selections are cleared after the filling, because a combo box that gets its first entry
    // makes it current. From here on, -1 means that a command left the control alone.
    w.structurePane()->findChild<QListWidget *>("lbElectronShell")->setCurrentRow(-1);
    w.radiusPane()->findChild<QListWidget *>("lbAtomicRadiusA")->setCurrentRow(-1);
    w.graphPane()->findChild<QComboBox *>("cbGraphSelection")->setCurrentIndex(-1);
    w.graphPane()->findChild<QComboBox *>("cbGraphRange")->setCurrentIndex(-1);
    // No row expects a command to set 1234, so finding it afterwards shows that the slider was not
    // touched.
    w.findChild<QSlider *>("tbTemperature")->setValue(1234);
    // With the animation paused and its timer stopped, a timer found running after a command was
    // started by that command.
    w.structurePane()->findChild<QToolButton *>("sbPause")->click();
    w.findChild<QTimer *>("TimerElectronShell")->stop();
    // If a check in init() fails, Qt Test skips the test function for that row, so commands() can
    // rely on this baseline.
    QCOMPARE(controlByName<HtmlView>(w, "wbMain")->currentLocation(), m_startPage);
    QVERIFY(!controlByName<HtmlView>(w, "wbMain")->canGoBack());
}

void TestLinkCommands::cleanup()
{
    m_window.reset();
}

// Page 2, rows and indexes of -1, temperature 1234 and a stopped timer are the values set by
// init(). A row that repeats them together with an error describes a command refused before it
// changed anything.
void TestLinkCommands::commands_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("electronRow");
    QTest::addColumn<int>("radiusRow");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("animating");
    QTest::addColumn<QString>("error");

    // url, cancelled, page, electron row, radius row, temperature, property, group, animation, error
    QTest::newRow("electron") << "electron:26" << true << 4 << 25 << -1 << 1234 << -1 << -1 << true << "";
    // Both hexadecimal spellings give 1 * 16 + 10 = 26, which is row 25 of the list.
    QTest::newRow("electron hex dollar") << "electron:$1A" << true << 4 << 25 << -1 << 1234 << -1 << -1 << true << "";
    QTest::newRow("electron hex 0x") << "electron:0x1a" << true << 4 << 25 << -1 << 1234 << -1 << -1 << true << "";
    // A blank and a plus sign before the digits are accepted: " +8" is 8, hence row 7.
    QTest::newRow("electron blank and sign")
        << "electron: +8" << true << 4 << 7 << -1 << 1234 << -1 << -1 << true << "";
    QTest::newRow("electron trailing text") << "electron:26abc" << true << 2 << -1 << -1 << 1234 << -1 << -1 << false
                                            << "'26abc' is not a valid integer value";
    // A prefix is recognised anywhere in the address, but the argument is cut at the prefix's
    // length counted from the start. "electron:" has 9 characters, and dropping 9 from "go
    // electron:26" leaves "on:26".
    QTest::newRow("electron prefix further in") << "go electron:26" << true << 2 << -1 << -1 << 1234 << -1 << -1
                                                << false << "'on:26' is not a valid integer value";
    // The range is checked before the page changes, so 0 and 119, the neighbours of the limits 1
    // and 118, leave the search tab showing.
    QTest::newRow("electron 0") << "electron:0" << true << 2 << -1 << -1 << 1234 << -1 << -1 << false
                                << rangeError("electron:", "an atomic number", 1, 118, 0);
    QTest::newRow("electron 119") << "electron:119" << true << 2 << -1 << -1 << 1234 << -1 << -1 << false
                                  << rangeError("electron:", "an atomic number", 1, 118, 119);
    QTest::newRow("atomic radius") << "atomicradius:6" << true << 3 << -1 << 5 << 1234 << -1 << -1 << false << "";
    QTest::newRow("atomic radius 200") << "atomicradius:200" << true << 2 << -1 << -1 << 1234 << -1 << -1 << false
                                       << rangeError("atomicradius:", "an atomic number", 1, 118, 200);
    QTest::newRow("flash") << "flash:8" << true << 0 << -1 << -1 << 1234 << -1 << -1 << false << "";
    // "flash:" and "temp:" show the table before their argument is read.
    QTest::newRow("flash -1") << "flash:-1" << true << 0 << -1 << -1 << 1234 << -1 << -1 << false
                              << rangeError("flash:", "an atomic number", 1, 118, -1);
    QTest::newRow("flash not a number") << "flash:iron" << true << 0 << -1 << -1 << 1234 << -1 << -1 << false
                                        << "'iron' is not a valid integer value";
    // One character is read as the argument, so the text after the digit does no harm, unlike in
    // "electron:26abc".
    QTest::newRow("dm with trailing text") << "dm:1xyz" << true << 0 << -1 << -1 << 1234 << -1 << -1 << false << "";
    // The same cut as in the electron row above: "dm:" has 3 characters, and the character at
    // index 3 of "abc2dm:" is the digit 2, so no error is reported.
    QTest::newRow("dm further in") << "abc2dm:" << true << 0 << -1 << -1 << 1234 << -1 << -1 << false << "";
    QTest::newRow("dm other digit") << "dm:9" << true << 0 << -1 << -1 << 1234 << -1 << -1 << false << "";
    // "dm:" too shows the table before its digit is read.
    QTest::newRow("dm not a digit") << "dm:x" << true << 0 << -1 << -1 << 1234 << -1 << -1 << false
                                    << "'x' is not a valid integer value";
    QTest::newRow("temp") << "temp:300" << true << 0 << -1 << -1 << 300 << -1 << -1 << false << "";
    // Temperatures outside 0 to 6000 end at the nearer limit without an error, whereas atomic
    // numbers out of range are refused.
    QTest::newRow("temp above 6000") << "temp:7000" << true << 0 << -1 << -1 << 6000 << -1 << -1 << false << "";
    QTest::newRow("temp below 0") << "temp:-5" << true << 0 << -1 << -1 << 0 << -1 << -1 << false << "";
    // A leading x marks a hexadecimal number as well: x100 is 256.
    QTest::newRow("temp hex") << "temp:x100" << true << 0 << -1 << -1 << 256 << -1 << -1 << false << "";
    QTest::newRow("temp not a number") << "temp:hot" << true << 0 << -1 << -1 << 1234 << -1 << -1 << false
                                       << "'hot' is not a valid integer value";
    // The fields have fixed places after the 6 characters of "graph:": two for the property, one
    // separator, two for the group. "02-07" gives property 2 and group 7.
    QTest::newRow("graph") << "graph:02-07" << true << 1 << -1 << -1 << 1234 << 2 << 7 << false << "";
    // The separator's place is skipped without a look at the character in it.
    QTest::newRow("graph other separator") << "graph:05/10" << true << 1 << -1 << -1 << 1234 << 5 << 10 << false << "";
    // With one digit missing, the property field takes in the separator and reads "2-", which
    // fails before the page changes.
    QTest::newRow("graph one character short")
        << "graph:2-07" << true << 2 << -1 << -1 << 1234 << -1 << -1 << false << "'2-' is not a valid integer value";
    // The property is chosen and the graph page shown before the group field is read.
    QTest::newRow("graph bad group") << "graph:03-7z" << true << 1 << -1 << -1 << 1234 << 3 << -1 << false
                                     << "'7z' is not a valid integer value";
    QTest::newRow("graph property out of list") << "graph:10-01" << true << 2 << -1 << -1 << 1234 << -1 << -1 << false
                                                << rangeError("graph:", "a property number", 0, 9, 10);
    // A group that is a number but out of range is refused before the property is chosen, while
    // the unreadable group "7z" above is noticed only afterwards.
    QTest::newRow("graph group out of list") << "graph:02-22" << true << 2 << -1 << -1 << 1234 << -1 << -1 << false
                                             << rangeError("graph:", "a group number", 0, 21, 22);
    // The graph command wins over the ion prefix. Had the ion command run, its argument would have
    // been cut after 4 characters as "h:01-03 ion:5" and reported as an error.
    QTest::newRow("ion inside graph") << "graph:01-03 ion:5" << true << 1 << -1 << -1 << 1234 << 1 << 3 << false << "";
    QTest::newRow("ion") << "ion:26" << true << 1 << -1 << -1 << 1234 << -1 << -1 << false << "";
    QTest::newRow("ion 0") << "ion:0" << true << 2 << -1 << -1 << 1234 << -1 << -1 << false
                           << rangeError("ion:", "an atomic number", 1, 118, 0);
    QTest::newRow("ordinary page") << "data\\other.htm" << false << 2 << -1 << -1 << 1234 << -1 << -1 << false << "";
    // Prefixes are matched with their case, so this address is navigated to like a page and enters
    // the history.
    QTest::newRow("prefix case matters") << "Electron:26" << false << 2 << -1 << -1 << 1234 << -1 << -1 << false << "";
}

void TestLinkCommands::commands()
{
    QFETCH(QString, url);
    QFETCH(bool, cancelled);
    QFETCH(int, page);
    QFETCH(int, electronRow);
    QFETCH(int, radiusRow);
    QFETCH(int, temperature);
    QFETCH(int, property);
    QFETCH(int, group);
    QFETCH(bool, animating);
    QFETCH(QString, error);
    MainWindow &w = *m_window;
    // File rows are written relative to the program folder and get their full path here; commands
    // are passed on unchanged.
    const QString target = url.startsWith(QLatin1String("data\\")) ? w.state().dataPath(url) : url;

    // Nothing hands the reporter to the window, so it works by merely existing and has to be
    // constructed before the call under test.
    RecordingReporter reporter;
    controlByName<HtmlView>(w, "wbMain")->Navigate(target);

    QCOMPARE(reporter.errors, error.isEmpty() ? QStringList{} : QStringList{error});
    // A cancelled navigation leaves both the address and the history as they were; one that goes
    // through adds a step back.
    QCOMPARE(controlByName<HtmlView>(w, "wbMain")->currentLocation(), cancelled ? m_startPage : target);
    QCOMPARE(controlByName<HtmlView>(w, "wbMain")->canGoBack(), !cancelled);
    QCOMPARE(controlByName<QTabWidget>(w, "pcMain")->currentIndex(), page);
    QCOMPARE(w.structurePane()->findChild<QListWidget *>("lbElectronShell")->currentRow(), electronRow);
    QCOMPARE(w.radiusPane()->findChild<QListWidget *>("lbAtomicRadiusA")->currentRow(), radiusRow);
    QCOMPARE(w.findChild<QSlider *>("tbTemperature")->value(), temperature);
    QCOMPARE(w.graphPane()->findChild<QComboBox *>("cbGraphSelection")->currentIndex(), property);
    QCOMPARE(w.graphPane()->findChild<QComboBox *>("cbGraphRange")->currentIndex(), group);
    QCOMPARE(w.findChild<QTimer *>("TimerElectronShell")->isActive(), animating);
}

// "electron:6" starts the timer, and "flash:6" then changes the page from code. That must not stop
// the timer, although a click on another tab does.
void TestLinkCommands::leavingTheAnimationPageKeepsItsTimer()
{
    MainWindow &w = *m_window;
    RecordingReporter reporter;
    controlByName<HtmlView>(w, "wbMain")->Navigate("electron:6");
    controlByName<HtmlView>(w, "wbMain")->Navigate("flash:6");
    QCOMPARE(controlByName<QTabWidget>(w, "pcMain")->currentIndex(), 0);
    QVERIFY(w.findChild<QTimer *>("TimerElectronShell")->isActive());
    QVERIFY(reporter.errors.isEmpty());
}

void TestLinkCommands::checkOpensVersionWindowAndCancels()
{
    MainWindow &w = *m_window;
    RecordingReporter reporter;
    // Closes the version window whenever it is up.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    // The timer has to run before Navigate() is called, since a modal window opened during that
    // call is closed from within it. It repeats because the loop below goes through two addresses.
    closer.start(20);
    // The second address shows that text after "check:" is ignored.
    for (const char *url : {"check:", "check:please, now"}) {
        controlByName<HtmlView>(w, "wbMain")->Navigate(QString::fromLatin1(url));
        QCOMPARE(controlByName<HtmlView>(w, "wbMain")->currentLocation(), m_startPage);
        QCOMPARE(controlByName<QTabWidget>(w, "pcMain")->currentIndex(), 2);
    }
    QVERIFY(reporter.errors.isEmpty());
}

void TestLinkCommands::indexButtonsAndHistory()
{
    MainWindow &w = *m_window;
    const std::pair<QPushButton *, const char *> buttons[] = {
        {controlByName<QPushButton>(w, "bByName"), "data\\idx_byname.htm"},
        {controlByName<QPushButton>(w, "byAtomicNumber"), "data\\idx_byan.htm"},
        {controlByName<QPushButton>(w, "bDiscoDate"), "data\\idx_bydate.htm"},
        {controlByName<QPushButton>(w, "bGlossary"), "data\\idx_glossary.htm"},
        {controlByName<QPushButton>(w, "bDiscoverer"), "data\\idx_bydiscoverer.htm"},
        {controlByName<QPushButton>(w, "bBiography"), "data\\idx_biog.htm"}};
    for (const auto &[button, page] : buttons) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(controlByName<HtmlView>(w, "wbMain")->currentLocation(),
                 w.state().dataPath(QString::fromLatin1(page)));
    }

    // Three visits in a known order: start page, index by name, index by atomic number. One step
    // back must therefore land on the index by name, and one step forward on the last page again.
    controlByName<HtmlView>(w, "wbMain")->Navigate(m_startPage);
    QTest::mouseClick(controlByName<QPushButton>(w, "bByName"), Qt::LeftButton);
    QTest::mouseClick(controlByName<QPushButton>(w, "byAtomicNumber"), Qt::LeftButton);
    QVERIFY(controlByName<QToolButton>(w, "sbWebPrevious")->isEnabled());
    // A newly opened page is the end of the history, so there is nothing to go forward to.
    QVERIFY(!controlByName<QToolButton>(w, "sbWebNext")->isEnabled());
    QTest::mouseClick(controlByName<QToolButton>(w, "sbWebPrevious"), Qt::LeftButton);
    QCOMPARE(controlByName<HtmlView>(w, "wbMain")->currentLocation(), w.state().dataPath("data\\idx_byname.htm"));
    // The text is compared too, because a correct address alone would not show that the page was
    // loaded again.
    QVERIFY(controlByName<HtmlView>(w, "wbMain")->toPlainText().contains("Index idx_byname"));
    QVERIFY(controlByName<QToolButton>(w, "sbWebNext")->isEnabled());
    QTest::mouseClick(controlByName<QToolButton>(w, "sbWebNext"), Qt::LeftButton);
    QCOMPARE(controlByName<HtmlView>(w, "wbMain")->currentLocation(), w.state().dataPath("data\\idx_byan.htm"));
    QVERIFY(!controlByName<QToolButton>(w, "sbWebNext")->isEnabled());
}

// Prefixes are found anywhere in an address, so the full path of a page in such a folder contains
// what looks like a command. The names hold colons, which Unix file systems allow.
void TestLinkCommands::programFolderNameHoldsAPrefix_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("ion:") << "my:elements-ion:x";
    QTest::newRow("electron:") << "electron:26";
    QTest::newRow("several prefixes") << "graph:01-02 dm:3 temp:9";
}

void TestLinkCommands::programFolderNameHoldsAPrefix()
{
    // Installed under a folder whose name holds a command prefix, the program still shows its
    // pages, and the command links of its pages still work.
    QFETCH(QString, folderName);
    QTemporaryDir parent;
    // The trailing slash is needed because page paths are made by appending "data\\..." directly
    // to this string.
    const QString programFolder = parent.filePath(folderName) + u'/';
    // A link makes the existing fixture reachable under the odd name without a copy of its files.
    QVERIFY(QFile::link(m_fixture->programFolder(), parent.filePath(folderName)));
    // Drops the window made by init(), so that the one built below is the only one during the
    // test.
    m_window.reset();
    RecordingReporter reporter;
    MainWindow w(programFolder);
    QCOMPARE(reporter.errors, QStringList());
    // The start page's path contains a prefix, yet it must be opened as a page and not cancelled
    // as a command.
    QCOMPARE(controlByName<HtmlView>(w, "wbMain")->currentLocation(),
             programFolder + QStringLiteral("data\\idx_main_mini.htm"));
    QVERIFY(controlByName<HtmlView>(w, "wbMain")->toPlainText().contains("Welcome"));
    QTest::mouseClick(controlByName<QPushButton>(w, "bByName"), Qt::LeftButton);
    QVERIFY(controlByName<HtmlView>(w, "wbMain")->toPlainText().contains("Index idx_byname"));
    // Going back takes the same kind of path from the history, which must not be read as a command
    // either.
    QTest::mouseClick(controlByName<QToolButton>(w, "sbWebPrevious"), Qt::LeftButton);
    QVERIFY(controlByName<HtmlView>(w, "wbMain")->toPlainText().contains("Welcome"));
    controlByName<HtmlView>(w, "wbMain")->Navigate(QStringLiteral("flash:26"));
    QCOMPARE(controlByName<QTabWidget>(w, "pcMain")->currentIndex(), 0);
    // The page text is unchanged because the command was cancelled as a navigation after it had
    // been carried out.
    QVERIFY(controlByName<HtmlView>(w, "wbMain")->toPlainText().contains("Welcome"));
    QCOMPARE(reporter.errors, QStringList());
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestLinkCommands)
#include "tst_linkcommands.moc"
