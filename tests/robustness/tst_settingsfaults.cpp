// The settings file under faults: whatever stands in its place or whatever stops its writing, the
// program starts, closes without a message, and the file it had is never damaged.
#include "app/mainwindow.h"

#include "core/base/boundedfile.h"
#include "core/base/inifile.h"
#include "core/base/tags.h"
#include "core/language/interfacetranslator.h"
#include "robustness.h"
#include "ui/table/tableexport.h"
#include "ui/views/barchart.h"
#include "ui/views/graphpane.h"
#include "ui/widgets/controlbyname.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

using namespace Robustness;

// Puts one fault at a time in the way of the settings file, runs a MainWindow from start to close,
// and compares what is left on disk. init makes a fresh folder for each test or data row and names
// it as the config home through XDG_CONFIG_HOME; cleanup undoes mounts and rights before removing
// it. Most tests prepare iniPath() and call startAndClose, whose closing window does the saving;
// tests that need the window itself build their own. The language tells whether the file was read:
// PreviousSettings holds 3, and 0 is what the window has without settings.
class TestSettingsFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void directoryInPlaceOfFile();
    void configFolderIsAFile();
    void fifoInPlaceOfFile();
    void unreadableFile();
    void unwritableFile();
    void unwritableFolder();
    void readOnlyFileSystem();
    void fullFileSystem();
    void hostileValues_data();
    void hostileValues();
    void setupStoppedBeforeSettings();
    void endlessFileInPlaceOfFile_data();
    void endlessFileInPlaceOfFile();
    void savingKeepsTheFilesForm_data();
    void savingKeepsTheFilesForm();
    void savingKeepsOwnerAndRights();
    void nothingElseInTheConfigFolder();
    void fileNearTheReadLimitStaysReadable();
    void fullDiskKeepsEverySavedFile_data();
    void fullDiskKeepsEverySavedFile();
    void missingFolderGetsTheParentsOwner();

private:
    // Starts the window, checks it read what it could, and closes it (which saves the settings).
    void startAndClose(int expectedLanguage);
    // Mounts a small tmpfs over a fresh folder and makes it the config folder; false when this
    // machine does not allow it.
    bool mountSmallFileSystem(const char *size);

    // Built once and shared by the tests, which do not change it; the test that removes a data
    // file builds a folder of its own.
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<QTemporaryDir> m_config;
    // Empty unless a file system is mounted over the config folder; cleanup unmounts by it.
    QString m_mounted;
    // Usable between init and cleanup only, as it reads m_config. It does not follow a later
    // setConfigHome, so a test that moves the config home has to name its file itself.
    QString iniPath() const { return m_config->path() + QStringLiteral("/vexa_mini.ini"); }
};

namespace {

// The comment, the [Other] section and the CRLF endings are there to be lost: a byte-by-byte
// comparison fails if a save drops or rewrites one of them.
const QByteArray PreviousSettings = "; kept by hand\r\n[Main]\r\nLanguage=3\r\nTop=10\r\nLeft=20\r\nWidth=900\r\n"
                                    "UpdateServerHost=127.0.0.1:9\r\n[Other]\r\nx=y\r\n";

// The screen area a window is kept inside; the test screen's, whatever its size.
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A stored width as the window takes it: within the minimum and the screen's width.
int fittedWidth(int width)
{
    // The inner max keeps the upper bound at or above 798, as std::clamp requires. On a screen
    // 1024 wide, 900 stays 900 and 2147483647 becomes 1024; on one 640 wide every width becomes
    // 798.
    return std::clamp(width, 798, std::max(798, availableArea().width()));
}

// The marker text keeps a file that cannot be opened apart from an empty one in the comparisons.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed check marks the test as failed but returns from this helper alone, so the caller runs
// on. The content reaches the disk when the local QFile is destroyed.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

// Changes the environment of the whole process; init sets it anew for the next row, so a test may
// point it elsewhere without undoing it.
void setConfigHome(const QString &path)
{
    qputenv("XDG_CONFIG_HOME", path.toLocal8Bit());
}

// The effective user is what counts for file permissions, hence geteuid.
bool runningAsRoot()
{
    return geteuid() == 0;
}

} // namespace

void TestSettingsFaults::initTestCase()
{
    m_fixture = std::make_unique<FixtureFolder>();
    writeCompleteData(*m_fixture);
}

// Qt Test calls this before every test function and every data row, so no row sees the settings
// file of another.
void TestSettingsFaults::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    setConfigHome(m_config->path());
}

