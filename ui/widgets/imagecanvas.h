#pragma once

#include <QImage>
#include <QWidget>

// A picture of fixed size that code draws on; the widget shows the picture as last drawn, stretched
// over the widget when the widget is larger (the interface is zoomed).
class ImageCanvas : public QWidget
{
    Q_OBJECT
public:
    ImageCanvas(const QSize &size, QWidget *parent = nullptr);

    // Draw on this, then call update() to show it.
    QImage &canvas() { return m_canvas; }
    const QImage &canvas() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_canvas;
};
