/*
 * Draws the points of a BarSeries as vertical bars with a value axis, labels and titles, and
 * answers the mouse, screen readers and the save menu. layout() derives the margins, scale and
 * label arrangement afresh from the widget size, font and points; painting, hit testing and the
 * geometry queries build on it, so they agree. A change to the series or a text schedules a
 * repaint and a queued accessibility announcement. pointText() supplies the wording for hints and
 * table cells, and the context menu writes the chart as a picture or its points as CSV.
 */
#include "ui/views/barchart.h"

#include "core/base/errors.h"
#include "core/base/filewriter.h"
#include "core/base/utility.h"
#include "core/views/barseries.h"
#include "ui/views/chartaccessible.h"
#include "ui/widgets/savedialog.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDir>
#include <QHelpEvent>
#include <QImageWriter>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

const QColor barColour(0xEB, 0x99, 0x3F);
const QColor gradientEnd(0xFF, 0xEC, 0xD9);
constexpr int TopMargin = 10;
constexpr int RightMargin = 6;
constexpr int TickLength = 4;
constexpr int Gap = 4;
constexpr double BarWidthShare = 0.7;

} // namespace

BarChart::BarChart(QWidget *parent) : QWidget(parent), Series1(new BarSeries(this))
{
    setObjectName(QStringLiteral("graphMain"));
    setMouseTracking(true);
    // paintEvent() fills the whole widget first, so Qt need not clear the background before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(Series1, &BarSeries::changed, this, [this] {
        update();
        announceChange();
    });
    ChartAccessible::installFactory();
}

void BarChart::announceChange()
{
    // A chart is filled bar by bar: one announcement once it is complete, and only while a screen
    // reader listens.
    if (!QAccessible::isActive() || m_announcing)
        return;
    m_announcing = true;
    // The queued call runs once control is back in the event loop, so twenty points added in one
    // loop raise a single announcement. With this as context, the call is dropped if the chart is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { sendAnnouncement(); }, Qt::QueuedConnection);
}

void BarChart::sendAnnouncement()
{
    // Cleared first, so that a change made while the events are delivered queues a new
    // announcement.
    m_announcing = false;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void BarChart::setLeftAxisTitle(const QString &title)
{
    m_leftTitle = title;
    update();
    announceChange();
}

void BarChart::setBottomAxisTitle(const QString &title)
{
    m_bottomTitle = title;
    update();
    announceChange();
}

void BarChart::setEmptyText(const QString &text)
{
    m_emptyText = text;
    update();
    announceChange();
}

QString BarChart::labelText(int index) const
{
    const QString &label = Series1->points().at(index).label;
    // Unlabelled bars are numbered by position, counted from 1.
    return label.isEmpty() ? QString::number(index + 1) : label;
}

BarChart::Layout BarChart::layout() const
{
    const QFontMetrics fm(font());
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    const QList<BarSeries::Point> &points = Series1->points();
    const int n = int(points.size());

    // Both limits start at 0, so the range includes the base line the bars stand on: values from
    // 12 to 40 give 0 to 40.
    double minValue = 0;
    double maxValue = 0;
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        minValue = std::min(minValue, points.at(i).value);
        maxValue = std::max(maxValue, points.at(i).value);
        widest = std::max(widest, fm.horizontalAdvance(labelText(i)));
    }
    // True without bars and when each value is 0; a range of 0 to 100 then keeps the scale from
    // collapsing.
    const bool empty = maxValue <= minValue;
    if (empty)
        maxValue = minValue + 100;

    Layout l;
    const int titleHeight = titleMetrics.height();
    // A first guess with room for five digits; the loop replaces it with the measured tick width.
    int left = titleHeight + Gap + fm.horizontalAdvance(QStringLiteral("00000")) + TickLength + Gap;
    // The margins depend on each other: the label area on the bar pitch, the pitch on the width of
    // the tick texts, which depend on the scale and so on the plot height. Two rounds settle it.
    for (int round = 0; round < 2; ++round) {
        const int plotWidth = std::max(1, width() - left - RightMargin);
        const double pitch = n > 0 ? double(plotWidth) / n : plotWidth;
        // Labels stay level; when one row would thin them out and two staggered rows show them
        // all, they take two rows.
        const int across = labelStep(pitch, widest, 6);
        // Neighbours in one staggered row are two bars apart, hence twice the pitch. If even that
        // would drop labels, they stay in one row and are thinned out by across.
        const bool staggered = n > 1 && across > 1 && labelStep(2 * pitch, widest, 6) == 1;
        l.labelRows = staggered ? 2 : 1;
        l.labelStep = staggered ? 1 : across;
        l.labelExtent = l.labelRows * fm.height();
        const int bottom = TickLength + Gap / 2 + l.labelExtent + Gap + titleHeight + Gap;
        const int plotHeight = std::max(1, height() - TopMargin - bottom);
        // Asks for about one interval per two text heights, between 2 and 12: a plot 300 high with
        // text 15 high gives 300 / 30 = 10.
        l.scale = niceScale(minValue, maxValue, std::clamp(plotHeight / (fm.height() * 2), 2, 12));
        // A largest (or lowest) value on a tick gets one interval more, so that its bar stops short
        // of the frame.
        if (!empty && maxValue > 0 && maxValue >= l.scale.highest)
            l.scale.highest += l.scale.step;
        if (!empty && minValue < 0 && minValue <= l.scale.lowest)
            l.scale.lowest -= l.scale.step;
        int tickWidth = 0;
        for (double tick : l.scale.ticks())
            tickWidth = std::max(tickWidth, fm.horizontalAdvance(tickText(tick, l.scale.step)));
        left = titleHeight + Gap + tickWidth + TickLength + Gap;
        l.plot = QRect(left, TopMargin, std::max(1, width() - left - RightMargin), plotHeight);
    }
    return l;
}