// Also runs after a failed or skipped test, so it cannot assume how far the test came. The order
// matters: unmount, restore the rights, remove.
void TestSettingsFaults::cleanup()
{
    // While the mount stands, the path leads to the mounted root and not to the folder below it,
    // and the folder cannot be removed. MNT_DETACH takes the mount away even if a file on it is
    // still open.
    if (!m_mounted.isEmpty()) {
        ::umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
        m_mounted.clear();
    }
    // Give the folder back its rights so that it can be removed.
    QFile::setPermissions(m_config->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A directory or a pipe standing in the file's place is passed over.
    if (QFileInfo(iniPath()).isFile())
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
    m_config.reset();
}

// The window lives in an inner block, so it is destroyed before the reports are compared and
// errors from its destructor count as well.
void TestSettingsFaults::startAndClose(int expectedLanguage)
{
    RecordingReporter reporter;
    {
        MainWindow window(m_fixture->programFolder());
        QCOMPARE(window.state().CurrentLanguage, expectedLanguage);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // close() returns true when the window accepts the closing. The settings are saved on the
        // way, and a save that fails must stay silent for the checks below to pass.
        QVERIFY(window.close());
    }
    QCOMPARE(reporter.errors, QStringList());
    QCOMPARE(reporter.warnings, QStringList());
}

// Mounting normally takes root's rights; callers skip their test on false. The mount hides what
// the folder held, so a test writes its files after this call.
bool TestSettingsFaults::mountSmallFileSystem(const char *size)
{
    const QByteArray folder = QFile::encodeName(m_config->path());
    // For "64k" this gives "size=64k,mode=0700".
    const QByteArray options = QByteArray("size=") + size + ",mode=0700";
    if (::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        qInfo("cannot mount a file system here: %s", std::strerror(errno));
        return false;
    }
    // Set after the mount succeeded, so cleanup never unmounts something that was not mounted
    // here.
    m_mounted = m_config->path();
    return true;
}

// mkpath makes a directory with the settings file's own name. The file inside it shows afterwards
// that the directory was neither emptied nor replaced.
void TestSettingsFaults::directoryInPlaceOfFile()
{
    QVERIFY(QDir().mkpath(iniPath()));
    writeFile(iniPath() + QStringLiteral("/inside.txt"), "keep me");
    startAndClose(0);
    QVERIFY(QFileInfo(iniPath()).isDir());
    QCOMPARE(readFile(iniPath() + QStringLiteral("/inside.txt")), QByteArray("keep me"));
}

void TestSettingsFaults::configFolderIsAFile()
{
    const QString file = m_config->path() + QStringLiteral("/config");
    writeFile(file, PreviousSettings);
    setConfigHome(file);
    // The config home is now a regular file, so no path below it can exist. Language 0 is expected
    // although that file holds Language=3: it must not be taken for the settings.
    startAndClose(0);
    QVERIFY(QFileInfo(file).isFile());
    QCOMPARE(readFile(file), PreviousSettings);
}

void TestSettingsFaults::fifoInPlaceOfFile()
{
    // Opening a pipe for reading would wait for a writer for ever.
    QCOMPARE(::mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);
    startAndClose(0);
    // stat does not open the pipe, so this check cannot block.
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(iniPath()).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

void TestSettingsFaults::unreadableFile()
{
    if (runningAsRoot())
        QSKIP("file permissions do not bind root; the root-proof faults are the other cases");
    writeFile(iniPath(), PreviousSettings);
    // Leaves the file writable but not readable, so a save that ignored the failed read could go
    // through and lose the old content.
    QVERIFY(QFile::setPermissions(iniPath(), QFile::WriteOwner));
    startAndClose(0);
    // Gives the read right back for the comparison below, not for the program, which has already
    // closed.
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner));
    // What could not be read is not replaced by the four keys alone.
    QCOMPARE(readFile(iniPath()), PreviousSettings);
}

void TestSettingsFaults::unwritableFile()
{
    if (runningAsRoot())
        QSKIP("file permissions do not bind root; the root-proof faults are the other cases");
    writeFile(iniPath(), PreviousSettings);
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner));
    // Reading still works, hence 3. The folder stays writable, so a new file could be renamed over
    // this one; the old bytes are expected all the same.
    startAndClose(3);
    QCOMPARE(readFile(iniPath()), PreviousSettings);
}

