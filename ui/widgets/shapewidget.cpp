#include "ui/widgets/shapewidget.h"

#include <QMouseEvent>
#include <QPainter>

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeWidget::setBrushColor(const QColor &colour)
{
    if (takeBrushColor(colour))
        update();
}

bool ShapeWidget::takeBrushColor(const QColor &colour)
{
    if (m_brush == colour)
        return false;
    m_brush = colour;
    return true;
}

void ShapeWidget::setPenColor(const QColor &colour)
{
    if (m_pen == colour)
        return;
    m_pen = colour;
    update();
}

void ShapeWidget::setPenVisible(bool visible)
{
    m_penVisible = visible;
    update();
}

void ShapeWidget::paintShape(QPainter &painter) const
{
    painter.fillRect(rect(), m_brush);
    if (m_penVisible) {
        painter.setPen(m_pen);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintShape(painter);
}

void ShapeWidget::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(this, event);
    QWidget::mouseMoveEvent(event);
}

void ShapeWidget::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mousePressed(this, event);
    QWidget::mousePressEvent(event);
}
