/*
 * Shows a nuclide table as a grid that can be zoomed and panned, and turns mouse, wheel and key
 * input into two indices into that table, the focused and the pointed nuclide. Zooming and panning
 * change m_view (cell size and offset) and then call keepInside() and update(); painting and hit
 * testing read the same m_view, so they agree on where a cell lies. m_fitted records that the
 * whole chart is in view and makes a resize fit it again. Changes of either index leave through
 * nuclideShown, a click or Enter through nuclideActivated, and the wording of names comes from the
 * function given to setDescriber().
 */
#include "ui/nuclides/nuclidechartwidget.h"

#include "core/store/elementdata.h"
#include "ui/nuclides/nuclideaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The bands of the axes' numbers at the left and the bottom, and the room the chart may be panned
// past its edges.
constexpr double AxisLeft = 22;
constexpr double AxisBottom = 16;
constexpr double Border = 3;
constexpr double Margin = 12;
constexpr QRgb ChartBackground = 0xFFFAFAFA;
constexpr QRgb MagicLine = 0xFF505050;
constexpr QRgb AxisText = 0xFF303030;
constexpr QRgb FocusFrame = 0xFFD00000;

// The equals key counts too, because on many keyboards plus is Shift and equals, so Ctrl with that
// key works without Shift. Ctrl is required for the platform's own zoom sequence as well.
bool isZoomIn(const QKeyEvent *key)
{
    return key->modifiers().testFlag(Qt::ControlModifier) &&
           (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal || key->matches(QKeySequence::ZoomIn));
}

bool isZoomOut(const QKeyEvent *key)
{
    return key->modifiers().testFlag(Qt::ControlModifier) &&
           (key->key() == Qt::Key_Minus || key->matches(QKeySequence::ZoomOut));
}

} // namespace

