#include "ui/table/tilegrid.h"

#include "core/base/errors.h"
#include "core/base/palettes.h"
#include "core/base/tags.h"
#include "core/store/programstate.h"
#include "core/table/categories.h"
#include "core/table/physicalstate.h"
#include "core/table/tableartwork.h"
#include "core/table/tablelayout.h"
#include "ui/table/elementtile.h"
#include "ui/table/tablecontrols.h"
#include "ui/table/tileaccessible.h"
#include "ui/widgets/fitlabel.h"
#include "ui/widgets/linklabel.h"
#include "ui/widgets/shapewidget.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace TableControls;

namespace {

const QColor CaptionColour(0x80, 0x40, 0x40);
const QColor LegendColour(0xF7, 0xE6, 0xE6);
// The inside of a tile, within its one-pixel border.
constexpr int TileInside = TableLayout::TileSize.width() - 2;

} // namespace

TileGrid::TileGrid(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("tileGrid"));
    TileAccessible::installFactory();
    m_phases.fill(Phase::Unknown);
    m_typingClock.start();
    buildTiles();
    buildCaptions();
    buildNameBox();
    retranslate();
    colourTexts();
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

    // The tiles draw their numbers and symbols in black (WindowText) or white (BrightText),
    // whichever stands out more against their colour. They take both from the grid's palette:
    // one palette for all, not a copy in each tile.
    setTileTextPalette();
    for (int z = 1; z <= ElementCount; ++z) {
        auto *tile = new ElementTile(z, ElementSymbol(z), numberFont, symbolFont, this);
        tile->setObjectName(QStringLiteral("s%1").arg(z));
        tile->setGeometry(QRect(TableLayout::tileOrigin(z), TableLayout::TileSize));
        tile->setBrushColor(CategoryColour(ElementCategory(z)));
        m_tiles[z] = tile;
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
        m_captions.append(label);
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
    m_lanthanides = makeCaption(QStringLiteral("lLanthanideSeries"), QString(), QRect(0, TableLayout::rowY(7), 70, 35),
                                seriesAlign);
    m_actinides =
        makeCaption(QStringLiteral("lActinideSeries"), QString(), QRect(0, TableLayout::rowY(8), 70, 35), seriesAlign);
    m_lanthanides->setWordWrap(true);
    m_actinides->setWordWrap(true);
    makeCaption(QStringLiteral("lLanthanidePeriod"), QStringLiteral("6"), QRect(74, TableLayout::rowY(7) + 10, 11, 16),
                Qt::AlignLeft | Qt::AlignTop);
    makeCaption(QStringLiteral("lActinidePeriod"), QStringLiteral("7"), QRect(74, TableLayout::rowY(8) + 10, 11, 16),
                Qt::AlignLeft | Qt::AlignTop);
}

void TileGrid::buildNameBox()
{
    makeShape(this, QStringLiteral("Shape1"), QRect(64, 16, 201, 25), Qt::white);
    auto *caption = makeLabel(this, QStringLiteral("lElementNameCaption"), QString(), {69, 22});
    m_nameCaption = caption;
    m_elementName = makeFitLabel(this, QStringLiteral("lElementName"), QStringLiteral("......."), QRect(69, 20, 0, 17));
    m_elementName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont nameFont = font();
    nameFont.setBold(true);
    m_elementName->setFont(nameFont);
    // Black on the white box, whatever the palette.
    setTextColour(caption, Qt::black);
    setTextColour(m_elementName, Qt::black);

    // The legend link in the empty space of periods 1 to 3.
    ShapeWidget *legendBox = makeShape(this, QStringLiteral("Shape2"), QRect(80, 48, 49, 25), LegendColour);
    legendBox->setPenColor(LegendColour);
    // The link fills its box inside the border, its text in the middle: the focus ring runs
    // along the box's edge, clear of the text.
    m_legend = new LinkLabel(this);
    m_legend->setObjectName(QStringLiteral("Label8"));
    m_legend->setGeometry(legendBox->geometry().adjusted(1, 1, -1, -1));
    m_legend->setAlignment(Qt::AlignCenter);
    m_legendFont = m_legend->font();
    setTextColour(m_legend, Qt::black);
    connect(m_legend, &LinkLabel::activated, this, [this] { guarded([this] { Q_EMIT legendClicked(); }); });
}

void TileGrid::wireTile(int z)
{
    ElementTile *tile = m_tiles[z];
    setTag(tile, z);
    // The grid's event filter handles the pointer and the keys of the tiles.
    tile->setMouseTracking(true);
    // The keyboard reaches the table through one tile at a time.
    tile->setFocusPolicy(z == m_focusElement ? Qt::TabFocus : Qt::NoFocus);
    tile->installEventFilter(this);
    // A click anywhere on the tile opens the element's page.
    tile->setCursor(Qt::PointingHandCursor);
    tile->setToolTip(symbolToolTip(z));
    // The widget's own accessible name too, for tools that read the widgets rather than their
    // interfaces.
    tile->setAccessibleName(tileName(z));
    m_defaultColours[z] = tile->brushColor();
}

