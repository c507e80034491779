/*
 * Drives a VersionCheckWindow against an HttpTestServer that returns prepared bytes, then reads
 * the result from the window's child widgets, found by object name. Showing the window starts the
 * check, so host, file name, installed release and time limit have to be set before show(), and
 * checkFinished marks its end. The window asks for the version file first and for the history file
 * only if date or version differs from the installed release. Tests compare both the texts on
 * screen and the requests the server recorded. Some outcomes need no answering server: no host
 * set, an unusable host, or a server already gone.
 */
#include "core/base/settings.h"
#include "core/base/tags.h"
#include "core/base/utility.h"
#include "core/language/interfacetranslator.h"
#include "httptestserver.h"
#include "support/testsupport.h"
#include "ui/extras/versioncheckwindow.h"

#include "elementfacts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. The names initTestCase and cleanup are
// special to Qt Test, so renaming either would turn it into an ordinary test.
class TestVersionCheckWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowLayout();
    void check_data();
    void check();
    void serverThatNeverAnswers_data();
    void serverThatNeverAnswers();
    void serverNotListening();
    void noUpdateServerSetUp();
    void closingEndsTheWait_data();
    void closingEndsTheWait();
    void oneLimitForBothRequests();
    void requestsSentToTheServer();
    void serverTextStaysPlainText();
    void historyFolding();
    void showVersionCheckShowsModallyAndDestroys();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
};

namespace {

// The release the window is told is installed. The server answers below are written against this
// pair, so changing either value turns the "equal release" rows into "new version" rows.
const QString InstalledDate = QStringLiteral("July 15th 2006");
const QString InstalledVersion = QStringLiteral("v2.6");
// Expected verdict after a failed check; %1 takes the host as it was set on the window.
const QString Unreachable = QStringLiteral("Unable to connect to %1!");
// Both paths follow from the file name pt.dat given in makeWindow: the version file is asked for
// under that name, the history file under the same name with "history" in front.
const QByteArray VersionPath = "/versions/pt.dat";
const QByteArray HistoryPath = "/versions/historypt.dat";
// Shown with its line breaks, whichever kind the server sends.
const QByteArray History = "v2.7  August 2007\r  - new graphs\r\n";

// A check window as ShowVersionCheck prepares it, pointed at server.
std::unique_ptr<VersionCheckWindow> makeWindow(const HttpTestServer &server)
{
    // The window is returned unshown, so a test can still change its time limit before the check
    // starts.
    auto window = std::make_unique<VersionCheckWindow>();
    window->setUpdateServerHost(server.host());
    window->setFileName(QStringLiteral("pt.dat"));
    window->setInstalledRelease(InstalledVersion, InstalledDate);
    return window;
}

// Shows window and returns once its check has ended.
bool showAndWait(VersionCheckWindow &window)
{
    // The spy has to exist before show(), or a check that ends while the window is being shown
    // would go unnoticed. For the same reason the count is looked at first: wait() only reacts to
    // a further signal and would sit out its full time. The 20 seconds exceed the window's own
    // default limit of 10, so a check ended by that limit still counts as finished.
    QSignalSpy finished(&window, &VersionCheckWindow::checkFinished);
    window.show();
    return !finished.isEmpty() || finished.wait(20000);
}

// Lists the requested paths in the order the server recorded them, so a comparison checks the
// order and number of requests as well as their targets.
QByteArrayList paths(const HttpTestServer &server)
{
    QByteArrayList result;
    for (const HttpTestServer::Request &request : server.requests)
        result.append(request.path);
    return result;
}

} // namespace

void TestVersionCheckWindow::initTestCase()
{
    // Runs once, before the first test. A later test truncates and deletes the file at
    // Settings::filePath(), so that path must not lead to a user's real settings.
    isolateUserConfig();
}

void TestVersionCheckWindow::cleanup()
{
    // Runs after each test function and each data row, even one that failed halfway. Without it, a
    // failure in textsFollowTheLanguage would leave a translated interface, and later comparisons
    // with English texts would fail too.
    InterfaceTranslator::use(QStringLiteral("uk"));
}