void TestSettingsFaults::unwritableFolder()
{
    if (runningAsRoot())
        QSKIP("folder permissions do not bind root; see readOnlyFileSystem");
    writeFile(iniPath(), PreviousSettings);
    // The reverse of unwritableFile: the file itself may be written, but no new entry can be made
    // beside it.
    QVERIFY(QFile::setPermissions(m_config->path(), QFile::ReadOwner | QFile::ExeOwner));
    startAndClose(3);
    QCOMPARE(readFile(iniPath()), PreviousSettings);
}

void TestSettingsFaults::readOnlyFileSystem()
{
    if (!mountSmallFileSystem("256k"))
        QSKIP("this machine does not let the test mount a file system");
    writeFile(iniPath(), PreviousSettings);
    const QByteArray folder = QFile::encodeName(m_config->path());
    // A remount changes the flags of the existing mount, so the file written above stays; after
    // this call it could no longer be written.
    QVERIFY2(::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0, std::strerror(errno));
    startAndClose(3);
    QCOMPARE(readFile(iniPath()), PreviousSettings);
    // Hidden entries are listed too, so a temporary copy would show up whatever its name.
    QCOMPARE(QDir(m_config->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("vexa_mini.ini")});
}

void TestSettingsFaults::fullFileSystem()
{
    if (!mountSmallFileSystem("64k"))
        QSKIP("this machine does not let the test mount a file system");
    // Written before the filler, because afterwards there would be no room for it.
    writeFile(iniPath(), PreviousSettings);
    // Fill every last block.
    {
        QFile filler(m_config->path() + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // The flush pushes each block out of QFile's buffer, so that a full disk shows at once and
        // ends the loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // Single bytes use up what a whole block no longer fitted into.
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1 && filler.flush()) {
        }
    }
    startAndClose(3);
    QCOMPARE(readFile(iniPath()), PreviousSettings);
    // No half-written copy is left beside it.
    QCOMPARE(QDir(m_config->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QStringLiteral("filler"), QStringLiteral("vexa_mini.ini")}));
}

void TestSettingsFaults::hostileValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("language");
    QTest::newRow("largest width") << QByteArray("[Main]\r\nWidth=2147483647\r\n") << 0;
    QTest::newRow("huge hexadecimal width") << QByteArray("[Main]\r\nWidth=0x7FFFFFFF\r\n") << 0;
    QTest::newRow("negative width") << QByteArray("[Main]\r\nWidth=-2147483648\r\n") << 0;
    QTest::newRow("positions at the ends of the range")
        << QByteArray("[Main]\r\nTop=-2147483648\r\nLeft=2147483647\r\n") << 0;
    const QRect screen = availableArea();
    QTest::newRow("a little wider than the screen")
        << QByteArray("[Main]\r\nWidth=" + QByteArray::number(screen.width() + 1) + "\r\n") << 0;
    // On a screen of 1024 by 768 at the origin this gives Top=767, Left=1013 and Width=1424, so
    // position and width both need correcting.
    QTest::newRow("wide window standing past the right and bottom edges")
        << QByteArray("[Main]\r\nTop=" + QByteArray::number(screen.bottom()) +
                      "\r\nLeft=" + QByteArray::number(screen.right() - 10) +
                      "\r\nWidth=" + QByteArray::number(screen.width() + 400) + "\r\n")
        << 0;
    // A language the program does not have starts in English.
    QTest::newRow("language past the table") << QByteArray("[Main]\r\nLanguage=99\r\n") << 0;
    QTest::newRow("negative language") << QByteArray("[Main]\r\nLanguage=-2147483648\r\n") << 0;
    // Language 1 is expected, the first of the two values. The second section differs in case, and
    // its last Width is no number.
    QTest::newRow("every key twice, the section twice")
        << QByteArray("[Main]\r\nLanguage=1\r\nLanguage=2\r\n[main]\r\nWidth=900\r\nWidth=x\r\n") << 1;
}

