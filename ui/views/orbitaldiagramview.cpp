/*
 * Draws an element's electron configuration as rows of orbital boxes with up and down arrows, the
 * configuration as a title above and, for an exception, its explanation below. The setters store
 * their value, renew the description for screen readers and ask for a repaint. Painting takes its
 * geometry from layout(), which works it out afresh from the size, font and diagram, and
 * subshellRect() uses the same function, so its answers match the picture. Since layout() measures
 * the texts that paintEvent() draws, strings, fonts and wrapping have to be the same in both.
 */
#include "ui/views/orbitaldiagramview.h"

#include "core/views/shellframe.h"

#include "elementfacts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// At the design size of the picture; a zoomed interface enlarges them with it.
constexpr int DesignSize = StructurePictureSize;
// Pixels at the design size; layout() multiplies these four by its scale.
constexpr int DesignMargin = 8;
constexpr int DesignGap = 10;
constexpr int DesignLargestBox = 30;
constexpr int DesignSmallestBox = 12;
constexpr int RowCount = 7;

// The line of the filling order a subshell fills in: 4s, 3d and 4p together, and so on.
int fillingRow(const Subshell &subshell)
{
    // 4s gives 4 + 0, 3d gives 3 + 1 and 4p gives 4 + 0, all row 4. 4f gives 4 + 2 and lands in
    // row 6 beside 6s and 5d.
    return subshell.n + (subshell.l >= 2 ? subshell.l - 1 : 0);
}

QString plain(const QString &text)
{
    // The superscript digits read as plain digits to assistive technology.
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString result = text;
    for (QChar &c : result) {
        // The superscripts don't have consecutive character codes, so the position in the string
        // supplies the value: 3d⁶ becomes 3d6.
        if (const auto index = digits.indexOf(c); index >= 0)
            c = QChar(char16_t(u'0' + index));
    }
    return result;
}

// The head scales with the shaft: a length of 14 gives a head 4 high and 2.8 to either side. As y
// grows downwards, direction is 1 for an arrow pointing up, which puts the base of its head below
// the tip.
void drawArrow(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const double head = std::abs(to.y() - from.y()) / 3.5;
    const double direction = to.y() < from.y() ? 1 : -1;
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to + QPointF(-head * 0.7, head * direction));
    tip.lineTo(to + QPointF(head * 0.7, head * direction));
    tip.closeSubpath();
    p.fillPath(tip, p.pen().color());
}

} // namespace

OrbitalDiagramView::OrbitalDiagramView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("iOrbitalDiagram"));
    // paintEvent() fills the whole widget itself.
    setAutoFillBackground(false);
    describe();
}

void OrbitalDiagramView::setDiagram(const OrbitalDiagram &diagram)
{
    m_diagram = diagram;
    describe();
    update();
}

// Switches the title and the rows together: the core is either folded into its symbol or written
// and drawn in full.
void OrbitalDiagramView::setCoreWrittenOut(bool writtenOut)
{
    m_coreWrittenOut = writtenOut;
    describe();
    update();
}

QString OrbitalDiagramView::configurationLine() const
{
    if (!m_diagram.isValid())
        return QString();
    // A core of 0 asks for the full configuration with nothing abbreviated.
    QString line = configurationText(m_diagram.configuration, m_coreWrittenOut ? 0 : m_diagram.core);
    if (m_diagram.predicted)
        line += QStringLiteral(" (") + tr("predicted") + u')';
    return line;
}

QString OrbitalDiagramView::explanationLine() const
{
    return exceptionExplanation(m_diagram);
}

// Has to be called after each change to the diagram, the core setting or the language, since the
// description is a stored copy of the texts.
void OrbitalDiagramView::describe()
{
    setAccessibleName(tr("Orbital diagram"));
    QString description = plain(configurationLine());
    if (const QString why = explanationLine(); !why.isEmpty())
        description += QStringLiteral(". ") + plain(why);
    setAccessibleDescription(description);
}

void OrbitalDiagramView::changeEvent(QEvent *event)
{
    // A new font needs no recalculation here, because the repaint runs layout() again.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        describe();
        update();
    }
    QWidget::changeEvent(event);
}

QColor OrbitalDiagramView::markColour() const
{
    // A red that stands out on the light and the dark window colours alike.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    return dark ? QColor(0xFF, 0x8A, 0x65) : QColor(0xC6, 0x28, 0x28);
}

