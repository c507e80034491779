#include "ui/table/elementtile.h"

#include "core/table/tablelayout.h"
#include "ui/widgets/interfacescale.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// The inside of a tile at design, within its one-pixel border: the number one pixel right of the
// left border and level with the top, the symbol 16 pixels below the top.
constexpr int DesignInside = TableLayout::TileSize.width() - 2;
constexpr QRect DesignNumberBox(1, 1, DesignInside, 13);
constexpr QRect DesignSymbolBox(1, 16, DesignInside, 17);
constexpr int SmallestTextPixelSize = 7;
// With the value printed under the symbol: the number and symbol closer up and a little smaller.
constexpr QRect CompactNumberBox(1, 1, DesignInside, 10);
constexpr QRect CompactSymbolBox(1, 11, DesignInside, 13);
constexpr QRect CompactValueBox(1, 24, DesignInside, 10);
constexpr double CompactNumberShrink = 0.8;
constexpr double CompactSymbolShrink = 0.9;
constexpr int DesignValuePixelSize = 8;

QFont shrunk(QFont font, double factor)
{
    font.setPixelSize(std::max(SmallestTextPixelSize, int(std::lround(font.pixelSize() * factor))));
    return font;
}

// The ink of text in font, from the pen position: the tight rectangle leaves the letter spacing
// out, so the letters close up by it.
QRectF inkOf(const QFont &font, const QString &text)
{
    QFont unspaced = font;
    unspaced.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    QRectF ink = QFontMetricsF(unspaced).tightBoundingRect(text);
    ink.setRight(ink.right() + font.letterSpacing() * (text.size() - 1));
    return ink;
}

struct Fitted
{
    QFont font;
    Qt::Alignment alignment;
    int leftMargin = 0;
};

// A font for text in a box of width whose ink leaves the box's outer columns clear, for those
// touch the tile's border (the number starts at the left border by design). A wide symbol ("Am")
// first has its letters closed up by up to a pixel and is then centred by its ink; only when
// that does not do either is it drawn smaller.
Fitted keepClearOfTheBorders(const QString &text, QFont font, int width, bool centred)
{
    const Qt::Alignment usual = centred ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop);
    for (int size = font.pixelSize(); size >= SmallestTextPixelSize; --size) {
        font.setPixelSize(size);
        for (qreal spacing = 0; spacing >= -1.0; spacing -= 0.5) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            const QRectF ink = inkOf(font, text);
            const qreal start = centred ? (width - QFontMetricsF(font).horizontalAdvance(text)) / 2 : 0;
            if ((!centred || start + ink.left() >= 1) && start + ink.right() <= width - 1)
                return {font, usual, 0};
            if (centred && ink.width() <= width - 2)
                return {font, Qt::AlignLeft | Qt::AlignTop, qFloor((width - ink.width()) / 2 - ink.left())};
        }
    }
    return {font, usual, 0};
}

int scaledEdge(int edge, double scale)
{
    return int(std::lround(edge * scale));
}

} // namespace

ElementTile::ElementTile(int z, const QString &symbol, const QFont &numberFont, const QFont &symbolFont,
                         QWidget *parent)
    : ShapeWidget(parent), m_element(z)
{
    m_number.text = QString::number(z);
    m_number.designFont = numberFont;
    m_number.designBox = DesignNumberBox;
    m_symbol.text = symbol;
    m_symbol.designFont = symbolFont;
    m_symbol.designBox = DesignSymbolBox;
    m_symbol.centred = true;
    m_number.compactFont = shrunk(numberFont, CompactNumberShrink);
    m_number.compactBox = CompactNumberBox;
    m_symbol.compactFont = shrunk(symbolFont, CompactSymbolShrink);
    m_symbol.compactBox = CompactSymbolBox;
    QFont valueFont = numberFont;
    valueFont.setBold(false);
    valueFont.setPixelSize(DesignValuePixelSize);
    m_value.designFont = m_value.compactFont = valueFont;
    m_value.designBox = m_value.compactBox = CompactValueBox;
    m_value.centred = true;
}

bool ElementTile::takeValueText(const QString &text)
{
    if (m_value.text == text)
        return false;
    m_value.text = text;
    // The value's face is fitted to its text.
    m_laidOutSize = QSize();
    return true;
}