void TestSettingsFaults::hostileValues()
{
    QFETCH(QByteArray, content);
    QFETCH(int, language);
    writeFile(iniPath(), content);
    startAndClose(language);
    // The values written back describe a window that lies on the screen, unless the minimum width
    // is wider than the screen.
    IniFile ini;
    QVERIFY(ini.load(iniPath()));
    // A missing key gives INT_MIN, which fails the checks below, so a key that was not written
    // back cannot pass unnoticed.
    const auto setting = [&](const char *key) {
        bool found = false;
        const int value = ini.value(QStringLiteral("Main"), QString::fromLatin1(key), &found).toInt();
        return found ? value : INT_MIN;
    };
    const int width = setting("Width");
    const QRect screen = availableArea();
    // Holds when the width is already within its bounds, as fittedWidth then returns it unchanged.
    QCOMPARE(width, fittedWidth(width));
    // The height is not among the settings, so a height of 1 stands in and the checks concern the
    // window's top line. right() is left + width - 1: left 0 and width 1024 give 1023.
    const QRect written(setting("Left"), setting("Top"), width, 1);
    QVERIFY2(written.left() >= screen.left() && written.top() >= screen.top() && written.top() <= screen.bottom(),
             qPrintable(QStringLiteral("%1 %2").arg(written.left()).arg(written.top())));
    // The second half covers a window wider than the screen, such as 798 on 640: it must begin at
    // the left edge.
    QVERIFY(written.right() <= screen.right() || written.left() == screen.left());
}

void TestSettingsFaults::setupStoppedBeforeSettings()
{
    // Without the glossary titles the set-up stops before the settings are read: the window holds
    // none of the user's settings, and closing it must not write its defaults over them.
    FixtureFolder fixture;
    writeCompleteData(fixture);
    // Done on a fixture of its own, since the shared one has to stay complete for the other tests.
    fixture.remove(QString::fromLatin1(GlossaryTitlesFile));
    writeFile(iniPath(), PreviousSettings);
    // As at the program's start: no language read yet, the messages are in English.
    InterfaceTranslator::use(QStringLiteral("uk"));
    RecordingReporter reporter;
    {
        MainWindow window(fixture.programFolder());
        QCOMPARE(reporter.errors, QStringList{QStringLiteral("File not found")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.close());
    }
    // Still the one message from the construction: closing has added none.
    QCOMPARE(reporter.errors.size(), 1);
    QCOMPARE(readFile(iniPath()), PreviousSettings);
}

void TestSettingsFaults::endlessFileInPlaceOfFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("oversized");
    // A file of /proc says it is empty and never ends; reading it whole would take all memory.
    QTest::newRow("link to an endless file of /proc") << QStringLiteral("/proc/self/pagemap") << false;
    QTest::newRow("link to an endless device") << QStringLiteral("/dev/zero") << false;
    // Has no target to link to; the flag makes the test build the file itself.
    QTest::newRow("far too large a file") << QString() << true;
}

void TestSettingsFaults::endlessFileInPlaceOfFile()
{
    QFETCH(QString, target);
    QFETCH(bool, oversized);
    if (oversized) {
        writeFile(iniPath(), PreviousSettings);
        QFile file(iniPath());
        // ReadWrite keeps the content, where WriteOnly would truncate it. The file then begins
        // with valid settings and is stretched to 104857600 bytes, yet language 0 is expected: it
        // is refused whole and not read in part.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(qint64(100) << 20));
    } else {
        QVERIFY(QFile::link(target, iniPath()));
    }
    startAndClose(0);
    if (oversized) {
        QCOMPARE(QFileInfo(iniPath()).size(), qint64(100) << 20);
    } else {
        // Checks the link itself, since a save that renames a new file into place would leave a
        // regular file here.
        QVERIFY(QFileInfo(iniPath()).isSymLink());
        QCOMPARE(QFileInfo(iniPath()).symLinkTarget(), target);
    }
}

// T and L stand for the position, which is known once the window has been shown;
// savingKeepsTheFilesForm puts the numbers in.
void TestSettingsFaults::savingKeepsTheFilesForm_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<int>("language");
    const QByteArray keys = "Language=3\nTop=10\nLeft=20\nWidth=900\n";
    QTest::newRow("LF line endings") << QByteArray("; mine\n[Main]\n" + keys + "[Other]\nx=y\n")
                                     << QByteArray(
                                            "; mine\n[Main]\nLanguage=3\nTop=T\nLeft=L\nWidth=900\n[Other]\nx=y\n")
                                     << 3;
    // Top and Left are missing here, so the expected result has them added at the end of the
    // section, with the file's own line ending.
    QTest::newRow("CR line endings") << QByteArray("[Main]\rLanguage=3\rWidth=900\r")
                                     << QByteArray("[Main]\rLanguage=3\rWidth=900\rTop=T\rLeft=L\r") << 3;
    QTest::newRow("comment after the section header")
        << QByteArray("[Main] ; mine\r\nLanguage=3\r\nWidth=900\r\n")
        << QByteArray("[Main] ; mine\r\nLanguage=3\r\nWidth=900\r\nTop=T\r\nLeft=L\r\n") << 3;
    // Language 3 requires the section to be found behind the mark, and the expected bytes keep the
    // mark in front.
    QTest::newRow("byte-order mark before the section")
        << QByteArray("\xEF\xBB\xBF[Main]\r\nLanguage=3\r\nWidth=900\r\n")
        << QByteArray("\xEF\xBB\xBF[Main]\r\nLanguage=3\r\nWidth=900\r\nTop=T\r\nLeft=L\r\n") << 3;
}

