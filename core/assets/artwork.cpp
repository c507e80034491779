#include "core/assets/artwork.h"

#include "core/assets/backdrop.h"

#include "elementfacts.h"

#include <QFile>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Artwork {

namespace {

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void ball(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

void atom(QPainter &p, qreal size, const QColor &nucleus)
{
    const QPointF c(size / 2, size / 2);
    QPen orbit(QColor(40, 70, 140), std::max<qreal>(1.0, size / 20));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 60);
        p.setPen(orbit);
        p.drawEllipse(QPointF(0, 0), size * 0.46, size * 0.18);
        p.restore();
    }
    ball(p, c, size * 0.14, nucleus);
}

} // namespace

QImage splashPicture()
{
    // The build draws the backdrop into a resource, which spares the start the drawing of the
    // orbits; the same drawing here where the resource cannot be read.
    QImageReader reader(QStringLiteral(":/splash/backdrop.png"), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.size() != QSize(600, 153))
        image = splashBackdrop();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(236, 26, 360, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Periodic Table"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(15);
    p.setFont(sub);
    p.setPen(QColor(0xd8, 0xe8, 0xf5));
    p.drawText(QRectF(238, 70, 360, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("118 elements \u00B7 properties \u00B7 graphs \u00B7 search"));
    return image;
}

QImage tabIcon(int index, int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    switch (index) {
    case 0: { // search: a magnifying glass over a page
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xb2), s / 32));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.12, s * 0.08, s * 0.56, s * 0.72));
        p.setPen(QPen(QColor(0xb8, 0xc2, 0xcf), s / 24));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(s * 0.2, s * (0.22 + i * 0.12)), QPointF(s * 0.58, s * (0.22 + i * 0.12)));
        p.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), s / 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.68, s * 0.68), QPointF(s * 0.9, s * 0.9));
        p.setPen(QPen(QColor(0x30, 0x50, 0x90), s / 14));
        p.setBrush(QColor(0xcf, 0xe6, 0xff, 200));
        p.drawEllipse(QPointF(s * 0.55, s * 0.55), s * 0.2, s * 0.2);
        break;
    }
    case 1: // atomic structure
        atom(p, s, QColor(0xd0, 0x30, 0x30));
        break;
    case 2: // periodic table
        miniTable(p, QRectF(0, s * 0.2, s, s * 0.62));
        break;
    case 3: { // bar graph
        const QColor bar(0xeb, 0x99, 0x3f);
        const qreal heights[] = {0.35, 0.6, 0.45, 0.8};
        p.setPen(QPen(QColor(0x60, 0x40, 0x20), s / 32));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(bar);
            p.drawRect(QRectF(s * (0.1 + i * 0.21), s * (0.9 - heights[i]), s * 0.17, s * heights[i]));
        }
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), s / 20));
        p.drawLine(QPointF(s * 0.05, s * 0.92), QPointF(s * 0.95, s * 0.92));
        break;
    }
    case 5: { // molar mass: a flask on the pan of a balance
        p.setPen(QPen(QColor(0x50, 0x50, 0x58), s / 20));
        p.setBrush(QColor(0xa0, 0xa8, 0xb4));
        p.drawRect(QRectF(s * 0.1, s * 0.84, s * 0.8, s * 0.08));
        QPolygonF flask;
        flask << QPointF(s * 0.42, s * 0.08) << QPointF(s * 0.58, s * 0.08) << QPointF(s * 0.58, s * 0.34)
              << QPointF(s * 0.8, s * 0.8) << QPointF(s * 0.2, s * 0.8) << QPointF(s * 0.42, s * 0.34);
        p.setPen(QPen(QColor(0x40, 0x60, 0x80), s / 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xe8, 0xf2, 0xff));
        p.drawPolygon(flask);
        QPolygonF liquid;
        liquid << QPointF(s * 0.32, s * 0.56) << QPointF(s * 0.68, s * 0.56) << QPointF(s * 0.77, s * 0.77)
               << QPointF(s * 0.23, s * 0.77);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0xa0, 0x5a));
        p.drawPolygon(liquid);
        break;
    }
    case 6: { // chart of the nuclides: a rising band of cells, the stable ones black
        const QRgb colours[] = {0xFFFF8C1A, 0xFF000000, 0xFF3399FF, 0xFFFFCC00};
        for (int row = 0; row < 5; ++row) {
            for (int cell = 0; cell < 4; ++cell) {
                const int column = row + cell - 1;
                if (column < 0 || column > 5)
                    continue;
                p.fillRect(QRectF(s * (0.04 + column * 0.155), s * (0.78 - row * 0.17), s * 0.145, s * 0.155),
                           QColor::fromRgb(colours[cell]));
            }
        }
        break;
    }
    default: { // atomic radius: two discs of different size
        ball(p, QPointF(s * 0.36, s * 0.56), s * 0.3, QColor(0x3a, 0x7b, 0xd5));
        ball(p, QPointF(s * 0.76, s * 0.42), s * 0.18, QColor(0xe0, 0x8a, 0x2a));
        break;
    }
    }
    return image;
}

