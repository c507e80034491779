#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The one bar series of a chart: points in the order added, each taking the next position.
class BarSeries : public QObject
{
    Q_OBJECT
public:
    struct Point
    {
        double value = 0;
        QString label;
    };

    explicit BarSeries(QObject *parent = nullptr);

    // Removes all points.
    void Clear();
    // Appends a point at the next position (0, 1, 2, ...); the label may be empty.
    void Add(double value, const QString &label);

    const QList<Point> &points() const { return m_points; }
    qsizetype count() const { return m_points.size(); }

Q_SIGNALS:
    void changed();

private:
    QList<Point> m_points;
};
