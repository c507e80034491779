#include "table/tablepane.h"

#include "app/errors.h"
#include "app/main_mini.h"
#include "app/tags.h"
#include "app/tshape.h"
#include "app/utility.h"
#include "browser/htmlview.h"
#include "table/categories.h"
#include "table/fitbutton.h"
#include "table/fitlabel.h"
#include "table/physicalstate.h"
#include "table/tableartwork.h"
#include "table/tablelayout.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int FocusRingMargin = 3;
const QColor FlashLight(0xFA, 0xDB, 0xFF);
const QColor FlashDark(0xE3, 0x48, 0xFA);
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor CaptionColour(0x80, 0x40, 0x40);
const QColor DimTextColour(0x67, 0x67, 0x67);

// The first installed of the sans-serif faces with the narrow metrics the tiles were laid out
// for. One family, not a list: a list does not survive the style sheet of the page control.
QString paneFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"Liberation Sans", "Arial", "Nimbus Sans", "Helvetica", "DejaVu Sans"}) {
            if (installed.contains(QLatin1String(candidate)))
                return QString::fromLatin1(candidate);
        }
        return QFont().family();
    }();
    return family;
}

QFont paneFont(int pixelSize, bool bold = false)
{
    QFont font(paneFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The largest pixel size from largest down to smallest at which every text is at most width wide.
QFont fittingFont(int largest, int smallest, bool bold, const QStringList &texts, int width)
{
    for (int size = largest; size > smallest; --size) {
        const QFont font = paneFont(size, bold);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString &text : texts)
            fits = fits && metrics.horizontalAdvance(text) <= width;
        if (fits)
            return font;
    }
    return paneFont(smallest, bold);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    return label;
}

TFitLabel *makeFitLabel(QWidget *parent, const QString &name, const QString &text, const QRect &box)
{
    auto *label = new TFitLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(box);
    return label;
}

QToolButton *makeSpeedButton(QWidget *parent, const QString &name, const QString &text, const QRect &box, bool flat)
{
    auto *button = new TFitButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setGeometry(box);
    button->setAutoRaise(flat);
    return button;
}

TShape *makeShape(QWidget *parent, const QString &name, const QRect &box, const QColor &colour)
{
    auto *shape = new TShape(parent);
    shape->setObjectName(name);
    shape->setGeometry(box);
    shape->setBrushColor(colour);
    return shape;
}

} // namespace

TTablePane::TTablePane(TfrmMain &main, QWidget *parent) : QWidget(parent), m_main(main)
{
    setObjectName(QStringLiteral("tablePane"));
    setFont(paneFont(11));
    m_typingClock.start();
    buildGrid();
    buildCaptions();
    buildDisplayModes();
    buildStateStrip();
    buildTemperaturePanel();
    connect(m_main.TimerFlash, &QTimer::timeout, this, [this] { guarded([this] { TimerFlashTimer(); }); });
}

// ---------------------------------------------------------------------------------------------
// Building the controls, as the table is designed.

