// Hostile link commands: every command with empty, huge, negative, hexadecimal, non-ASCII and
// NUL-holding arguments. Each gives one of the program's messages or a defined action, and leaves
// every list, slider and page within its range.
#include "app/mainwindow.h"

#include "core/browser/linkcommand.h"
#include "robustness.h"
#include "ui/browser/htmlview.h"
#include "ui/widgets/controlbyname.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace Robustness;

// Drives one MainWindow through its "wbMain" view with link commands, odd pages and odd locations,
// and reads the outcome back from the same window. initTestCase builds the fixture folder, the
// reporter, the window and the modal closer once; the rows share them, so the state one row leaves
// is the starting state of the next. Command rows go through navigateAndCheck, which compares the
// view before and after. Page and target rows call Navigate themselves and look for a text in the
// view. The reporter is cleared before each navigation, so an error belongs to the row that caused
// it.
class TestHostileLinks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void commandArgument_data();
    void commandArgument();
    void prefixFurtherIn_data();
    void prefixFurtherIn();
    void hostilePages_data();
    void hostilePages();
    void hostileTargets_data();
    void hostileTargets();

private:
    // Navigates to url and checks what must hold after any command.
    void navigateAndCheck(const QString &url);

    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
    // Built before the window, so that errors of the window's construction are caught, and
    // released after it.
    std::unique_ptr<RecordingReporter> m_reporter;
    // Its closed() is a running count over the whole run; navigateAndCheck uses the difference.
    std::unique_ptr<ModalCloser> m_closer;
};

namespace {

// Each entry ends in its colon, so an argument is appended as it stands: "ion:" and "0" give
// "ion:0".
const char *const Prefixes[] = {"electron:", "atomicradius:", "flash:", "dm:", "temp:", "graph:", "ion:", "check:"};

// The numbers sit on both sides of a limit: 118 and 119 for the table, 2147483647 and 2147483648
// for a 32-bit integer. Many other rows are spellings of 26, such as $1A and 0x1a.
QList<std::pair<const char *, QString>> hostileArguments()
{
    // Gives three characters, '2', NUL and '6'. The NUL counts in the QString's length, while a C
    // string made from it would end after the 2.
    QString withNul = QStringLiteral("26");
    withNul.insert(1, QChar(0));
    // The two huge numbers are 100000 characters long, but 99998 zeros followed by 26 still have
    // the value 26, while 100000 nines fit no integer type.
    return {
        {"empty", QString()},
        {"blank", QStringLiteral(" ")},
        {"huge digits", QString(100000, u'9')},
        {"huge zeros then 26", QString(99998, u'0') + QStringLiteral("26")},
        {"huge letters", QString(100000, u'a')},
        {"huge colons", QString(100000, u':')},
        {"zero", QStringLiteral("0")},
        {"minus one", QStringLiteral("-1")},
        {"most negative", QStringLiteral("-2147483648")},
        {"below most negative", QStringLiteral("-2147483649")},
        {"largest", QStringLiteral("2147483647")},
        {"above largest", QStringLiteral("2147483648")},
        {"one past the table", QStringLiteral("119")},
        {"last of the table", QStringLiteral("118")},
        {"dollar hex", QStringLiteral("$1A")},
        {"0x hex", QStringLiteral("0x1a")},
        {"x hex", QStringLiteral("x1A")},
        {"hex all ones", QStringLiteral("$FFFFFFFF")},
        {"hex too wide", QStringLiteral("0x1FFFFFFFF")},
        {"negative hex", QStringLiteral("-$1A")},
        {"bare dollar", QStringLiteral("$")},
        {"two-digit groups", QStringLiteral("03-07")},
        {"signs", QStringLiteral("+-26")},
        {"exponent", QStringLiteral("1e2")},
        {"trailing text", QStringLiteral("26abc")},
        {"accented", QStringLiteral("\u00e926")},
        {"fullwidth digits", QStringLiteral("\uff12\uff16")},
        {"arabic-indic digits", QStringLiteral("\u0662\u0666")},
        {"surrogate pair", QStringLiteral("\U0001F600")},
        {"lone surrogate", QString(QChar(0xD800))},
        {"NUL inside", withNul},
        {"NUL only", QString(QChar(0))},
        {"newline", QStringLiteral("2\n6")},
        {"another prefix", QStringLiteral("electron:26")},
    };
}

} // namespace