// Places the title at the top and the explanation at the bottom, then fits the rows between them
// with one box size for all. The placed entries point into m_diagram.subshells, so a Layout must
// not be kept beyond the next setDiagram().
OrbitalDiagramView::Layout OrbitalDiagramView::layout() const
{
    // The shorter side decides, and a widget below the design size isn't scaled down. At one and a
    // half times that size the margin is 12, the gap 15 and a box 18 to 45.
    const double scale = std::max(1.0, std::min(width(), height()) / double(DesignSize));
    const int margin = int(std::lround(DesignMargin * scale));
    const int gap = int(std::lround(DesignGap * scale));
    const int largestBox = int(std::lround(DesignLargestBox * scale));
    const int smallestBox = int(std::lround(DesignSmallestBox * scale));
    Layout l;
    const QFontMetrics fm(font());
    QFont titleFont = font();
    // One and a half times the line height: 16 gives 24. paintEvent() repeats this formula, and
    // the two have to change together. The floor of 1 is there because setPixelSize() needs a
    // positive size.
    titleFont.setPixelSize(std::max(1, fm.height() * 3 / 2));
    const QFontMetrics titleMetrics(titleFont);
    const QRect inner = rect().adjusted(margin, margin, -margin, -margin);
    const int titleHeight = titleMetrics.boundingRect(inner, Qt::TextWordWrap, configurationLine()).height();
    l.title = QRect(inner.left(), inner.top(), inner.width(), titleHeight);
    const QString why = explanationLine();
    const int whyHeight = why.isEmpty() ? 0 : fm.boundingRect(inner, Qt::TextWordWrap, u"* " + why).height();
    // QRect::bottom() is the last row inside, hence the + 1. Without an explanation the rectangle
    // is empty and its top lies just under the inner area, so the rows gain the space.
    l.explanation = QRect(inner.left(), inner.bottom() + 1 - whyHeight, inner.width(), whyHeight);

    // The subshells drawn, by row of the filling order; the core's rows stay out when folded.
    QList<QList<const DiagramSubshell *>> rows(RowCount + 1);
    bool coreShown = false;
    for (const DiagramSubshell &shown : m_diagram.subshells) {
        if (shown.inCore && !m_coreWrittenOut) {
            coreShown = true;
            continue;
        }
        // The clamp puts a subshell beyond the last row into row 7 instead of indexing outside the
        // list.
        rows[std::clamp(fillingRow(shown.subshell), 1, RowCount)].append(&shown);
    }
    const QString coreText = coreShown ? u'[' + QLatin1String(ElementFacts::Symbols[m_diagram.core]) + u']' : QString();
    // One of the two gaps is padding inside the core's frame, the other separates it from the
    // first subshell.
    const int coreWidth = coreShown ? fm.horizontalAdvance(coreText) + 2 * gap : 0;
    int usedRows = 0;
    int widest = 0;
    int widestGaps = 0;
    bool firstRow = true;
    for (const auto &row : rows) {
        if (row.isEmpty())
            continue;
        ++usedRows;
        int boxes = 0;
        for (const DiagramSubshell *shown : row)
            boxes += shown->subshell.boxes();
        // The core symbol stands in front of the first row drawn, so its width counts there and
        // nowhere else.
        const int gaps = int(row.size() - 1) * gap + (firstRow ? coreWidth : 0);
        // Rows are compared at the largest box size. A row with 4s and 3d has 6 boxes and one gap,
        // 190 pixels at the design size before any core symbol.
        if (boxes * largestBox + gaps > widest * largestBox + widestGaps) {
            widest = boxes;
            widestGaps = gaps;
        }
        firstRow = false;
    }
    // Happens when every subshell is folded into the core or there are none; leaving here also
    // avoids dividing by zero rows below.
    if (usedRows == 0) {
        if (coreShown)
            l.core = QRect(inner.left(), l.title.bottom() + gap, coreWidth - gap, fm.height() + 8);
        return l;
    }
    const int rowSpace = l.explanation.top() - gap - (l.title.bottom() + gap);
    const int byWidth = widest > 0 ? (inner.width() - widestGaps) / widest : largestBox;
    // The 6 is the spacing of 2 and 4 that rowHeight adds around the box, so the two lines have to
    // agree.
    const int byHeight = (rowSpace / usedRows) - fm.height() - 6;
    // The tighter direction decides: 40 by width and 24 by height give 24 at the design size.
    l.box = std::clamp(std::min(byWidth, byHeight), smallestBox, largestBox);
    const int rowHeight = fm.height() + 2 + l.box + 4;
    int y = l.title.bottom() + gap;
    firstRow = true;
    for (const auto &row : rows) {
        if (row.isEmpty())
            continue;
        int x = inner.left();
        if (firstRow && coreShown) {
            l.core = QRect(x, y + fm.height() + 2, coreWidth - gap, l.box);
            x += coreWidth;
        }
        for (const DiagramSubshell *shown : row) {
            Placed placed;
            placed.subshell = shown;
            placed.label = QRect(x, y, shown->subshell.boxes() * l.box, fm.height());
            placed.boxes = QRect(x, y + fm.height() + 2, shown->subshell.boxes() * l.box, l.box);
            l.placed.append(placed);
            x += placed.boxes.width() + gap;
        }
        y += rowHeight;
        firstRow = false;
    }
    return l;
}

// Gives an empty rectangle for a subshell that the diagram lacks or that is folded into the core.
QRect OrbitalDiagramView::subshellRect(int n, int l) const
{
    for (const Placed &placed : layout().placed) {
        if (placed.subshell->subshell.n == n && placed.subshell->subshell.l == l)
            return placed.boxes;
    }
    return {};
}

void OrbitalDiagramView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const QColor mark = markColour();
    p.fillRect(rect(), base);
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline is drawn on the right and bottom edges too, so the rectangle is one
    // smaller to stay inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Without a valid diagram the picture is just background and border.
    if (!m_diagram.isValid())
        return;

    const Layout l = layout();
    QFont titleFont = font();
    titleFont.setPixelSize(std::max(1, QFontMetrics(font()).height() * 3 / 2));
    p.setFont(titleFont);
    p.setPen(text);
    p.drawText(l.title, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, configurationLine());
    p.setFont(font());

    if (!l.core.isEmpty()) {
        p.setPen(text);
        p.drawRoundedRect(QRectF(l.core).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.drawText(l.core, Qt::AlignCenter, u'[' + QLatin1String(ElementFacts::Symbols[m_diagram.core]) + u']');
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Placed &placed : l.placed) {
        const DiagramSubshell &shown = *placed.subshell;
        // A subshell that differs gets the mark colour, bold type, a star and a thicker frame; the
        // star refers to the explanation, which begins with one.
        const QColor ink = shown.differs() ? mark : text;
        QFont labelFont = font();
        labelFont.setBold(shown.differs());
        p.setFont(labelFont);
        p.setPen(ink);
        p.drawText(placed.label, Qt::AlignLeft | Qt::AlignVCenter,
                   shown.differs() ? shown.subshell.name() + QStringLiteral(" *") : shown.subshell.name());
        QPen frame(ink, shown.differs() ? 2 : 1);
        p.setPen(frame);
        // The width was laid out from subshell.boxes(), so this list needs the same number of
        // entries to fill it exactly.
        for (int i = 0; i < shown.boxes.size(); ++i) {
            // The half pixel centres a thin line on the pixel grid, and the size of l.box - 1 lets
            // neighbours stand side by side without overlapping.
            const QRectF box(placed.boxes.left() + i * l.box + 0.5, placed.boxes.top() + 0.5, l.box - 1, l.box - 1);
            p.drawRect(box);
            // A box of 30 gives arrows 2.5 wide, one of 12 or less gives 1.
            QPen arrowPen(text, std::max(1.0, l.box / 12.0));
            p.setPen(arrowPen);
            const double top = box.top() + box.height() * 0.18;
            const double bottom = box.bottom() - box.height() * 0.18;
            if (shown.boxes.at(i).up)
                drawArrow(p, QPointF(box.left() + box.width() * 0.35, bottom),
                          QPointF(box.left() + box.width() * 0.35, top));
            if (shown.boxes.at(i).down)
                drawArrow(p, QPointF(box.left() + box.width() * 0.65, top),
                          QPointF(box.left() + box.width() * 0.65, bottom));
            // The arrows changed the pen; without this the next box would be framed with theirs.
            p.setPen(frame);
        }
    }
    p.setFont(font());
    if (!l.explanation.isEmpty()) {
        p.setPen(mark);
        p.drawText(l.explanation, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, u"* " + explanationLine());
    }
}
