#include "table/tilegrid.h"

#include "app/errors.h"
#include "app/tags.h"
#include "app/tshape.h"
#include "store/programstate.h"
#include "table/categories.h"
#include "table/fitlabel.h"
#include "table/physicalstate.h"
#include "table/tableartwork.h"
#include "table/tablecontrols.h"
#include "table/tablelayout.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QtMath>

using namespace TableControls;

namespace {

constexpr int FocusRingMargin = 3;
const QColor CaptionColour(0x80, 0x40, 0x40);
const QColor LegendColour(0xF7, 0xE6, 0xE6);
// The inside of a tile, within its one-pixel border.
constexpr int TileInside = TableLayout::TileSize.width() - 2;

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

// Gives the number or symbol of a tile a font whose ink leaves the label's outer columns clear,
// for those touch the tile's border (the number starts at the left border by design). A wide
// symbol ("Am") first has its letters closed up by up to a pixel and is then centred by its ink;
// only when that does not do either is it drawn smaller.
void keepClearOfTheBorders(QLabel *label, bool centred)
{
    const QString text = label->text();
    const int width = label->width();
    QFont font = label->font();
    for (int size = font.pixelSize(); size >= 7; --size) {
        font.setPixelSize(size);
        for (qreal spacing = 0; spacing >= -1.0; spacing -= 0.5) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            const QRectF ink = inkOf(font, text);
            const qreal start = centred ? (width - QFontMetricsF(font).horizontalAdvance(text)) / 2 : 0;
            if ((!centred || start + ink.left() >= 1) && start + ink.right() <= width - 1) {
                label->setFont(font);
                return;
            }
            if (centred && ink.width() <= width - 2) {
                label->setFont(font);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setContentsMargins(qFloor((width - ink.width()) / 2 - ink.left()), 0, 0, 0);
                return;
            }
        }
    }
    label->setFont(font);
}

} // namespace

TileGrid::TileGrid(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("tileGrid"));
    m_typingClock.start();
    buildTiles();
    buildCaptions();
    buildNameBox();
    for (int z = 1; z <= ElementCount; ++z)
        wireTile(z);
}

// ---------------------------------------------------------------------------------------------
// Building the controls, as the table is designed.

void TileGrid::buildTiles()
{
    // Number labels: the window's font, shrunk only where a face is too wide for "118".
    const QFont numberFont = fittingFont(11, 7, false, {QStringLiteral("118"), QStringLiteral("108")}, TileInside);
    QStringList symbols;
    for (int z = 1; z <= ElementCount; ++z)
        symbols.append(ElementSymbol(z));
    const QFont symbolFont = fittingFont(12, 8, true, symbols, TileInside);

    // The tiles first and their labels above every tile, so that no neighbour's shared border
    // covers a label.
    for (int z = 1; z <= ElementCount; ++z) {
        m_tiles[z] =
            makeShape(this, QStringLiteral("s%1").arg(z), QRect(TableLayout::tileOrigin(z), TableLayout::TileSize),
                      CategoryColour(ElementCategory(z)));
    }
    // The labels carry both their font colours: black (WindowText) for the category colours,
    // white (BrightText) on the colour scale. A mode switches the role, which is cheap.
    QPalette labelPalette = palette();
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    labelPalette.setColor(QPalette::BrightText, Qt::white);
    for (int z = 1; z <= ElementCount; ++z) {
        const QPoint origin = TableLayout::tileOrigin(z);
        auto *number = new QLabel(QString::number(z), this);
        number->setPalette(labelPalette);
        number->setObjectName(QStringLiteral("l%1").arg(z));
        number->setFont(numberFont);
        number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        number->setGeometry(origin.x() + 1, origin.y() + 1, TileInside, 13);
        keepClearOfTheBorders(number, false);
        m_numbers[z] = number;
        auto *symbol = new QLabel(ElementSymbol(z), this);
        symbol->setPalette(labelPalette);
        symbol->setObjectName(QStringLiteral("n%1").arg(z));
        symbol->setFont(symbolFont);
        symbol->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        symbol->setGeometry(origin.x() + 1, origin.y() + 16, TileInside, 17);
        keepClearOfTheBorders(symbol, true);
        m_symbols[z] = symbol;
    }

    // The markers standing for the separated f-block rows.
    makeShape(this, QStringLiteral("Shape64"), QRect(79, TableLayout::rowY(5), 10, 35), Silver);
    makeShape(this, QStringLiteral("Shape65"), QRect(79, TableLayout::rowY(6), 10, 35), QColor(0xD3, 0xD3, 0xD3));
}