void TestHostileLinks::initTestCase()
{
    isolateUserConfig();
    // The version check asks a port where nothing listens: it fails at once.
    QFile ini(configFolder() + QStringLiteral("/vexa_mini.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\nUpdateServerHost=127.0.0.1:9\r\n");
    // Closing flushes the text to disk; the window built further down must find the complete file.
    ini.close();
    m_fixture = std::make_unique<FixtureFolder>();
    writeCompleteData(*m_fixture);
    m_reporter = std::make_unique<RecordingReporter>();
    m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    // Checked before any link is followed: an error here comes from the fixture or the start-up,
    // not from a command.
    QCOMPARE(m_reporter->errors, QStringList());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The "check:" rows open a modal window, which would hold up the run if nothing closed it.
    m_closer = std::make_unique<ModalCloser>();
}

// The window goes while the reporter still exists, so an error on its way out has somewhere to
// land. m_fixture is left to the destructor of the test object, so the folder outlives the window.
void TestHostileLinks::cleanupTestCase()
{
    m_closer.reset();
    m_window.reset();
    m_reporter.reset();
}

// A failing check returns from this function alone, not from its caller, so call it as the last
// step of a test.
void TestHostileLinks::navigateAndCheck(const QString &url)
{
    MainWindow &window = *m_window;
    m_reporter->clear();
    // Taken before the navigation. Any page loaded by mistake, an error page included, would
    // change this HTML.
    const QString shownBefore = controlByName<HtmlView>(window, "wbMain")->toHtml();
    const int modalsBefore = m_closer->closed();
    controlByName<HtmlView>(window, "wbMain")->Navigate(url);
    // A few ticks of whatever the command started.
    QTest::qWait(25);

    // A command may be refused with one message but not with a series. The text is cut to 500
    // characters because a message could quote a url of 100000.
    QVERIFY2(m_reporter->errors.size() <= 1, qPrintable(m_reporter->errors.join(u'\n').left(500)));
    QCOMPARE(undocumentedError(m_reporter->errors), QString());
    QCOMPARE(m_reporter->warnings, QStringList());
    // A command is never loaded as a page.
    QCOMPARE(controlByName<HtmlView>(window, "wbMain")->toHtml(), shownBefore);
    // "check:" opens the version check whatever follows it, and only "check:" opens a window.
    const bool check = LinkCommand(url).kind() == LinkCommand::Kind::Check;
    QCOMPARE(m_closer->closed() - modalsBefore, check ? 1 : 0);

    // Unlike the lists below, -1 (no current tab) is not accepted here.
    QVERIFY(controlByName<QTabWidget>(window, "pcMain")->currentIndex() >= 0 &&
            controlByName<QTabWidget>(window, "pcMain")->currentIndex() <
                controlByName<QTabWidget>(window, "pcMain")->count());
    // findChild gives null when there is no such slider, and the check is then skipped; the combo
    // boxes and lists below are treated alike. Both 0 and 6000 are allowed values.
    if (auto *slider = window.findChild<QSlider *>(QStringLiteral("tbTemperature")))
        QVERIFY(slider->value() >= 0 && slider->value() <= 6000);
    for (const char *name : {"cbGraphSelection", "cbGraphRange"}) {
        // Qt uses -1 for no selection, so an empty box with index -1 and count 0 passes, while an
        // index equal to the count fails.
        if (auto *combo = window.findChild<QComboBox *>(QString::fromLatin1(name)))
            QVERIFY2(combo->currentIndex() >= -1 && combo->currentIndex() < combo->count(), name);
    }
    for (const char *name : {"lbElectronShell", "lbAtomicRadiusA", "lbAtomicRadiusB"}) {
        if (auto *list = window.findChild<QListWidget *>(QString::fromLatin1(name)))
            QVERIFY2(list->currentRow() >= -1 && list->currentRow() < list->count(), name);
    }
    // Everything still draws.
    window.grab();
}

void TestHostileLinks::commandArgument_data()
{
    QTest::addColumn<QString>("url");
    for (const char *prefix : Prefixes) {
        // Crosses the prefixes with the arguments: 8 times 34 gives 272 rows, each of which waits
        // at least 25 ms in navigateAndCheck.
        for (const auto &[name, argument] : hostileArguments())
            QTest::addRow("%s %s", prefix, name) << QString::fromLatin1(prefix) + argument;
    }
}

void TestHostileLinks::commandArgument()
{
    QFETCH(QString, url);
    navigateAndCheck(url);
}

// navigateAndCheck demands an unchanged view, so these rows require a command to be recognised
// behind other text too, instead of the whole being loaded as a page.
void TestHostileLinks::prefixFurtherIn_data()
{
    QTest::addColumn<QString>("url");
    for (const char *prefix : Prefixes) {
        const QString command = QString::fromLatin1(prefix) + QStringLiteral("26");
        QTest::addRow("%s after a page path", prefix)
            << m_fixture->programFolder() + QStringLiteral("data\\") + command;
        QTest::addRow("%s after a huge text", prefix) << QString(100000, u'x') + command;
        // Gives for example "abcelectron:", a prefix with an empty argument.
        QTest::addRow("%s at the very end", prefix) << QStringLiteral("abc") + QString::fromLatin1(prefix);
    }
    QString all;
    for (const char *prefix : Prefixes)
        all += QString::fromLatin1(prefix);
    QTest::newRow("every prefix at once") << all;
    // Written out by hand as the reverse of Prefixes; a prefix added there has to be added here as
    // well.
    QTest::newRow("every prefix backwards") << QStringLiteral("check:ion:graph:temp:dm:flash:atomicradius:electron:");
}

void TestHostileLinks::prefixFurtherIn()
{
    QFETCH(QString, url);
    navigateAndCheck(url);
}

// The second column is the text the view must show. "after" stands in the paragraph behind the
// hostile part, so finding it proves that the page was read past that part; the other text belongs
// to a page refused as a whole.
void TestHostileLinks::hostilePages_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("shown");
    const QString whole = QStringLiteral("after");
    const QString refused = QStringLiteral("cannot be displayed");
    // Pictures and style sheets that never end or never come.
    QTest::newRow("picture from an endless device") << QByteArray("<img src=\"/dev/zero\">") << whole;
    // Starts with "<link", which hostilePages looks for to put it in the head.
    QTest::newRow("style sheet from an endless device")
        << QByteArray("<link rel=\"stylesheet\" href=\"file:///dev/zero\">") << whole;
    QTest::newRow("picture from an endless file of /proc") << QByteArray("<img src=\"/proc/self/pagemap\">") << whole;
    // A relative name, resolved from data/glossary, where hostilePages makes the pipe. Nothing
    // ever writes to it, so a plain open for reading would wait.
    QTest::newRow("picture from a pipe") << QByteArray("<img src=\"pipe\">") << whole;
    QTest::newRow("picture that is a folder") << QByteArray("<img src=\"../elements\">") << whole;
    QTest::newRow("picture that is noise") << QByteArray("<img src=\"../system/elementdata.data\">") << whole;
    QTest::newRow("picture with a huge name") << QByteArray("<img src=\"") + QByteArray(100000, 'x') + "\">" << whole;
    // Markup that the text layout would take for ever over, or overflow the stack with.
    for (const char *attribute : {"cellpadding", "cellspacing", "border"}) {
        // One value without quotes, one in double and one in single quotes. The twenty nines
        // exceed even a 64-bit integer.
        for (const char *value : {"100000000", "\"99999999999999999999\"", "'2147483647'"}) {
            QTest::addRow("table %s=%s", attribute, value)
                << QByteArray("<table ") + attribute + '=' + value + "><tr><td>cell</td></tr></table>" << whole;
        }
    }
    const auto nested = [](int depth) -> QByteArray {
        return QByteArray("<table><tr><td>").repeated(depth) + "deep" +
               QByteArray("</td></tr></table>").repeated(depth);
    };
    QTest::newRow("tables nested a few levels") << nested(4) << whole;
    // Four levels must be shown and 22 refused, so the limit may move between these two without
    // breaking a row.
    QTest::newRow("tables nested 22 levels") << nested(22) << refused;
    QTest::newRow("tables nested 3000 levels") << nested(3000) << refused;
    // The tables here are never closed. A count that took the quoted text for a closing tag would
    // fall back after each opening, never pass one level and let the page through.
    QTest::newRow("closing tags in quoted values do not close")
        << QByteArray("<table><tr><td><p title=\"</table>\">").repeated(22) + "deep" << refused;
    QTest::newRow("closing tags in comments do not close")
        << QByteArray("<table><tr><td><!-- </table> -->").repeated(22) + "deep" << refused;
    // The capitals require tag names to be counted without regard to case.
    QTest::newRow("tables opened 3000 times, never closed") << QByteArray("<TABLE><tr><td>").repeated(3000) << refused;
    // 5 << 20 is 5242880 bytes of plain text, refused for its size alone as it holds no markup.
    QTest::newRow("a page too large to be one") << QByteArray(5 << 20, 'x') << refused;
}