void ElementTile::setValueShown(bool shown)
{
    if (m_valueShown == shown)
        return;
    m_valueShown = shown;
    update();
}

void ElementTile::setValueAtAnySize(bool atAnySize)
{
    if (m_valueAtAnySize == atAnySize)
        return;
    m_valueAtAnySize = atAnySize;
    update();
}

bool ElementTile::printsValue() const
{
    return m_valueShown && !m_value.text.isEmpty() && (m_valueAtAnySize || height() >= ValueHeight);
}

bool ElementTile::takeLook(const QColor &colour, QPalette::ColorRole textRole)
{
    const bool recoloured = takeBrushColor(colour);
    if (m_textRole == textRole)
        return recoloured;
    m_textRole = textRole;
    return true;
}

void ElementTile::setLabelsVisible(bool visible)
{
    if (m_labelsVisible == visible)
        return;
    m_labelsVisible = visible;
    update();
}

void ElementTile::setTextScale(double scale)
{
    if (m_textScale == scale)
        return;
    m_textScale = scale;
    update();
}

QRect ElementTile::numberBox() const
{
    layOutIfResized();
    return m_number.box;
}

QRect ElementTile::symbolBox() const
{
    layOutIfResized();
    return m_symbol.box;
}

QRect ElementTile::valueBox() const
{
    layOutIfResized();
    return printsValue() ? m_value.box : QRect();
}

QFont ElementTile::valueFont() const
{
    layOutIfResized();
    return m_value.font;
}

QFont ElementTile::numberFont() const
{
    layOutIfResized();
    return m_number.font;
}

QFont ElementTile::symbolFont() const
{
    layOutIfResized();
    return m_symbol.font;
}

void ElementTile::layOutIfResized() const
{
    const bool compact = printsValue();
    if (m_laidOutSize == size() && m_laidOutScale == m_textScale && m_laidOutCompact == compact)
        return;
    m_laidOutSize = size();
    m_laidOutScale = m_textScale;
    m_laidOutCompact = compact;
    layOut(m_number, compact);
    layOut(m_symbol, compact);
    if (compact)
        layOut(m_value, compact);
}

void ElementTile::layOut(Text &text, bool compact) const
{
    // The box's edges scale, within the tile's border.
    const QRect &design = compact ? text.compactBox : text.designBox;
    const int left = std::max(1, scaledEdge(design.left(), m_textScale));
    const int right = std::min(width() - 1, scaledEdge(design.left() + design.width(), m_textScale));
    const int top = std::max(1, scaledEdge(design.top(), m_textScale));
    const int bottom = std::min(height() - 1, scaledEdge(design.top() + design.height(), m_textScale));
    text.box = QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
    const QFont &designFont = compact ? text.compactFont : text.designFont;
    const Fitted fitted = keepClearOfTheBorders(text.text, InterfaceScale::scaledFont(designFont, m_textScale),
                                                text.box.width(), text.centred);
    text.font = fitted.font;
    text.textBox = text.box.adjusted(fitted.leftMargin, 0, 0, 0);
    text.flags = int(fitted.alignment) | Qt::TextForceLeftToRight;
}

void ElementTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintShape(painter);
    if (hasFocus())
        paintFocusRing(painter);
    if (!m_labelsVisible)
        return;
    layOutIfResized();
    painter.setPen(textColour());
    for (const Text *text : {&m_number, &m_symbol, &m_value}) {
        if (text == &m_value && !m_laidOutCompact)
            break;
        painter.setClipRect(text->box);
        painter.setFont(text->font);
        painter.drawText(text->textBox, text->flags, text->text);
    }
}

// A dark ring with a light ring inside it shows on every tile colour. It lies within the tile,
// under the tile's texts, so that it covers neither the tile's own number and symbol nor its
// neighbours'; its outer line is the border the tile shares with them.
void ElementTile::paintFocusRing(QPainter &painter) const
{
    const int line = std::max(1, int(std::lround(m_textScale)));
    QRect ring = rect();
    for (const QColor &colour : {penColor(), penColor(), QColor(Qt::white)}) {
        for (int i = 0; i < line && ring.width() > 2 && ring.height() > 2; ++i) {
            painter.setPen(colour);
            painter.drawRect(ring.adjusted(0, 0, -1, -1));
            ring.adjust(1, 1, -1, -1);
        }
    }
}
