// Long runs: the atomic structure animation, the tile flash and the About window's cube keep
// running for a few seconds, and the memory the program holds does not grow with the frames drawn.
#include "app/mainwindow.h"

#include "robustness.h"
#include "ui/browser/htmlview.h"
#include "ui/extras/about.h"
#include "ui/widgets/controlbyname.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PT_ASAN 1
#endif
#endif
#ifdef PT_ASAN
// From the sanitizer's allocator (not every compiler ships its header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace Robustness;

class TestLongRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void animationsDoNotGrowMemory();
};

namespace {

// Bytes of the heap in use now. Under AddressSanitizer freed blocks wait in its quarantine, so the
// process size says little there: ask its allocator instead.
qint64 heapInUse()
{
#ifdef PT_ASAN
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks) + static_cast<qint64>(info.hblkhd);
#endif
}

// Resident size of the process from /proc/self/statm.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

struct Ticks
{
    int cubeFrames = 0;
    int shellFrames = 0;
    int flashTicks = 0;
};

// Keeps the three animations going for milliseconds of real time, restarting the flash whenever
// it ends, and counts their ticks.
Ticks runAnimations(MainWindow &window, AboutWindow &about, int milliseconds)
{
    Ticks ticks;
    QTimer *flashTimer = window.findChild<QTimer *>(QStringLiteral("TimerFlash"));
    const QMetaObject::Connection counters[] = {
        QObject::connect(about.findChild<QTimer *>("Timer1"), &QTimer::timeout, [&ticks] { ++ticks.cubeFrames; }),
        QObject::connect(window.findChild<QTimer *>("TimerElectronShell"), &QTimer::timeout,
                         [&ticks] { ++ticks.shellFrames; }),
        QObject::connect(flashTimer, &QTimer::timeout, [&ticks] { ++ticks.flashTicks; }),
    };
    QElapsedTimer clock;
    clock.start();
    int element = 1;
    while (clock.elapsed() < milliseconds) {
        if (!flashTimer->isActive()) {
            controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("flash:") + QString::number(element));
            element = element % 118 + 1;
            // The flash command shows the table: bring the animation's tab back.
            window.showPage(4);
            window.findChild<QTimer *>("TimerElectronShell")->start();
        }
        QTest::qWait(50);
    }
    for (const QMetaObject::Connection &counter : counters)
        QObject::disconnect(counter);
    return ticks;
}

} // namespace

void TestLongRun::initTestCase()
{
    isolateUserConfig();
}

void TestLongRun::animationsDoNotGrowMemory()
{
    RecordingReporter reporter;
    FixtureFolder fixture;
    writeCompleteData(fixture);
    MainWindow window(fixture.programFolder());
    QCOMPARE(reporter.errors, QStringList());
    AboutWindow about(&window);
    window.setAboutWindow(&about);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The structure animation of a heavy element, on its tab; the About window shown beside it
    // (not modal, so that the test keeps the event loop).
    controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("electron:92"));
    QVERIFY(window.findChild<QTimer *>("TimerElectronShell")->isActive());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.findChild<QTimer *>("Timer1")->isActive());

    // Warm up: caches of fonts, glyphs and pixmaps fill in the first frames.
    runAnimations(window, about, 1000);
    const qint64 heapBefore = heapInUse();
    const qint64 residentBefore = residentBytes();

    const Ticks ticks = runAnimations(window, about, 4000);
    const qint64 heapAfter = heapInUse();
    const qint64 residentAfter = residentBytes();

    qInfo("frames: cube %d, shells %d, flash ticks %d; heap in use %lld -> %lld bytes; resident %lld -> %lld bytes",
          ticks.cubeFrames, ticks.shellFrames, ticks.flashTicks, heapBefore, heapAfter, residentBefore, residentAfter);
    QVERIFY(ticks.cubeFrames > 0);
    QVERIFY(ticks.shellFrames > 0);
    QVERIFY(ticks.flashTicks > 0);
    // Generous margins: a leak of one frame buffer per tick (about 50 kB each) over a few hundred
    // ticks is far above them.
    QVERIFY2(heapAfter - heapBefore < 4LL * 1024 * 1024, "the heap grows with the frames");
#ifndef PT_ASAN
    // Under AddressSanitizer the process keeps freed blocks in quarantine and grows by design.
    QVERIFY2(residentAfter - residentBefore < 32LL * 1024 * 1024, "the process grows with the frames");
#endif
    QCOMPARE(undocumentedError(reporter.errors), QString());
    QCOMPARE(reporter.errors, QStringList());

    about.close();
    QVERIFY(!about.findChild<QTimer *>("Timer1")->isActive());
    window.close();
}

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
