/*
 * Shows a year slider with its scale, readings and legend, and reports the chosen year through a
 * signal. The slider itself holds the year. When its value changes, by hand or through setYear(),
 * the readings are rewritten first and yearChanged goes out after them. The constructor creates
 * the child widgets before it calls retranslate() and dimSecondaryTexts(), since both reach into
 * those children; changeEvent() later runs the same two when the language or the palette changes.
 */
#include "ui/table/timelinepanel.h"

#include "core/base/guardedconnect.h"
#include "core/store/elementdata.h"
#include "core/table/discoverytimeline.h"
#include "ui/table/tablecontrols.h"
#include "ui/widgets/fitlabel.h"
#include "ui/widgets/shapewidget.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

using namespace TableControls;

namespace {

constexpr int TickYears = 100;
// Every second century is named under the slider.
constexpr int MarkYears = 200;
constexpr int PageYears = 10;
// The year reading, right of the slider, two pixels short of the panel's edge.
constexpr QRect ReadingBox(306, 2, 99, 22);

} // namespace

TimelinePanel::TimelinePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pTimeline"));
    setGeometry(0, 456, 407, 73);
    setAutoFillBackground(true);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("tbYear"));
    m_slider->setGeometry(1, 1, 300, 28);
    m_slider->setRange(DiscoveryTimeline::firstYear(), DiscoveryTimeline::latestYear());
    // Set before valueChanged is connected, so building the panel raises no yearChanged; the first
    // readings come from retranslate() below.
    m_slider->setValue(DiscoveryTimeline::firstYear());
    m_slider->setTickInterval(TickYears);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(PageYears);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    connect(m_slider, &QSlider::valueChanged, this, [this](int year) {
        guarded([&] {
            updateReadings();
            Q_EMIT yearChanged(year);
        });
    });

    // Starts at the first multiple of MarkYears above the minimum: a minimum of 1650 would give (8
    // + 1) * 200 = 1800. A minimum that is itself a multiple gets no mark.
    for (int year = (m_slider->minimum() / MarkYears + 1) * MarkYears; year <= m_slider->maximum(); year += MarkYears) {
        // placeScaleMarks() reads the year back from the label's text, so the text must stay a
        // plain number. The x of 0 is provisional; the y of 30 is kept.
        QLabel *mark = makeLabel(this, QStringLiteral("lYearMark%1").arg(year), QString::number(year), {0, 30});
        m_marks.append(mark);
    }
    placeScaleMarks();

    // The year in large figures right of the slider, the number of elements known under it.
    m_year = makeFitLabel(this, QStringLiteral("lYear"), QString(), ReadingBox);
    m_year->setFont(paneFont(17, true));
    m_year->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_known = makeFitLabel(this, QStringLiteral("lKnownCount"), QString(),
                           QRect(ReadingBox.left(), ReadingBox.bottom() + 3, ReadingBox.width(), 16));
    m_known->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_knownSwatch = makeShape(this, QStringLiteral("stKnown"), QRect(11, 53, 10, 10), Silver);
    m_knownLegend = makeFitLabel(this, QStringLiteral("lLegendKnown"), QString(), QRect(23, 50, 86, 16));
    m_fadedSwatch = makeShape(this, QStringLiteral("stNotYetKnown"), QRect(112, 53, 10, 10), Silver);
    m_fadedLegend = makeFitLabel(this, QStringLiteral("lLegendNotYetKnown"), QString(), QRect(124, 50, 120, 16));
    for (FitLabel *legend : {m_knownLegend, m_fadedLegend})
        legend->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_back =
        makeSpeedButton(this, QStringLiteral("sbTimelineBack"), QStringLiteral("back"), QRect(312, 48, 94, 21), true);
    m_back->setFocusPolicy(Qt::StrongFocus);
    connectGuarded(m_back, &QToolButton::clicked, this, [this] { Q_EMIT backClicked(); });

    retranslate();
    dimSecondaryTexts();
    hide();
}

