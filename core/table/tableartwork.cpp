/*
 * Paints the small pictures of the table pane into fresh images. The glyph functions start from a
 * transparent square, and stateGlyph hands its painter to one drawing helper per state. Shapes are
 * given as fractions of the side length s, so one set of numbers serves any size, and pen widths
 * scale along. Each helper sets the pens and brushes it needs and relies on none left by another.
 */
#include "core/table/tableartwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace TableArtwork {

namespace {

// The fill is needed because a new QImage has uninitialised pixels; whatever a glyph does not
// paint stays transparent.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A block of stone seen from above and to the side.
void drawSolid(QPainter &p, double s)
{
    const QColor face = SolidColour();
    // The three faces share their edges. The depth is one offset of 0.22 to the right and 0.22 up,
    // so front corner (0.62, 0.38) becomes (0.84, 0.16); a changed corner must change in each face
    // that uses it.
    const QPointF front[] = {{0.16 * s, 0.38 * s}, {0.62 * s, 0.38 * s}, {0.62 * s, 0.86 * s}, {0.16 * s, 0.86 * s}};
    const QPointF top[] = {{0.16 * s, 0.38 * s}, {0.38 * s, 0.16 * s}, {0.84 * s, 0.16 * s}, {0.62 * s, 0.38 * s}};
    const QPointF side[] = {{0.62 * s, 0.38 * s}, {0.84 * s, 0.16 * s}, {0.84 * s, 0.64 * s}, {0.62 * s, 0.86 * s}};
    // The outline is 1 pixel wide at size 28 and grows with the glyph.
    p.setPen(QPen(face.darker(220), s / 28));
    p.setBrush(face);
    p.drawPolygon(front, 4);
    // A lighter top and a darker side make the light seem to come from above.
    p.setBrush(face.lighter(125));
    p.drawPolygon(top, 4);
    p.setBrush(face.darker(130));
    p.drawPolygon(side, 4);
}

// A falling drop over a small pool.
void drawLiquid(QPainter &p, double s)
{
    QPainterPath drop;
    drop.moveTo(0.5 * s, 0.08 * s);
    drop.cubicTo(0.58 * s, 0.3 * s, 0.76 * s, 0.44 * s, 0.76 * s, 0.6 * s);
    // The circle is centred on (0.5, 0.6) with radius 0.26. The arc starts at angle 0, the point
    // (0.76, 0.6) where the first curve ended, and the negative sweep takes it clockwise through
    // the bottom to (0.24, 0.6), where the last curve begins.
    drop.arcTo(QRectF(0.24 * s, 0.34 * s, 0.52 * s, 0.52 * s), 0, -180);
    drop.cubicTo(0.24 * s, 0.44 * s, 0.42 * s, 0.3 * s, 0.5 * s, 0.08 * s);
    QLinearGradient fill(0.3 * s, 0.2 * s, 0.7 * s, 0.9 * s);
    fill.setColorAt(0, QColor(0xA8, 0xDC, 0xF5));
    fill.setColorAt(1, QColor(0x1E, 0x78, 0xC8));
    p.setPen(QPen(QColor(0x14, 0x50, 0x8C), s / 28));
    p.setBrush(fill);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    // A translucent white ellipse lets the gradient show through as a highlight.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(0.36 * s, 0.5 * s, 0.1 * s, 0.16 * s));
}

// Rising bubbles of different sizes.
void drawGas(QPainter &p, double s)
{
    struct Bubble
    {
        double x, y, r;
    };
    // Centre and radius as fractions of the side length.
    const Bubble bubbles[] = {
        {0.3, 0.7, 0.16}, {0.64, 0.56, 0.13}, {0.4, 0.32, 0.11}, {0.72, 0.22, 0.08}, {0.22, 0.14, 0.06}};
    for (const Bubble &b : bubbles) {
        // The bright centre sits a third of the radius up and left of the bubble's own centre,
        // which makes the disc look like a ball.
        QRadialGradient fill(QPointF((b.x - b.r / 3) * s, (b.y - b.r / 3) * s), b.r * s * 1.4);
        fill.setColorAt(0, QColor(0xFF, 0xFF, 0xF4));
        fill.setColorAt(1, GasColour().darker(135));
        p.setPen(QPen(QColor(0x5C, 0x5E, 0x3C), s / 22));
        p.setBrush(fill);
        p.drawEllipse(QPointF(b.x * s, b.y * s), b.r * s, b.r * s);
    }
}

// A laboratory flask with a bubbling liquid.
void drawSynthetic(QPainter &p, double s)
{
    QPainterPath flask;
    flask.moveTo(0.4 * s, 0.08 * s);
    flask.lineTo(0.6 * s, 0.08 * s);
    flask.lineTo(0.6 * s, 0.36 * s);
    flask.lineTo(0.86 * s, 0.84 * s);
    flask.quadTo(0.9 * s, 0.92 * s, 0.8 * s, 0.92 * s);
    flask.lineTo(0.2 * s, 0.92 * s);
    flask.quadTo(0.1 * s, 0.92 * s, 0.14 * s, 0.84 * s);
    flask.lineTo(0.4 * s, 0.36 * s);
    flask.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xF8, 0xFF));
    // The body is filled without an outline first; the outline follows after the liquid, which
    // would otherwise cover its inner half.
    p.drawPath(flask);
    // The liquid fills the lower part of the flask.
    p.save();
    // The liquid is a plain rectangle across the full width, and the clip gives it the shape of
    // the flask. restore() must come before the outline is drawn, or the clip would cut off the
    // outer half of the stroke.
    p.setClipPath(flask);
    p.setBrush(QColor(0xC0, 0x4C, 0xD8));
    p.drawRect(QRectF(0, 0.6 * s, s, s));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(0.42 * s, 0.76 * s), 0.05 * s, 0.05 * s);
    p.drawEllipse(QPointF(0.6 * s, 0.7 * s), 0.035 * s, 0.035 * s);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x40, 0x40, 0x50), s / 24));
    p.drawPath(flask);
    // The lip reaches 0.06 beyond the neck on both sides.
    p.drawLine(QPointF(0.34 * s, 0.08 * s), QPointF(0.66 * s, 0.08 * s));
}

} // namespace