QImage smallIcon(int index, int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QPointF c(s / 2, s / 2);
    switch (index) {
    case 0:
        ball(p, c, s * 0.4, QColor(0xf0, 0x8c, 0x1a));
        break;
    case 1:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x40, 0x60));
        p.drawRoundedRect(QRectF(s * 0.22, s * 0.18, s * 0.2, s * 0.64), 1, 1);
        p.drawRoundedRect(QRectF(s * 0.58, s * 0.18, s * 0.2, s * 0.64), 1, 1);
        break;
    case 2: {
        QPainterPath triangle;
        triangle.moveTo(s * 0.25, s * 0.15);
        triangle.lineTo(s * 0.85, s * 0.5);
        triangle.lineTo(s * 0.25, s * 0.85);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(0x1d, 0x6b, 0x1d), 1));
        p.setBrush(QColor(0x3c, 0xb0, 0x3c));
        p.drawPath(triangle);
        break;
    }
    case 3:
        ball(p, c, s * 0.38, QColor(0x2e, 0xa8, 0x3a));
        break;
    case 4: // person
        ball(p, QPointF(s * 0.5, s * 0.3), s * 0.2, QColor(0xe8, 0xb8, 0x8a));
        p.setBrush(QColor(0x35, 0x5c, 0xa8));
        p.drawChord(QRectF(s * 0.15, s * 0.55, s * 0.7, s * 0.8), 0, 180 * 16);
        break;
    case 5: { // blue question mark
        ball(p, c, s * 0.46, QColor(0x2a, 0x62, 0xc9));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(int(s * 0.75));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 6:
        atom(p, s, QColor(0xd8, 0x20, 0x20));
        break;
    case 7:
        atom(p, s, QColor(0xc8, 0x20, 0xc8));
        break;
    default:
        ball(p, c, s * 0.38, QColor(0xd8, 0x25, 0x25));
        break;
    }
    return image;
}

QImage appIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient back(0, 0, 0, s);
    back.setColorAt(0, QColor(0x2a, 0x5d, 0xa8));
    back.setColorAt(1, QColor(0x14, 0x33, 0x66));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.14, s * 0.14);
    miniTable(p, QRectF(s * 0.1, s * 0.56, s * 0.8, s * 0.32));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(6, int(s * 0.36)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, s * 0.08, s, s * 0.46), Qt::AlignCenter, QStringLiteral("Pt"));
    return image;
}

QImage flag(int languageNumber)
{
    const int n = (languageNumber >= 0 && languageNumber < ElementFacts::LanguageCount) ? languageNumber : 0;
    // The flags are PNG pictures of our own: read by the built-in reader alone, as asking every
    // image plugin whether it knows the format would load them all.
    QImageReader reader(QStringLiteral(":/flags/%1.png").arg(QString::fromLatin1(ElementFacts::LanguageCodes[n])),
                        "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (!image.isNull())
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image = canvas(16, 16);
    image.fill(QColor(0x80, 0x80, 0x80));
    return image;
}

} // namespace Artwork
