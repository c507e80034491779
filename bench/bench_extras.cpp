#include "core/assets/artwork.h"
#include "core/extras/cube.h"
#include "core/extras/versioncompare.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of the About window's cube: the turn, the projection, the draw order and the
// composition of the 130 x 130 frame. It runs every 20 ms while the window is shown.
void BM_AboutCubeFrame(benchmark::State &state)
{
    CubeAnimation cube;
    const QImage ball = Artwork::smallIcon(0);
    QImage frame(CubeAnimation::FrameSize, CubeAnimation::FrameSize, QImage::Format_RGB888);
    for (auto _ : state) {
        cube.step();
        drawCubeFrame(frame, cube, ball);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_AboutCubeFrame)->Unit(benchmark::kMicrosecond);

// The version file at the largest size accepted (1 MiB), split into lines.
void BM_SplitVersionBody(benchmark::State &state)
{
    QString body = QStringLiteral("July 15th 2006\r\nv2.6\r\n");
    while (body.size() < 1024LL * 1024)
        body += QStringLiteral("a line of history text\r\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(VersionCompare::parseVersionFile(body));
}
BENCHMARK(BM_SplitVersionBody)->Unit(benchmark::kMillisecond);

} // namespace
