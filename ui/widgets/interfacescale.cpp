#include "ui/widgets/interfacescale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QLayout>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace InterfaceScale {

namespace {

// The point size of the desktop font the design's pixel sizes belong to: Qt's own default, which
// a desktop without font settings gives.
constexpr double DesignDesktopPointSize = 9.0;

} // namespace

int steppedZoom(int zoom, int steps)
{
    // A zoom between two steps (an edited settings file) moves to the next step in the
    // direction asked for.
    const double grid = double(zoom) / ZoomStep;
    const int from = int(steps > 0 ? std::floor(grid) : std::ceil(grid));
    return std::clamp((from + steps) * ZoomStep, SmallestZoom, LargestZoom);
}

int boundedZoom(qint64 zoom)
{
    return zoom >= SmallestZoom && zoom <= LargestZoom ? int(zoom) : DefaultZoom;
}

double paneScale(const QSize &inside, double magnification, double smallest)
{
    const double byHeight = double(inside.height()) / DesignWindow.height();
    const double byWidth = double(inside.width()) / DesignWindow.width();
    const double fit = std::max(smallest, std::min(byHeight, byWidth));
    // The pane never runs past the window's bottom, and the page view keeps its design width.
    const double tallest = byHeight;
    const double widest = double(inside.width() - DesignPageViewWidth) / DesignPaneWidth;
    const double scale = std::min({fit * magnification, tallest, widest});
    // Thousandths, so that a pixel more or less of window does not move every control.
    return std::max(smallest, std::floor(scale * 1000 + 1e-6) / 1000);
}

double screenFit(const QSize &available, const QSize &frame)
{
    if (available.isEmpty() ||
        (available.width() >= DesignMinimum.width() && available.height() >= DesignMinimum.height()))
        return 1.0;
    const QSize inside = available - frame;
    const double fit =
        std::min({1.0, double(inside.width()) / DesignWindow.width(), double(inside.height()) / DesignWindow.height()});
    // Thousandths, as the pane's scale; below half the design nothing could be read.
    return std::max(0.5, std::floor(fit * 1000 + 1e-6) / 1000);
}

QSize zoomedWindow(double magnification)
{
    const double factor = std::max(1.0, magnification);
    return QSize(int(std::ceil(DesignWindow.width() * factor - 1e-9)),
                 int(std::ceil(DesignWindow.height() * factor - 1e-9)));
}

double desktopFontFactor()
{
    const double points = QFontInfo(QApplication::font()).pointSizeF();
    if (!(points > 0))
        return 1.0;
    // A very small desktop font would make the small design texts unreadable.
    return std::clamp(points / DesignDesktopPointSize, 0.8, 3.0);
}

double magnification(int zoom)
{
    return desktopFontFactor() * boundedZoom(zoom) / 100.0;
}

QFont scaledFont(const QFont &font, double factor)
{
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    else if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

} // namespace InterfaceScale

namespace {

// Parts Qt builds and places inside its own widgets: named "qt_...", or inside a scroll area
// (a list's header and scroll bars), a drop-down list or a spin box, which place their parts
// themselves.
bool isQtPart(const QWidget *widget, const QWidget *root)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget *above = widget->parentWidget(); above && above != root; above = above->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(above) || qobject_cast<const QComboBox *>(above) ||
            qobject_cast<const QAbstractSpinBox *>(above))
            return true;
    }
    return false;
}

// Whether layout or one of the layouts nested in it holds widget.
bool layoutHolds(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0, n = layout->count(); i < n; ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (const QLayout *nested = item->layout(); nested && layoutHolds(nested, widget))
            return true;
    }
    return false;
}

bool isPlacedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && layoutHolds(parent->layout(), widget);
}

QSize iconSizeOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->iconSize();
    if (const auto *tabs = qobject_cast<const QTabWidget *>(widget))
        return tabs->iconSize();
    return {};
}