void TestSettingsFaults::savingKeepsTheFilesForm()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, saved);
    QFETCH(int, language);
    writeFile(iniPath(), content);
    int top = 0;
    int left = 0;
    {
        RecordingReporter reporter;
        MainWindow window(m_fixture->programFolder());
        QCOMPARE(window.state().CurrentLanguage, language);
        QCOMPARE(window.width(), fittedWidth(900));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read after the window is exposed, when the window system has placed it, and before
        // closing, which stores these numbers.
        top = window.y();
        left = window.x();
        QVERIFY(window.close());
        QCOMPARE(reporter.errors, QStringList());
    }
    // With the window at y = 10, "Top=T" becomes "Top=10". The width stays 900 unless the screen
    // is narrower.
    saved.replace("Top=T", QByteArray("Top=" + QByteArray::number(top)));
    saved.replace("Left=L", QByteArray("Left=" + QByteArray::number(left)));
    saved.replace("Width=900", QByteArray("Width=" + QByteArray::number(fittedWidth(900))));
    QCOMPARE(readFile(iniPath()), saved);
}

void TestSettingsFaults::savingKeepsOwnerAndRights()
{
    writeFile(iniPath(), PreviousSettings);
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // A run as root must leave the user's file theirs.
    const bool giveAway = runningAsRoot();
    // Plain numbers are enough for chown; no account needs to exist for them.
    constexpr uid_t User = 4321;
    constexpr gid_t Group = 4322;
    if (giveAway)
        QCOMPARE(::chown(QFile::encodeName(iniPath()).constData(), User, Group), 0);
    startAndClose(3);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(iniPath()).constData(), &info), 0);
    // The mask strips the file type from st_mode and leaves the rights: 0640 is read and write for
    // the owner and read for the group, as set above.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    if (giveAway) {
        QCOMPARE(info.st_uid, User);
        QCOMPARE(info.st_gid, Group);
    }
    QVERIFY(readFile(iniPath()).contains("[Other]\r\nx=y\r\n"));
}

void TestSettingsFaults::nothingElseInTheConfigFolder()
{
    // Saving a chart opens a file dialog, which keeps a settings file of its own.
    RecordingReporter reporter;
    {
        MainWindow window(m_fixture->programFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showPage(1);
        QWidget *chart = window.findChild<QWidget *>(QStringLiteral("graphMain"));
        QVERIFY(chart);
        int dialogs = 0;
        QTimer answer;
        answer.setInterval(50);
        // The menu and the dialog run event loops of their own inside sendEvent, and this timer
        // answers from within them. One tick finds the menu and picks an entry with Down and
        // Return; a later one finds the dialog, closes it and counts it.
        connect(&answer, &QTimer::timeout, &window, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            } else if (QWidget *dialog = QApplication::activeModalWidget()) {
                dialog->close();
                ++dialogs;
            }
        });
        // Has to run before the event is sent, because sendEvent does not return until the menu
        // and the dialog are gone.
        answer.start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, chart->rect().center(),
                                chart->mapToGlobal(chart->rect().center()));
        QApplication::sendEvent(chart, &event);
        QCOMPARE(dialogs, 1);
        QVERIFY(window.close());
    }
    QCOMPARE(reporter.errors, QStringList());
    QCOMPARE(QDir(m_config->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("vexa_mini.ini")});
}

