/*
 * Checks which calls LinkDispatcher makes on its LinkCommandTarget for each link, and in which
 * order. RecordingTarget stands in for the window and writes every call down as text, so a whole
 * command is compared as one list of strings. Errors are read from a RecordingReporter, not
 * caught, since dispatch is expected to report them and still return true. A second test lets one
 * call fail and checks that the steps after it are left out.
 */
#include "core/base/errors.h"
#include "core/browser/linkcommandtarget.h"
#include "core/browser/linkdispatcher.h"
#include "support/linkmessages.h"
#include "support/testsupport.h"

#include <QTest>

namespace {

// Writes down every call, in order; the verb named in failing raises AppError after it is written.
class RecordingTarget : public LinkCommandTarget
{
public:
    void showPage(int index) override { record(QStringLiteral("showPage %1").arg(index)); }
    void flash(int z) override { record(QStringLiteral("flash %1").arg(z)); }
    void setDisplayMode(int mode) override { record(QStringLiteral("setDisplayMode %1").arg(mode)); }
    void showTemperatureView() override { record(QStringLiteral("showTemperatureView")); }
    void setTemperature(int kelvin) override { record(QStringLiteral("setTemperature %1").arg(kelvin)); }
    void showShells(int z) override { record(QStringLiteral("showShells %1").arg(z)); }
    void setFirstElement(int z) override { record(QStringLiteral("setFirstElement %1").arg(z)); }
    void selectGraphProperty(int property) override { record(QStringLiteral("selectGraphProperty %1").arg(property)); }
    void chartProperty(int property, int group) override
    {
        record(QStringLiteral("chartProperty %1 %2").arg(property).arg(group));
    }
    void chartIonisation(int z) override { record(QStringLiteral("chartIonisation %1").arg(z)); }
    void checkForNewVersion() override { record(QStringLiteral("checkForNewVersion")); }

    QStringList calls;
    // The beginning of the call that is to fail, such as "showShells"; empty means that no call
    // fails.
    QString failing;

private:
    void record(const QString &call)
    {
        // Written down before the throw, so the failing call is the last entry of the list.
        calls.append(call);
        // Every string starts with the empty string, so without the isEmpty test each call would
        // fail by default.
        if (!failing.isEmpty() && call.startsWith(failing))
            throw AppError(QStringLiteral("failed: ") + call);
    }
};

} // namespace

class TestLinkDispatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void failingVerbEndsTheCommand_data();
    void failingVerbEndsTheCommand();
};