// ---------------------------------------------------------------------------------------------
// Colours and labels.

void TileGrid::colourTexts()
{
    // The grid's own palette has the tiles' black text; the window's text colour is the
    // surrounding pane's. The name box and the legend link keep their light boxes, and with them
    // the grid's black text.
    const QPalette outside = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
    const QColor caption = isDarkPalette(outside) ? outside.color(QPalette::WindowText) : CaptionColour;
    for (QLabel *label : std::as_const(m_captions))
        setTextColour(label, caption);
}

void TileGrid::retranslate()
{
    m_lanthanides->setText(tr("Lanthanide Series"));
    m_actinides->setText(tr("Actinide Series"));

    // The name fills the white box after its caption.
    m_nameCaption->setText(tr("Element Name:"));
    m_nameCaption->adjustSize();
    const int nameLeft = m_nameCaption->geometry().right() + 5;
    m_elementName->setGeometry(nameLeft, 20, 64 + 201 - 3 - nameLeft, 17);

    // The legend link keeps within its box, in a smaller face where the word is long.
    constexpr int LegendRoom = 41;
    const QString legend = tr("Legend");
    m_legend->setFont(QFontMetrics(m_legendFont).horizontalAdvance(legend) <= LegendRoom
                          ? m_legendFont
                          : fittingFont(m_legendFont.pixelSize() > 0 ? m_legendFont.pixelSize() : 11, 7, false,
                                        {legend}, LegendRoom));
    m_legend->setText(legend);
    m_legend->setToolTip(tr("what the colours of the tiles mean"));
}

void TileGrid::resizeEvent(QResizeEvent *event)
{
    // The tiles' texts grow with the grid, all alike.
    const double scale = double(height()) / DesignSize.height();
    for (int z = 1; z <= ElementCount; ++z)
        m_tiles[z]->setTextScale(scale);
    QWidget::resizeEvent(event);
}

void TileGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::PaletteChange)
        colourTexts();
    QWidget::changeEvent(event);
}

QColor TileGrid::tileColour(int z) const
{
    return isAtomicNumber(z) ? m_tiles[z]->brushColor() : QColor();
}

void TileGrid::setTileColour(int z, const QColor &colour)
{
    if (isAtomicNumber(z))
        setTileLook(z, colour, readableTextRole(colour));
}

void TileGrid::paintTile(int z, const QColor &colour, QPalette::ColorRole textRole)
{
    if (isAtomicNumber(z))
        setTileLook(z, colour, textRole == QPalette::WindowText ? textRole : readableTextRole(colour));
}

void TileGrid::setTileLook(int z, const QColor &colour, QPalette::ColorRole role)
{
    // One update of the tile repaints its colour, number and symbol; the event loop paints the
    // updates of a whole-table change together.
    ElementTile *tile = m_tiles[z];
    if (tile->takeLook(colour, role))
        tile->update();
}

void TileGrid::paintDefaultColours()
{
    for (int z = 1; z <= ElementCount; ++z)
        setTileColour(z, m_defaultColours[z]);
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
    m_tiles[z]->setLabelsVisible(visible);
}

void TileGrid::refreshElementNames()
{
    for (int z = 1; z <= ElementCount; ++z) {
        m_tiles[z]->setToolTip(symbolToolTip(z));
        m_tiles[z]->setAccessibleName(tileName(z));
        announceDescription(z);
    }
}

void TileGrid::setTileValue(int z, const TileValue::Value &value)
{
    if (!isAtomicNumber(z))
        return;
    if (m_tiles[z]->takeValueText(value.shortText) && m_tiles[z]->printsValue())
        m_tiles[z]->update();
    if (m_valueDescriptions[z] == value.description)
        return;
    m_valueDescriptions[z] = value.description;
    m_tiles[z]->setToolTip(symbolToolTip(z));
}

void TileGrid::setValuesShown(bool shown)
{
    for (int z = 1; z <= ElementCount; ++z)
        m_tiles[z]->setValueShown(shown);
}

void TileGrid::setValuesAtAnySize(bool atAnySize)
{
    for (int z = 1; z <= ElementCount; ++z)
        m_tiles[z]->setValueAtAnySize(atAnySize);
}

void TileGrid::setTileToolTip(int z, const QString &toolTip)
{
    if (isAtomicNumber(z))
        m_tiles[z]->setToolTip(toolTip);
}

// ---------------------------------------------------------------------------------------------
// Pointing and clicking.

QString TileGrid::symbolToolTip(int z) const
{
    // The element's name with the value of the display mode, and a second line where its melting
    // or boiling point is an estimate.
    const QString &name = m_state.ElementNames[z];
    const QString &description = m_valueDescriptions[z];
    const QString first = description.isEmpty() ? name : TileValue::toolTip(name, {QString(), description});
    const QString note = estimateNote(z);
    return note.isEmpty() ? first : first + u'\n' + note;
}

QString TileGrid::elementText(int z) const
{
    if (!isAtomicNumber(z))
        return {};
    return m_state.ElementNames[z] + QStringLiteral(" (") + ElementSymbol(z) + u')';
}