// Keeps a reference to table, not a copy, so the table must outlive the widget. Its extents are
// read here once; a table filled later would not widen the view.
NuclideChartWidget::NuclideChartWidget(const NuclideTable &table, QWidget *parent) : QWidget(parent), m_table(table)
{
    setObjectName(QStringLiteral("pbNuclides"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends mouse moves only while a button is down, and the pointed nuclide
    // would not follow the pointer.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent() must cover the whole widget itself,
    // which its first fillRect() does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // At least 1 each way, whatever the table reports, so that the cell size is never fitted to an
    // extent of zero.
    m_view.maxNeutrons = std::max(1, table.maxNeutrons());
    m_view.maxProtons = std::max(1, table.maxProtons());
    NuclideAccessible::installFactory();
}

void NuclideChartWidget::setColouring(NuclideChart::Colouring colouring)
{
    if (colouring == m_colouring)
        return;
    m_colouring = colouring;
    update();
}

void NuclideChartWidget::setDescriber(std::function<QString(const Nuclide &)> describer)
{
    m_describer = std::move(describer);
    // The focused nuclide may have another name under the new describer.
    announceFocus();
}

QString NuclideChartWidget::describe(int index) const
{
    // The empty result for -1 is what clears the tool tip in setPointed().
    if (index < 0 || index >= m_table.nuclides().size() || !m_describer)
        return {};
    return m_describer(m_table.nuclides().at(index));
}

void NuclideChartWidget::setFocusedNuclide(int index)
{
    // An index outside the table removes the focus; the repaint and nuclideShown(-1) below still
    // follow.
    if (index < -1 || index >= m_table.nuclides().size())
        index = -1;
    m_focused = index;
    if (index >= 0) {
        const Nuclide &nuclide = m_table.nuclides().at(index);
        m_view.reveal(nuclide.neutrons, nuclide.protons, plotArea(), Border);
        keepInside();
        // The view now belongs to the focused nuclide, so a later resize keeps the cell size as
        // long as it is not below the smallest one.
        m_fitted = false;
    }
    update();
    announceFocus();
    Q_EMIT nuclideShown(index);
}

void NuclideChartWidget::centreOn(int index)
{
    const QRect cell = cellRect(index);
    if (cell.isNull())
        return;
    // Moves the chart by the distance between the two centres: a cell centred at (100, 80) in a
    // plot centred at (190, 120) shifts the offset by (90, 40). keepInside() may then take part of
    // that back near the chart's edges.
    m_view.offset += plotArea().center() - QRectF(cell).center();
    keepInside();
    setFocusedNuclide(index);
}

// Sends nothing unless assistive technology is active and the widget has the focus. The item is
// child 0 whichever nuclide is focused, so the name change is needed to tell that it now stands
// for another one.
void NuclideChartWidget::announceFocus()
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleEvent name(this, QAccessible::NameChanged);
    name.setChild(0);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(0);
    QAccessible::updateAccessibility(&focus);
}

// At the size hint of 360 by 260 this is 335 by 241 with its top left corner at (22, 3).
QRectF NuclideChartWidget::plotArea() const
{
    return QRectF(rect()).adjusted(AxisLeft, Border, -Border, -AxisBottom);
}

// The lower bound of the zoom. It follows the current size of the plot, so it must be asked for
// again after a resize and not stored.
double NuclideChartWidget::smallestCell() const
{
    return m_view.fittingCellSize(plotArea().size(), 0);
}

void NuclideChartWidget::keepInside()
{
    m_view.keepInside(plotArea(), Margin);
}

void NuclideChartWidget::zoomAbout(QPointF at, double factor)
{
    m_view.zoomAbout(at, factor, smallestCell(), LargestCell);
    keepInside();
    // Zooming out as far as the bound counts as showing the whole chart, so resizes fit it again
    // from then on.
    m_fitted = m_view.cellSize <= smallestCell();
    update();
}

void NuclideChartWidget::showWholeChart()
{
    // Only the size is set here; the offset still holds its old value until keepInside() corrects
    // it.
    m_view.cellSize = smallestCell();
    keepInside();
    m_fitted = true;
    update();
}

QRect NuclideChartWidget::cellRect(int index) const
{
    if (index < 0 || index >= m_table.nuclides().size())
        return {};
    const Nuclide &nuclide = m_table.nuclides().at(index);
    // Rounds outwards, so the whole cell is covered: a cell from 10.4 to 14.6 gives 10 to 15.
    return m_view.cellRect(nuclide.neutrons, nuclide.protons).toAlignedRect();
}

int NuclideChartWidget::nuclideAt(QPoint point) const
{
    const auto [neutrons, protons] = m_view.cellAt(point);
    return m_table.indexAt(neutrons, protons);
}

// Steps away from the focused nuclide until the table has one, so gaps are jumped: from 8 neutrons
// with dn = 1 it tries 9, then 10, and gives up past maxNeutrons. Zero neutrons are allowed but
// zero protons are not, so moving down stops at the row of one proton. The loop's limit is the
// longer axis, enough to cross the chart.
int NuclideChartWidget::neighbour(int dn, int dz) const
{
    if (m_focused < 0)
        return -1;
    const Nuclide &from = m_table.nuclides().at(m_focused);
    for (int step = 1; step <= std::max(m_view.maxNeutrons, m_view.maxProtons); ++step) {
        const int neutrons = from.neutrons + dn * step;
        const int protons = from.protons + dz * step;
        if (neutrons < 0 || protons < 1 || neutrons > m_view.maxNeutrons || protons > m_view.maxProtons)
            return -1;
        if (const int index = m_table.indexAt(neutrons, protons); index >= 0)
            return index;
    }
    return -1;
}

void NuclideChartWidget::setPointed(int index)
{
    // Mouse moves within one cell end here, without a new tool tip or signal.
    if (index == m_pointed)
        return;
    m_pointed = index;
    setToolTip(describe(index));
    // When the pointer is on no nuclide, the name shown goes back to the focused one.
    Q_EMIT nuclideShown(index >= 0 ? index : m_focused);
}

bool NuclideChartWidget::event(QEvent *event)
{
    // The main window's zoom keys zoom the chart while it has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isZoomIn(key) || isZoomOut(key)) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // running the shortcut; the zoom itself happens in keyPressEvent().
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void NuclideChartWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Enlarging the widget can raise the smallest size above the current one, in which case the
    // chart is fitted even if it was not before.
    if (m_fitted || m_view.cellSize < smallestCell()) {
        showWholeChart();
    } else {
        keepInside();
    }
}

void NuclideChartWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(ChartBackground));
    const QRectF plot = plotArea();
    const QRectF visible = QRectF(event->rect()).intersected(plot);
    painter.save();
    painter.setClipRect(plot);
    // Only the cells in the part to paint: at a large zoom, a small share of them.
    const auto [firstNeutrons, topProtons] = m_view.cellAt(visible.topLeft());
    // Protons grow upwards while y grows downwards, so the bottom right corner has the most
    // neutrons but the fewest protons. The test in the loop depends on this.
    const auto [lastNeutrons, bottomProtons] = m_view.cellAt(visible.bottomRight());
    const double cell = m_view.cellSize;
    // Cells under 4 pixels touch, since a gap of one pixel would take too much of them.
    const bool gaps = cell >= 4;
    const bool labels = cell >= 26;
    QFont labelFont = font();
    // Gives 6 pixels at a cell of 26, where labels start, and 16 at the largest cell of 64.
    labelFont.setPixelSize(std::max(6, int(cell * 0.26)));
    painter.setFont(labelFont);
    for (const Nuclide &nuclide : m_table.nuclides()) {
        if (nuclide.protons < bottomProtons || nuclide.protons > topProtons || nuclide.neutrons < firstNeutrons ||
            nuclide.neutrons > lastNeutrons)
            continue;
        QRectF box = m_view.cellRect(nuclide.neutrons, nuclide.protons);
        if (gaps)
            box.adjust(0, 0, -1, -1);
        const QColor colour = NuclideChart::cellColour(nuclide, m_colouring);
        painter.fillRect(box, colour);
        if (labels) {
            painter.setPen(NuclideChart::textColourOn(colour));
            painter.drawText(box, Qt::AlignCenter,
                             ElementSymbol(nuclide.protons) + u'\n' + QString::number(nuclide.massNumber));
        }
    }
    paintMagicNumbers(painter, visible);
    // Drawn after the cells and the dashed lines, which would otherwise cover the frame, as it
    // reaches outside its own cell.
    if (const QRect focused = cellRect(m_focused); !focused.isNull()) {
        painter.setPen(QPen(QColor::fromRgb(FocusFrame), hasFocus() ? 3 : 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(focused).adjusted(-1, -1, 1, 1));
    }
    // Ends the clipping to the plot; the axes' numbers lie outside it and would not appear.
    painter.restore();
    paintAxes(painter);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// Marks a magic number by both edges of its column and row. The lines run the full length of the
// chart and rely on the clip set by paintEvent() to stay off the axes.
void NuclideChartWidget::paintMagicNumbers(QPainter &painter, const QRectF &visible) const
{
    painter.setPen(QPen(QColor::fromRgb(MagicLine), 1, Qt::DashLine));
    const QSizeF chart = m_view.chartSize();
    for (const int magic : NuclideChart::MagicNumbers) {
        if (magic <= m_view.maxNeutrons) {
            const QRectF column = m_view.cellRect(magic, 0);
            for (const double x : {column.left(), column.right()}) {
                if (x >= visible.left() - 1 && x <= visible.right() + 1)
                    painter.drawLine(QLineF(x, m_view.offset.y(), x, m_view.offset.y() + chart.height()));
            }
        }
        if (magic <= m_view.maxProtons) {
            const QRectF row = m_view.cellRect(0, magic);
            for (const double y : {row.top(), row.bottom()}) {
                if (y >= visible.top() - 1 && y <= visible.bottom() + 1)
                    painter.drawLine(QLineF(m_view.offset.x(), y, m_view.offset.x() + chart.width(), y));
            }
        }
    }
}

void NuclideChartWidget::paintAxes(QPainter &painter) const
{
    QFont axisFont = font();
    axisFont.setPixelSize(10);
    painter.setFont(axisFont);
    painter.setPen(QColor::fromRgb(AxisText));
    const QRectF plot = plotArea();
    // The magic numbers under the chart (neutrons) and left of it (protons), where their row or
    // column is in view; the axes' names in the corners.
    const QRectF neutronName(plot.right() - 30, plot.bottom(), 30, AxisBottom);
    const QRectF protonName(0, plot.top(), AxisLeft, 12);
    painter.drawText(neutronName, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("N →"));
    painter.drawText(protonName, Qt::AlignCenter, QStringLiteral("Z ↑"));
    // Leaves out a number that would crowd the one before, which needs MagicNumbers in rising
    // order. A label centred at 100 spans 90 to 110 and sets lastRight to 104, so the next must be
    // centred beyond 114.
    double lastRight = plot.left() - 1;
    for (const int magic : NuclideChart::MagicNumbers) {
        const double x = m_view.cellRect(magic, 0).center().x();
        const QRectF label(x - 10, plot.bottom(), 20, AxisBottom);
        if (magic <= m_view.maxNeutrons && x >= plot.left() && label.left() > lastRight &&
            label.right() < neutronName.left()) {
            painter.drawText(label, Qt::AlignCenter, QString::number(magic));
            lastRight = label.right() - 6;
        }
    }
    // The same going upwards: a label centred at 200 spans 194 to 206 and sets lastTop to 196, so
    // the next must be centred above 190.
    double lastTop = plot.bottom() + 1;
    for (const int magic : NuclideChart::MagicNumbers) {
        const double y = m_view.cellRect(0, magic).center().y();
        const QRectF label(0, y - 6, AxisLeft - 2, 12);
        if (magic <= m_view.maxProtons && y <= plot.bottom() && label.bottom() < lastTop &&
            label.top() > protonName.bottom()) {
            painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(magic));
            lastTop = label.top() + 2;
        }
    }
}

