#pragma once

#include "core/views/chartscale.h"
#include "core/views/propertyplot.h"
#include "ui/views/chartaccessible.h"

#include <QWidget>

#include <functional>

// A plot of one property against another: the chart's light background, round ticks on both
// axes, a point per element with both values known, and a line through them in atomic order when
// x is the atomic number (broken where a value is unknown). Pointing at a point names its
// element beside it and in a tooltip; a click, or Enter on the point chosen with the arrow keys,
// reports it. The context menu saves the plot as a PNG picture or an SVG drawing, or its points
// as CSV.
class PropertyPlotChart : public QWidget, public ChartTable
{
    Q_OBJECT
public:
    explicit PropertyPlotChart(QWidget *parent = nullptr);

    void setContent(const PlotContent &content);
    const PlotContent &content() const { return m_content; }

    // What a point stands for ("26 Iron (Fe)"); by default the element's number and symbol.
    using PointNameFunction = std::function<QString(int element)>;
    void setPointName(PointNameFunction name) { m_pointName = std::move(name); }
    QString pointName(int index) const;
    // "x = 26, y = 1811 K" for point index.
    QString pointValues(int index) const;

    // Where point index stands in the widget, the point within reach of position (or -1), and the
    // plot area inside the axes.
    QPointF pointPosition(int index) const;
    int pointAt(const QPoint &position) const;
    QRect plotRect() const;
    AxisScale xScale() const;
    AxisScale yScale() const;
    // The point the keyboard chose and the one pointed at, -1 for none.
    int currentPoint() const { return m_current; }
    int hoveredPoint() const { return m_hovered; }
    void setCurrentPoint(int index);

    // Save the plot as shown, or its points as CSV (atomic number, symbol, x, y). Raise AppError
    // when the file cannot be written.
    void saveImage(const QString &file);
    void saveSvg(const QString &file);
    void saveCsv(const QString &file) const;

    // ChartTable: per point its element and its two values.
    int tableRowCount() const override { return int(m_content.points.size()); }
    int tableColumnCount() const override { return 3; }
    QString tableCell(int row, int column) const override;
    QString tableColumnTitle(int column) const override;
    QString tableName() const override;
    QString tableEmptyText() const override { return m_content.emptyText; }
    QRect tableRowRect(int row) const override;
    int tableRowAt(const QPoint &position) const override { return pointAt(position); }

Q_SIGNALS:
    void pointClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct Layout
    {
        QRect plot;
        AxisScale x;
        AxisScale y;
    };
    Layout layout() const;
    QPointF position(const Layout &l, const PlotPoint &point) const;
    void paint(QPainter &p);
    void announceChange();
    void announceFocus();
    QString valueText(double value, const QString &unit) const;

    PlotContent m_content;
    PointNameFunction m_pointName;
    int m_current = -1;
    int m_hovered = -1;
    bool m_announcing = false;
};