void setIconSizeOf(QWidget *widget, const QSize &size)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setIconSize(size);
    else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
        tabs->setIconSize(size);
}

// The font widget inherits: its parent's, or the desktop's when no window above gave one (the
// parent may not have heard of a new desktop font yet).
QFont inheritedFont(const QWidget *widget)
{
    for (const QWidget *above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (above->testAttribute(Qt::WA_SetFont))
            return widget->parentWidget()->font();
    }
    return QApplication::font(widget);
}

// A size limit scaled, the unlimited one kept.
int scaledLimit(int limit, double factor)
{
    return limit >= QWIDGETSIZE_MAX || limit == 0 ? limit : int(std::lround(limit * factor));
}

} // namespace

InterfaceScaler::InterfaceScaler(QWidget *root, QObject *parent) : QObject(parent), m_root(root)
{
    m_rootOwnFont = root->testAttribute(Qt::WA_SetFont);
    m_rootFont = root->font();
    Design design;
    design.widget = root;
    design.iconSize = iconSizeOf(root);
    // The root's size is the window's to give.
    design.minimumSize = QSize(0, 0);
    design.maximumSize = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_designs.insert(root, design);
    // A new desktop font is told to windows only.
    root->window()->installEventFilter(this);
    collect();
}

void InterfaceScaler::collect()
{
    if (!m_root)
        return;
    const QList<QWidget *> widgets = m_root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!m_designs.contains(widget) && !widget->isWindow() && !isQtPart(widget, m_root))
            take(widget);
    }
}

void InterfaceScaler::take(QWidget *widget)
{
    Design design;
    design.widget = widget;
    design.placed = !isPlacedByLayout(widget);
    // Geometry and font as they are now are in design units only at scale 1; a widget made later
    // is made in design units too.
    design.geometry = widget->geometry();
    design.appliedGeometry = design.geometry;
    design.ownFont = widget->testAttribute(Qt::WA_SetFont);
    design.font = widget->font();
    design.appliedFont = design.font;
    design.iconSize = iconSizeOf(widget);
    design.minimumSize = widget->minimumSize();
    design.maximumSize = widget->maximumSize();
    m_designs.insert(widget, design);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] { m_designs.remove(widget); });
    if (m_sx != 1 || m_sy != 1)
        applyTo(m_designs[widget]);
}

QRect InterfaceScaler::scaled(const QRect &box) const
{
    // The edges are scaled, not the sizes, so that neighbours that meet at design still meet.
    const int left = int(std::lround(box.left() * m_sx));
    const int top = int(std::lround(box.top() * m_sy));
    const int right = int(std::lround((box.left() + box.width()) * m_sx));
    const int bottom = int(std::lround((box.top() + box.height()) * m_sy));
    return QRect(left, top, right - left, bottom - top);
}

void InterfaceScaler::applyTo(Design &design)
{
    QWidget *widget = design.widget;
    if (!widget)
        return;
    const bool wasApplying = m_applying;
    m_applying = true;
    // Size limits, a layout's widgets' too: a fixed width in a layout is a design size.
    if (design.minimumSize != QSize(0, 0) || design.maximumSize != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        const QSize smallest(scaledLimit(design.minimumSize.width(), m_sx),
                             scaledLimit(design.minimumSize.height(), m_sy));
        const QSize largest(scaledLimit(design.maximumSize.width(), m_sx),
                            scaledLimit(design.maximumSize.height(), m_sy));
        if (widget->minimumSize() != smallest)
            widget->setMinimumSize(smallest);
        if (widget->maximumSize() != largest)
            widget->setMaximumSize(largest);
    }
    if (design.placed) {
        const QRect target = scaled(design.geometry);
        design.appliedGeometry = target;
        if (widget->geometry() != target)
            widget->setGeometry(target);
    }
    if (design.ownFont) {
        const QFont target = InterfaceScale::scaledFont(design.font, m_sy);
        design.appliedFont = target;
        if (widget->font() != target)
            widget->setFont(target);
    }
    if (design.iconSize.isValid()) {
        const double factor = std::min(m_sx, m_sy);
        const QSize target(int(std::lround(design.iconSize.width() * factor)),
                           int(std::lround(design.iconSize.height() * factor)));
        if (iconSizeOf(widget) != target)
            setIconSizeOf(widget, target);
    }
    m_applying = wasApplying;
}

