/*
 * Draws a scatter plot with two scaled axes, lets mouse and keyboard pick a point, and writes the
 * result as PNG, SVG or CSV. setContent() stores the data; layout() derives the frame and both
 * scales from that data, the font and the widget size each time it is called, and position() turns
 * a pair of values into pixels. Painting, hit testing and tooltips go through these two, so what
 * is drawn and what is found agree. The chosen and the hovered index are shared by input handling
 * and painting, and the two picture savers set both to -1 while they draw.
 */
#include "ui/views/propertyplotchart.h"

#include "core/base/errors.h"
#include "core/base/filewriter.h"
#include "core/base/utility.h"
#include "core/store/elementdata.h"
#include "ui/widgets/savedialog.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHelpEvent>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor pointColour(0xC0, 0x5A, 0x0C);
const QColor lineColour(0xEB, 0x99, 0x3F);
const QColor gradientEnd(0xFF, 0xEC, 0xD9);
constexpr int TopMargin = 10;
constexpr int RightMargin = 14;
constexpr int TickLength = 4;
constexpr int Gap = 4;
// At the design size; they grow with the font of a zoomed interface.
constexpr double DesignPointRadius = 3;
constexpr double DesignLineHeight = 15;

QString saveError(const QString &file, const QString &reason)
{
    return QCoreApplication::translate("BarChart", "Could not save the chart to “%1”: %2")
        .arg(QDir::toNativeSeparators(file), reason);
}

// Takes the x values when horizontal is set, otherwise the y values, finds their span and lets
// niceScale() round it to at most the ticks that fit.
AxisScale scaleOf(const QList<PlotPoint> &points, bool horizontal, int maxTicks)
{
    // Without points the axes still need a range to be drawn with, so they run from 0 to 100.
    if (points.isEmpty())
        return niceScale(0, 100, maxTicks);
    double low = horizontal ? points.first().x : points.first().y;
    double high = low;
    for (const PlotPoint &point : points) {
        const double value = horizontal ? point.x : point.y;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The axes start at 0 where all values lie on one side of it, as the bar chart's does; a plot
    // of points needs no zero, so a range far from it keeps its own span.
    if (low > 0 && low < (high - low))
        low = 0;
    // One point, or equal values, would give a span of zero. A single value of 5 gets the range 5
    // to 6.
    if (high <= low)
        high = low + 1;
    AxisScale scale = niceScale(low, high, maxTicks);
    // The rounded scale can still begin at 0 although the values lie far above it. Its start then
    // moves to the last step at or below the lowest value: with low 1811 and step 200,
    // floor(9.055) * 200 gives 1800. The step and the upper end stay as they are.
    if (low > 0 && scale.lowest == 0 && low > scale.step) {
        scale.lowest = std::floor(low / scale.step) * scale.step;
    }
    return scale;
}

// The radius of a point, and how far from it the pointer still finds it, for a font.
double pointRadius(const QFontMetrics &fm)
{
    // Grows in proportion to the font but never falls below the design size: a font height of 30
    // gives 3 * 30 / 15 = 6, a height of 12 would give 2.4 and stays at 3.
    return std::max(DesignPointRadius, DesignPointRadius * fm.height() / DesignLineHeight);
}

double reach(const QFontMetrics &fm)
{
    // Five pixels more than the drawn radius, so a point of radius 3 is found from 8 pixels away.
    return pointRadius(fm) + 5;
}

} // namespace

PropertyPlotChart::PropertyPlotChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("graphPlot"));
    // Without tracking, move events arrive only while a button is held, and hovering would find no
    // point.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background for such a widget, so paint() has to cover the whole
    // rectangle itself, which its gradient does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ChartAccessible::installFactory();
}

// Replaces the points but keeps the chosen index where it still fits; it is the position in the
// list that is kept, not the element. With 10 new points an index of 40 becomes 9 and -1 becomes
// 0; with none it becomes -1.
void PropertyPlotChart::setContent(const PlotContent &content)
{
    m_content = content;
    m_current = m_content.points.isEmpty() ? -1 : std::clamp(m_current, 0, int(m_content.points.size()) - 1);
    // The index belonged to the old points. The next mouse move looks it up afresh.
    m_hovered = -1;
    update();
    announceChange();
}