void TestHostileLinks::hostilePages()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, shown);
    const QString pipe = m_fixture->path(QStringLiteral("data\\glossary\\pipe"));
    // The pipe stays in the shared fixture for the later rows, and a second mkfifo on the same
    // name would fail.
    if (!QFileInfo::exists(pipe))
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A style sheet is named in the head, everything else in the body.
    const bool inHead = page.startsWith("<link");
    m_fixture->write(QStringLiteral("data\\glossary\\hostile.htm"),
                     "<html><head>" + (inHead ? page : QByteArray()) + "</head><body><p>before</p>" +
                         (inHead ? QByteArray() : page) + "<p>after</p></body></html>");
    m_reporter->clear();
    controlByName<HtmlView>(*m_window, "wbMain")
        ->Navigate(m_fixture->programFolder() + QStringLiteral("data\\glossary\\hostile.htm"));
    // Read straight after Navigate with no wait, so the page or the refusal must be in place when
    // the call returns.
    QVERIFY2(controlByName<HtmlView>(*m_window, "wbMain")->toPlainText().contains(shown),
             qPrintable(controlByName<HtmlView>(*m_window, "wbMain")->toPlainText().left(200)));
    // Painting comes before the error check, so errors raised while drawing count too.
    m_window->grab();
    QCOMPARE(m_reporter->errors, QStringList());
}

