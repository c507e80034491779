#include "core/assets/iconset.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <memory>

namespace {

// An icon drawn at each of its sizes only when a size is first asked for: a window icon that
// no desktop shows, or the twice-sized picture on a screen of device pixel ratio 1, costs
// nothing. The pictures drawn so far live in a plain icon, which answers as one holding every
// size would: the size it picks is always among those drawn.
class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine(std::function<QImage(int size)> draw, QList<int> sizes)
        : m_draw(std::move(draw)), m_sizes(std::move(sizes))
    {
        std::sort(m_sizes.begin(), m_sizes.end());
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        drawFor(size);
        return m_drawn.pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int drawn = sizeFor(size);
        if (drawn == 0)
            return {};
        QSize actual(drawn, drawn);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int size : std::as_const(m_sizes))
                sizes.append(QSize(size, size));
        }
        return sizes;
    }

    bool isNull() override { return m_sizes.isEmpty(); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }

private:
    // The smallest size at least as large as the one asked for, else the largest.
    int sizeFor(const QSize &asked) const
    {
        for (const int size : m_sizes) {
            if (size >= asked.width() && size >= asked.height())
                return size;
        }
        return m_sizes.isEmpty() ? 0 : m_sizes.last();
    }

    void drawFor(const QSize &asked)
    {
        const int size = sizeFor(asked);
        if (size == 0 || m_drawnSizes.contains(size))
            return;
        m_drawn.addPixmap(QPixmap::fromImage(m_draw(size)));
        m_drawnSizes.append(size);
    }

    std::function<QImage(int size)> m_draw;
    QList<int> m_sizes;
    QIcon m_drawn;
    QList<int> m_drawnSizes;
};

} // namespace

QIcon iconSet(const std::function<QImage(int size)> &draw, std::initializer_list<int> sizes)
{
    return QIcon(new DrawnIconEngine(draw, QList<int>(sizes)));
}

QIcon scaledIconSet(const std::function<QImage(int size)> &draw, int logicalSize)
{
    return iconSet(draw, {logicalSize, logicalSize * 2});
}