void NuclideChartWidget::wheelEvent(QWheelEvent *event)
{
    // One notch of a usual wheel is 120. Two notches zoom by 1.25 squared, about 1.56, one notch
    // back by 0.8, and finer devices give fractions of a step.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoomAbout(event->position(), std::pow(ZoomStep, steps));
    event->accept();
}

void NuclideChartWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // May run focusInEvent() first, which chooses a focused nuclide if there is none.
    setFocus(Qt::MouseFocusReason);
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = event->position().toPoint();
    m_pressOffset = m_view.offset;
}

void NuclideChartWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Once a drag has begun the distance is no longer tested, so coming back near the press point
    // does not end it.
    if (m_pressed && (m_dragging || (at - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
        // Counted from the offset at the press and not from the last move, so what keepInside()
        // cuts off does not add up and the chart stays under the pointer when it returns.
        m_view.offset = m_pressOffset + (at - m_pressPoint);
        keepInside();
        m_fitted = false;
        update();
    }
    setPointed(nuclideAt(at));
}

void NuclideChartWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    unsetCursor();
    // A drag ends here, so it neither moves the focus nor opens a page.
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    const int index = nuclideAt(event->position().toPoint());
    if (index < 0)
        return;
    setFocusedNuclide(index);
    Q_EMIT nuclideActivated(index);
}

void NuclideChartWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setPointed(-1);
}

void NuclideChartWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Starts at carbon-12 (6 protons, mass number 12), or at the first nuclide if the table lacks
    // it. The index is set directly because setFocusedNuclide() would also move the view and end
    // the fitted state.
    if (m_focused < 0 && !m_table.isEmpty())
        m_focused = m_table.indexOf(6, 12) >= 0 ? m_table.indexOf(6, 12) : 0;
    update();
    announceFocus();
    Q_EMIT nuclideShown(m_focused);
}

void NuclideChartWidget::keyPressEvent(QKeyEvent *event)
{
    if (isZoomIn(event) || isZoomOut(event)) {
        const QRect focused = cellRect(m_focused);
        // Zooms about the focused cell if some of it is within the widget, otherwise about the
        // middle.
        const QPointF at =
            focused.isNull() || !rect().intersects(focused) ? QPointF(rect().center()) : focused.center();
        zoomAbout(at, isZoomIn(event) ? ZoomStep : 1 / ZoomStep);
        // Focusing the same nuclide again brings its cell back into view after the zoom.
        if (m_focused >= 0)
            setFocusedNuclide(m_focused);
        return;
    }
    int dn = 0;
    int dz = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dn = -1;
        break;
    case Qt::Key_Right:
        dn = 1;
        break;
    case Qt::Key_Up:
        dz = 1;
        break;
    case Qt::Key_Down:
        dz = -1;
        break;
    case Qt::Key_Home:
        showWholeChart();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_focused >= 0)
            Q_EMIT nuclideActivated(m_focused);
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
    // At a width of 360, Ctrl+Right lowers the offset by 90, which uncovers nuclides with more
    // neutrons. The focused nuclide does not change.
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl+arrows pan by a quarter of the view; the chart follows the direction of the arrow.
        m_view.offset -= QPointF(dn * width() / 4.0, -dz * height() / 4.0);
        keepInside();
        m_fitted = false;
        update();
        return;
    }
    // With no nuclide in that direction the focus stays where it is; it does not wrap round.
    if (const int next = neighbour(dn, dz); next >= 0)
        setFocusedNuclide(next);
}