void TestVersionCheckWindow::windowLayout()
{
    // The window is not shown here, so no check runs and the fields still hold their dotted
    // placeholders.
    VersionCheckWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("frmCheckVersion"));
    QCOMPARE(window.windowTitle(), QStringLiteral("New version check"));
    QCOMPARE(window.size(), QSize(374, 226));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.findChild<QLabel *>("lLADate")->text(), QStringLiteral("......"));
    QCOMPARE(window.findChild<QLabel *>("lLAVersion")->text(), QStringLiteral("......"));
    QCOMPARE(window.findChild<QPushButton *>("bHistory")->text(), QStringLiteral("&History >>"));
    QVERIFY(!window.findChild<QPushButton *>("bHistory")->isEnabled());
    QCOMPARE(int(window.isHistoryShown()), 0);
    QCOMPARE(window.findChild<QPushButton *>("BitBtn1")->text(), QStringLiteral("&Close"));
    // The box starts at y = 232, below the window height of 226, which is what keeps it out of
    // sight while folded. Its lower edge at 232 + 217 = 449 fits the unfolded height of 455 that
    // historyFolding expects.
    QCOMPARE(window.findChild<QPlainTextEdit *>("mHistory")->geometry(), QRect(8, 232, 361, 217));
    QVERIFY(window.findChild<QPlainTextEdit *>("mHistory")->geometry().top() >=
            window.height()); // hidden below the folded window
    QCOMPARE(window.updateServerHost(), Settings::updateServerHost());
    // The column heads fit their columns.
    QVERIFY(window.findChild<QLabel *>("Label1")->geometry().right() < window.findChild<QLabel *>("Label2")->x());
    QVERIFY(window.findChild<QLabel *>("Label2")->geometry().right() <
            window.findChild<QGroupBox *>("GroupBox1")->width());
}