// Tells accessibility clients that the whole table changed. The call is queued and m_announcing
// stays set until it runs, so several changes in a row lead to one announcement. Because this
// widget is the context object, the queued call is dropped if the widget is destroyed first.
void PropertyPlotChart::announceChange()
{
    if (!QAccessible::isActive() || m_announcing)
        return;
    m_announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the events go out, so that a change made while they are handled can
            // queue an announcement of its own.
            m_announcing = false;
            QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
            QAccessibleEvent name(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
        },
        Qt::QueuedConnection);
}

void PropertyPlotChart::announceFocus()
{
    if (!QAccessible::isActive() || m_current < 0 || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child number is the row times the column count, which names the first cell of the
    // point's row: point 4 gives 4 * 3 = 12.
    focus.setChild(m_current * tableColumnCount());
    QAccessible::updateAccessibility(&focus);
}

// The index is a position in the list of points, not an atomic number; the function given to
// setPointName() receives the atomic number. An index out of range gives an empty string.
QString PropertyPlotChart::pointName(int index) const
{
    if (index < 0 || index >= m_content.points.size())
        return QString();
    const int z = m_content.points.at(index).element;
    if (m_pointName)
        return m_pointName(z);
    return QString::number(z) + u' ' + ElementSymbol(z);
}

QString PropertyPlotChart::valueText(double value, const QString &unit) const
{
    // Fifteen significant digits are as many as a double reliably holds, so 0.1 reads 0.1 without
    // a tail of rounding digits, and the g format drops trailing zeros.
    QString text = QString::number(value, 'g', 15);
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

QString PropertyPlotChart::pointValues(int index) const
{
    if (index < 0 || index >= m_content.points.size())
        return QString();
    const PlotPoint &point = m_content.points.at(index);
    return QStringLiteral("x = ") + valueText(point.x, m_content.xUnit) + QStringLiteral(", y = ") +
           valueText(point.y, m_content.yUnit);
}

// The column order here has to match tableColumnTitle(), and the number of columns has to match
// tableColumnCount(). A row or column out of range gives an empty string.
QString PropertyPlotChart::tableCell(int row, int column) const
{
    if (row < 0 || row >= m_content.points.size())
        return QString();
    const PlotPoint &point = m_content.points.at(row);
    switch (column) {
    case 0:
        return pointName(row);
    case 1:
        return valueText(point.x, m_content.xUnit);
    case 2:
        return valueText(point.y, m_content.yUnit);
    default:
        return QString();
    }
}

QString PropertyPlotChart::tableColumnTitle(int column) const
{
    switch (column) {
    case 0:
        return QCoreApplication::translate("GraphPane", "Element");
    case 1:
        return m_content.xTitle;
    case 2:
        return m_content.yTitle;
    default:
        return QString();
    }
}

QString PropertyPlotChart::tableName() const
{
    return QCoreApplication::translate("GraphPane", "%1 against %2").arg(m_content.yTitle, m_content.xTitle);
}

// Works out the plot area and both scales, in an order that matters: the height decides the y
// ticks, the widest y tick label decides the left margin, and only then is the width known that
// decides the x ticks.
PropertyPlotChart::Layout PropertyPlotChart::layout() const
{
    const QFontMetrics fm(font());
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    Layout l;
    // Room below the frame for the tick, its label and the bold axis title. With both fonts 15
    // high this is 4 + 2 + 15 + 4 + 15 + 4 = 44; paint() places the labels and the title by the
    // same parts, so the two must change together.
    const int bottom = TickLength + Gap / 2 + fm.height() + Gap + titleMetrics.height() + Gap;
    // At least 1, so that a very small widget does not yield an empty or negative plot area.
    const int plotHeight = std::max(1, height() - TopMargin - bottom);
    // One tick per two text lines, kept between 2 and 12: a plot 246 high with a font height of 15
    // allows 246 / 30 = 8.
    l.y = scaleOf(m_content.points, false, std::clamp(plotHeight / (fm.height() * 2), 2, 12));
    int tickWidth = 0;
    for (double tick : l.y.ticks())
        tickWidth = std::max(tickWidth, fm.horizontalAdvance(tickText(tick, l.y.step)));
    const int left = titleMetrics.height() + Gap + tickWidth + TickLength + Gap;
    const int plotWidth = std::max(1, width() - left - RightMargin);
    l.plot = QRect(left, TopMargin, plotWidth, plotHeight);
    // The x labels are not known before the scale is, so five digits stand in for their width. If
    // they take 35 pixels, each tick needs 35 + 8 = 43, and a plot 430 wide allows 10.
    const int widestTick = fm.horizontalAdvance(QStringLiteral("00000"));
    l.x = scaleOf(m_content.points, true, std::clamp(plotWidth / (widestTick + 2 * Gap), 2, 12));
    return l;
}

// Maps a pair of values to widget pixels. Ticks and points both use it, which keeps the grid
// aligned with the data.
QPointF PropertyPlotChart::position(const Layout &l, const PlotPoint &point) const
{
    // The share is 0 at the lowest end and 1 at the highest; a scale without span gives 0 instead
    // of dividing by zero.
    const auto share = [](const AxisScale &scale, double value) {
        const double span = scale.highest - scale.lowest;
        return span > 0 ? (value - scale.lowest) / span : 0.0;
    };
    // The ends of the scales lie a point's width inside the frame, so that no point is cut by it.
    const double inset = pointRadius(fontMetrics()) + 2;
    const QRectF area = QRectF(l.plot).adjusted(inset, inset, -inset - 1, -inset - 1);
    // Widget y grows downwards, so the share is taken off the bottom: a quarter of the way up an
    // area 200 high that ends at 250 lies at 200.
    return QPointF(area.left() + share(l.x, point.x) * area.width(),
                   area.bottom() - share(l.y, point.y) * area.height());
}

// Computes the layout anew on each call. Loops over many points, as in paint() and pointAt(),
// compute it once and call position() instead.
QPointF PropertyPlotChart::pointPosition(int index) const
{
    if (index < 0 || index >= m_content.points.size())
        return {};
    return position(layout(), m_content.points.at(index));
}

// The square around the point with the same reach that pointAt() uses, widened outwards to whole
// pixels. It also serves as the area in which a tooltip for the point stays valid.
QRect PropertyPlotChart::tableRowRect(int row) const
{
    if (row < 0 || row >= m_content.points.size())
        return {};
    const QPointF centre = pointPosition(row);
    const double r = reach(fontMetrics());
    return QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect();
}

// Finds the nearest point within reach by comparing squared distances, which saves the square
// root. With a reach of 8 the limit is 64: an offset of (5, 6) gives 61 and is found, (6, 6) gives
// 72 and is not.
int PropertyPlotChart::pointAt(const QPoint &at) const
{
    const Layout l = layout();
    int found = -1;
    double nearest = reach(fontMetrics()) * reach(fontMetrics());
    for (int i = 0; i < m_content.points.size(); ++i) {
        const QPointF d = position(l, m_content.points.at(i)) - QPointF(at);
        const double distance = d.x() * d.x() + d.y() * d.y();
        // On a tie the later point wins, which is also the one painted on top.
        if (distance <= nearest) {
            nearest = distance;
            found = i;
        }
    }
    return found;
}

QRect PropertyPlotChart::plotRect() const
{
    return layout().plot;
}

AxisScale PropertyPlotChart::xScale() const
{
    return layout().x;
}

AxisScale PropertyPlotChart::yScale() const
{
    return layout().y;
}

// Accepts -1 for no choice. An index out of range, or the one already chosen, is ignored without a
// repaint or an announcement. It does not emit pointClicked; the input handlers do that
// themselves.
void PropertyPlotChart::setCurrentPoint(int index)
{
    if (index < -1 || index >= m_content.points.size() || index == m_current)
        return;
    m_current = index;
    update();
    announceFocus();
}

void PropertyPlotChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p);
}