void TimelinePanel::dimSecondaryTexts()
{
    // Between the text and the background of the palette in force, light or dark.
    const QColor text = palette().color(QPalette::WindowText);
    const QColor window = palette().color(QPalette::Window);
    // Three parts text to two parts background: black on white gives (0 * 3 + 255 * 2) / 5 = 102
    // in each channel, white on black 153.
    const QColor dim((text.red() * 3 + window.red() * 2) / 5, (text.green() * 3 + window.green() * 2) / 5,
                     (text.blue() * 3 + window.blue() * 2) / 5);
    for (QLabel *mark : std::as_const(m_marks))
        setTextColour(mark, dim);
    setTextColour(m_known, dim);
}

void TimelinePanel::placeScaleMarks()
{
    // Each mark is centred under its tick, where the style draws it.
    QStyleOptionSlider option;
    // initFrom() copies just the general widget state, so the slider's own fields are filled in by
    // hand before the style is asked for the handle's length.
    option.initFrom(m_slider);
    option.orientation = m_slider->orientation();
    option.minimum = m_slider->minimum();
    option.maximum = m_slider->maximum();
    option.tickPosition = m_slider->tickPosition();
    option.tickInterval = m_slider->tickInterval();
    const int handle = m_slider->style()->pixelMetric(QStyle::PM_SliderLength, &option, m_slider);
    for (QLabel *mark : std::as_const(m_marks)) {
        const int year = mark->text().toInt();
        // The handle's centre travels the width less one handle length, starting half a handle in.
        // With the slider at x 1, 300 wide, and a handle of 20, it runs from 11 to 291.
        const double tick =
            m_slider->x() + handle / 2.0 +
            QStyle::sliderPositionFromValue(option.minimum, option.maximum, year, m_slider->width() - handle);
        const QRectF ink = QFontMetricsF(mark->font()).tightBoundingRect(mark->text());
        // Centres the drawn figures rather than the label box, whose blank edges would shift them
        // off the tick.
        mark->move(qRound(tick - (ink.left() + ink.right()) / 2), mark->y());
    }
}

int TimelinePanel::year() const
{
    return m_slider->value();
}

// Setting the year the slider already shows raises nothing, because QSlider emits valueChanged
// just for a real change.
void TimelinePanel::setYear(int year)
{
    m_slider->setValue(year);
}

void TimelinePanel::focusSlider()
{
    m_slider->setFocus(Qt::OtherFocusReason);
}

void TimelinePanel::setSwatchColours(const QColor &known, const QColor &faded)
{
    m_knownSwatch->setBrushColor(known);
    m_fadedSwatch->setBrushColor(faded);
}

void TimelinePanel::setBackCaption(const QString &caption)
{
    m_back->setText(caption);
}

void TimelinePanel::updateReadings()
{
    const int year = m_slider->value();
    m_year->setText(DiscoveryTimeline::yearText(year));
    m_known->setText(tr("%1 of %2 known").arg(DiscoveryTimeline::knownCount(year)).arg(ElementCount));
    // Joins the two readings, so it has to come after both have their new text.
    m_slider->setAccessibleDescription(m_year->text() + QStringLiteral(", ") + m_known->text());
}

// The swatches borrow their hints from the legend labels, so those are set first. The readings
// contain translated words too and are rebuilt at the end, while the back button's caption comes
// in through setBackCaption().
void TimelinePanel::retranslate()
{
    m_slider->setToolTip(tr("drag this slider to see which elements were known in a year"));
    m_slider->setAccessibleName(tr("discovery year"));
    m_knownLegend->setText(tr("known by then"));
    m_fadedLegend->setText(tr("not yet discovered"));
    m_knownSwatch->setToolTip(m_knownLegend->text());
    m_fadedSwatch->setToolTip(m_fadedLegend->text());
    m_back->setToolTip(tr("leave the timeline for the display mode shown before"));
    updateReadings();
}

void TimelinePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        dimSecondaryTexts();
    QWidget::changeEvent(event);
}
