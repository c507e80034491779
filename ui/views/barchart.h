#pragma once

#include "core/views/chartscale.h"
#include "ui/views/chartaccessible.h"

#include <QWidget>

#include <functional>

class BarSeries;

// A bar chart with one bar series: a gradient background, a value axis on the left with round
// ticks, level bar labels along the bottom (in two staggered rows or thinned out when one row
// would overlap), and the two axis titles. A chart without bars writes why in its plot area. Pointing at a bar shows
// its tooltip; a left click on a bar reports it; the context menu saves the chart as a PNG picture or its points as
// CSV.
class BarChart : public QWidget, public ChartTable
{
    Q_OBJECT
public:
    explicit BarChart(QWidget *parent = nullptr);

    // The chart's only series; its changes repaint the chart.
    BarSeries *Series1 = nullptr;

    void setLeftAxisTitle(const QString &title);
    void setBottomAxisTitle(const QString &title);
    QString leftAxisTitle() const { return m_leftTitle; }
    QString bottomAxisTitle() const { return m_bottomTitle; }
    // What an empty chart writes in its plot area.
    void setEmptyText(const QString &text);
    QString emptyText() const { return m_emptyText; }

    // What a bar stands for and its value, in words: its tooltip reads "label: value", and a
    // screen reader reads them as a row of the chart's table. By default the bar's label and value.
    struct PointText
    {
        QString label;
        QString value;
    };
    using PointTextFunction = std::function<PointText(int index)>;
    void setPointText(PointTextFunction text) { m_pointText = std::move(text); }
    PointText pointText(int index) const;

    // The bar under a point of the widget, or -1.
    int barAt(const QPoint &position) const;
    // The rectangle of bar index in widget coordinates, on whole pixels with at least one pixel
    // between neighbours where the pitch allows (empty for a bar of value 0).
    QRectF barRect(int index) const;
    // The whole column of bar index in the plot area, where pointing finds the bar.
    QRect columnRect(int index) const;
    // The plot area inside the axes.
    QRect plotRect() const;
    AxisScale valueScale() const;
    // How many bar positions lie between two shown labels, and in how many staggered rows (1 or
    // 2) they stand.
    int shownLabelStep() const;
    int labelRows() const;

    // Save the chart as shown, or its points as CSV (position, label, value). Raise AppError when
    // the file cannot be written.
    void saveImage(const QString &file);
    void saveCsv(const QString &file) const;

    // ChartTable: per bar what it stands for and its value, under the two axis titles.
    int tableRowCount() const override;
    int tableColumnCount() const override { return 2; }
    QString tableCell(int row, int column) const override;
    QString tableColumnTitle(int column) const override { return column == 0 ? m_bottomTitle : m_leftTitle; }
    QString tableName() const override { return m_leftTitle; }
    QString tableEmptyText() const override { return m_emptyText; }
    QRect tableRowRect(int row) const override { return columnRect(row); }
    int tableRowAt(const QPoint &position) const override { return barAt(position); }

Q_SIGNALS:
    void barClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Tells assistive technology that the bars, the titles or the empty chart's text changed.
    void announceChange();
    void sendAnnouncement();
    struct Layout
    {
        QRect plot;
        AxisScale scale;
        int labelStep = 1;
        int labelRows = 1;
        int labelExtent = 0;
    };
    Layout layout() const;
    QString labelText(int index) const;
    double valueToY(const Layout &l, double value) const;
    QRectF barRect(const Layout &l, int index) const;

    QString m_leftTitle;
    QString m_bottomTitle;
    QString m_emptyText;
    PointTextFunction m_pointText;
    bool m_announcing = false;
};