// Draws the whole chart with whatever painter it is given; paintEvent() uses it for the widget and
// saveSvg() for the drawing. Later steps paint over earlier ones, so grid, lines, points and
// labels have to keep this order.
void PropertyPlotChart::paint(QPainter &p)
{
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, Qt::white);
    background.setColorAt(1, gradientEnd);
    p.fillRect(rect(), background);

    const Layout l = layout();
    const QFontMetrics fm(font());
    const QRect &plot = l.plot;
    // Only one coordinate of a tick matters, so the other is filled with the low end of its scale
    // and position() does the rest, including the inset from the frame.
    const auto x = [&](double value) {
        return position(l, PlotPoint{0, value, l.y.lowest, false}).x();
    };
    const auto y = [&](double value) {
        return position(l, PlotPoint{0, l.x.lowest, value, false}).y();
    };

    QPen gridPen(QColor(0xC8, 0xC8, 0xC8));
    gridPen.setStyle(Qt::DotLine);
    for (double tick : l.y.ticks()) {
        // Rounded to a whole pixel so that the thin line, drawn without antialiasing, and its
        // label share one position.
        const int at = int(std::lround(y(tick)));
        p.setPen(gridPen);
        p.drawLine(plot.left() + 1, at, plot.right(), at);
        p.setPen(Qt::black);
        p.drawLine(plot.left() - TickLength, at, plot.left(), at);
        const QString text = tickText(tick, l.y.step);
        const int width = fm.horizontalAdvance(text);
        p.drawText(QRect(plot.left() - TickLength - Gap / 2 - width, at - fm.height() / 2, width, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, text);
    }
    // Repeats the tick length and half gap that layout() reserved in its bottom margin; the x
    // title below is placed from this value too.
    const int labelTop = plot.bottom() + 1 + TickLength + Gap / 2;
    for (double tick : l.x.ticks()) {
        const int at = int(std::lround(x(tick)));
        p.setPen(gridPen);
        p.drawLine(at, plot.top(), at, plot.bottom() - 1);
        p.setPen(Qt::black);
        p.drawLine(at, plot.bottom() + 1, at, plot.bottom() + TickLength);
        const QString text = tickText(tick, l.x.step);
        const int width = fm.horizontalAdvance(text);
        p.drawText(QRect(at - width / 2, labelTop, width + 1, fm.height()), Qt::AlignCenter, text);
    }
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(plot.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    // The two axes are drawn after the grey frame so that their black covers its left and bottom
    // edges.
    p.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    p.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());

    // Clipping and antialiasing apply to lines and points only. The restore is needed because the
    // axis titles lie outside the plot area.
    p.save();
    p.setClipRect(plot);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double radius = pointRadius(fm);
    p.setPen(QPen(lineColour, radius / 2));
    // A point's joined flag concerns the line to the point before it, so the loop starts at 1.
    // Where the flag is unset, a gap remains.
    for (int i = 1; i < m_content.points.size(); ++i) {
        if (m_content.points.at(i).joined)
            p.drawLine(position(l, m_content.points.at(i - 1)), position(l, m_content.points.at(i)));
    }
    p.setPen(pointColour.darker(150));
    p.setBrush(pointColour);
    for (const PlotPoint &point : m_content.points)
        p.drawEllipse(position(l, point), radius, radius);
    p.restore();

    // The points pointed at and chosen with the keyboard: a ring and the element's symbol.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The hovered point comes second, so its label lies on top where the two overlap.
    for (const int index : {m_current, m_hovered}) {
        // The chosen point is marked only while the widget has the focus, unless the pointer is on
        // it as well.
        if (index < 0 || index >= m_content.points.size() || (index == m_current && !hasFocus() && index != m_hovered))
            continue;
        const QPointF centre = position(l, m_content.points.at(index));
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, radius + 3, radius + 3);
        const QString symbol = ElementSymbol(m_content.points.at(index).element);
        // The label goes to the upper right of the ring and switches sides where it would leave
        // the plot. With radius 3, centre x 395 and a symbol 14 wide it spans 403 to 423; if the
        // plot ends at 400, its right edge moves to 387.
        QRectF label(centre + QPointF(radius + 5, -fm.height() - 2),
                     QSizeF(fm.horizontalAdvance(symbol) + 6, fm.height() + 2));
        if (label.right() > plot.right())
            label.moveRight(centre.x() - radius - 5);
        if (label.top() < plot.top())
            label.moveTop(centre.y() + radius + 3);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(QColor(0xFF, 0xFF, 0xE1));
        p.drawRect(label);
        p.setPen(Qt::black);
        p.drawText(label, Qt::AlignCenter, symbol);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);

    if (m_content.points.isEmpty() && !m_content.emptyText.isEmpty()) {
        p.setPen(QColor(0x50, 0x50, 0x50));
        p.drawText(plot.adjusted(Gap * 4, Gap * 4, -Gap * 4, -Gap * 4), Qt::AlignCenter | Qt::TextWordWrap,
                   m_content.emptyText);
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x30, 0x60, 0xC0), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so taking
        // 2 off the far edges leaves an even margin: in a widget 100 wide it covers pixels 1 to
        // 98.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }

    QFont titleFont = font();
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(Qt::black);
    const QFontMetrics titleMetrics(titleFont);
    const int bottomTitleTop = labelTop + fm.height() + Gap;
    p.drawText(QRect(plot.left(), bottomTitleTop, plot.width(), titleMetrics.height()), Qt::AlignCenter,
               titleMetrics.elidedText(m_content.xTitle, Qt::ElideRight, plot.width()));
    p.save();
    // After moving the origin to the middle of the left edge and turning by -90 degrees, x runs up
    // the widget and y to the right. The title's rectangle is therefore as wide as the plot is
    // high.
    p.translate(QPoint(Gap / 2, plot.top() + plot.height() / 2));
    p.rotate(-90);
    p.drawText(QRect(-plot.height() / 2, 0, plot.height(), titleMetrics.height()), Qt::AlignCenter,
               titleMetrics.elidedText(m_content.yTitle, Qt::ElideRight, plot.height()));
    p.restore();
}

