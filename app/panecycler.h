#pragma once

#include <QObject>
#include <QPointer>

class QTabWidget;
class QWidget;

// Moves the keyboard focus between the areas of the main window: F6 goes on to the next area,
// Shift+F6 back to the one before, round and round. The areas are the page shown in the left page
// control (the focus lands on its first control, the tile with the keyboard focus for the table),
// the page view, and the buttons of the header bar. It also puts the page view next after the
// table in the Tab order, so that Tab from a tile reaches the page at once.
class PaneCycler : public QObject
{
    Q_OBJECT
public:
    enum Area { LeftPane, PageView, HeaderBar, AreaCount };

    PaneCycler(QWidget *window, QTabWidget *pages, QWidget *pageView, QWidget *headerBar);

    // The area holding widget, or -1 for none.
    int areaOf(const QWidget *widget) const;
    // Focuses the next area after the one holding the focus (forward) or the one before it; an
    // area with nothing to focus is passed over.
    void cycle(bool forward);
    // After the left page control showed another page: the keyboard goes to the page's first
    // control when the page was changed from the keyboard (fromKeyboard, not on the tab bar) or
    // the focus was left on a control of the panes that is not on the page shown, or on the page
    // itself, which is no control.
    void followPageChange(bool fromKeyboard);

private:
    // The control of area that takes the focus, or nullptr.
    QWidget *focusTarget(int area) const;

    QPointer<QTabWidget> m_pages;
    QPointer<QWidget> m_pageView;
    QPointer<QWidget> m_headerBar;
};
