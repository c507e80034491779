#include "core/assets/backdrop.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace Artwork {

void miniTable(QPainter &p, QRectF area)
{
    static const int columns[] = {0, 1, 12, 13, 14, 15, 16, 17};
    const qreal cell = std::min(area.width() / 18.0, area.height() / 7.0);
    auto colourOf = [](int column, int row) {
        if (column == 0)
            return row == 0 ? QColor(0x5c, 0xc0, 0x48) : QColor(0xe8, 0x5a, 0x5a);
        if (column == 1)
            return QColor(0xf2, 0x9e, 0x3c);
        if (column >= 2 && column <= 11)
            return QColor(0xf0, 0xd0, 0x4a);
        if (column == 17)
            return QColor(0x5a, 0x9c, 0xe8);
        return QColor(0x7c, 0xcf, 0x96);
    };
    p.setPen(QPen(QColor(0x50, 0x50, 0x60, 200), std::max<qreal>(0.5, cell / 10)));
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 18; ++column) {
            bool present = false;
            if (row == 0)
                present = column == 0 || column == 17;
            else if (row <= 2)
                present = std::find(std::begin(columns), std::end(columns), column) != std::end(columns);
            else
                present = true;
            if (!present)
                continue;
            p.setBrush(colourOf(column, row));
            p.drawRect(QRectF(area.left() + column * cell, area.top() + row * cell, cell, cell));
        }
    }
}

QImage splashBackdrop()
{
    QImage image(600, 153, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 600, 153);
    sky.setColorAt(0, QColor(0x12, 0x2a, 0x55));
    sky.setColorAt(1, QColor(0x1f, 0x6f, 0x8b));
    p.fillRect(image.rect(), sky);
    // Faint orbits behind the text.
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(470, 70);
        p.rotate(i * 60);
        p.drawEllipse(QPointF(0, 0), 120, 40);
        p.restore();
    }
    miniTable(p, QRectF(18, 22, 198, 77));
    return image;
}

} // namespace Artwork
