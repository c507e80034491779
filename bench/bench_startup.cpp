#include "benchsupport.h"

#include "app/mainwindow.h"
#include "core/base/errors.h"
#include "core/store/elementdata.h"

#include <benchmark/benchmark.h>

namespace {

class SilentReporter : public ErrorReporter
{
public:
    void showError(const QString &) override {}
    void showWarning(const QString &) override {}
};

void BM_LoadElementData(benchmark::State &state)
{
    const QString folder = benchProgramFolder();
    for (auto _ : state) {
        ElementStore store;
        loadElementData(folder, store);
        benchmark::DoNotOptimize(store.ElementData.MeltingPoint[26]);
    }
}
BENCHMARK(BM_LoadElementData)->Unit(benchmark::kMicrosecond);

void BM_FormCreate(benchmark::State &state)
{
    SilentReporter silent;
    setErrorReporter(&silent);
    const QString folder = benchProgramFolder();
    for (auto _ : state) {
        MainWindow window(folder);
        benchmark::DoNotOptimize(window.state().ElementData().MeltingPoint[26]);
    }
    setErrorReporter(nullptr);
}
BENCHMARK(BM_FormCreate)->Unit(benchmark::kMillisecond);

} // namespace