QImage stateGlyph(StandardState state, int size)
{
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (state) {
    case StandardState::Solid:
        drawSolid(p, size);
        break;
    case StandardState::Liquid:
        drawLiquid(p, size);
        break;
    case StandardState::Gas:
        drawGas(p, size);
        break;
    case StandardState::Synthetic:
        drawSynthetic(p, size);
        break;
    }
    return image;
}

QImage helpGlyph(int size)
{
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QRadialGradient disc(QPointF(0.38 * s, 0.32 * s), 0.7 * s);
    disc.setColorAt(0, QColor(0x6C, 0xA8, 0xF0));
    disc.setColorAt(1, QColor(0x1A, 0x4F, 0xA8));
    p.setPen(QPen(QColor(0x10, 0x34, 0x70), s / 16));
    p.setBrush(disc);
    // At size 16 the pen is 1 pixel wide, so the half pixel inset keeps the whole outline inside
    // the image.
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    // The question mark: a hook and a dot.
    QPainterPath hook;
    hook.moveTo(0.33 * s, 0.38 * s);
    // From the left end of the ellipse the arc runs clockwise over the top and 60 degrees past the
    // right end; the curve after it leads back to the middle, above the dot.
    hook.arcTo(QRectF(0.33 * s, 0.2 * s, 0.34 * s, 0.3 * s), 180, -240);
    hook.quadTo(0.5 * s, 0.52 * s, 0.5 * s, 0.62 * s);
    p.setPen(QPen(Qt::white, 0.12 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0.5 * s, 0.78 * s), 0.075 * s, 0.075 * s);
    return image;
}

QImage scaleStrip(const ScaleColourTable &scale, int height)
{
    // No fill is needed here, since the loop paints every column.
    QImage image(ScaleSize, height, QImage::Format_RGB32);
    QPainter p(&image);
    for (int i = 0; i < ScaleSize; ++i) {
        p.setPen(scale[i]);
        // Both ends of the line are painted, hence height - 1. Without antialiasing each line
        // stays within its own pixel column.
        p.drawLine(i, 0, i, height - 1);
    }
    return image;
}

} // namespace TableArtwork
