#include "benchsupport.h"

#include "app/mainwindow.h"
#include "core/base/errors.h"
#include "core/table/colourscale.h"
#include "ui/browser/htmlview.h"
#include "ui/table/tablepane.h"
#include "ui/widgets/controlbyname.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

class QuietReporter : public ErrorReporter
{
public:
    void showError(const QString &) override {}
    void showWarning(const QString &) override {}
};

// A main window of its own on the shipped data folder, shown at size; it lives to the end of the
// process.
MainWindow &windowAt(const QSize &size)
{
    static QuietReporter quiet;
    static MainWindow *main = [] {
        setErrorReporter(&quiet);
        auto *w = new MainWindow(benchProgramFolder());
        w->show();
        QApplication::processEvents();
        return w;
    }();
    if (main->size() != size) {
        main->resize(size);
        QApplication::processEvents();
    }
    return *main;
}

// One display-mode recolour of all 118 tiles and the table painted, in a window of the design size
// times the argument (the pane drawn at that scale).
void BM_RecolourAndRepaint(benchmark::State &state)
{
    const int times = int(state.range(0));
    MainWindow &window = windowAt(QSize(798 * times, 608 * times));
    window.showPage(0);
    const int modes[] = {int(DisplayMode::MeltingPoint), int(DisplayMode::BoilingPoint)};
    int i = 0;
    for (auto _ : state) {
        window.setDisplayMode(modes[i++ & 1]);
        window.tablePane()->repaint();
    }
    state.counters["scale"] = window.interfaceScale();
}
BENCHMARK(BM_RecolourAndRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same recolour painted the way the screen gets it: the event loop paints what the recolour
// asked to be updated, and nothing else.
void BM_RecolourOnScreen(benchmark::State &state)
{
    const int times = int(state.range(0));
    MainWindow &window = windowAt(QSize(798 * times, 608 * times));
    window.showPage(0);
    QApplication::processEvents();
    const int modes[] = {int(DisplayMode::MeltingPoint), int(DisplayMode::BoilingPoint)};
    int i = 0;
    for (auto _ : state) {
        window.setDisplayMode(modes[i++ & 1]);
        QApplication::processEvents();
    }
    state.counters["scale"] = window.interfaceScale();
}
BENCHMARK(BM_RecolourOnScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One zoom step (out and back in turn) and the whole window painted, in a window larger than
// designed: the pane, the header and the page text change size.
void BM_ZoomStepAndRepaint(benchmark::State &state)
{
    MainWindow &window = windowAt(QSize(1380, 980));
    window.showPage(0);
    controlByName<HtmlView>(window, "wbMain")
        ->Navigate(window.state().dataPath(QStringLiteral("data\\idx_main_mini.htm")));
    int i = 0;
    for (auto _ : state) {
        if (i++ & 1)
            window.zoomIn();
        else
            window.zoomOut();
        // The layouts the new sizes asked for, then the paint.
        QApplication::sendPostedEvents();
        window.repaint();
    }
    window.resetZoom();
}
BENCHMARK(BM_ZoomStepAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace
