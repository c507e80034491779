/*
 * Reports choices in a list as Click and DblClick, and lays the entries out in a grid when there
 * is more than one column. The cell size depends on the viewport, the font and the longest text,
 * so updateGrid() runs again when these change. Mouse clicks report even an already selected
 * entry, while keys report only a changed one.
 */
#include "ui/widgets/listbox.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>

ListBox::ListBox(QWidget *parent, int columns) : QListWidget(parent), m_columns(columns)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    if (m_columns > 1) {
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTextElideMode(Qt::ElideRight);
        connect(model(), &QAbstractItemModel::rowsInserted, this, &ListBox::updateGrid);
        connect(model(), &QAbstractItemModel::dataChanged, this, &ListBox::updateGrid);
        updateGrid();
    }
}

void ListBox::updateGrid()
{
    if (m_columns <= 1)
        return;
    // The columns share the visible width, but each is at least as wide as the longest name with
    // the style's text margins: the list scrolls sideways rather than cut a name short.
    const int width = viewport()->width() > 0 ? viewport()->width() : this->width();
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, fontMetrics().horizontalAdvance(item(row)->text()));
    // With a width of 300, 3 columns, a widest text of 120 and margins of 6, the cell is max(1,
    // 100, 128) = 128 wide.
    setGridSize(QSize(std::max({1, width / m_columns, widest + margins + 2}), fontMetrics().height() + 2));
}

bool ListBox::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGrid();
    return QListWidget::event(event);
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    updateGrid();
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    // Enter does what a double-click does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT DblClick();
        return;
    }
    // QListWidget moves the selection itself, so comparing before and after shows whether it did:
    // Down on the last row sends nothing.
    const int before = selectedIndex(this);
    QListWidget::keyPressEvent(event);
    const int after = selectedIndex(this);
    if (after >= 0 && after != before)
        Q_EMIT Click();
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // A double-click on an entry gives Click, DblClick, then Click again at the second release.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        Q_EMIT Click();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT DblClick();
}

bool ListBox::viewportEvent(QEvent *event)
{
    // A name cut short by its column shows whole in a tooltip.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QListWidgetItem *entry = itemAt(help->pos());
        if (entry && fontMetrics().horizontalAdvance(entry->text()) > visualItemRect(entry).width() - 4)
            QToolTip::showText(help->globalPos(), entry->text(), viewport(), visualItemRect(entry));
        else
            QToolTip::hideText();
        // Handled here even when nothing is shown, so the base class adds no tooltip of its own.
        return true;
    }
    return QListWidget::viewportEvent(event);
}

// Reads the selection, not the current row, which can be set without being selected; -1 means none
// is selected.
int selectedIndex(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}