void TTablePane::buildGrid()
{
    // Number labels: the window's font, shrunk only where a face is too wide for "118".
    const QFont numberFont =
        fittingFont(11, 7, false, {QStringLiteral("118"), QStringLiteral("108")}, TableLayout::TileSize.width() - 2);
    QStringList symbols;
    for (int z = 1; z <= ElementCount; ++z)
        symbols.append(ElementSymbol(z));
    const QFont symbolFont = fittingFont(12, 8, true, symbols, TableLayout::TileSize.width() - 2);

    // The tiles first and their labels above every tile, so that no neighbour's shared border
    // covers a label.
    for (int z = 1; z <= ElementCount; ++z) {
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
        number->setGeometry(origin.x() + 1, origin.y() + 1, TableLayout::TileSize.width() - 2, 13);
        auto *symbol = new QLabel(ElementSymbol(z), this);
        symbol->setPalette(labelPalette);
        symbol->setObjectName(QStringLiteral("n%1").arg(z));
        symbol->setFont(symbolFont);
        symbol->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        symbol->setGeometry(origin.x() + 1, origin.y() + 16, TableLayout::TileSize.width() - 2, 17);
    }

    // The markers standing for the separated f-block rows.
    Shape64 = makeShape(this, QStringLiteral("Shape64"), QRect(79, TableLayout::rowY(5), 10, 35), Silver);
    Shape65 =
        makeShape(this, QStringLiteral("Shape65"), QRect(79, TableLayout::rowY(6), 10, 35), QColor(0xD3, 0xD3, 0xD3));

    // The name box.
    Shape1 = makeShape(this, QStringLiteral("Shape1"), QRect(64, 16, 201, 25), Qt::white);
    auto *caption = makeLabel(this, QStringLiteral("lElementNameCaption"), QStringLiteral("Element Name:"), {69, 22});
    const int nameLeft = caption->geometry().right() + 5;
    lElementName = makeFitLabel(this, QStringLiteral("lElementName"), QStringLiteral("......."),
                                QRect(nameLeft, 20, 64 + 201 - 3 - nameLeft, 17));
    lElementName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont nameFont = font();
    nameFont.setBold(true);
    lElementName->setFont(nameFont);

    // The legend link in the empty space of periods 1 to 3.
    Shape2 = makeShape(this, QStringLiteral("Shape2"), QRect(80, 48, 49, 25), QColor(0xF7, 0xE6, 0xE6));
    Shape2->setPenColor(QColor(0xF7, 0xE6, 0xE6));
    Label8 = makeLabel(this, QStringLiteral("Label8"), QStringLiteral("Legend"), {86, 54});
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->setToolTip(QStringLiteral("what the colours of the tiles mean"));
    Label8->installEventFilter(this);

    // The keyboard focus ring, above everything of the grid and blind to the mouse.
    m_focusRing = new QLabel(this);
    m_focusRing->setObjectName(QStringLiteral("focusRing"));
    m_focusRing->setPixmap(QPixmap::fromImage(TableArtwork::focusRing(TableLayout::TileSize, FocusRingMargin)));
    m_focusRing->adjustSize();
    m_focusRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_focusRing->hide();
}

void TTablePane::buildCaptions()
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

void TTablePane::buildDisplayModes()
{
    gbDM = new QGroupBox(QStringLiteral("Display Mode"), this);
    gbDM->setObjectName(QStringLiteral("gbDM"));
    gbDM->setGeometry(6, 340, 291, 72);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    struct ModeButton
    {
        QToolButton **button;
        const char *name;
        const char *caption;
        int mode;
        QPoint at;
    };
    const ModeButton buttons[] = {
        {&sbDMDefault, "sbDMDefault", "Default", int(DisplayMode::Default), {10, 18}},
        {&sbDMBP, "sbDMBP", "Boiling Point", int(DisplayMode::BoilingPoint), {102, 18}},
        {&sbDMDensity, "sbDMDensity", "Density", int(DisplayMode::Density), {194, 18}},
        {&sbDMAR, "sbDMAR", "Atomic Radius", int(DisplayMode::AtomicRadius), {10, 42}},
        {&sbDMMP, "sbDMMP", "Melting Point", int(DisplayMode::MeltingPoint), {102, 42}},
        {&sbDMNeutron, "sbDMNeutron", "Neutron #", int(DisplayMode::NeutronCount), {194, 42}},
    };
    for (const ModeButton &b : buttons) {
        QToolButton *button = makeSpeedButton(gbDM, QString::fromLatin1(b.name), QString::fromLatin1(b.caption),
                                              QRect(b.at, QSize(87, 20)), false);
        button->setCheckable(true);
        setTag(button, b.mode);
        m_modeGroup->addButton(button);
        connect(button, &QToolButton::clicked, this, [this, button] { guarded([&] { sbDMMPClick(button); }); });
        *b.button = button;
    }
    sbDMDefault->setChecked(true);

    iScale = new QLabel(this);
    iScale->setObjectName(QStringLiteral("iScale"));
    iScale->setGeometry(72, 416, ScaleSize, 20);
    lSpectraLow = makeLabel(this, QStringLiteral("lSpectraLow"), QString(), {67, 440});
    lSpectraHigh = makeLabel(this, QStringLiteral("lSpectraHigh"), QString(), {320, 440});
    lDisplayModeThing = makeLabel(this, QStringLiteral("lDisplayModeThing"), QString(), {120, 440});
    setTextColour(lDisplayModeThing, DimTextColour);
    for (QWidget *w : {static_cast<QWidget *>(iScale), static_cast<QWidget *>(lSpectraLow),
                       static_cast<QWidget *>(lSpectraHigh), static_cast<QWidget *>(lDisplayModeThing)})
        w->hide();
}

void TTablePane::buildStateStrip()
{
    Label1 =
        makeFitLabel(this, QStringLiteral("Label1"),
                     QStringLiteral("physical state of element under standard conditions"), QRect(4, 457, 317, 21));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setToolTip(QStringLiteral("standard refers to a temperature of 298K at 1 atmosphere pressure"));
    Label1->installEventFilter(this);

    m_stateGroup = new QButtonGroup(this);
    m_stateGroup->setExclusive(true);
    struct StateButton
    {
        QToolButton **button;
        const char *name;
        const char *hint;
        StandardState state;
        int x;
        void (TTablePane::*handler)();
    };
    const StateButton buttons[] = {
        {&sbStateSolid, "sbStateSolid", "solid", StandardState::Solid, 4, &TTablePane::sbStateSolidClick},
        {&sbStateLiquid, "sbStateLiquid", "liquid", StandardState::Liquid, 50, &TTablePane::sbStateLiquidClick},
        {&sbStateGas, "sbStateGas", "gas", StandardState::Gas, 96, &TTablePane::sbStateGasClick},
        {&sbStateSynthetic, "sbStateSynthetic", "synthetic", StandardState::Synthetic, 142,
         &TTablePane::sbStateSyntheticClick},
    };
    for (const StateButton &b : buttons) {
        QToolButton *button =
            makeSpeedButton(this, QString::fromLatin1(b.name), QString(), QRect(b.x, 484, 45, 41), true);
        button->setIcon(QIcon(QPixmap::fromImage(TableArtwork::stateGlyph(b.state, 28))));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setAccessibleName(QString::fromLatin1(b.hint));
        button->setCheckable(true);
        m_stateGroup->addButton(button);
        const auto handler = b.handler;
        connect(button, &QToolButton::clicked, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
        *b.button = button;
    }
    sbDynamic =
        makeSpeedButton(this, QStringLiteral("sbDynamic"), QStringLiteral("dynamic"), QRect(193, 484, 65, 41), true);
    connect(sbDynamic, &QToolButton::clicked, this, [this] { guarded([this] { sbDynamicClick(); }); });
    sbDisplayAll = makeSpeedButton(this, QStringLiteral("sbDisplayAll"), QStringLiteral("display all"),
                                   QRect(264, 484, 65, 41), true);
    sbDisplayAll->setCheckable(true);
    m_stateGroup->addButton(sbDisplayAll);
    sbDisplayAll->setChecked(true);
    connect(sbDisplayAll, &QToolButton::clicked, this, [this] { guarded([this] { sbDisplayAllClick(); }); });
    sbTableView = makeSpeedButton(this, QStringLiteral("sbTableView"), QStringLiteral("table view"),
                                  QRect(335, 484, 70, 41), true);
    sbTableView->setToolTip(QStringLiteral("open the whole table in your web browser"));
    connect(sbTableView, &QToolButton::clicked, this, [this] { guarded([this] { sbTableViewClick(); }); });
}

void TTablePane::buildTemperaturePanel()
{
    pTemp2 = new QWidget(this);
    pTemp2->setObjectName(QStringLiteral("pTemp2"));
    pTemp2->setGeometry(0, 456, 407, 73);
    pTemp2->setAutoFillBackground(true);

    tbTemperature = new QSlider(Qt::Horizontal, pTemp2);
    tbTemperature->setObjectName(QStringLiteral("tbTemperature"));
    tbTemperature->setGeometry(1, 1, 353, 28);
    tbTemperature->setRange(0, 6000);
    tbTemperature->setValue(0);
    tbTemperature->setTickInterval(1500);
    tbTemperature->setTickPosition(QSlider::TicksBelow);
    tbTemperature->setSingleStep(10);
    tbTemperature->setPageStep(100);
    tbTemperature->setToolTip(
        QStringLiteral("drag this slider to see how the state of the elements changes with temperature"));
    connect(tbTemperature, &QSlider::valueChanged, this, [this] { guarded([this] { tbTemperatureChange(); }); });

    Label6 = makeLabel(pTemp2, QStringLiteral("Label6"), QStringLiteral("0K"), {6, 30});
    Label4 = makeLabel(pTemp2, QStringLiteral("Label4"), QStringLiteral("3000K"), {160, 30});
    Label5 = makeLabel(pTemp2, QStringLiteral("Label5"), QStringLiteral("6000K"), {326, 30});
    for (QLabel *label : {Label6, Label4, Label5})
        setTextColour(label, DimTextColour);

    // The temperature readings right of the slider end at the panel's edge; the widest
    // Fahrenheit readings are drawn a little smaller to stay inside.
    lTemp = makeFitLabel(pTemp2, QStringLiteral("lTemp"), QStringLiteral("0K"), QRect(363, 3, 44, 14));
    lTempC = makeFitLabel(pTemp2, QStringLiteral("lTempC"), QStringLiteral("-273 C"), QRect(363, 17, 44, 14));
    lTempF = makeFitLabel(pTemp2, QStringLiteral("lTempF"), QStringLiteral("-459.4 F"), QRect(363, 31, 44, 14));

    struct Swatch
    {
        TShape **swatch;
        QLabel **legend;
        const char *swatchName;
        const char *legendName;
        const char *caption;
        QColor colour;
        int x;
    };
    const Swatch swatches[] = {
        {&stC1, &lLegend1, "stC1", "lLegend1", "gas", GasColour(), 11},
        {&stC2, &lLegend2, "stC2", "lLegend2", "liquid", LiquidColour(), 67},
        {&stC3, &lLegend3, "stC3", "lLegend3", "solid", SolidColour(), 123},
    };
    for (const Swatch &s : swatches) {
        *s.swatch = makeShape(pTemp2, QString::fromLatin1(s.swatchName), QRect(s.x, 53, 10, 10), s.colour);
        *s.legend = makeFitLabel(pTemp2, QString::fromLatin1(s.legendName), QString::fromLatin1(s.caption),
                                 QRect(s.x + 13, 50, 42, 16));
        (*s.legend)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    SpeedButton5 = makeSpeedButton(pTemp2, QStringLiteral("SpeedButton5"), QString(), QRect(286, 48, 23, 21), true);
    SpeedButton5->setIcon(QIcon(QPixmap::fromImage(TableArtwork::helpGlyph(16))));
    SpeedButton5->setIconSize(QSize(16, 16));
    SpeedButton5->setToolTip(QStringLiteral("help on the temperature view"));
    SpeedButton5->setAccessibleName(QStringLiteral("help"));
    setTag(SpeedButton5, 5);
    connect(SpeedButton5, &QToolButton::clicked, this,
            [this] { guarded([this] { m_main.SpeedButton1Click(SpeedButton5); }); });

    sbBack = makeSpeedButton(pTemp2, QStringLiteral("sbBack"), QStringLiteral("back"), QRect(312, 48, 94, 21), true);
    connect(sbBack, &QToolButton::clicked, this, [this] { guarded([this] { sbBackClick(); }); });

    pTemp2->hide();
    pTemp2->raise();
}

// ---------------------------------------------------------------------------------------------
// Set-up.

void TTablePane::GenerateGradient()
{
    ScaleColours = ColourScale::gradient();
    iScale->setPixmap(QPixmap::fromImage(TableArtwork::scaleStrip(ScaleColours, iScale->height())));
}

void TTablePane::setupTiles()
{
    for (int z = 1; z <= ElementCount; ++z) {
        TileShapes[z] = findChild<TShape *>(QStringLiteral("s%1").arg(z));
        TileNumberLabels[z] = findChild<QLabel *>(QStringLiteral("l%1").arg(z));
        TileSymbolLabels[z] = findChild<QLabel *>(QStringLiteral("n%1").arg(z));
    }
    for (int z = 1; z <= ElementCount; ++z) {
        TShape *tile = TileShapes[z];
        QLabel *number = TileNumberLabels[z];
        QLabel *symbol = TileSymbolLabels[z];
        setTag(tile, z);
        tile->setMouseTracking(true);
        disconnect(tile, nullptr, this, nullptr);
        connect(tile, &TShape::mouseMoved, this,
                [this](TShape *shape, QMouseEvent *) { guarded([&] { s1MouseMove(shape); }); });
        connect(tile, &TShape::mousePressed, this, [this](TShape *shape, QMouseEvent *event) {
            // The second press of a double click opens nothing more, as on the labels.
            if (event->type() != QEvent::MouseButtonDblClick)
                guarded([&] { s1MouseDown(shape, event->buttons()); });
        });
        // The keyboard reaches the table through one tile at a time.
        tile->setFocusPolicy(z == m_focusElement ? Qt::TabFocus : Qt::NoFocus);
        tile->removeEventFilter(this);
        tile->installEventFilter(this);

        for (QLabel *label : {number, symbol}) {
            setTag(label, z);
            label->setMouseTracking(true);
            label->removeEventFilter(this);
            label->installEventFilter(this);
        }
        symbol->setCursor(Qt::PointingHandCursor);
        symbol->setToolTip(m_main.state().ElementNames[z]);
        DefaultTileColours[z] = tile->brushColor();
        updateAccessibleText(z);
    }
}

// ---------------------------------------------------------------------------------------------
// Pointing and clicking.

QString TTablePane::elementText(int z) const
{
    if (!isAtomicNumber(z))
        return {};
    return m_main.state().ElementNames[z] + QStringLiteral(" (") + ElementSymbol(z) + u')';
}

QString TTablePane::elementPage(int z) const
{
    return m_main.state().elementPage(z);
}

void TTablePane::s1MouseMove(QObject *sender)
{
    const int z = Tag(sender);
    if (isAtomicNumber(z))
        lElementName->setText(elementText(z));
}

void TTablePane::l3MouseMove(QObject *sender)
{
    s1MouseMove(sender);
}

void TTablePane::s1MouseDown(QObject *sender, Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton)
        openElementPage(Tag(sender));
}

void TTablePane::n1MouseDown(QObject *sender)
{
    openElementPage(Tag(sender));
}

void TTablePane::openElementPage(int z)
{
    if (isAtomicNumber(z))
        m_main.wbMain->Navigate(elementPage(z));
}

void TTablePane::updateAccessibleText(int z)
{
    TShape *tile = TileShapes[z];
    if (!tile)
        return;
    const QString name = m_main.state().ElementNames[z];
    const QString symbol = ElementSymbol(z);
    tile->setAccessibleName(name.isEmpty() ? symbol : elementText(z));
    QString description = name.isEmpty() ? QString() : name + QStringLiteral(", ");
    description += QStringLiteral("symbol %1, atomic number %2, %3")
                       .arg(symbol)
                       .arg(z)
                       .arg(CategoryDescription(ElementCategory(z)));
    tile->setAccessibleDescription(description);
}

bool TTablePane::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == Label8 || watched == Label1) {
        if (type == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton &&
                static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint())) {
                if (watched == Label8)
                    guarded([this] { Label8Click(); });
                else
                    guarded([this] { Label3Click(); });
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    const int z = Tag(watched);
    if (!isAtomicNumber(z))
        return QWidget::eventFilter(watched, event);

    if (watched == TileShapes[z]) {
        switch (type) {
        case QEvent::KeyPress: {
            bool handled = false;
            guarded([&] { handled = tileKeyPress(z, static_cast<QKeyEvent *>(event)); });
            return handled;
        }
        case QEvent::FocusIn:
            m_focusElement = z;
            showFocusRing(true);
            guarded([&] { s1MouseMove(watched); });
            break;
        case QEvent::FocusOut:
            showFocusRing(false);
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

    if (watched == TileNumberLabels[z] || watched == TileSymbolLabels[z]) {
        switch (type) {
        case QEvent::MouseMove:
            guarded([&] { l3MouseMove(watched); });
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (type == QEvent::MouseButtonPress)
                guarded([&] { n1MouseDown(watched); });
            return true;
        case QEvent::ToolTipChange:
            // The language loader sets the hint of the symbol from the new name.
            if (watched == TileSymbolLabels[z])
                updateAccessibleText(z);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The keyboard walk.

void TTablePane::focusTile(int z)
{
    if (!isAtomicNumber(z) || !TileShapes[z])
        return;
    TShape *old = TileShapes[m_focusElement];
    TileShapes[z]->setFocusPolicy(Qt::TabFocus);
    TileShapes[z]->setFocus(Qt::OtherFocusReason);
    m_focusElement = z;
    if (old && old != TileShapes[z])
        old->setFocusPolicy(Qt::NoFocus);
}

void TTablePane::showFocusRing(bool visible)
{
    if (!visible) {
        m_focusRing->hide();
        return;
    }
    m_focusRing->move(TableLayout::tileOrigin(m_focusElement) - QPoint(FocusRingMargin, FocusRingMargin));
    m_focusRing->raise();
    pTemp2->raise();
    m_focusRing->show();
}

bool TTablePane::tileKeyPress(int z, QKeyEvent *event)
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
        openElementPage(z);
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

// ---------------------------------------------------------------------------------------------
// Display modes.

QToolButton *TTablePane::modeButton(int mode) const
{
    for (QToolButton *button : {sbDMMP, sbDMBP, sbDMAR, sbDMDefault, sbDMDensity, sbDMNeutron}) {
        if (button && Tag(button) == mode)
            return button;
    }
    return nullptr;
}

void TTablePane::sbDMMPClick(QToolButton *sender)
{
    if (!sender)
        return;
    const int tag = Tag(sender);
    if (!ColourScale::isMode(tag))
        return;
    const auto mode = DisplayMode(tag);
    const bool byDefault = mode == DisplayMode::Default;
    if (byDefault) {
        iScale->hide();
        lSpectraLow->hide();
        lSpectraHigh->hide();
        lDisplayModeThing->hide();
    } else {
        const ColourScale::Legend legend = ColourScale::legend(mode);
        lSpectraLow->setText(legend.low);
        lSpectraHigh->setText(legend.high);
        lDisplayModeThing->setText(legend.unit);
        for (QLabel *label : {lSpectraLow, lSpectraHigh, lDisplayModeThing})
            label->adjustSize();
        if (iScale->isHidden()) {
            iScale->show();
            lSpectraLow->show();
            lSpectraHigh->show();
            lDisplayModeThing->show();
        }
    }

    const ElementDataTable &data = m_main.state().ElementData();
    const QPalette::ColorRole textRole = byDefault ? QPalette::WindowText : QPalette::BrightText;
    for (int z = 1; z <= ElementCount; ++z) {
        if (!TileShapes[z])
            continue;
        const QColor colour =
            byDefault ? DefaultTileColours[z]
                      : ColourScale::tileColour(ScaleColours, mode, z, ColourScale::modeValue(data, mode, z));
        // Repainting the tile repaints the labels over it, so one update serves all three.
        bool repaint = TileShapes[z]->brushColor() != colour;
        TileShapes[z]->setBrushColor(colour);
        for (QLabel *label : {TileNumberLabels[z], TileSymbolLabels[z]}) {
            if (label->foregroundRole() != textRole) {
                label->setForegroundRole(textRole);
                if (!repaint) {
                    TileShapes[z]->update();
                    repaint = true;
                }
            }
        }
    }
}

void TTablePane::paintDefaultColours()
{
    for (int z = 1; z <= ElementCount; ++z) {
        if (TileShapes[z])
            TileShapes[z]->setBrushColor(DefaultTileColours[z]);
    }
}

// ---------------------------------------------------------------------------------------------
// State filter and temperature view.

void TTablePane::setLabelsVisible(int z, bool visible)
{
    if (TileNumberLabels[z])
        TileNumberLabels[z]->setVisible(visible);
    if (TileSymbolLabels[z])
        TileSymbolLabels[z]->setVisible(visible);
}

void TTablePane::ToggleStateDisplay(int state)
{
    for (int z = 1; z <= ElementCount; ++z)
        setLabelsVisible(z, StandardStateOf(z) == state);
}

void TTablePane::sbStateGasClick()
{
    ToggleStateDisplay(int(StandardState::Gas));
}

void TTablePane::sbStateSolidClick()
{
    ToggleStateDisplay(int(StandardState::Solid));
}

void TTablePane::sbStateLiquidClick()
{
    ToggleStateDisplay(int(StandardState::Liquid));
}

void TTablePane::sbStateSyntheticClick()
{
    ToggleStateDisplay(int(StandardState::Synthetic));
}

void TTablePane::sbDisplayAllClick()
{
    for (int z = 1; z <= ElementCount; ++z)
        setLabelsVisible(z, true);
}

void TTablePane::sbDynamicClick()
{
    sbDisplayAllClick();
    pTemp2->show();
    pTemp2->raise();
    for (int z = 97; z <= ElementCount; ++z) {
        if (TileShapes[z])
            TileShapes[z]->setBrushColor(Silver);
    }
    RefreshPT(tbTemperature->value());
}

void TTablePane::RefreshPT(int kelvin)
{
    const ElementDataTable &data = m_main.state().ElementData();
    for (int z = 1; z <= 96; ++z) {
        if (TileShapes[z])
            TileShapes[z]->setBrushColor(phaseColour(phaseAt(kelvin, data.MeltingPoint[z], data.BoilingPoint[z])));
    }
}

void TTablePane::tbTemperatureChange()
{
    const int kelvin = tbTemperature->value();
    lTemp->setText(kelvinText(kelvin));
    lTempC->setText(celsiusText(kelvin));
    lTempF->setText(fahrenheitText(kelvin));
    RefreshPT(kelvin);
}

void TTablePane::sbBackClick()
{
    pTemp2->hide();
    paintDefaultColours();
    sbDisplayAll->setChecked(true);
}

// ---------------------------------------------------------------------------------------------
// The flash.

void TTablePane::StartFlash(int atomicNumber)
{
    if (!isAtomicNumber(atomicNumber) || !TileShapes[atomicNumber])
        return;
    if (m_main.TimerFlash->isActive() && isAtomicNumber(FlashElement))
        TileShapes[FlashElement]->setBrushColor(FlashSavedColour);
    FlashElement = atomicNumber;
    FlashTicksLeft = 11;
    FlashSavedColour = TileShapes[atomicNumber]->brushColor();
    m_main.TimerFlash->start();
}

void TTablePane::TimerFlashTimer()
{
    if (!isAtomicNumber(FlashElement) || !TileShapes[FlashElement]) {
        m_main.TimerFlash->stop();
        return;
    }
    TShape *tile = TileShapes[FlashElement];
    tile->setBrushColor(tile->brushColor().rgb() == FlashLight.rgb() ? FlashDark : FlashLight);
    --FlashTicksLeft;
    if (FlashTicksLeft <= 0) {
        m_main.TimerFlash->stop();
        tile->setBrushColor(FlashSavedColour);
    }
}

// ---------------------------------------------------------------------------------------------
// Help, legend and the table overview.

void TTablePane::Label8Click()
{
    m_main.openHelpPage(6);
}

void TTablePane::Label3Click()
{
    m_main.wbMain->Navigate(m_main.state().dataPath(QStringLiteral("data\\glossary\\stp.htm")));
}

void TTablePane::sbTableViewClick()
{
    Utility::ExecuteFile(m_main.state().dataPath(QStringLiteral("data\\idx_tableview.htm")));
}