bool PropertyPlotChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = pointAt(help->pos());
        // Away from any point a tip left from an earlier one is taken down.
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // The rectangle makes Qt hide the tip once the pointer leaves the point's surroundings.
        QToolTip::showText(help->globalPos(), pointName(index) + QStringLiteral(": ") + pointValues(index), this,
                           tableRowRect(index));
        return true;
    }
    // The focus frame and the ring of the chosen point depend on the focus. The event still goes
    // on to QWidget.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::event(event);
}

void PropertyPlotChart::mouseMoveEvent(QMouseEvent *event)
{
    const int index = pointAt(event->position().toPoint());
    // Repaints only when another point, or none, comes under the pointer, not on every move.
    if (index != m_hovered) {
        m_hovered = index;
        setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

// No move event follows once the pointer is outside, so the hovered point has to be reset here.
void PropertyPlotChart::leaveEvent(QEvent *event)
{
    if (m_hovered >= 0) {
        m_hovered = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void PropertyPlotChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = pointAt(event->position().toPoint());
        if (index >= 0) {
            setCurrentPoint(index);
            // Emitted even when the point was already chosen and setCurrentPoint() did nothing.
            Q_EMIT pointClicked(index);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

// Steps through the points in list order and stops at both ends. From -1, left and right both lead
// to point 0, since max(0, -2) and min(count - 1, 0) are each 0. Keys it does not use go to
// QWidget.
void PropertyPlotChart::keyPressEvent(QKeyEvent *event)
{
    const int count = int(m_content.points.size());
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        setCurrentPoint(std::max(0, m_current - 1));
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        setCurrentPoint(std::min(count - 1, m_current + 1));
        break;
    case Qt::Key_Home:
        setCurrentPoint(0);
        break;
    case Qt::Key_End:
        setCurrentPoint(count - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_current >= 0)
            Q_EMIT pointClicked(m_current);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Every handled key ends here and shows the tip at the point itself, because the pointer may
    // be elsewhere. The index is checked again, as a slot of pointClicked may have changed the
    // content.
    if (m_current >= 0) {
        const QPoint at = pointPosition(m_current).toPoint();
        QToolTip::showText(mapToGlobal(at), pointName(m_current) + QStringLiteral(": ") + pointValues(m_current), this,
                           tableRowRect(m_current));
    }
}

void PropertyPlotChart::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *png = menu.addAction(QCoreApplication::translate("BarChart", "Save chart as PNG..."));
    QAction *svg = menu.addAction(QCoreApplication::translate("GraphPane", "Save chart as SVG..."));
    QAction *csv = menu.addAction(QCoreApplication::translate("BarChart", "Save points as CSV..."));
    csv->setEnabled(!m_content.points.isEmpty());
    QAction *chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    const QString suffix = chosen == png   ? QStringLiteral("png")
                           : chosen == svg ? QStringLiteral("svg")
                                           : QStringLiteral("csv");
    QString filter = chosen == png   ? QCoreApplication::translate("BarChart", "PNG pictures (*.png)")
                     : chosen == svg ? QCoreApplication::translate("GraphPane", "SVG drawings (*.svg)")
                                     : QCoreApplication::translate("BarChart", "CSV files (*.csv)");
    const QString title = chosen == csv ? QCoreApplication::translate("BarChart", "Save points")
                                        : QCoreApplication::translate("BarChart", "Save chart");
    const QString file = SaveDialog::chooseFile(this, title, QDir::home().filePath(QStringLiteral("plot.") + suffix),
                                                {filter}, {suffix}, filter);
    if (file.isEmpty())
        return;
    // The savers raise AppError, and Qt does not support exceptions that leave an event handler,
    // so they run inside guarded().
    guarded([&] {
        if (chosen == png)
            saveImage(file);
        else if (chosen == svg)
            saveSvg(file);
        else
            saveCsv(file);
    });
}

void PropertyPlotChart::saveImage(const QString &file)
{
    FileWriter out(file);
    if (!out.open())
        throw AppError(saveError(file, out.errorString()));
    QImageWriter writer(&out, "PNG");
    // Neither the keyboard's choice nor the pointer's belongs in the picture.
    const int current = std::exchange(m_current, -1);
    const int hovered = std::exchange(m_hovered, -1);
    // grab() renders through paintEvent(), so it sees the two cleared indices; they are put back
    // straight after.
    const QImage picture = grab().toImage();
    m_current = current;
    m_hovered = hovered;
    if (!writer.write(picture)) {
        // A failure of the file explains more than the encoder's own message, so it comes first.
        // The text is fetched before cancel() is called.
        const QString reason = out.failed() ? out.errorString() : writer.errorString();
        out.cancel();
        throw AppError(saveError(file, reason));
    }
    if (!out.commit())
        throw AppError(saveError(file, out.errorString()));
}

void PropertyPlotChart::saveSvg(const QString &file)
{
    FileWriter out(file);
    if (!out.open())
        throw AppError(saveError(file, out.errorString()));
    {
        // The inner block ends the lives of painter and generator before the file is checked and
        // committed, as both still refer to it.
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(size());
        // The view box equals the widget's rectangle, so paint() can use the same coordinates as
        // on screen.
        svg.setViewBox(rect());
        svg.setTitle(tableName());
        svg.setDescription(QCoreApplication::applicationName());
        QPainter painter;
        if (!painter.begin(&svg)) {
            out.cancel();
            throw AppError(
                saveError(file, QCoreApplication::translate("TableExport", "the drawing could not be started")));
        }
        // Neither the keyboard's choice nor the pointer's belongs in the drawing.
        const int current = std::exchange(m_current, -1);
        const int hovered = std::exchange(m_hovered, -1);
        paint(painter);
        m_current = current;
        m_hovered = hovered;
        painter.end();
    }
    // The painter does not report write errors, so the file is asked once painter.end() has
    // finished the drawing.
    if (out.failed()) {
        const QString reason = out.errorString();
        out.cancel();
        throw AppError(saveError(file, reason));
    }
    if (!out.commit())
        throw AppError(saveError(file, out.errorString()));
}

void PropertyPlotChart::saveCsv(const QString &file) const
{
    FileWriter out(file);
    if (!out.open())
        throw AppError(QCoreApplication::translate("BarChart", "Could not save the points to “%1”: %2")
                           .arg(QDir::toNativeSeparators(file), out.errorString()));
    // The titles may contain commas or quotes and go through csvField(); the numbers need no
    // quoting, since QString::number() writes a decimal point in every locale.
    QString text = QStringLiteral("Atomic number,Symbol,") + Utility::csvField(m_content.xTitle) + u',' +
                   Utility::csvField(m_content.yTitle) + u'\n';
    for (const PlotPoint &point : m_content.points)
        text += QString::number(point.element) + u',' + ElementSymbol(point.element) + u',' +
                QString::number(point.x, 'g', 15) + u',' + QString::number(point.y, 'g', 15) + u'\n';
    const QByteArray bytes = text.toUtf8();
    // After a short write the commit is not attempted; either failure raises the same error.
    if (out.write(bytes) != bytes.size() || !out.commit())
        throw AppError(QCoreApplication::translate("BarChart", "Could not save the points to “%1”: %2")
                           .arg(QDir::toNativeSeparators(file), out.errorString()));
}
