/*
 * Presents the nuclide chart to assistive technology as a list with at most one item, the focused
 * nuclide. A factory makes the list interface for a chart widget, and the list makes its item on
 * first request, then keeps it for its whole life. Neither stores a nuclide: both ask the chart at
 * every call, so one item object serves whichever nuclide has the focus. A focused nuclide below
 * zero means there is none, and the list is then empty.
 */
#include "ui/nuclides/nuclideaccessible.h"

#include "ui/nuclides/nuclidechartwidget.h"

namespace {

// The focused nuclide as a list item; it reads the chart live.
class FocusedNuclideAccessible : public QAccessibleInterface
{
public:
    // The pointer is not owned. The list deletes this item in its own destructor, so it outlives
    // the item.
    explicit FocusedNuclideAccessible(const NuclideAccessible *list) : m_list(list) {}

    // The list is tested first, because chart() can only be used while its widget exists.
    bool isValid() const override { return m_list->isValid() && m_list->chart()->focusedNuclide() >= 0; }
    // With no QObject behind it, the item has to be registered by hand, which
    // NuclideAccessible::child does.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return const_cast<NuclideAccessible *>(m_list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const NuclideChartWidget *chart = m_list->chart();
        return t == QAccessible::Name ? chart->describe(chart->focusedNuclide()) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const NuclideChartWidget *chart = m_list->chart();
        const QRect cell = chart->cellRect(chart->focusedNuclide());
        // Accessibility rectangles are in screen coordinates, so the corner is mapped while the
        // size stays. A null cell gives an empty rectangle rather than one at the chart's origin.
        return cell.isNull() ? QRect() : QRect(chart->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.focused = m_list->chart()->hasFocus();
        state.selectable = true;
        // Selection follows the chart's focused nuclide, so the item counts as selected even when
        // the chart lacks the keyboard focus.
        state.selected = true;
        state.invisible = !isValid();
        return state;
    }

private:
    const NuclideAccessible *m_list;
};

QAccessibleInterface *nuclideInterface(const QString &className, QObject *object)
{
    // Qt offers every installed factory the class names of an object; null passes the request on
    // to the others.
    if (className != QLatin1String("NuclideChartWidget"))
        return nullptr;
    auto *chart = qobject_cast<NuclideChartWidget *>(object);
    return chart ? new NuclideAccessible(chart) : nullptr;
}

} // namespace

NuclideAccessible::NuclideAccessible(NuclideChartWidget *chart) : QAccessibleWidget(chart, QAccessible::List)
{
}

NuclideAccessible::~NuclideAccessible()
{
    // A registered interface without a QObject is not removed by Qt along with the widget, so it
    // is deleted here.
    if (m_item)
        QAccessible::deleteAccessibleInterface(m_item);
}

void NuclideAccessible::installFactory()
{
    // The static initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(nuclideInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

NuclideChartWidget *NuclideAccessible::chart() const
{
    return static_cast<NuclideChartWidget *>(widget());
}

QString NuclideAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        // The nuclide under the pointer takes precedence over the focused one; zero is a valid
        // index, hence the test for >= 0.
        const int shown = chart()->pointedNuclide() >= 0 ? chart()->pointedNuclide() : chart()->focusedNuclide();
        return chart()->describe(shown);
    }
    return QAccessibleWidget::text(t);
}

int NuclideAccessible::childCount() const
{
    return chart()->focusedNuclide() >= 0 ? 1 : 0;
}

QAccessibleInterface *NuclideAccessible::child(int index) const
{
    if (index != 0 || childCount() == 0)
        return nullptr;
    // Registered once and then reused, so clients keep the same identity for the item when the
    // focus moves to another nuclide.
    if (!m_item)
        m_item = QAccessible::registerAccessibleInterface(new FocusedNuclideAccessible(this));
    return QAccessible::accessibleInterface(m_item);
}

int NuclideAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compares by identity without creating the item: until child(0) has been called, nothing can
    // match.
    return child && m_item && child == QAccessible::accessibleInterface(m_item) ? 0 : -1;
}

QAccessibleInterface *NuclideAccessible::childAt(int x, int y) const
{
    // The point arrives in screen coordinates and is mapped to the chart's own. Only the focused
    // cell can be hit; other cells give null.
    const QRect cell = chart()->cellRect(chart()->focusedNuclide());
    if (cell.isNull() || !cell.contains(chart()->mapFromGlobal(QPoint(x, y))))
        return nullptr;
    return child(0);
}

QAccessibleInterface *NuclideAccessible::focusChild() const
{
    // Null also when the chart has the focus but no nuclide does, since child(0) then finds an
    // empty list.
    return chart()->hasFocus() ? child(0) : nullptr;
}