double BarChart::valueToY(const Layout &l, double value) const
{
    const double span = l.scale.highest - l.scale.lowest;
    const double share = span > 0 ? (value - l.scale.lowest) / span : 0;
    // bottom() is the last row inside the plot, so the base line is one below it. With top 10,
    // height 200 and a scale of 0 to 100, the value 0 lands on 210, 50 on 110 and 100 on 10.
    return l.plot.bottom() + 1 - share * l.plot.height();
}

QRectF BarChart::barRect(const Layout &l, int index) const
{
    const int n = int(Series1->count());
    if (index < 0 || index >= n)
        return {};
    // Each bar's slot runs on whole pixels; the bar keeps at least one pixel free of it, so that
    // narrow neighbours do not run together.
    const double pitch = double(l.plot.width()) / n;
    // Rounding both edges from the running pitch keeps slots adjoining without accumulated error:
    // three bars in a plot 100 wide from x 50 have edges at 50, 83, 117 and 150.
    const int slotLeft = int(std::lround(l.plot.left() + pitch * index));
    const int slotWidth = int(std::lround(l.plot.left() + pitch * (index + 1))) - slotLeft;
    // A slot of 10 gives a bar of 7, a slot of 2 a bar of 1. The outer max keeps a bar one pixel
    // wide when the slot has a single pixel or none.
    const int barWidth = std::max(1, std::min(int(std::lround(slotWidth * BarWidthShare)), slotWidth - 1));
    // Whole pixels: the bar sits on the pixel grid.
    const int inset = (slotWidth - barWidth) / 2;
    const double left = slotLeft + inset;
    const double zero = std::round(valueToY(l, 0));
    const double top = std::round(valueToY(l, Series1->points().at(index).value));
    // A negative value lies below zero on screen, so the smaller y is the upper edge in both
    // cases. A value of 0 gives a height of 0.
    return QRectF(left, std::min(zero, top), barWidth, std::abs(zero - top));
}

// Lays the chart out anew, measuring the labels each time; paintEvent() computes one layout and
// passes it to the other overload instead.
QRectF BarChart::barRect(int index) const
{
    return barRect(layout(), index);
}

QRect BarChart::plotRect() const
{
    return layout().plot;
}

AxisScale BarChart::valueScale() const
{
    return layout().scale;
}

int BarChart::shownLabelStep() const
{
    return layout().labelStep;
}

int BarChart::labelRows() const
{
    return layout().labelRows;
}

// The full-height strip belonging to a bar, with the same rounded edges as the slot in barRect().
// It is at least one pixel wide, and empty for an index out of range.
QRect BarChart::columnRect(int index) const
{
    const int n = int(Series1->count());
    if (index < 0 || index >= n)
        return {};
    const QRect plot = layout().plot;
    const double pitch = double(plot.width()) / n;
    const int left = int(std::lround(plot.left() + pitch * index));
    const int right = int(std::lround(plot.left() + pitch * (index + 1)));
    return QRect(left, plot.top(), std::max(1, right - left), plot.height());
}

int BarChart::barAt(const QPoint &position) const
{
    const int n = int(Series1->count());
    if (n == 0)
        return -1;
    const Layout l = layout();
    if (!l.plot.contains(position))
        return -1;
    // The whole column of a bar counts, so that short and zero bars can be pointed at too.
    const double pitch = double(l.plot.width()) / n;
    // The plot is at least one pixel wide, so pitch is above 0. The check below catches a quotient
    // rounded up to n.
    const int index = int((position.x() - l.plot.left()) / pitch);
    return index >= 0 && index < n ? index : -1;
}

void BarChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, gradientEnd);
    p.fillRect(rect(), background);

    const Layout l = layout();
    const QFontMetrics fm(font());
    const QRect &plot = l.plot;

    // Grid lines and tick values of the value axis.
    QPen gridPen(QColor(0xC8, 0xC8, 0xC8));
    gridPen.setStyle(Qt::DotLine);
    for (double tick : l.scale.ticks()) {
        // Rounded like the bar edges in barRect(), so a bar that ends on a tick value meets its
        // grid line.
        const int y = int(std::lround(valueToY(l, tick)));
        p.setPen(gridPen);
        p.drawLine(plot.left() + 1, y, plot.right(), y);
        p.setPen(Qt::black);
        p.drawLine(plot.left() - TickLength, y, plot.left(), y);
        const QString text = tickText(tick, l.scale.step);
        const int textWidth = fm.horizontalAdvance(text);
        p.drawText(QRect(plot.left() - TickLength - Gap / 2 - textWidth, y - fm.height() / 2, textWidth, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, text);
    }

    // The bars.
    const int n = int(Series1->count());
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < n; ++i) {
        const QRectF bar = barRect(l, i);
        if (bar.height() <= 0)
            continue;
        const QRect pixels = bar.toAlignedRect();
        p.fillRect(pixels, barColour);
        if (pixels.width() >= 5) {
            p.setPen(barColour.darker(170));
            // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence
            // the -1 on both.
            p.drawRect(pixels.adjusted(0, 0, -1, -1));
        }
    }

    // The back wall's frame, the axes and a zero line when values go below zero.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(plot.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    p.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
    if (l.scale.lowest < 0) {
        const int zero = int(std::lround(valueToY(l, 0)));
        p.drawLine(plot.left(), zero, plot.right(), zero);
    }
    // A series whose values are all 0 does not count as empty here: the text needs a series
    // without points.
    if (n == 0 && !m_emptyText.isEmpty()) {
        // Dark grey on the chart's own light background, whatever the palette.
        p.setPen(QColor(0x50, 0x50, 0x50));
        p.drawText(plot.adjusted(Gap * 4, Gap * 4, -Gap * 4, -Gap * 4), Qt::AlignCenter | Qt::TextWordWrap,
                   m_emptyText);
        p.setPen(Qt::black);
    }

    // Bar labels, every labelStep bars: unlabelled bars show round position numbers.
    const double pitch = n > 0 ? double(plot.width()) / n : 0;
    const int labelTop = plot.bottom() + 1 + TickLength + Gap / 2;
    for (int i = 0; i < n; ++i) {
        const bool numbered = Series1->points().at(i).label.isEmpty();
        // With a labelStep of 5, numbered bars show 5, 10 and 15, at indexes 4, 9 and 14, while
        // labelled bars start with the first one, at indexes 0, 5 and 10.
        const int position = numbered ? i + 1 : i;
        if (position % l.labelStep != 0)
            continue;
        const QString text = labelText(i);
        const int x = int(std::lround(plot.left() + pitch * (i + 0.5)));
        p.drawLine(x, plot.bottom() + 1, x, plot.bottom() + TickLength);
        const int textWidth = fm.horizontalAdvance(text);
        const int top = labelTop + (l.labelRows == 2 && i % 2 == 1 ? fm.height() : 0);
        p.drawText(QRect(x - textWidth / 2, top, textWidth + 1, fm.height()), Qt::AlignCenter, text);
    }

    // The axis titles.
    QFont titleFont = font();
    titleFont.setBold(true);
    p.setFont(titleFont);
    const QFontMetrics titleMetrics(titleFont);
    const int bottomTitleTop = labelTop + l.labelExtent + Gap;
    p.drawText(QRect(plot.left(), bottomTitleTop, plot.width(), titleMetrics.height()), Qt::AlignCenter,
               titleMetrics.elidedText(m_bottomTitle, Qt::ElideRight, plot.width()));
    p.save();
    const QPoint titleCentre(Gap / 2, plot.top() + plot.height() / 2);
    p.translate(titleCentre);
    p.rotate(-90);
    // After the turn by -90 degrees x runs up the screen and y to the right, so the rectangle's
    // width is the plot's height and the title reads upwards.
    p.drawText(QRect(-plot.height() / 2, 0, plot.height(), titleMetrics.height()), Qt::AlignCenter,
               titleMetrics.elidedText(m_leftTitle, Qt::ElideRight, plot.height()));
    p.restore();
}