void TestHostileLinks::hostileTargets_data()
{
    // Where a page link or a typed location may lead: nothing outside the data folder is shown,
    // and nothing that never ends is read.
    QTest::addColumn<QString>("target");
    QTest::newRow("endless file of /proc") << QStringLiteral("file:///proc/self/pagemap");
    QTest::newRow("endless file of /proc as a path") << QStringLiteral("/proc/self/pagemap");
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
    QTest::newRow("system file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("system file as a path") << QStringLiteral("/etc/passwd");
    // Eight steps up; ".." at the root stays at the root, so the exact depth of the fixture folder
    // does not matter as long as it is not deeper than that.
    QTest::newRow("out of the data folder by ..") << QStringLiteral("DATA/../../../../../../../../etc/passwd");
    QTest::newRow("link inside the data folder that leads out") << QStringLiteral("DATA/glossary/passwd.htm");
}

void TestHostileLinks::hostileTargets()
{
    QFETCH(QString, target);
    const QString link = m_fixture->path(QStringLiteral("data\\glossary\\passwd.htm"));
    // isSymLink looks at the link itself and not at its target. The link is made by the first row
    // and found again by the others.
    if (!QFileInfo(link).isSymLink())
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), link));
    // Leaves the targets without "DATA/" as they are.
    target.replace(QLatin1String("DATA/"), m_fixture->programFolder() + QStringLiteral("data/"));
    m_reporter->clear();
    controlByName<HtmlView>(*m_window, "wbMain")->Navigate(target);
    const QString text = controlByName<HtmlView>(*m_window, "wbMain")->toPlainText();
    QVERIFY2(text.contains(QLatin1String("cannot be displayed")), qPrintable(text.left(200)));
    // "root:" opens the root account's entry in /etc/passwd, so its absence shows that none of
    // that entry reached the view beside the refusal.
    QVERIFY2(!text.contains(QLatin1String("root:")), qPrintable(text.left(200)));
    QCOMPARE(m_reporter->errors, QStringList());
}

QTEST_MAIN(TestHostileLinks)
#include "tst_hostilelinks.moc"