// Each row holds the complete raw answers to both requests, followed by what the window should
// show and which paths should have been asked for. The history answer is set even where it should
// not be fetched, so an unwanted request shows up in the "requested" column instead of as a failed
// check.
void TestVersionCheckWindow::check_data()
{
    QTest::addColumn<QByteArray>("versionResponse");
    QTest::addColumn<QByteArray>("historyResponse");
    QTest::addColumn<QString>("latestDate");
    QTest::addColumn<QString>("latestVersion");
    QTest::addColumn<bool>("newVersion"); // otherwise "no new version"; ignored on failure
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("historyEnabled");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QByteArrayList>("requested");

    const QByteArray history = HttpTestServer::ok(History);
    const QString historyText = QStringLiteral("v2.7  August 2007\n  - new graphs\n");
    const QByteArrayList versionOnly{VersionPath};
    const QByteArrayList both{VersionPath, HistoryPath};
    const QString error = QStringLiteral("Error");

    // Date and version both match, so the check ends after one request and the history button
    // stays disabled.
    QTest::newRow("equal release: no history asked")
        << HttpTestServer::ok("July 15th 2006\r\nv2.6\r\n") << history << InstalledDate << InstalledVersion << false
        << false << false << QString() << versionOnly;
    // Only the first two lines count. Were the last line taken as the version, v9.9 would be
    // reported as new.
    QTest::newRow("further lines ignored")
        << HttpTestServer::ok("July 15th 2006\nv2.6\nv9.9\n") << history << InstalledDate << InstalledVersion << false
        << false << false << QString() << versionOnly;
    // A lone CR separates the lines here and the last line has no line break at all; both still
    // have to be read as date and version.
    QTest::newRow("CR line breaks") << HttpTestServer::ok("July 15th 2006\rv2.6") << history << InstalledDate
                                    << InstalledVersion << false << false << false << QString() << versionOnly;
    QTest::newRow("same date, other version")
        << HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n") << history << InstalledDate << QStringLiteral("v2.7")
        << true << false << true << historyText << both;
    QTest::newRow("other date, same version")
        << HttpTestServer::ok("August 1st 2007\r\nv2.6") << history << QStringLiteral("August 1st 2007")
        << InstalledVersion << true << false << true << historyText << both;
    // Releases are not ranked, only compared for equality: v2.5 of 2005 is older than the
    // installed v2.6 but differs from it, so it is reported as new.
    QTest::newRow("older release counts too")
        << HttpTestServer::ok("May 2nd 2005\r\nv2.5\r\n") << history << QStringLiteral("May 2nd 2005")
        << QStringLiteral("v2.5") << true << false << true << historyText << both;
    QTest::newRow("letter case differs") << HttpTestServer::ok("july 15th 2006\r\nV2.6\r\n") << history
                                         << QStringLiteral("july 15th 2006") << QStringLiteral("V2.6") << true << false
                                         << true << historyText << both;
    // The second argument of ok() leaves out the length, so the end of the body has to be taken
    // from the end of the connection.
    QTest::newRow("body without length") << HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n", false)
                                         << HttpTestServer::ok(History, false) << InstalledDate
                                         << QStringLiteral("v2.7") << true << false << true << historyText << both;

    // A date without a version line is a failed check, not a release with an empty version. Both
    // fields then read "Error", even though the date itself was readable.
    QTest::newRow("one line only") << HttpTestServer::ok("July 15th 2006\r\n") << history << error << error << false
                                   << true << false << QString() << versionOnly;
    QTest::newRow("empty body") << HttpTestServer::ok("") << history << error << error << false << true << false
                                << QString() << versionOnly;
    QTest::newRow("404") << HttpTestServer::status(404, "Not Found") << history << error << error << false << true
                         << false << QString() << versionOnly;
    QTest::newRow("500") << HttpTestServer::status(500, "Internal Server Error") << history << error << error << false
                         << true << false << QString() << versionOnly;
    // The Location target would appear in the "requested" column if it were followed; the expected
    // list holds the version path alone.
    QTest::newRow("redirect is not followed")
        << HttpTestServer::status(302, "Found", "Location: /versions/other.dat\r\n") << history << error << error
        << false << true << false << QString() << versionOnly;
    // A failed history request fails the whole check: date and version already received give way
    // to "Error". The history button stays enabled, because the release had been found to differ
    // before the second request was made.
    QTest::newRow("history fails after a good version file")
        << HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n") << HttpTestServer::status(404, "Not Found") << error
        << error << false << true << true << QString() << both;

    // One byte more than 1 MiB. With the 22 bytes of date and version put in front, the version
    // answers built from it exceed the limit by 23 bytes.
    const QByteArray huge(1024 * 1024 + 1, 'x');
    QTest::newRow("body over the limit, announced")
        << HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n" + huge) << history << error << error << false << true
        << false << QString() << versionOnly;
    // No length is announced, so the limit has to be applied to the bytes as they arrive. The
    // first two lines are valid; the row fails on size alone.
    QTest::newRow("body over the limit, streamed")
        << HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n" + huge, false) << history << error << error << false << true
        << false << QString() << versionOnly;
    QTest::newRow("history over the limit")
        << HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n") << HttpTestServer::ok(huge, false) << error << error
        << false << true << true << QString() << both;
    const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are hexadecimal: E is the 14 characters of the date, 6 is CR LF plus "v2.7". The
    // line break thus falls at the start of the second chunk, so lines can only be split after the
    // chunks are joined. The ";x=1" is a chunk extension and has to be skipped.
    QTest::newRow("chunked body") << chunkedHead + "E\r\nJuly 15th 2006\r\n6;x=1\r\n\r\nv2.7\r\n0\r\n\r\n"
                                  << HttpTestServer::ok(History) << InstalledDate << QStringLiteral("v2.7") << true
                                  << false << true << historyText << both;
    // Hexadecimal 16 is 22 bytes, the two lines with their breaks. Adding 1100 chunks of
    // hexadecimal 400, or 1024 bytes, gives 1,126,422 bytes against a limit of 1,048,576. No
    // single chunk is over the limit, so the sizes have to be added up.
    QByteArray manyChunks = chunkedHead + "16\r\nJuly 15th 2006\r\nv2.7\r\n\r\n";
    for (int i = 0; i < 1100; ++i)
        manyChunks += "400\r\n" + QByteArray(1024, 'x') + "\r\n";
    QTest::newRow("chunked body over the limit")
        << manyChunks + "0\r\n\r\n"
        << history << error << error << false << true << false << QString() << versionOnly;
    // The header promises 100 bytes and 22 arrive. The two lines are complete, yet the answer
    // counts as failed because the body is shorter than announced.
    QTest::newRow("body cut short") << QByteArray(
                                           "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nJuly 15th 2006\r\nv2.7\r\n")
                                    << history << error << error << false << true << false << QString() << versionOnly;
    // The text would be a valid version file, but without a status line it is not accepted as an
    // answer.
    QTest::newRow("not an HTTP answer") << QByteArray("July 15th 2006\r\nv2.7\r\n\r\n") << history << error << error
                                        << false << true << false << QString() << versionOnly;
    // "July 15th 2006" with CR LF is 16 bytes and "v2.6" with CR LF is 6, so subtracting 22 brings
    // the body to exactly 1 MiB. The limit is inclusive: this row succeeds, while the larger
    // bodies above fail. Changing the text in front means changing the 22.
    const QByteArray justFits(1024 * 1024 - 22, 'x');
    QTest::newRow("body at the limit") << HttpTestServer::ok("July 15th 2006\r\nv2.6\r\n" + justFits) << history
                                       << InstalledDate << InstalledVersion << false << false << false << QString()
                                       << versionOnly;
}