void TileGrid::buildCaptions()
{
    const QFont captionFont = paneFont(13);
    auto makeCaption = [&](const QString &name, const QString &text, const QRect &box, Qt::Alignment align) {
        auto *label = makeFitLabel(this, name, text, box);
        label->setFont(captionFont);
        label->setAlignment(align);
        setTextColour(label, CaptionColour);
        return label;
    };
    for (int period = 1; period <= 7; ++period) {
        makeCaption(QStringLiteral("lPeriod%1").arg(period), QString::number(period),
                    QRect(4, TableLayout::rowY(period - 1) + 10, 11, 16), Qt::AlignLeft | Qt::AlignTop);
    }
    for (int group = 1; group <= 18; ++group) {
        const int y = (group == 1 || group == 18) ? 0 : (group == 2 || group >= 13) ? 34 : 102;
        makeCaption(QStringLiteral("lGroup%1").arg(group), QString::number(group),
                    QRect(TableLayout::columnX(group), y, TableLayout::TileSize.width(), 16), Qt::AlignCenter);
    }
    const Qt::Alignment seriesAlign = Qt::AlignRight | Qt::AlignVCenter;
    auto *lanthanides = makeCaption(QStringLiteral("lLanthanideSeries"), QStringLiteral("Lanthanide Series"),
                                    QRect(0, TableLayout::rowY(7), 70, 35), seriesAlign);
    auto *actinides = makeCaption(QStringLiteral("lActinideSeries"), QStringLiteral("Actinide Series"),
                                  QRect(0, TableLayout::rowY(8), 70, 35), seriesAlign);
    lanthanides->setWordWrap(true);
    actinides->setWordWrap(true);
    makeCaption(QStringLiteral("lLanthanidePeriod"), QStringLiteral("6"), QRect(74, TableLayout::rowY(7) + 10, 11, 16),
                Qt::AlignLeft | Qt::AlignTop);
    makeCaption(QStringLiteral("lActinidePeriod"), QStringLiteral("7"), QRect(74, TableLayout::rowY(8) + 10, 11, 16),
                Qt::AlignLeft | Qt::AlignTop);
}

void TileGrid::buildNameBox()
{
    makeShape(this, QStringLiteral("Shape1"), QRect(64, 16, 201, 25), Qt::white);
    auto *caption = makeLabel(this, QStringLiteral("lElementNameCaption"), QStringLiteral("Element Name:"), {69, 22});
    const int nameLeft = caption->geometry().right() + 5;
    m_elementName = makeFitLabel(this, QStringLiteral("lElementName"), QStringLiteral("......."),
                                 QRect(nameLeft, 20, 64 + 201 - 3 - nameLeft, 17));
    m_elementName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont nameFont = font();
    nameFont.setBold(true);
    m_elementName->setFont(nameFont);

    // The legend link in the empty space of periods 1 to 3.
    ShapeWidget *legendBox = makeShape(this, QStringLiteral("Shape2"), QRect(80, 48, 49, 25), LegendColour);
    legendBox->setPenColor(LegendColour);
    m_legend = makeLabel(this, QStringLiteral("Label8"), QStringLiteral("Legend"), {86, 54});
    m_legend->setCursor(Qt::PointingHandCursor);
    m_legend->setToolTip(QStringLiteral("what the colours of the tiles mean"));
    m_legend->installEventFilter(this);

    // The keyboard focus ring, above everything of the grid and blind to the mouse.
    m_focusRing = new QLabel(this);
    m_focusRing->setObjectName(QStringLiteral("focusRing"));
    m_focusRing->setPixmap(QPixmap::fromImage(TableArtwork::focusRing(TableLayout::TileSize, FocusRingMargin)));
    m_focusRing->adjustSize();
    m_focusRing->setScaledContents(true);
    m_focusRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_focusRing->hide();
}

