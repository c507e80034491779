#pragma once

#include <QColor>
#include <QPen>
#include <QWidget>

class QPainter;

// A filled rectangle with a pen, like the tiles of the table. Cheap to repaint.
class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget *parent = nullptr);

    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &colour);
    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &colour);
    void setPenVisible(bool visible);

Q_SIGNALS:
    void mouseMoved(ShapeWidget *shape, QMouseEvent *event);
    void mousePressed(ShapeWidget *shape, QMouseEvent *event);

protected:
    // Takes colour as the fill without repainting; true when it changed.
    bool takeBrushColor(const QColor &colour);
    // Fills the shape and draws its pen, as paintEvent does.
    void paintShape(QPainter &painter) const;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_brush = Qt::white;
    QColor m_pen = Qt::black;
    bool m_penVisible = true;
};