void TestVersionCheckWindow::check()
{
    // Only the columns that pick a branch or feed the server are fetched here; QTEST looks up the
    // remaining ones by column name.
    QFETCH(QByteArray, versionResponse);
    QFETCH(QByteArray, historyResponse);
    QFETCH(bool, newVersion);
    QFETCH(bool, failed);
    HttpTestServer server;
    server.setResponse(VersionPath, versionResponse);
    server.setResponse(HistoryPath, historyResponse);
    auto window = makeWindow(server);
    QVERIFY(showAndWait(*window));

    QTEST(window->findChild<QLabel *>("lLADate")->text(), "latestDate");
    QTEST(window->findChild<QLabel *>("lLAVersion")->text(), "latestVersion");
    // The failure case has to be tested first, because rows that fail carry false in newVersion
    // and would otherwise be expected to say that there is no new version.
    if (failed)
        QCOMPARE(window->findChild<QLabel *>("lWhat")->text(), Unreachable.arg(server.host()));
    else if (newVersion)
        QCOMPARE(window->findChild<QLabel *>("lWhat")->text(), QStringLiteral("A new version is available!"));
    else
        QCOMPARE(window->findChild<QLabel *>("lWhat")->text(), QStringLiteral("No new version is available!"));
    QTEST(window->findChild<QPushButton *>("bHistory")->isEnabled(), "historyEnabled");
    QTEST(window->findChild<QPlainTextEdit *>("mHistory")->toPlainText(), "history");
    QTEST(paths(server), "requested");
    // The installed release is left as it was, and the window stays open.
    QCOMPARE(window->findChild<QLabel *>("lIVDate")->text(), InstalledDate);
    QVERIFY(window->isVisible());
}

void TestVersionCheckWindow::serverThatNeverAnswers_data()
{
    QTest::addColumn<bool>("historySilent");
    QTest::newRow("version file") << false;
    QTest::newRow("history") << true;
}

