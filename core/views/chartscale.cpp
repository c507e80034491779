/*
 * Works out the numbers along a chart's axes. niceScale picks the range and step of the value
 * axis, from which ticks lists the positions and tickText writes them, while labelStep thins out
 * labels that would collide.
 */
#include "core/views/chartscale.h"

#include <QString>

#include <algorithm>
#include <cmath>

QList<double> AxisScale::ticks() const
{
    QList<double> result;
    if (step <= 0)
        return result;
    // Counting whole intervals keeps the last tick, which adding up a step such as 0.1 could miss.
    const int count = int(std::lround((highest - lowest) / step));
    for (int i = 0; i <= count; ++i)
        result.append(lowest + i * step);
    return result;
}

namespace {

// Rounds up to 1, 2, 5 or 10 times a power of ten: 23 is 2.3 times 10 and gives 50. The logarithm
// needs rough above 0.
double roundStep(double rough)
{
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    double nice = 10;
    if (fraction <= 1)
        nice = 1;
    else if (fraction <= 2)
        nice = 2;
    else if (fraction <= 5)
        nice = 5;
    return nice * power;
}

} // namespace

AxisScale niceScale(double minValue, double maxValue, int maxTicks)
{
    double low = std::min(0.0, minValue);
    double high = std::max(0.0, maxValue);
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    // With all values 0 the range becomes 0 to 1, so that the step is above 0.
    if (high - low <= 0)
        high = low + 1;
    maxTicks = std::max(1, maxTicks);
    AxisScale scale;
    scale.step = roundStep((high - low) / maxTicks);
    scale.lowest = std::floor(low / scale.step) * scale.step;
    scale.highest = std::ceil(high / scale.step) * scale.step;
    // Rounding both ends can add an interval; widen the step once if there are too many.
    if ((scale.highest - scale.lowest) / scale.step > maxTicks + 0.5) {
        // The factor lifts the step past its own round value: for -5 to 95 and 5 intervals, step
        // 20 needs 6, and 20.2 rounds up to 50.
        scale.step = roundStep(scale.step * 1.01);
        scale.lowest = std::floor(low / scale.step) * scale.step;
        scale.highest = std::ceil(high / scale.step) * scale.step;
    }
    return scale;
}

int labelStep(double pitch, double extent, double gap)
{
    if (pitch <= 0)
        return 1;
    const double needed = extent + gap;
    int step = 1;
    static const int factors[] = {1, 2, 5};
    // With pitch 8 and 30 needed, steps 1 and 2 give 8 and 16, and 5 gives 40.
    for (int power = 1; power <= 100000; power *= 10) {
        for (int f : factors) {
            step = f * power;
            if (step * pitch >= needed)
                return step;
        }
    }
    return step;
}

QString tickText(double value, double step)
{
    // A rounding remnant next to 0 would otherwise print as "-0".
    if (std::abs(value) < step * 1e-9)
        value = 0;
    int decimals = 0;
    while (decimals < 6 &&
           std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return QString::number(value, 'f', decimals);
}
