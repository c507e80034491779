/*
 * Keeps a chart's bars in order and emits changed once the list is already updated.
 */
#include "core/views/barseries.h"

BarSeries::BarSeries(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Series1"));
}

void BarSeries::Clear()
{
    m_points.clear();
    Q_EMIT changed();
}

void BarSeries::Add(double value, const QString &label)
{
    m_points.append(Point{value, label});
    Q_EMIT changed();
}