void TestVersionCheckWindow::serverThatNeverAnswers()
{
    QFETCH(bool, historySilent);
    HttpTestServer server;
    // For a silent history request the version file has to differ from the installed release (v2.7
    // against v2.6), or the window would finish without making the second request.
    if (historySilent) {
        server.setResponse(VersionPath, HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n"));
        server.setSilent(HistoryPath);
    } else {
        server.setSilent(VersionPath);
    }
    auto window = makeWindow(server);
    // The default is checked before it is shortened; with 200 ms the test does not have to sit
    // through the full 10 seconds.
    QCOMPARE(window->timeout(), 10000ms);
    window->setTimeout(200ms);
    QVERIFY(showAndWait(*window));
    // The wait ended, and ended as a failure.
    QCOMPARE(window->findChild<QLabel *>("lLADate")->text(), QStringLiteral("Error"));
    QCOMPARE(window->findChild<QLabel *>("lLAVersion")->text(), QStringLiteral("Error"));
    QCOMPARE(window->findChild<QLabel *>("lWhat")->text(), Unreachable.arg(server.host()));
    // With a silent history the version was already known to differ, so the button is enabled and
    // two requests were made. With a silent version file nothing was learnt: the button stays
    // disabled after one request.
    QCOMPARE(window->findChild<QPushButton *>("bHistory")->isEnabled(), historySilent);
    QCOMPARE(server.requests.size(), historySilent ? 2 : 1);
}

void TestVersionCheckWindow::serverNotListening()
{
    // The inner block destroys the server before the window uses its host, which leaves an address
    // that was valid a moment ago and has nothing answering on it.
    QString host;
    {
        HttpTestServer closed;
        host = closed.host();
    }
    VersionCheckWindow window;
    window.setUpdateServerHost(host);
    window.setFileName(QStringLiteral("pt.dat"));
    QVERIFY(showAndWait(window));
    QCOMPARE(window.findChild<QLabel *>("lLADate")->text(), QStringLiteral("Error"));
    QCOMPARE(window.findChild<QLabel *>("lWhat")->text(), Unreachable.arg(host));

    // A host setting that is no host at all fails the same way, and nothing is fetched.
    VersionCheckWindow other;
    other.setUpdateServerHost(QStringLiteral("bad host/x?y"));
    QVERIFY(showAndWait(other));
    QCOMPARE(other.findChild<QLabel *>("lLAVersion")->text(), QStringLiteral("Error"));
    QCOMPARE(other.findChild<QLabel *>("lWhat")->text(), QStringLiteral("Unable to connect to bad host/x?y!"));
}

void TestVersionCheckWindow::noUpdateServerSetUp()
{
    VersionCheckWindow window;
    window.setUpdateServerHost(QString());
    window.setInstalledRelease(InstalledVersion, InstalledDate);
    // checkFinished has to come even when there is no host to ask, otherwise this wait would run
    // into its 20 seconds and fail.
    QVERIFY(showAndWait(window));
    // Says so in plain words, names the setting and the file, and asks nothing of anyone.
    QString path = Settings::filePath();
    if (path.startsWith(QDir::homePath() + u'/'))
        path = u'~' + path.mid(QDir::homePath().size());
    auto *verdict = window.findChild<QLabel *>("lWhat");
    QCOMPARE(verdict->text(), QStringLiteral("No update server has been set up. To check for new versions, set "
                                             "UpdateServerHost in the [Main] section of %1.")
                                  .arg(path));
    // The tool tip carries the full path, since the visible text may show it shortened.
    QCOMPARE(verdict->toolTip(), Settings::filePath());
    // heightForWidth gives the height the text needs at the label's present width, so a longer
    // message that would be cut off at the bottom fails here.
    QVERIFY(verdict->heightForWidth(verdict->width()) <= verdict->height());
    // Nothing was asked, so the fields keep their placeholders rather than turning to "Error" as
    // they do after a failed request.
    QCOMPARE(window.findChild<QLabel *>("lLADate")->text(), QStringLiteral("......"));
    QCOMPARE(window.findChild<QLabel *>("lLAVersion")->text(), QStringLiteral("......"));
    QVERIFY(!window.findChild<QPushButton *>("bHistory")->isEnabled());
    QVERIFY(!window.isChecking());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void TestVersionCheckWindow::closingEndsTheWait_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close button of the window") << QStringLiteral("close");
    QTest::newRow("Close") << QStringLiteral("button");
}

void TestVersionCheckWindow::closingEndsTheWait()
{
    QFETCH(QString, how);
    HttpTestServer server;
    server.setSilent(VersionPath);
    auto window = makeWindow(server);
    // A close that did not end the wait would leave it to this limit, and the check would end as
    // a failure.
    window->setTimeout(5s);
    QString waitingText;
    Qt::CursorShape waitingCursor = Qt::ArrowCursor;
    bool closed = false;
    // The timer closes the window from within the event loop that finished.wait() runs below. It
    // waits until the server has recorded a request, so that the close meets a check already under
    // way.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (server.requests.isEmpty())
            return; // the request is not waiting yet
        poll.stop();
        // Text and cursor are copied before the close, because the end of the check puts the arrow
        // cursor back. They are compared after the wait, since a failing QCOMPARE inside the
        // lambda would only leave the lambda and not the test.
        waitingText = window->findChild<QLabel *>("lWhat")->text();
        waitingCursor = window->cursor().shape();
        if (how == QLatin1String("escape"))
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            window->close();
        else
            QTest::mouseClick(window->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
        closed = true;
    });
    poll.start();
    QSignalSpy finished(window.get(), &VersionCheckWindow::checkFinished);
    window->show();
    QVERIFY(finished.wait(20000));
    // Guards the comparisons that follow: if the check had ended before the timer closed the
    // window, waitingText would be empty and the test would not have covered a close at all.
    QVERIFY(closed);
    QCOMPARE(waitingText, QStringLiteral("Waiting for the update server %1…").arg(server.host()));
    QCOMPARE(waitingCursor, Qt::WaitCursor);
    // The wait was ended by the close, not by its limit, and the window is gone from the screen.
    QVERIFY(!window->isVisible());
    QVERIFY(!window->isChecking());
    // The placeholder tells a cancelled check from a failed one, which would have written "Error"
    // here.
    QCOMPARE(window->findChild<QLabel *>("lLADate")->text(), QStringLiteral("......"));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(server.requests.size(), 1);
}