QString TileGrid::tileName(int z) const
{
    if (!isAtomicNumber(z))
        return {};
    return m_state.ElementNames[z].isEmpty() ? ElementSymbol(z) : elementText(z);
}

QString TileGrid::tileDescription(int z) const
{
    if (!isAtomicNumber(z))
        return {};
    // The translation tools read the chemical classes from the facts tables (generated source).
    const QString category =
        QCoreApplication::translate("TileGrid", CategoryDescription(ElementCategory(z)).toLatin1().constData());
    const QString state = stateText(z);
    return state.isEmpty() ? category : category + QStringLiteral(", ") + state;
}

// The state words are those of the temperature view's legend, which the language files caption.
QString TileGrid::phaseWord(Phase phase) const
{
    struct Word
    {
        const char *legend;
        const char *english;
    };
    Word word{};
    switch (phase) {
    case Phase::Gas:
        word = {"lLegend1", "gas"};
        break;
    case Phase::Liquid:
        word = {"lLegend2", "liquid"};
        break;
    case Phase::Solid:
        word = {"lLegend3", "solid"};
        break;
    case Phase::Unknown:
        return {};
    }
    const QLabel *legend =
        parentWidget() ? parentWidget()->findChild<QLabel *>(QString::fromLatin1(word.legend)) : nullptr;
    return legend && !legend->text().isEmpty() ? legend->text() : QString::fromLatin1(word.english);
}

QString TileGrid::stateText(int z) const
{
    if (!m_standardStates)
        return phaseWord(m_phases[z]);
    switch (StandardState(StandardStateOf(z))) {
    case StandardState::Gas:
        return phaseWord(Phase::Gas);
    case StandardState::Liquid:
        return phaseWord(Phase::Liquid);
    case StandardState::Solid:
        return phaseWord(Phase::Solid);
    case StandardState::Synthetic:
        return tr("synthetic");
    }
    return {};
}

void TileGrid::showStandardStates()
{
    if (m_standardStates)
        return;
    m_standardStates = true;
    for (int z = 1; z <= ElementCount; ++z)
        announceDescription(z);
}

void TileGrid::setTilePhase(int z, Phase phase)
{
    if (!isAtomicNumber(z) || (!m_standardStates && m_phases[z] == phase))
        return;
    if (m_standardStates) {
        // The temperature view starts: every tile it gives no phase has none.
        m_standardStates = false;
        m_phases.fill(Phase::Unknown);
        m_phases[z] = phase;
        for (int other = 1; other <= ElementCount; ++other)
            announceDescription(other);
        return;
    }
    m_phases[z] = phase;
    announceDescription(z);
}

bool TileGrid::isTile(const QWidget *widget, int z) const
{
    return isAtomicNumber(z) && widget && m_tiles[z] == widget;
}

void TileGrid::pressTile(int z)
{
    if (!isAtomicNumber(z))
        return;
    m_typeAhead.reset();
    Q_EMIT elementClicked(z);
}

// The tiles' interfaces ask for their descriptions when they are read (TileAccessible): a change
// is only announced, and only while a screen reader listens.
void TileGrid::announceDescription(int z)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent description(m_tiles[z], QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void TileGrid::setTileTextPalette()
{
    QPalette tileText = palette();
    tileText.setColor(QPalette::WindowText, Qt::black);
    tileText.setColor(QPalette::BrightText, Qt::white);
    setPalette(tileText);
}

void TileGrid::tileHovered(int z)
{
    if (isAtomicNumber(z))
        m_elementName->setText(elementText(z));
}

void TileGrid::tileClicked(int z, Qt::MouseButtons buttons)
{
    // Only a press with the left button down opens the page; the others do nothing on a tile.
    if ((buttons & Qt::LeftButton) && isAtomicNumber(z))
        Q_EMIT elementClicked(z);
}

bool TileGrid::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const int z = Tag(watched);
    if (!isAtomicNumber(z))
        return QWidget::eventFilter(watched, event);

    if (watched == m_tiles[z]) {
        switch (type) {
        case QEvent::MouseMove:
            guarded([&] { tileHovered(z); });
            break;
        case QEvent::MouseButtonPress:
            // The second press of a double click opens nothing more.
            guarded([&] { tileClicked(z, static_cast<QMouseEvent *>(event)->buttons()); });
            break;
        case QEvent::KeyPress: {
            bool handled = false;
            guarded([&] { handled = tileKeyPressed(z, static_cast<QKeyEvent *>(event)); });
            return handled;
        }
        case QEvent::FocusIn:
            m_focusElement = z;
            guarded([&] { tileHovered(z); });
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The keyboard walk.

void TileGrid::focusTile(int z)
{
    if (!isAtomicNumber(z))
        return;
    ElementTile *old = m_tiles[m_focusElement];
    m_tiles[z]->setFocusPolicy(Qt::TabFocus);
    m_tiles[z]->setFocus(Qt::OtherFocusReason);
    m_focusElement = z;
    if (old != m_tiles[z])
        old->setFocusPolicy(Qt::NoFocus);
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
        pressTile(z);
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