// A callback in m_pointText takes precedence. Otherwise values get 15 significant digits, which
// hides binary rounding: 0.1 + 0.2 reads 0.3. An index out of range gives empty texts.
BarChart::PointText BarChart::pointText(int index) const
{
    if (index < 0 || index >= Series1->count())
        return {};
    if (m_pointText)
        return m_pointText(index);
    return {labelText(index), QString::number(Series1->points().at(index).value, 'g', 15)};
}

int BarChart::tableRowCount() const
{
    return int(Series1->count());
}

// Column 0 is the label and any other column the value; a row out of range gives an empty text
// through pointText().
QString BarChart::tableCell(int row, int column) const
{
    const PointText text = pointText(row);
    return column == 0 ? text.label : text.value;
}

bool BarChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = barAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const PointText text = pointText(index);
        // The hint stays while the pointer is inside the rectangle; 2000 extra pixels above and
        // below let it stay over the column even when the bar is short.
        QToolTip::showText(help->globalPos(), text.label + QStringLiteral(": ") + text.value, this,
                           barRect(index).toAlignedRect().adjusted(-2, -2000, 2, 2000));
        return true;
    }
    return QWidget::event(event);
}

void BarChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = barAt(event->position().toPoint());
        if (index >= 0)
            Q_EMIT barClicked(index);
    }
    QWidget::mouseReleaseEvent(event);
}

void BarChart::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *png = menu.addAction(tr("Save chart as PNG..."));
    QAction *csv = menu.addAction(tr("Save points as CSV..."));
    csv->setEnabled(Series1->count() > 0);
    QAction *chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    const bool asPicture = chosen == png;
    QString filter = asPicture ? tr("PNG pictures (*.png)") : tr("CSV files (*.csv)");
    const QString file = SaveDialog::chooseFile(
        this, asPicture ? tr("Save chart") : tr("Save points"),
        QDir::home().filePath(asPicture ? QStringLiteral("graph.png") : QStringLiteral("graph.csv")), {filter},
        {asPicture ? QStringLiteral("png") : QStringLiteral("csv")}, filter);
    if (file.isEmpty())
        return;
    // Both save functions report failure by throwing AppError, and exceptions must not travel
    // through Qt's event handling.
    guarded([&] {
        if (asPicture)
            saveImage(file);
        else
            saveCsv(file);
    });
}

// Opens, encodes, then commits, throwing AppError with a reason if a step fails. grab() paints the
// widget as it is now, so the picture has its present size, and the format is PNG whatever the
// file name ends in.
void BarChart::saveImage(const QString &file)
{
    FileWriter out(file);
    if (!out.open())
        throw AppError(
            tr("Could not save the chart to “%1”: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
    QImageWriter writer(&out, "PNG");
    if (!writer.write(grab().toImage())) {
        // The writer's own reason (a full disk) comes before what the encoder made of it.
        const QString reason = out.failed() ? out.errorString() : writer.errorString();
        out.cancel();
        throw AppError(tr("Could not save the chart to “%1”: %2").arg(QDir::toNativeSeparators(file), reason));
    }
    if (!out.commit())
        throw AppError(
            tr("Could not save the chart to “%1”: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
}

void BarChart::saveCsv(const QString &file) const
{
    FileWriter out(file);
    if (!out.open())
        throw AppError(
            tr("Could not save the points to “%1”: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
    QString text = QStringLiteral("Position,Label,Value\n");
    const QList<BarSeries::Point> &points = Series1->points();
    // Positions count from 1, and an unlabelled point keeps an empty label. QString::number()
    // writes a decimal point in any locale, so a value never adds a comma.
    for (int i = 0; i < points.size(); ++i)
        text += QString::number(i + 1) + u',' + Utility::csvField(points.at(i).label) + u',' +
                QString::number(points.at(i).value, 'g', 15) + u'\n';
    const QByteArray bytes = text.toUtf8();
    // A short write skips commit() and counts as a failure, as does a failed commit.
    if (out.write(bytes) != bytes.size() || !out.commit())
        throw AppError(
            tr("Could not save the points to “%1”: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
}
