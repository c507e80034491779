#include "benchsupport.h"

#include "app/mainwindow.h"
#include "core/base/errors.h"
#include "core/table/colourscale.h"
#include "ui/table/tablepane.h"
#include "ui/table/tileflash.h"

#include <QApplication>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

class QuietReporter : public ErrorReporter
{
public:
    void showError(const QString &) override {}
    void showWarning(const QString &) override {}
};

// One main window on the shipped data folder, shown, shared by the table benchmarks. It lives
// to the end of the process.
MainWindow &window()
{
    static QuietReporter quiet;
    static MainWindow *main = [] {
        setErrorReporter(&quiet);
        auto *w = new MainWindow(benchProgramFolder());
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *main;
}

TablePane &pane()
{
    return *window().tablePane();
}

TileFlash &tileFlash()
{
    return *window().findChild<TileFlash *>(QStringLiteral("tileFlash"));
}

// One display-mode recolour of all 118 tiles, alternating between two property modes so that
// every tile changes colour on every call.
void BM_DisplayModeRecolour(benchmark::State &state)
{
    const int modes[] = {int(DisplayMode::MeltingPoint), int(DisplayMode::BoilingPoint)};
    int i = 0;
    for (auto _ : state)
        pane().setDisplayMode(modes[i++ & 1]);
    QApplication::processEvents();
}
BENCHMARK(BM_DisplayModeRecolour)->Unit(benchmark::kMicrosecond);

// The same, switching between Default and a property mode: the label colours change as well.
void BM_DisplayModeRecolourWithLabels(benchmark::State &state)
{
    const int modes[] = {int(DisplayMode::MeltingPoint), int(DisplayMode::Default)};
    int i = 0;
    for (auto _ : state)
        pane().setDisplayMode(modes[i++ & 1]);
    QApplication::processEvents();
}
BENCHMARK(BM_DisplayModeRecolourWithLabels)->Unit(benchmark::kMicrosecond);

// One slider change in the temperature view: the readings and the state colours of tiles 1 to 96.
void BM_TemperatureSliderChange(benchmark::State &state)
{
    pane().setTemperature(0);
    auto *slider = window().findChild<QSlider *>(QStringLiteral("tbTemperature"));
    int kelvin = 0;
    for (auto _ : state) {
        kelvin = (kelvin + 37) % 6001;
        slider->setValue(kelvin);
    }
    window().findChild<QToolButton *>(QStringLiteral("sbBack"))->click();
    QApplication::processEvents();
}
BENCHMARK(BM_TemperatureSliderChange)->Unit(benchmark::kMicrosecond);

// One tick of the flash timer.
void BM_FlashTick(benchmark::State &state)
{
    TileFlash &flash = tileFlash();
    for (auto _ : state) {
        if (flash.ticksLeft() <= 1)
            pane().flash(26);
        flash.flashTick();
    }
    window().findChild<QTimer *>(QStringLiteral("TimerFlash"))->stop();
    QApplication::processEvents();
}
BENCHMARK(BM_FlashTick)->Unit(benchmark::kMicrosecond);

// A slider change with the painting of the tiles it changed, as a drag shows it.
void BM_TemperatureSliderChangeAndPaint(benchmark::State &state)
{
    pane().setTemperature(0);
    auto *slider = window().findChild<QSlider *>(QStringLiteral("tbTemperature"));
    QApplication::processEvents();
    int kelvin = 0;
    for (auto _ : state) {
        kelvin = (kelvin + 37) % 6001;
        slider->setValue(kelvin);
        QApplication::processEvents();
    }
    window().findChild<QToolButton *>(QStringLiteral("sbBack"))->click();
    QApplication::processEvents();
}
BENCHMARK(BM_TemperatureSliderChangeAndPaint)->Unit(benchmark::kMicrosecond);

// A recolour followed by a repaint of the whole pane.
void BM_DisplayModeRecolourAndPaint(benchmark::State &state)
{
    const int modes[] = {int(DisplayMode::MeltingPoint), int(DisplayMode::BoilingPoint)};
    int i = 0;
    for (auto _ : state) {
        pane().setDisplayMode(modes[i++ & 1]);
        pane().repaint();
    }
}
BENCHMARK(BM_DisplayModeRecolourAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace
