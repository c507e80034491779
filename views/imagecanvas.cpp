#include "views/imagecanvas.h"

#include <QPainter>

ImageCanvas::ImageCanvas(const QSize &size, QWidget *parent) : QWidget(parent), m_canvas(size, QImage::Format_RGB32)
{
    m_canvas.fill(Qt::white);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_canvas);
}
