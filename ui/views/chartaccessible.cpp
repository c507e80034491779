/*
 * Presents a chart widget to assistive technology as a table of cells. Once installFactory() has
 * run, Qt asks chartInterface() for a chart's interface and gets a ChartAccessible that knows the
 * same object both as widget and as ChartTable. Cells are made when child() first needs them,
 * registered with Qt and kept by child index until the table goes. A cell holds just its position
 * and asks the table for its text and rectangle, so nothing goes stale when the bars or points
 * change.
 */
#include "ui/views/chartaccessible.h"

#include "ui/views/barchart.h"
#include "ui/views/propertyplotchart.h"

namespace {

// One cell of the chart's table: what a bar stands for (column 0) or its value (column 1).
class ChartCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // The table is held as a plain pointer; this works because ~ChartAccessible() deletes the
    // cells it made.
    ChartCellAccessible(const ChartAccessible *table, int row, int column)
        : m_table(table), m_row(row), m_column(column)
    {
    }

    // The table's own validity is tested first, so the chart is not asked for its rows once its
    // widget is gone. A kept cell whose row has disappeared turns invalid, and valid again if the
    // chart regains that row.
    bool isValid() const override { return m_table->isValid() && m_row < m_table->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_table->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return const_cast<ChartAccessible *>(m_table); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_table->cellText(m_row, m_column) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return m_table->cellRect(m_row, m_column); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as void *, so the cast has to pick the right base class here; a bare
        // this would point at the wrong part of the object.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return const_cast<ChartAccessible *>(m_table); }

private:
    const ChartAccessible *m_table;
    int m_row;
    int m_column;
};

// Qt passes the class names of an object's meta-object chain, and a null answer leaves the object
// to other factories. The chart is passed twice because ChartAccessible takes its widget side and
// its table side as separate pointers.
QAccessibleInterface *chartInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("BarChart")) {
        auto *chart = qobject_cast<BarChart *>(object);
        return chart ? new ChartAccessible(chart, chart) : nullptr;
    }
    if (className == QLatin1String("PropertyPlotChart")) {
        auto *plot = qobject_cast<PropertyPlotChart *>(object);
        return plot ? new ChartAccessible(plot, plot) : nullptr;
    }
    return nullptr;
}

} // namespace

ChartAccessible::ChartAccessible(QWidget *widget, const ChartTable *table)
    : QAccessibleWidget(widget, QAccessible::Table), m_table(table)
{
}

ChartAccessible::~ChartAccessible()
{
    // The cells point back to this table, so they must not outlive it. Deleting by id also takes
    // them out of Qt's registry.
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

void ChartAccessible::installFactory()
{
    // The initialiser of a local static runs on the first call alone, so calling this again is
    // harmless.
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QString ChartAccessible::cellText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QString();
    return m_table->tableCell(row, column);
}

// The column is ignored: the cells of a row share the row's rectangle, moved from widget to screen
// coordinates. An empty rectangle comes back as a null one instead of an empty one at some screen
// position.
QRect ChartAccessible::cellRect(int row, int) const
{
    const QRect area = m_table->tableRowRect(row);
    return area.isEmpty() ? QRect() : QRect(widget()->mapToGlobal(area.topLeft()), area.size());
}

void *ChartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ChartAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // A name set on the widget wins over the chart's own.
        return widget()->accessibleName().isEmpty() ? m_table->tableName() : widget()->accessibleName();
    case QAccessible::Description:
        return rowCount() == 0 ? m_table->tableEmptyText() : QAccessibleWidget::text(t);
    default:
        return QAccessibleWidget::text(t);
    }
}

int ChartAccessible::rowCount() const
{
    return m_table->tableRowCount();
}

int ChartAccessible::childCount() const
{
    return rowCount() * columnCount();
}

// Children are numbered row by row: with 2 columns, index 5 is row 2, column 1. The range check
// also keeps the divisions below from a zero column count, since there are then no children. The
// keys of m_cells rely on the column count staying the same.
QAccessibleInterface *ChartAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto found = m_cells.constFind(index); found != m_cells.cend())
        return QAccessible::accessibleInterface(*found);
    auto *cell = new ChartCellAccessible(this, index / columnCount(), index % columnCount());
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int ChartAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const QAccessibleTableCellInterface *cell =
        child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
    // A cell of another table would give a plausible but wrong index, so the parent is compared
    // too.
    if (!cell || child->parent() != this)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// A point tells the row but not the column, as the row's cells share one rectangle. The last
// column is chosen, which for a bar chart is the value.
QAccessibleInterface *ChartAccessible::childAt(int x, int y) const
{
    const int row = m_table->tableRowAt(widget()->mapFromGlobal(QPoint(x, y)));
    return row >= 0 ? cellAt(row, columnCount() - 1) : nullptr;
}

QAccessibleInterface *ChartAccessible::cellAt(int row, int column) const
{
    // child() could not catch a bad column: with 2 columns, row 0, column 2 would give index 2,
    // the first cell of row 1. A bad row does fall outside its range.
    if (column < 0 || column >= columnCount())
        return nullptr;
    return child(row * columnCount() + column);
}

QString ChartAccessible::columnDescription(int column) const
{
    return column >= 0 && column < columnCount() ? m_table->tableColumnTitle(column) : QString();
}

QString ChartAccessible::rowDescription(int) const
{
    return QString();
}
