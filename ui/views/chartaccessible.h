#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include <QRect>
#include <QString>

// What a chart shows, as a table for assistive technology: one row per bar or point.
class ChartTable
{
public:
    virtual ~ChartTable() = default;
    virtual int tableRowCount() const = 0;
    virtual int tableColumnCount() const = 0;
    virtual QString tableCell(int row, int column) const = 0;
    virtual QString tableColumnTitle(int column) const = 0;
    // The table's name when the widget has no accessible name of its own.
    virtual QString tableName() const = 0;
    // Why the chart is empty.
    virtual QString tableEmptyText() const = 0;
    // Where row stands in the widget, and the row at a point of the widget (-1 for none).
    virtual QRect tableRowRect(int row) const = 0;
    virtual int tableRowAt(const QPoint &position) const = 0;
};

// What assistive technology reads of a chart: a table named after the value axis, one row per
// bar or point with what it stands for and its values, the axis titles as column headers. An
// empty chart has no rows and says why in its description. The texts are asked of the chart each
// time, so they follow the bars and the language.
class ChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    ChartAccessible(QWidget *widget, const ChartTable *table);
    ~ChartAccessible() override;
    ChartAccessible(const ChartAccessible &) = delete;
    ChartAccessible &operator=(const ChartAccessible &) = delete;

    // Makes the charts known to Qt's accessibility (once per process).
    static void installFactory();

    // What cell (row, column) reads; empty outside the table.
    QString cellText(int row, int column) const;
    QRect cellRect(int row, int column) const;

    // QAccessibleInterface
    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return m_table->tableColumnCount(); }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    const ChartTable *m_table;
    // The cells made so far, by child index; they read the chart live and last as long as this.
    mutable QHash<int, QAccessible::Id> m_cells;
};