void InterfaceScaler::apply(double sx, double sy, double desktopFactor)
{
    if (!m_root)
        return;
    collect();
    m_sx = sx;
    m_sy = sy;
    m_desktopFactor = desktopFactor;
    m_applying = true;
    // The root's font: its own scaled, or the inherited one scaled; at scale 1 it is left to inherit.
    const bool unscaled = sy == 1 && desktopFactor == 1;
    if (unscaled && !m_rootOwnFont) {
        if (m_root->testAttribute(Qt::WA_SetFont))
            m_root->setFont(QFont());
    } else {
        const QFont base = m_rootOwnFont ? m_rootFont : inheritedFont(m_root);
        // The desktop's font is the design's default font magnified already.
        const double factor = m_rootOwnFont ? sy : sy / desktopFactor;
        const QFont target = InterfaceScale::scaledFont(base, factor);
        if (m_root->font() != target)
            m_root->setFont(target);
    }
    // Parents before children: a child's font is set after the parent's has spread to it.
    const QList<QWidget *> widgets = m_root->findChildren<QWidget *>();
    applyTo(m_designs[m_root.data()]);
    for (QWidget *widget : widgets) {
        const auto found = m_designs.find(widget);
        if (found != m_designs.end())
            applyTo(*found);
    }
    m_applying = false;
}

bool InterfaceScaler::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_root && watched == m_root->window()) {
        if (type == QEvent::ApplicationFontChange)
            Q_EMIT desktopFontChanged();
        return QObject::eventFilter(watched, event);
    }
    if (m_applying || (type != QEvent::Move && type != QEvent::Resize && type != QEvent::FontChange))
        return QObject::eventFilter(watched, event);
    const auto found = m_designs.find(static_cast<QWidget *>(watched));
    if (found == m_designs.end() || !found->widget)
        return QObject::eventFilter(watched, event);
    Design &design = *found;
    QWidget *widget = design.widget;
    bool changed = false;
    if (type != QEvent::FontChange && design.placed && widget->geometry() != design.appliedGeometry) {
        // The program moves its controls in design units; a size it gives a control follows the
        // control's font (adjustSize), which is already scaled.
        const QRect now = widget->geometry();
        if (now.topLeft() != design.appliedGeometry.topLeft())
            design.geometry.moveTopLeft(now.topLeft());
        if (now.size() != design.appliedGeometry.size())
            design.geometry.setSize(QSize(int(std::lround(now.width() / m_sx)), int(std::lround(now.height() / m_sy))));
        changed = true;
    }
    if (type == QEvent::FontChange && widget->testAttribute(Qt::WA_SetFont) && widget->font() != design.appliedFont) {
        const QFont now = widget->font();
        const bool sameSize =
            now.pixelSize() == design.appliedFont.pixelSize() && now.pointSizeF() == design.appliedFont.pointSizeF();
        QFont taken = now;
        // A font changed in another way than its size (a parent's family spread to it) keeps
        // its design size.
        if (sameSize && design.ownFont) {
            if (design.font.pixelSize() > 0)
                taken.setPixelSize(design.font.pixelSize());
            else if (design.font.pointSizeF() > 0)
                taken.setPointSizeF(design.font.pointSizeF());
        }
        design.font = taken;
        design.ownFont = true;
        changed = true;
    }
    if (changed && (m_sx != 1 || m_sy != 1))
        applyTo(design);
    else if (changed) {
        design.appliedGeometry = widget->geometry();
        design.appliedFont = widget->font();
    }
    return QObject::eventFilter(watched, event);
}
