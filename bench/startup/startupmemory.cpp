// Start-up cost of the program beside a trivial Qt Widgets window, each in a process of its own:
//   pt-startup-memory trivial    a window with one label
//   pt-startup-memory program    the program's start: the splash, then the main window on the
//                                data folder (without the splash's wait)
// Each prints one line "rss_kib=N heap_kib=H file_kib=F first_paint_ms=M": the resident memory
// once the (main) window has painted for the first time, of it the heap in use (malloc) and the
// pages of mapped files (libraries, fonts), and the time from the launch to the first paint of
// the first window (the wall-clock time in nanoseconds that the caller passes in PT_LAUNCH_NS;
// from entering main() without it).
// bench/startup-memory.sh runs both in turn and prints the medians and their ratios. With
// PT_STARTUP_SMAPS set to a file name, the process's /proc/self/smaps is copied there right after the
// figures are taken, to see which mappings the resident memory lies in.

#include "../benchsupport.h"

#include "app/mainwindow.h"
#include "app/splash.h"
#include "core/base/errors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

class SilentReporter : public ErrorReporter
{
public:
    void showError(const QString &message) override { std::fprintf(stderr, "error: %s\n", qPrintable(message)); }
    void showWarning(const QString &message) override { std::fprintf(stderr, "warning: %s\n", qPrintable(message)); }
};

// Notes the time of the first paint of the watched window and ends the event loop after it.
class FirstPaintWatcher : public QObject
{
public:
    explicit FirstPaintWatcher(std::function<qint64()> elapsedMs) : m_elapsedMs(std::move(elapsedMs)) {}
    qint64 firstPaintMs() const { return m_firstPaintMs; }

    // Shows window and runs the event loop until it has painted.
    void showAndWait(QWidget &window)
    {
        m_firstPaintMs = -1;
        window.installEventFilter(this);
        window.show();
        QApplication::exec();
        window.removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_firstPaintMs < 0) {
            m_firstPaintMs = m_elapsedMs();
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<qint64()> m_elapsedMs;
    qint64 m_firstPaintMs = -1;
};

// A "Name:   N kB" field of /proc/self/status, in KiB; -1 when it cannot be read.
long statusKib(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The bytes malloc has handed out and not yet taken back, in KiB.
long heapInUseKib()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 launchNs = qgetenv("PT_LAUNCH_NS").toLongLong();
    const auto elapsedMs = [&clock, launchNs]() -> qint64 {
        if (launchNs <= 0)
            return clock.elapsed();
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - launchNs) / 1000000;
    };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("program");
    if (mode != "trivial" && mode != "program") {
        std::fprintf(stderr, "usage: %s trivial|program\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    SilentReporter reporter;
    setErrorReporter(&reporter);

    FirstPaintWatcher watcher(elapsedMs);
    qint64 firstPaintMs = -1;
    std::unique_ptr<QWidget> window;
    if (mode == "trivial") {
        window = std::make_unique<QWidget>();
        window->resize(798, 608);
        new QLabel(QStringLiteral("Periodic Table"), window.get());
        watcher.showAndWait(*window);
        firstPaintMs = watcher.firstPaintMs();
    } else {
        {
            SplashWindow splash;
            watcher.showAndWait(splash);
            firstPaintMs = watcher.firstPaintMs();
            // As in the program: the About window is made when it is first asked for.
            window = std::make_unique<MainWindow>(benchProgramFolder());
        }
        watcher.showAndWait(*window);
    }

    std::printf("rss_kib=%ld heap_kib=%ld file_kib=%ld first_paint_ms=%lld\n", statusKib("VmRSS:"), heapInUseKib(),
                statusKib("RssFile:"), static_cast<long long>(firstPaintMs));
    // After the figures, which reading the mappings would disturb.
    if (const QString smaps = qEnvironmentVariable("PT_STARTUP_SMAPS"); !smaps.isEmpty()) {
        QFile mappings(QStringLiteral("/proc/self/smaps"));
        QFile copy(smaps);
        if (mappings.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(mappings.readAll());
    }
    setErrorReporter(nullptr);
    return 0;
}
