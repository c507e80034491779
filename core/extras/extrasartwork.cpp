/*
 * Paints two small pictures with QPainter instead of loading image files. Each function works from
 * back to front, so the order of the drawing calls decides what covers what. Pen and brush stay in
 * force until they are set again, which several shapes rely on. All coordinates are fixed pixels,
 * so another image size means reworking them together.
 */
#include "core/extras/extrasartwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ExtrasArtwork {

QImage distributionBanner()
{
    QImage image(80, 15, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. This fill is also what shows outside the rounded corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 80, 0);
    fill.setColorAt(0, QColor(0x5a, 0x2a, 0x82));
    fill.setColorAt(1, QColor(0x9c, 0x5c, 0xc8));
    painter.setPen(QPen(QColor(0x3c, 0x1a, 0x58), 1));
    painter.setBrush(fill);
    // The half-pixel inset centres the 1-pixel outline on pixel centres: it runs from 0.5 to 79.5
    // across and 0.5 to 14.5 down, filling the outermost columns and rows sharply despite
    // antialiasing.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 79, 14), 3, 3);
    // A small compass rose at the left, then the name.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd8, 0x4a));
    QPainterPath star;
    // Tips and inner corners alternate around the centre (8, 7.5): the tips lie 5 pixels away, the
    // inner corners 1.5 pixels in both directions.
    star.moveTo(8, 2.5);
    star.lineTo(9.5, 6);
    star.lineTo(13, 7.5);
    star.lineTo(9.5, 9);
    star.lineTo(8, 12.5);
    star.lineTo(6.5, 9);
    star.lineTo(3, 7.5);
    star.lineTo(6.5, 6);
    star.closeSubpath();
    painter.drawPath(star);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Set in pixels, not points, so the lettering does not grow with the screen's resolution and
    // leave its box.
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Starts 3 pixels to the right of the star's tip at x = 13.
    painter.drawText(QRect(16, 0, 62, 15), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Roamsuite"));
    return image;
}

QImage parcelPicture()
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The page, with its top right corner folded.
    QPainterPath page;
    // The outline cuts the corner from (32, 2) to (42, 12); the fold below fills a triangle on
    // that same edge.
    page.moveTo(6, 2);
    page.lineTo(32, 2);
    page.lineTo(42, 12);
    page.lineTo(42, 46);
    page.lineTo(6, 46);
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    QPainterPath fold;
    fold.moveTo(32, 2);
    fold.lineTo(32, 12);
    fold.lineTo(42, 12);
    fold.closeSubpath();
    painter.setBrush(QColor(0xdc, 0xdc, 0xdc));
    painter.drawPath(fold);
    painter.setPen(QPen(QColor(0xb0, 0xb0, 0xc8), 1));
    // Three lines of writing, at y = 10, 14 and 18. They end short of the fold at x = 32 and above
    // the parcel, whose top is at y = 22.
    for (int y = 10; y <= 18; y += 4)
        painter.drawLine(QPointF(10, y), QPointF(28, y));

    // The parcel: a box seen from the front and above, tied with a string.
    const QPointF frontTopLeft(12, 28), frontBottomRight(34, 44);
    // The back edges are the front ones moved by (6, -6), as in (12, 28) to (18, 22). The side
    // face uses the same shift, so the faces meet without gaps.
    QPainterPath top;
    top.moveTo(12, 28);
    top.lineTo(18, 22);
    top.lineTo(40, 22);
    top.lineTo(34, 28);
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(34, 28);
    side.lineTo(40, 22);
    side.lineTo(40, 38);
    side.lineTo(34, 44);
    side.closeSubpath();
    painter.setPen(QPen(QColor(0x6b, 0x45, 0x1c), 1));
    painter.setBrush(QColor(0xd9, 0xa4, 0x5e));
    painter.drawRect(QRectF(frontTopLeft, frontBottomRight));
    painter.setBrush(QColor(0xe8, 0xbe, 0x80));
    painter.drawPath(top);
    painter.setBrush(QColor(0xb8, 0x84, 0x44));
    painter.drawPath(side);
    painter.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2));
    // The string goes up the middle of the front, x = 23 between 12 and 34, and over the top by
    // the same (6, -6) shift. The second loop crosses the top at half depth, y = 25, and runs down
    // the side at x = 37.
    painter.drawLine(QPointF(23, 28), QPointF(23, 44));
    painter.drawLine(QPointF(23, 28), QPointF(29, 22));
    painter.drawLine(QPointF(15, 25), QPointF(37, 25));
    painter.drawLine(QPointF(37, 25), QPointF(37, 41));
    return image;
}

} // namespace ExtrasArtwork