void TestVersionCheckWindow::oneLimitForBothRequests()
{
    // Each answer comes well within the limit, both together do not.
    HttpTestServer server;
    // The version answer arrives after about 400 ms, leaving some 200 of the 600 for a history
    // answer that takes 400. If the limit started afresh with the second request, both would fit
    // and the check would succeed.
    server.setDelayed(VersionPath, HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n"), 400);
    server.setDelayed(HistoryPath, HttpTestServer::ok(History), 400);
    auto window = makeWindow(server);
    window->setTimeout(600ms);
    QVERIFY(showAndWait(*window));
    QCOMPARE(window->findChild<QLabel *>("lLAVersion")->text(), QStringLiteral("Error"));
    QCOMPARE(window->findChild<QLabel *>("lWhat")->text(), Unreachable.arg(server.host()));
    // The limit ran out during the second request, so the button is already enabled while the
    // history box is still empty.
    QVERIFY(window->findChild<QPushButton *>("bHistory")->isEnabled());
    QCOMPARE(window->findChild<QPlainTextEdit *>("mHistory")->toPlainText(), QString());
    QCOMPARE(paths(server), (QByteArrayList{VersionPath, HistoryPath}));
}

void TestVersionCheckWindow::requestsSentToTheServer()
{
    HttpTestServer server;
    // The version answer sets a cookie, which goes with the history request.
    server.setResponse(VersionPath, "HTTP/1.1 200 OK\r\nSet-Cookie: visit=42; Path=/\r\nContent-Length: 20\r\n"
                                    "Connection: close\r\n\r\nJuly 15th 2006\r\nv2.7");
    server.setResponse(HistoryPath, HttpTestServer::ok(History));
    auto window = makeWindow(server);
    QVERIFY(showAndWait(*window));
    QCOMPARE(window->findChild<QLabel *>("lLAVersion")->text(), QStringLiteral("v2.7"));
    QCOMPARE(server.requests.size(), 2);
    // The first request of a new window carries no cookie; one left over from an earlier check
    // would show up here.
    QVERIFY(!server.requests.at(0).headers.contains("cookie"));
    QCOMPARE(server.requests.at(1).headers.value("cookie"), QByteArray("visit=42"));
    QCOMPARE(server.requests.at(0).requestLine, QByteArray("GET /versions/pt.dat HTTP/1.1"));
    QCOMPARE(server.requests.at(1).requestLine, QByteArray("GET /versions/historypt.dat HTTP/1.1"));
    for (const HttpTestServer::Request &request : server.requests) {
        // The keys are looked up in lower case, as the server's request record holds them. The
        // values are compared exactly, so any change to the headers the window sends has to be
        // repeated here.
        QCOMPARE(request.headers.value("host"), server.host().toLatin1());
        QCOMPARE(request.headers.value("user-agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
        QCOMPARE(request.headers.value("accept"), QByteArray("text/html, */*"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("text/html"));
        // "identity" asks the server for an uncompressed body.
        QCOMPARE(request.headers.value("accept-encoding"), QByteArray("identity"));
        QVERIFY(!request.headers.contains("proxy-authorization"));
    }
}

void TestVersionCheckWindow::serverTextStaysPlainText()
{
    HttpTestServer server;
    server.setResponse(VersionPath, HttpTestServer::ok("<b>July</b> &amp;\r\n<img src=x>v3\r\n"));
    server.setResponse(HistoryPath, HttpTestServer::ok("<h1>v3</h1>\r\n<a href=\"x\">&lt;more</a>\r\n"));
    auto window = makeWindow(server);
    QVERIFY(showAndWait(*window));
    QCOMPARE(window->findChild<QLabel *>("lLADate")->text(), QStringLiteral("<b>July</b> &amp;"));
    QCOMPARE(window->findChild<QLabel *>("lLAVersion")->text(), QStringLiteral("<img src=x>v3"));
    // Comparing text() is not enough: a label returns the string it was given even when it draws
    // it as rich text. By default QLabel guesses the format and would render the <b> and <img>
    // above, so each label has to be set to plain text explicitly.
    for (QLabel *label : window->findChildren<QLabel *>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(window->findChild<QPlainTextEdit *>("mHistory")->toPlainText(),
             QStringLiteral("<h1>v3</h1>\n<a href=\"x\">&lt;more</a>\n"));
}

void TestVersionCheckWindow::historyFolding()
{
    HttpTestServer server;
    server.setResponse(VersionPath, HttpTestServer::ok("July 15th 2006\r\nv2.7\r\n"));
    server.setResponse(HistoryPath, HttpTestServer::ok(History));
    auto window = makeWindow(server);
    QVERIFY(showAndWait(*window));
    QVERIFY(window->findChild<QPushButton *>("bHistory")->isEnabled());
    // Expected state after each press: whether the history is shown, the button caption and the
    // window height. Going round twice shows that unfolding and folding return to the same sizes.
    // The folded height is 224, slightly less than the 226 of a new window, and still above the
    // box at y = 232.
    const struct
    {
        int tag;
        const char *caption;
        int height;
    } presses[] = {{1, "History <<", 455}, {0, "History >>", 224}, {1, "History <<", 455}, {0, "History >>", 224}};
    for (const auto &after : presses) {
        QTest::mouseClick(window->findChild<QPushButton *>("bHistory"), Qt::LeftButton);
        QCOMPARE(int(window->isHistoryShown()), after.tag);
        QCOMPARE(window->findChild<QPushButton *>("bHistory")->text(), QString::fromLatin1(after.caption));
        QCOMPARE(window->height(), after.height);
        QCOMPARE(window->width(), 374);
        // Unfolded, the history box lies inside the window.
        QCOMPARE(window->rect().contains(window->findChild<QPlainTextEdit *>("mHistory")->geometry()), after.tag == 1);
    }
}

void TestVersionCheckWindow::showVersionCheckShowsModallyAndDestroys()
{
    HttpTestServer server;
    // This answer has to equal Utility::VersionDate and Utility::VersionText, which are passed to
    // ShowVersionCheck below. If those constants change and this line does not, the verdict
    // becomes "new version" and a history request follows.
    server.setResponse(VersionPath, HttpTestServer::ok("July 15th 2006\r\nv2.6\r\n"));
    // The update server is taken from the settings file.
    QDir().mkpath(QFileInfo(Settings::filePath()).absolutePath());
    QFile settings(Settings::filePath());
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[Main]\r\nUpdateServerHost=" + server.host().toLatin1() + "\r\n");
    // Closing writes out the buffered line, so it is in the file before ShowVersionCheck reads the
    // host from there.
    settings.close();
    // A QPointer becomes null when its object is destroyed, which lets the test check for the
    // window's end without touching a deleted window.
    QPointer<VersionCheckWindow> shown;
    QString installedDate, installedVersion, verdict;
    bool modal = false;
    // The check runs while the window is being shown; it is driven once its modal showing runs.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *window = qobject_cast<VersionCheckWindow *>(QApplication::activeModalWidget());
        // The cast yields null while no modal window is active or another kind is. Waiting for
        // isChecking() to turn false makes sure that the verdict read below is the final one.
        if (!window || !window->isVisible() || window->isChecking())
            return;
        poll.stop();
        shown = window;
        modal = window->isModal();
        // The texts are copied now because the window no longer exists once ShowVersionCheck has
        // returned.
        installedDate = window->findChild<QLabel *>("lIVDate")->text();
        installedVersion = window->findChild<QLabel *>("lIVVersion")->text();
        verdict = window->findChild<QLabel *>("lWhat")->text();
        QTest::mouseClick(window->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    });
    poll.start();
    ShowVersionCheck(Utility::VersionText, Utility::VersionDate, QStringLiteral("pt.dat"));
    QVERIFY(modal);
    QCOMPARE(installedDate, Utility::VersionDate);
    QCOMPARE(installedVersion, Utility::VersionText);
    QCOMPARE(verdict, QStringLiteral("No new version is available!"));
    QCOMPARE(paths(server), QByteArrayList{VersionPath});
    QCOMPARE(VersionFileName(), QStringLiteral("pt.dat"));
    QVERIFY(shown.isNull()); // destroyed when the showing ended
    // Removes the host written above, which names a server that ends with this test, so that later
    // tests do not read it from the settings.
    QFile::remove(Settings::filePath());
}

void TestVersionCheckWindow::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (int n = 0; n < ElementFacts::LanguageCount; ++n) {
        // Only languages marked as translated get a row: the test demands that certain texts
        // differ from English, which an untranslated language could not meet.
        if (ElementFacts::LanguageIsTranslated[n])
            QTest::newRow(ElementFacts::LanguageCodes[n]) << QString::fromLatin1(ElementFacts::LanguageCodes[n]);
    }
}

// After a failed check the window changes language as it stands: every text fits its box, and
// English comes back word for word.
void TestVersionCheckWindow::textsFollowTheLanguage()
{
    QFETCH(QString, language);
    QString host;
    {
        HttpTestServer closed;
        host = closed.host();
    }
    VersionCheckWindow window;
    window.setUpdateServerHost(host);
    window.setFileName(QStringLiteral("pt.dat"));
    window.setInstalledRelease(InstalledVersion, InstalledDate);
    QVERIFY(showAndWait(window));
    const char *const labels[] = {"Label1", "Label2", "Label3", "Label4", "lLADate", "lWhat"};
    // Collects the texts in a fixed order: 0 is the title, 1 to 6 are the labels as listed, 7 and
    // 8 the two buttons. The indexes used below depend on it, so a new label has to go in with
    // them in mind.
    const auto texts = [&] {
        QStringList all{window.windowTitle()};
        for (const char *name : labels)
            all << window.findChild<QLabel *>(name)->text();
        for (const char *name : {"BitBtn1", "bHistory"})
            all << window.findChild<QPushButton *>(name)->text();
        return all;
    };
    const QStringList english = texts();

    QVERIFY(InterfaceTranslator::use(language));
    // Delivers waiting LanguageChange events at once. No event loop runs between the switch and
    // the reading of the texts, so the window could otherwise still show the old language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList now = texts();
    // The title, Label1, Label2 and the verdict have to change in every translated language. The
    // other texts are not required to differ from English.
    for (int i : {0, 1, 2, 6})
        QVERIFY2(now.at(i) != english.at(i), qPrintable(now.at(i)));
    const auto label = [&](const char *name) {
        return window.findChild<QLabel *>(name);
    };
    const int boxWidth = window.findChild<QGroupBox *>("GroupBox1")->width();
    // Each head is whole, in a readable size, and ends before the column to its right.
    const std::pair<const char *, int> heads[] = {{"Label1", label("Label2")->x()},
                                                  {"Label2", boxWidth},
                                                  {"Label3", label("lIVDate")->x()},
                                                  {"Label4", label("lIVVersion")->x()}};
    for (const auto &[name, right] : heads) {
        QLabel *head = label(name);
        // pixelSize() returns -1 for a font sized in points, so this also requires the heads to
        // keep a size given in pixels. The two checks after it belong together: the text must fit
        // its label, and the label must end before its neighbour.
        QVERIFY2(head->font().pixelSize() >= 9, qPrintable(head->text()));
        QVERIFY2(QFontMetrics(head->font()).horizontalAdvance(head->text()) <= head->width(), qPrintable(head->text()));
        QVERIFY2(head->geometry().right() < right, qPrintable(head->text()));
    }
    QVERIFY(label("lWhat")->heightForWidth(label("lWhat")->width()) <= label("lWhat")->height());
    for (const char *name : {"BitBtn1", "bHistory"}) {
        auto *button = window.findChild<QPushButton *>(name);
        // The ampersand marks the shortcut letter and is not drawn, so it is taken out before
        // measuring. The width check then keeps 8 pixels of the button free of text.
        const QString shown = QString(button->text()).remove(u'&');
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(shown) <= button->width() - 8, qPrintable(shown));
    }

    QVERIFY(InterfaceTranslator::use(QStringLiteral("uk")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Compares all nine texts, including the verdict with the host filled in, so a text that was
    // not rebuilt on the way back shows up here.
    QCOMPARE(texts(), english);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(TestVersionCheckWindow)
#include "tst_versioncheckwindow.moc"
