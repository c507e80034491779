#pragma once

#include <QListWidget>

// A list of texts with one selectable item. Click is raised when the user picks an item with the
// mouse or moves the selection with the keyboard, DblClick on a double-click anywhere in the list
// or on Enter; selecting from code raises neither.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    // columns > 1 lays the items out top to bottom in that many columns across the visible width.
    explicit ListBox(QWidget *parent = nullptr, int columns = 1);

Q_SIGNALS:
    void Click();
    void DblClick();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // Fits the columns to the visible width and the names.
    void updateGrid();

    int m_columns = 1;
};

// The row of the selected item of list, or -1 when no item is selected.
int selectedIndex(const QListWidget *list);
