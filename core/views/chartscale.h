#pragma once

#include <QList>

// The value axis of a chart: a range from lowest to highest with evenly spaced round ticks.
struct AxisScale
{
    double lowest = 0;
    double highest = 1;
    double step = 1;

    QList<double> ticks() const;
};

// A scale that holds every value from minValue to maxValue and 0, with at most maxTicks
// intervals of a round step (1, 2 or 5 times a power of ten).
AxisScale niceScale(double minValue, double maxValue, int maxTicks);

// The smallest round step (1, 2, 5, 10, 20, 50, ...) such that labels placed every step positions,
// positions pitch apart, leave room for a label of size extent plus gap.
int labelStep(double pitch, double extent, double gap);

// Text for a tick value: whole numbers without decimals, others with as few as the step needs.
QString tickText(double value, double step);