void TestSettingsFaults::fileNearTheReadLimitStaysReadable()
{
    // A file just under the limit, to which saving would add the window's keys: the next start
    // must still read it.
    QByteArray content = "[Main]\r\nLanguage=3\r\n; ";
    // The text so far has 22 bytes, so limit - 37 letters are added. With the line end the file
    // has limit - 13 bytes, while even "Top=0", "Left=0" and "Width=900" with their line ends need
    // 26.
    content += QByteArray(ReadLimit::Settings - content.size() - 15, 'x');
    content += "\r\n";
    writeFile(iniPath(), content);
    startAndClose(3);
    QVERIFY(QFileInfo(iniPath()).size() <= ReadLimit::Settings);
    // The second start must still find language 3, which shows that the first closing left a file
    // that can be read.
    startAndClose(3);
    QVERIFY(QFileInfo(iniPath()).size() <= ReadLimit::Settings);
    IniFile ini;
    QVERIFY(ini.load(iniPath()));
}

void TestSettingsFaults::fullDiskKeepsEverySavedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("freeBlocks"); // room left: the first writes go through, a later one fails
    // With 0 blocks free the first write of data already fails; with 3 there is room for 12288
    // bytes.
    for (const int free : {0, 3}) {
        QTest::addRow("table as PNG, %d blocks free", free) << "table.png" << free;
        QTest::addRow("table as SVG, %d blocks free", free) << "table.svg" << free;
        QTest::addRow("table as PDF, %d blocks free", free) << "table.pdf" << free;
        QTest::addRow("chart as PNG, %d blocks free", free) << "chart.png" << free;
    }
    QTest::newRow("points as CSV") << "points.csv" << 0;
}

void TestSettingsFaults::fullDiskKeepsEverySavedFile()
{
    QFETCH(QString, name);
    QFETCH(int, freeBlocks);
    if (!mountSmallFileSystem("64k"))
        QSKIP("this machine does not let the test mount a file system");
    const QString path = m_config->path() + u'/' + name;
    const QByteArray previous = "the file saved before";
    // Has to be written before the filler takes up the rest of the disk.
    writeFile(path, previous);
    {
        QFile filler(m_config->path() + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // Shortening the filler frees the wanted blocks: from 57344 bytes, 3 blocks of 4096 leave
        // 45056. The max keeps the new size from going below zero.
        QVERIFY(filler.resize(std::max<qint64>(0, filler.size() - freeBlocks * block.size())));
    }
    RecordingReporter reporter;
    MainWindow window(m_fixture->programFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString error;
    // The two kinds of export report differently: the table's returns its error as text, while the
    // chart's is run inside guarded and its error is read from the reporter.
    if (name.startsWith(QLatin1String("table"))) {
        error = TableExport::save(*controlByName<QWidget>(window, "tsMain"), path);
    } else {
        window.showPage(1);
        auto *chart = window.findChild<BarChart *>(QStringLiteral("graphMain"));
        QVERIFY(chart);
        guarded([&] {
            if (name.endsWith(QLatin1String(".csv")))
                chart->saveCsv(path);
            else
                chart->saveImage(path);
        });
        QCOMPARE(reporter.errors.size(), 1);
        error = reporter.errors.constFirst();
    }
    // Said where and why; the old file whole, no copy left beside it.
    QVERIFY2(error.contains(path), qPrintable(error));
    // Compares with the system's own text for a full disk, so an error that names another cause
    // fails.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(error));
    QCOMPARE(readFile(path), previous);
    QStringList expected{QStringLiteral("filler"), name};
    // entryList sorts by name, so the expected list has to as well: "chart.png" comes before
    // "filler", "table.png" after it.
    expected.sort();
    QCOMPARE(QDir(m_config->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), expected);
}

void TestSettingsFaults::missingFolderGetsTheParentsOwner()
{
    if (!runningAsRoot())
        QSKIP("only root makes folders for another user");
    constexpr uid_t User = 4321;
    constexpr gid_t Group = 4322;
    // Gives the temporary folder to another user while the test goes on as root, so whatever the
    // program makes below it would belong to root by default.
    QCOMPARE(::chown(QFile::encodeName(m_config->path()).constData(), User, Group), 0);
    // Two levels are missing, so the owner has to be handed down twice and then on to the file.
    const QString home = m_config->path() + QStringLiteral("/config/deeper");
    setConfigHome(home);
    startAndClose(0);
    // Goes from the outer folder to the file, so the first failure names the level at which the
    // owner was lost.
    for (const QString &path :
         QStringList{m_config->path() + QStringLiteral("/config"), home, home + QStringLiteral("/vexa_mini.ini")}) {
        struct stat info = {};
        QVERIFY2(::stat(QFile::encodeName(path).constData(), &info) == 0, qPrintable(path));
        QCOMPARE(info.st_uid, User);
        QCOMPARE(info.st_gid, Group);
    }
}

QTEST_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
