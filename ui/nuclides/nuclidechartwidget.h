#pragma once

#include "core/nuclides/nuclidechart.h"
#include "core/nuclides/nuclidetable.h"

#include <QPoint>
#include <QWidget>

#include <functional>

// The chart of the nuclides: every nuclide a cell at its neutrons (across) and protons (up),
// coloured by half-life or by decay mode, the magic numbers marked. The wheel and Ctrl+plus/minus
// zoom, dragging and Ctrl+arrows pan, the arrow keys move the focused nuclide, Home shows the whole
// chart; a click or Enter asks for the nuclide's page. The chart is a light box in every palette,
// so that the black of the stable nuclides always shows.
class NuclideChartWidget : public QWidget
{
    Q_OBJECT
public:
    NuclideChartWidget(const NuclideTable &table, QWidget *parent);

    void setColouring(NuclideChart::Colouring colouring);
    NuclideChart::Colouring colouring() const { return m_colouring; }
    // How a nuclide is named ("carbon-14: 5,730 years, β−"), given by the pane in its language.
    void setDescriber(std::function<QString(const Nuclide &)> describer);
    QString describe(int index) const;

    // The nuclide with the keyboard focus, an index into the table (-1 for none); setting it
    // brings it into view and announces it.
    int focusedNuclide() const { return m_focused; }
    void setFocusedNuclide(int index);
    // Focuses nuclide index with its cell in the middle of the chart, as far as the chart's edges allow.
    void centreOn(int index);
    // The nuclide under the mouse pointer, -1 for none.
    int pointedNuclide() const { return m_pointed; }

    // Zooms by factor about the widget point at, within the zoom's bounds.
    void zoomAbout(QPointF at, double factor);
    // Shows the whole chart.
    void showWholeChart();
    const NuclideChart::View &view() const { return m_view; }
    // The cell of nuclide index in widget coordinates.
    QRect cellRect(int index) const;
    // The nuclide drawn at point, -1 for none.
    int nuclideAt(QPoint point) const;

    QSize sizeHint() const override { return {360, 260}; }
    QSize minimumSizeHint() const override { return {120, 90}; }

    static constexpr double ZoomStep = 1.25;
    static constexpr double LargestCell = 64;

Q_SIGNALS:
    // The focused or the pointed nuclide changed: the one to name, -1 for none.
    void nuclideShown(int index);
    // A click or Enter on a nuclide.
    void nuclideActivated(int index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // Where the cells are drawn: the widget without the bands of the axes' numbers.
    QRectF plotArea() const;
    double smallestCell() const;
    void keepInside();
    // The next nuclide from the focused one in the direction (dn, dz), -1 where there is none.
    int neighbour(int dn, int dz) const;
    void setPointed(int index);
    void announceFocus();
    void paintMagicNumbers(QPainter &painter, const QRectF &visible) const;
    void paintAxes(QPainter &painter) const;

    const NuclideTable &m_table;
    std::function<QString(const Nuclide &)> m_describer;
    NuclideChart::Colouring m_colouring = NuclideChart::Colouring::HalfLife;
    NuclideChart::View m_view;
    bool m_fitted = true; // the view still shows the whole chart, and keeps doing so on resizes
    int m_focused = -1;
    int m_pointed = -1;
    QPoint m_pressPoint;
    QPointF m_pressOffset;
    bool m_pressed = false;
    bool m_dragging = false;
};
