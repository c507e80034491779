#include "benchsupport.h"

#include "core/cli/elementinfo.h"
#include "core/store/programstate.h"
#include "ui/nuclides/nuclidechartwidget.h"
#include "ui/nuclides/nuclidepane.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The chart of the nuclides at the size it has in the window's left pane, painted whole at three
// zooms: the whole chart (every cell a few pixels), a middle zoom, and the largest cells, with
// their names, around uranium. Goal: under 16 ms a paint, one frame at 60 Hz.
void BM_NuclideChartPaint(benchmark::State &state)
{
    ProgramState program;
    program.ProgramFolder = benchProgramFolder();
    const QList<QString> english = ElementInfo::loadNames(program.ProgramFolder).value(0);
    for (int z = 1; z <= ElementCount && z <= english.size(); ++z)
        program.ElementNames[z] = english.at(z - 1);
    NuclidePane pane(program, nullptr);
    pane.resize(415, 560);
    pane.show();
    auto *chart = pane.findChild<NuclideChartWidget *>(QStringLiteral("pbNuclides"));
    pane.findNuclide(QStringLiteral("U-238"));
    if (state.range(0) == 0) {
        chart->showWholeChart();
    } else {
        const double cell = state.range(0) == 1 ? 12 : NuclideChartWidget::LargestCell;
        chart->zoomAbout(chart->cellRect(chart->focusedNuclide()).center(), cell / chart->view().cellSize);
    }
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cell_px"] = chart->view().cellSize;
}
BENCHMARK(BM_NuclideChartPaint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
