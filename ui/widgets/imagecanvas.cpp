/*
 * Shows an image kept apart from the widget, so its pixels survive repaints and resizes.
 */
#include "ui/widgets/imagecanvas.h"

#include <QPainter>

ImageCanvas::ImageCanvas(const QSize &size, QWidget *parent) : QWidget(parent), m_canvas(size, QImage::Format_RGB32)
{
    m_canvas.fill(Qt::white);
    resize(size);
    // Promises Qt that paintEvent fills every pixel, which both of its branches do.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The picture fills the control, which grows with the window.
    if (size() == m_canvas.size()) {
        p.drawImage(0, 0, m_canvas);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), m_canvas);
}
