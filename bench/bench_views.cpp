#include "benchsupport.h"

#include "app/mainwindow.h"
#include "core/base/errors.h"
#include "ui/views/barchart.h"
#include "ui/views/graphpane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"

#include <QComboBox>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

class SilentReporter : public ErrorReporter
{
public:
    void showError(const QString &) override {}
    void showWarning(const QString &) override {}
};

// The main window on the shipped data folder, error messages silenced.
struct ViewsWindow
{
    SilentReporter silent;
    std::unique_ptr<MainWindow> window;

    ViewsWindow()
    {
        setErrorReporter(&silent);
        window = std::make_unique<MainWindow>(benchProgramFolder());
    }
    ~ViewsWindow()
    {
        window.reset();
        setErrorReporter(nullptr);
    }
};

// One frame of element 118: seven shells and 118 electrons.
void BM_ElectronShellDrawFrame118(benchmark::State &state)
{
    ViewsWindow views;
    StructurePane *pane = views.window->structurePane();
    QByteArray &shells = views.window->state().Elements.ElementData.ShellConfiguration[118];
    if (shells.isEmpty())
        shells = "2,8,18,32,32,18,8,";
    pane->setElement(118);
    for (auto _ : state)
        pane->drawFrame();
    state.counters["electrons"] = pane->shells().ElectronCount;
}
BENCHMARK(BM_ElectronShellDrawFrame118)->Unit(benchmark::kMicrosecond);

// The melting points of all 103 elements, with the chart painted.
void BM_GraphAll103(benchmark::State &state)
{
    ViewsWindow views;
    GraphPane *pane = views.window->graphPane();
    for (auto _ : state) {
        pane->chartProperty(0, 0);
        const QPixmap painted = pane->findChild<BarChart *>("graphMain")->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_GraphAll103)->Unit(benchmark::kMicrosecond);

// Sodium against chlorine: both labels and both discs.
void BM_CompareRadii(benchmark::State &state)
{
    ViewsWindow views;
    RadiusPane *pane = views.window->radiusPane();
    for (auto _ : state)
        pane->compareRadii(11, 17);
}
BENCHMARK(BM_CompareRadii)->Unit(benchmark::kMicrosecond);

} // namespace