void TestLinkDispatcher::commands_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("error");

    // Fills one row; leaving out the error means that no report is expected.
    const auto row = [](const char *name, const char *url, bool handled, const QStringList &calls,
                        const QString &error = QString()) {
        QTest::newRow(name) << QString::fromLatin1(url) << handled << calls << error;
    };
    // The shells are filled before their page is shown, so an element that cannot be shown leaves
    // the reader on the old page.
    row("electron", "electron:26", true, {"showShells 26", "showPage 4"});
    row("electron hex", "electron:$1A", true, {"showShells 26", "showPage 4"});
    // A command with a bad argument still counts as handled: dispatch returns true, reports the
    // error and, for this kind, makes no call.
    row("electron 0", "electron:0", true, {}, rangeError("electron:", "an atomic number", 1, 118, 0));
    row("electron 119", "electron:119", true, {}, rangeError("electron:", "an atomic number", 1, 118, 119));
    row("electron trailing text", "electron:26abc", true, {}, conversionError("26abc"));
    row("atomic radius", "atomicradius:6", true, {"setFirstElement 6", "showPage 3"});
    row("atomic radius 118", "atomicradius:118", true, {"setFirstElement 118", "showPage 3"});
    row("atomic radius 200", "atomicradius:200", true, {},
        rangeError("atomicradius:", "an atomic number", 1, 118, 200));
    // The opposite order to the electron link: the table page comes first, then the element on it
    // flashes.
    row("flash", "flash:8", true, {"showPage 0", "flash 8"});
    // The table is shown before the argument is read.
    row("flash -1", "flash:-1", true, {"showPage 0"}, rangeError("flash:", "an atomic number", 1, 118, -1));
    row("display mode", "dm:5", true, {"showPage 0", "setDisplayMode 5"});
    row("display mode 0", "dm:0", true, {"showPage 0", "setDisplayMode 0"});
    // Another digit shows the table and nothing more.
    row("display mode 6", "dm:6", true, {"showPage 0", "setDisplayMode 6"});
    row("display mode 9", "dm:9", true, {"showPage 0", "setDisplayMode 9"});
    // The table is shown before the digit is read.
    row("display mode not a digit", "dm:x", true, {"showPage 0"}, conversionError("x"));
    // Three steps in a fixed order: the table page, its temperature view, then the value.
    row("temperature", "temp:300", true, {"showPage 0", "showTemperatureView", "setTemperature 300"});
    // The value arrives already limited to 6000, and nothing is reported.
    row("temperature above the scale", "temp:7000", true, {"showPage 0", "showTemperatureView", "setTemperature 6000"});
    row("temperature below the scale", "temp:-5", true, {"showPage 0", "showTemperatureView", "setTemperature 0"});
    // The table and its temperature view are shown before the argument is read.
    row("temperature not a number", "temp:hot", true, {"showPage 0", "showTemperatureView"}, conversionError("hot"));
    // The fields "02" and "07" arrive as the numbers 2 and 7. The property is selected before the
    // page appears, and the chart is drawn last.
    row("graph", "graph:02-07", true, {"selectGraphProperty 2", "showPage 1", "chartProperty 2 7"});
    row("graph last entries", "graph:05-10", true, {"selectGraphProperty 5", "showPage 1", "chartProperty 5 10"});
    // The property is chosen and the graph page shown before the group field is read.
    row("graph bad group", "graph:03-7z", true, {"selectGraphProperty 3", "showPage 1"}, conversionError("7z"));
    row("graph last new entries", "graph:09-21", true, {"selectGraphProperty 9", "showPage 1", "chartProperty 9 21"});
    row("graph property 10", "graph:10-01", true, {}, rangeError("graph:", "a property number", 0, 9, 10));
    row("graph group 22", "graph:02-22", true, {}, rangeError("graph:", "a group number", 0, 21, 22));
    // The first field is "2-", so the conversion of the property fails before any call is made,
    // although the second field, "7", is a number.
    row("graph bad property", "graph:2-07", true, {}, conversionError("2-"));
    // Unlike the graph link, the chart is drawn before the page is shown, so a failure while
    // drawing leaves the old page in view.
    row("ionisation", "ion:26", true, {"chartIonisation 26", "showPage 1"});
    row("ionisation 0", "ion:0", true, {}, rangeError("ion:", "an atomic number", 1, 118, 0));
    // The only command here that shows no page; text after the colon is ignored.
    row("check", "check:", true, {"checkForNewVersion"});
    row("check with text", "check:please, now", true, {"checkForNewVersion"});
    // For a link that is no command, dispatch returns false, makes no call and reports nothing,
    // which leaves the link to the caller.
    row("ordinary page", "C:\\pt\\data\\elements\\26.htm", false, {});
    row("prefix case matters", "Electron:26", false, {});
    row("empty", "", false, {});
}

void TestLinkDispatcher::commands()
{
    QFETCH(QString, url);
    QFETCH(bool, handled);
    QFETCH(QStringList, calls);
    QFETCH(QString, error);
    // Not passed to the dispatcher, yet its list is where the reported errors are expected, so it
    // must exist before dispatch runs.
    RecordingReporter reporter;
    RecordingTarget target;
    LinkDispatcher dispatcher(target);

    QCOMPARE(dispatcher.dispatch(url), handled);
    QCOMPARE(target.calls, calls);
    // Either no report at all or exactly one; an error reported twice would fail as well.
    QCOMPARE(reporter.errors, error.isEmpty() ? QStringList() : QStringList{error});
}

void TestLinkDispatcher::failingVerbEndsTheCommand_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("calls");

    // A pane that raises an error (a shell count that does not convert, ...) leaves the page as
    // it was: the steps after it do not run.
    QTest::newRow("electron") << "electron:12"
                              << "showShells" << QStringList{"showShells 12"};
    QTest::newRow("atomic radius") << "atomicradius:12"
                                   << "setFirstElement" << QStringList{"setFirstElement 12"};
    QTest::newRow("ionisation") << "ion:12"
                                << "chartIonisation" << QStringList{"chartIonisation 12"};
    // The failing call is the third step here, so the two before it have already taken place and
    // stay in the list.
    QTest::newRow("graph") << "graph:01-02"
                           << "chartProperty"
                           << QStringList{"selectGraphProperty 1", "showPage 1", "chartProperty 1 2"};
}

void TestLinkDispatcher::failingVerbEndsTheCommand()
{
    QFETCH(QString, url);
    QFETCH(QString, failing);
    QFETCH(QStringList, calls);
    RecordingReporter reporter;
    RecordingTarget target;
    // Set before dispatch, since record looks at it during each call.
    target.failing = failing;
    LinkDispatcher dispatcher(target);

    // A failing step does not let the exception out of dispatch, and the link still counts as
    // handled.
    QVERIFY(dispatcher.dispatch(url));
    QCOMPARE(target.calls, calls);
    // The expected message is built from the last recorded call, which is the failing one as long
    // as nothing runs after it.
    QCOMPARE(reporter.errors, QStringList{QStringLiteral("failed: ") + calls.last()});
}

QTEST_MAIN(TestLinkDispatcher)
#include "tst_linkdispatcher.moc"