void TileGrid::wireTile(int z)
{
    ShapeWidget *tile = m_tiles[z];
    setTag(tile, z);
    tile->setMouseTracking(true);
    connect(tile, &ShapeWidget::mouseMoved, this,
            [this, z](ShapeWidget *, QMouseEvent *) { guarded([&] { tileHovered(z); }); });
    connect(tile, &ShapeWidget::mousePressed, this, [this, z](ShapeWidget *, QMouseEvent *event) {
        // The second press of a double click opens nothing more, as on the labels.
        if (event->type() != QEvent::MouseButtonDblClick)
            guarded([&] { tileClicked(z, event->buttons()); });
    });
    // The keyboard reaches the table through one tile at a time.
    tile->setFocusPolicy(z == m_focusElement ? Qt::TabFocus : Qt::NoFocus);
    tile->installEventFilter(this);

    for (QLabel *label : {m_numbers[z], m_symbols[z]}) {
        setTag(label, z);
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    m_symbols[z]->setCursor(Qt::PointingHandCursor);
    m_symbols[z]->setToolTip(symbolToolTip(z));
    m_defaultColours[z] = tile->brushColor();
    updateAccessibleText(z);
}

// ---------------------------------------------------------------------------------------------
// Colours and labels.

QColor TileGrid::tileColour(int z) const
{
    return isAtomicNumber(z) ? m_tiles[z]->brushColor() : QColor();
}

void TileGrid::setTileColour(int z, const QColor &colour)
{
    if (isAtomicNumber(z))
        m_tiles[z]->setBrushColor(colour);
}

void TileGrid::paintTile(int z, const QColor &colour, QPalette::ColorRole textRole)
{
    if (!isAtomicNumber(z))
        return;
    // Repainting the tile repaints the labels over it, so one update serves all three.
    bool repaint = m_tiles[z]->brushColor() != colour;
    m_tiles[z]->setBrushColor(colour);
    for (QLabel *label : {m_numbers[z], m_symbols[z]}) {
        if (label->foregroundRole() != textRole) {
            label->setForegroundRole(textRole);
            if (!repaint) {
                m_tiles[z]->update();
                repaint = true;
            }
        }
    }
}

void TileGrid::paintDefaultColours()
{
    for (int z = 1; z <= ElementCount; ++z)
        m_tiles[z]->setBrushColor(m_defaultColours[z]);
}

void TileGrid::setTextRole(QPalette::ColorRole textRole)
{
    for (int z = 1; z <= ElementCount; ++z)
        paintTile(z, m_tiles[z]->brushColor(), textRole);
}

void TileGrid::setLabelsVisible(int z, bool visible)
{
    if (!isAtomicNumber(z))
        return;
    m_numbers[z]->setVisible(visible);
    m_symbols[z]->setVisible(visible);
}

void TileGrid::refreshElementNames()
{
    for (int z = 1; z <= ElementCount; ++z) {
        m_symbols[z]->setToolTip(symbolToolTip(z));
        updateAccessibleText(z);
    }
}

// ---------------------------------------------------------------------------------------------
// Pointing and clicking.

QString TileGrid::symbolToolTip(int z) const
{
    // The element's name, and a second line where its melting or boiling point is an estimate.
    const QString note = estimateNote(z);
    return note.isEmpty() ? m_state.ElementNames[z] : m_state.ElementNames[z] + u'\n' + note;
}

QString TileGrid::elementText(int z) const
{
    if (!isAtomicNumber(z))
        return {};
    return m_state.ElementNames[z] + QStringLiteral(" (") + ElementSymbol(z) + u')';
}

void TileGrid::updateAccessibleText(int z)
{
    const QString name = m_state.ElementNames[z];
    const QString symbol = ElementSymbol(z);
    m_tiles[z]->setAccessibleName(name.isEmpty() ? symbol : elementText(z));
    QString description = name.isEmpty() ? QString() : name + QStringLiteral(", ");
    description += QStringLiteral("symbol %1, atomic number %2, %3")
                       .arg(symbol)
                       .arg(z)
                       .arg(CategoryDescription(ElementCategory(z)));
    m_tiles[z]->setAccessibleDescription(description);
}

void TileGrid::tileHovered(int z)
{
    if (isAtomicNumber(z))
        m_elementName->setText(elementText(z));
}

void TileGrid::tileClicked(int z, Qt::MouseButtons buttons)
{
    if ((buttons & Qt::LeftButton) && isAtomicNumber(z))
        Q_EMIT elementClicked(z);
}

void TileGrid::labelClicked(int z)
{
    if (isAtomicNumber(z))
        Q_EMIT elementClicked(z);
}

bool TileGrid::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_legend) {
        if (type == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && m_legend->rect().contains(mouse->position().toPoint())) {
                guarded([this] { Q_EMIT legendClicked(); });
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    const int z = Tag(watched);
    if (!isAtomicNumber(z))
        return QWidget::eventFilter(watched, event);

    if (watched == m_tiles[z]) {
        switch (type) {
        case QEvent::KeyPress: {
            bool handled = false;
            guarded([&] { handled = tileKeyPressed(z, static_cast<QKeyEvent *>(event)); });
            return handled;
        }
        case QEvent::FocusIn:
            m_focusElement = z;
            showFocusRing(true);
            guarded([&] { tileHovered(z); });
            break;
        case QEvent::FocusOut:
            showFocusRing(false);
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

    if (watched == m_numbers[z] || watched == m_symbols[z]) {
        switch (type) {
        case QEvent::MouseMove:
            guarded([&] { tileHovered(z); });
            return true;
        case QEvent::MouseButtonPress:
            guarded([&] { labelClicked(z); });
            return true;
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The keyboard walk.

void TileGrid::focusTile(int z)
{
    if (!isAtomicNumber(z))
        return;
    ShapeWidget *old = m_tiles[m_focusElement];
    m_tiles[z]->setFocusPolicy(Qt::TabFocus);
    m_tiles[z]->setFocus(Qt::OtherFocusReason);
    m_focusElement = z;
    if (old != m_tiles[z])
        old->setFocusPolicy(Qt::NoFocus);
}

void TileGrid::showFocusRing(bool visible)
{
    if (!visible) {
        m_focusRing->hide();
        return;
    }
    m_focusRing->move(TableLayout::tileOrigin(m_focusElement) - QPoint(FocusRingMargin, FocusRingMargin));
    m_focusRing->raise();
    m_focusRing->show();
}

bool TileGrid::tileKeyPressed(int z, QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
        focusTile(TableLayout::neighbour(z, TableLayout::Step::Left));
        return true;
    case Qt::Key_Right:
        focusTile(TableLayout::neighbour(z, TableLayout::Step::Right));
        return true;
    case Qt::Key_Up:
        focusTile(TableLayout::neighbour(z, TableLayout::Step::Up));
        return true;
    case Qt::Key_Down:
        focusTile(TableLayout::neighbour(z, TableLayout::Step::Down));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        m_typeAhead.reset();
        Q_EMIT elementClicked(z);
        return true;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() != 1 || !text.front().isLetterOrNumber())
        return false;
    if (const int found = m_typeAhead.feed(text.front(), m_typingClock.elapsed()))
        focusTile(found);
    return true;
}
