#include "benchsupport.h"

#include "app/mainwindow.h"
#include "core/base/errors.h"
#include "ui/table/tablepane.h"

#include <QApplication>
#include <QSlider>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

class QuietReporter : public ErrorReporter
{
public:
    void showError(const QString &) override {}
    void showWarning(const QString &) override {}
};

// A main window of its own on the shipped data folder, shown, with the timeline open.
QSlider &yearSlider()
{
    static QuietReporter quiet;
    static QSlider *slider = [] {
        setErrorReporter(&quiet);
        auto *window = new MainWindow(benchProgramFolder());
        window->show();
        window->tablePane()->showTimeline();
        QApplication::processEvents();
        return window->findChild<QSlider *>(QStringLiteral("tbYear"));
    }();
    return *slider;
}

// The next year of a drag that runs over the whole timeline, 7 years a step.
int nextYear(const QSlider &slider, int year)
{
    year += 7;
    return year > slider.maximum() ? slider.minimum() + (year - slider.maximum()) : year;
}

// One change of the year: the readings and the colours of the 118 tiles.
void BM_TimelineYearChange(benchmark::State &state)
{
    QSlider &slider = yearSlider();
    int year = slider.minimum();
    for (auto _ : state) {
        year = nextYear(slider, year);
        slider.setValue(year);
    }
    QApplication::processEvents();
}
BENCHMARK(BM_TimelineYearChange)->Unit(benchmark::kMicrosecond);

// The same with the painting of what changed, as a drag shows it.
void BM_TimelineYearChangeAndPaint(benchmark::State &state)
{
    QSlider &slider = yearSlider();
    int year = slider.minimum();
    QApplication::processEvents();
    for (auto _ : state) {
        year = nextYear(slider, year);
        slider.setValue(year);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TimelineYearChangeAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace
