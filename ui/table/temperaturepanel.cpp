/*
 * Keeps the slider, the text entry, the three readings and the shown temperature in step. A slider
 * move arrives in sliderMoved, while a typed text or a call of setKelvin goes through
 * showTemperature; both paths set m_temperature, refresh the readings and only then emit
 * temperatureChanged. m_followingEntry keeps the first path quiet while the second moves the
 * slider. The panel colours no tiles itself and reports to its owner through signals.
 */
#include "ui/table/temperaturepanel.h"

#include "core/assets/iconset.h"
#include "core/base/guardedconnect.h"
#include "core/table/physicalstate.h"
#include "core/table/tableartwork.h"
#include "core/table/temperaturetext.h"
#include "ui/table/tablecontrols.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/fitlabel.h"
#include "ui/widgets/helpbutton.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QtMath>

#include <algorithm>

using namespace TableControls;

namespace {

constexpr int TemperatureHelpPage = 5;
// The readings stand right of the slider and end two pixels short of the panel's edge.
constexpr QRect ReadingBox(356, 0, 49, 14);
// The entry stands in the bottom row between the legend and the help button.
constexpr QRect EntryBox(179, 48, 104, 21);

} // namespace

// The order of building matters: the scale marks are measured against the finished slider, and
// retranslate writes to both the slider and the entry.
TemperaturePanel::TemperaturePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pTemp2"));
    setGeometry(0, 456, 407, 73);
    // A child widget fills no background by default, so what lies beneath the panel would show
    // through without this.
    setAutoFillBackground(true);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("tbTemperature"));
    setAccessibleNameTr(m_slider, QT_TRANSLATE_NOOP("AccessibleName", "Temperature"));
    m_slider->setGeometry(1, 1, 353, 28);
    m_slider->setRange(0, 6000);
    m_slider->setValue(0);
    m_slider->setTickInterval(1500);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setSingleStep(10);
    m_slider->setPageStep(100);
    // Nothing may move the slider before the entry and the readings below exist, because
    // sliderMoved writes to them.
    connect(m_slider, &QSlider::valueChanged, this, [this](int kelvin) { guarded([&] { sliderMoved(kelvin); }); });
    m_slider->installEventFilter(this);

    // Next in the Tab order after the slider.
    m_entry = new QLineEdit(kelvinText(0), this);
    m_entry->setObjectName(QStringLiteral("eTemperature"));
    m_entry->setGeometry(EntryBox);
    // Enter, or leaving the entry after a change, applies the text.
    connectGuarded(m_entry, &QLineEdit::editingFinished, this, [this] { entryFinished(); });

    m_marks[0] = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("0K"), {6, 30});
    m_marks[1] = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("3000K"), {160, 30});
    m_marks[2] = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("6000K"), {326, 30});
    for (QLabel *label : m_marks)
        setDesignTextColour(label, DimTextColour);
    placeScaleMarks();

    // The three readings share one size, the largest at which the widest of them fits: the
    // size stays the same all along the slider.
    m_kelvin = makeFitLabel(this, QStringLiteral("lTemp"), QStringLiteral("0K"), ReadingBox.translated(0, 3));
    m_celsius = makeFitLabel(this, QStringLiteral("lTempC"), QStringLiteral("-273 C"), ReadingBox.translated(0, 17));
    m_fahrenheit =
        makeFitLabel(this, QStringLiteral("lTempF"), QStringLiteral("-459.4 F"), ReadingBox.translated(0, 31));

    // pixelSize() is -1 for a font set in points, and 11 then stands in. The list holds both ends
    // of the scale, since 0 K brings a minus sign in Fahrenheit.
    const QFont readingFont = fittingFont(
        font().pixelSize() > 0 ? font().pixelSize() : 11, 8, false,
        {kelvinText(6000), celsiusText(6000), fahrenheitText(6000), fahrenheitText(0), fahrenheitText(5999)},
        ReadingBox.width() - 1);
    for (QLabel *reading : {m_kelvin, m_celsius, m_fahrenheit})
        reading->setFont(readingFont);

    struct Swatch
    {
        const char *swatchName;
        const char *legendName;
        const char *caption;
        QColor colour;
        int x;
    };
    // The order gas, liquid, solid is the index order legendCaption relies on, and
    // TileGrid::phaseWord looks for labels by these legend names. A caption starts 12 pixels after
    // its swatch and is 41 wide: for gas 11 + 12 + 41 = 64, and the next swatch starts at 67.
    const Swatch swatches[] = {
        {"stC1", "lLegend1", "gas", GasColour(), 11},
        {"stC2", "lLegend2", "liquid", LiquidColour(), 67},
        {"stC3", "lLegend3", "solid", SolidColour(), 123},
    };
    for (int i = 0; i < 3; ++i) {
        const Swatch &s = swatches[i];
        makeShape(this, QString::fromLatin1(s.swatchName), QRect(s.x, 53, 10, 10), s.colour);
        // The caption ends three pixels short of the next swatch.
        m_legends[i] = makeFitLabel(this, QString::fromLatin1(s.legendName), QString::fromLatin1(s.caption),
                                    QRect(s.x + 12, 50, 41, 16));
        m_legends[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    QToolButton *help = createHelpButton(
        this, QStringLiteral("SpeedButton5"), TemperatureHelpPage, [this](int page) { Q_EMIT helpRequested(page); },
        QT_TRANSLATE_NOOP("HelpButton", "help on the temperature view"));
    help->setGeometry(286, 48, 23, 21);
    // Drawn larger too, for a zoomed interface.
    help->setIcon(iconSet(TableArtwork::helpGlyph, {16, 24, 32, 48}));
    help->setIconSize(QSize(16, 16));
    setAccessibleNameTr(help, QT_TRANSLATE_NOOP("AccessibleName", "Help on the temperature view"));

    // The press is only reported; the panel does not hide itself.
    QToolButton *back =
        makeSpeedButton(this, QStringLiteral("sbBack"), QStringLiteral("back"), QRect(312, 48, 94, 21), true);
    connectGuarded(back, &QToolButton::clicked, this, [this] { Q_EMIT backClicked(); });

    retranslate();
    hide();
}

void TemperaturePanel::retranslate()
{
    m_entry->setToolTip(tr("Type a temperature such as 310, 310 K, 37 °C or 98.6 F and press Enter.\n"
                           "Shift with the arrow keys moves the slider by 1 K."));
    m_entry->setAccessibleName(tr("exact temperature"));
    m_slider->setAccessibleDescription(tr("Shift with the arrow keys moves the slider by 1 K."));
    m_slider->setToolTip(tr("drag this slider to see how the state of the elements changes with temperature"));
}

void TemperaturePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Sees the slider's key presses before the slider does. Returning true consumes the key, so that
// the slider does not add its own step of 10.
bool TemperaturePanel::eventFilter(QObject *watched, QEvent *event)
{
    // Shift with an arrow key moves the slider by one kelvin; the plain keys keep their steps.
    if (watched == m_slider && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys may carry the keypad modifier, which is masked out; Shift together with Ctrl
        // or Alt still fails the test.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            int step = 0;
            switch (key->key()) {
            case Qt::Key_Right:
                // In a right-to-left layout the scale is mirrored, so the right arrow lowers the
                // value there.
                step = m_slider->isRightToLeft() ? -1 : 1;
                break;
            case Qt::Key_Left:
                step = m_slider->isRightToLeft() ? 1 : -1;
                break;
            case Qt::Key_Up:
                step = 1;
                break;
            case Qt::Key_Down:
                step = -1;
                break;
            default:
                break;
            }
            if (step != 0) {
                // setValue keeps within the range, so a step beyond 0 or 6000 changes nothing and
                // emits nothing. A real change reaches sliderMoved through valueChanged.
                m_slider->setValue(m_slider->value() + step);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TemperaturePanel::placeScaleMarks()
{
    // "3000K" is centred under the middle tick mark, where the style draws it; "6000K" ends at
    // the last one, clear of the readings ("0K" starts at the first as designed).
    QStyleOptionSlider option;
    option.initFrom(m_slider);
    option.orientation = m_slider->orientation();
    option.minimum = m_slider->minimum();
    option.maximum = m_slider->maximum();
    option.tickPosition = m_slider->tickPosition();
    option.tickInterval = m_slider->tickInterval();
    const int handle = m_slider->style()->pixelMetric(QStyle::PM_SliderLength, &option, m_slider);
    // The middle of the handle travels from half a handle inside the left end to half a handle
    // inside the right end, so values map onto the width less one handle. With a handle of 11
    // pixels, 3000 gives 1 + 5 + 171 = 177.
    auto tickAt = [&](int value) {
        return m_slider->x() + handle / 2 +
               QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, m_slider->width() - handle);
    };
    // The ink of the text is measured, not its advance width, so that side bearings do not shift
    // the mark. The 0.5 aims at the middle of the tick's pixel.
    const QRectF middleInk = QFontMetricsF(m_marks[1]->font()).tightBoundingRect(m_marks[1]->text());
    m_marks[1]->move(
        qRound(tickAt((option.minimum + option.maximum) / 2) + 0.5 - (middleInk.left() + middleInk.right()) / 2),
        m_marks[1]->y());
    const QRectF lastInk = QFontMetricsF(m_marks[2]->font()).tightBoundingRect(m_marks[2]->text());
    m_marks[2]->move(qRound(tickAt(option.maximum) + 1 - lastInk.right()), m_marks[2]->y());
}

int TemperaturePanel::kelvin() const
{
    return m_slider->value();
}

void TemperaturePanel::setKelvin(int kelvin)
{
    const int position = std::clamp(kelvin, m_slider->minimum(), m_slider->maximum());
    // All three must agree before the call is skipped. After 37 °C was typed the slider already
    // stands at 310, yet setKelvin(310) still has to replace 310.15 and rewrite the entry.
    if (position == m_slider->value() && m_temperature == position && m_entry->text() == kelvinText(position))
        return;
    showTemperature(position, position, false);
}

// Reads the labels as they stand, so the answer follows their present captions; an unknown state
// gives an empty string.
QString TemperaturePanel::legendCaption(Phase phase) const
{
    switch (phase) {
    case Phase::Gas:
        return m_legends[0]->text();
    case Phase::Liquid:
        return m_legends[1]->text();
    case Phase::Solid:
        return m_legends[2]->text();
    case Phase::Unknown:
        break;
    }
    return QString();
}

void TemperaturePanel::sliderMoved(int kelvin)
{
    // The slider is being moved by showTemperature. Going on would round a typed 310.15 to 310,
    // overwrite the user's text and emit the signal twice.
    if (m_followingEntry)
        return;
    m_temperature = kelvin;
    m_entry->setText(kelvinText(kelvin));
    updateReadings();
    Q_EMIT temperatureChanged(m_temperature);
}

void TemperaturePanel::entryFinished()
{
    const TemperatureText typed = TemperatureText::parse(m_entry->text());
    if (!typed.ok) {
        // The refused text stays in the entry, and the slider, readings and temperature keep their
        // last values.
        Q_EMIT temperatureRefused(typed.error);
        return;
    }
    showTemperature(typed.kelvin, typed.sliderKelvin, true);
}

// The common path for typed and programmed temperatures. It emits by itself because the slider
// reports nothing when its position stays the same, as when going from 310 K to 310.15 K.
void TemperaturePanel::showTemperature(double temperature, int position, bool typed)
{
    m_temperature = temperature;
    m_followingEntry = true;
    // valueChanged is delivered within this call, so the flag needs to be set only around it.
    m_slider->setValue(position);
    m_followingEntry = false;
    // A typed text stays as the user wrote it, in its own unit.
    if (!typed)
        m_entry->setText(kelvinText(position));
    updateReadings();
    Q_EMIT temperatureChanged(m_temperature);
}

// The readings use the slider's whole kelvin, not m_temperature, so for 310.15 K they are those of
// 310 K.
void TemperaturePanel::updateReadings()
{
    const int kelvin = m_slider->value();
    m_kelvin->setText(kelvinText(kelvin));
    m_celsius->setText(celsiusText(kelvin));
    m_fahrenheit->setText(fahrenheitText(kelvin));
}
