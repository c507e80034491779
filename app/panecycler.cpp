#include "app/panecycler.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace {

bool takesTabFocus(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible() &&
           !widget->focusProxy();
}

// The first control inside area, in Tab order, that takes the focus from the keyboard.
QWidget *firstFocusableIn(QWidget *area)
{
    if (!area || !area->isVisible())
        return nullptr;
    if (takesTabFocus(area))
        return area;
    for (QWidget *widget = area->nextInFocusChain(); widget && widget != area; widget = widget->nextInFocusChain()) {
        if (area->isAncestorOf(widget) && takesTabFocus(widget))
            return widget;
    }
    return nullptr;
}

bool holds(const QWidget *area, const QWidget *widget)
{
    return area && widget && (area == widget || area->isAncestorOf(widget));
}

} // namespace

PaneCycler::PaneCycler(QWidget *window, QTabWidget *pages, QWidget *pageView, QWidget *headerBar)
    : QObject(window), m_pages(pages), m_pageView(pageView), m_headerBar(headerBar)
{
    auto *next = new QShortcut(QKeySequence(Qt::Key_F6), window);
    next->setObjectName(QStringLiteral("nextPaneShortcut"));
    connect(next, &QShortcut::activated, this, [this] { cycle(true); });
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    previous->setObjectName(QStringLiteral("previousPaneShortcut"));
    connect(previous, &QShortcut::activated, this, [this] { cycle(false); });

    // The tiles stand together in the Tab order and only one of them takes the focus at a time.
    // The page view follows the last control of the table's page.
    QWidget *table = pages ? pages->widget(0) : nullptr;
    if (table && pageView) {
        QWidget *last = nullptr;
        for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
             widget = widget->nextInFocusChain()) {
            if (table->isAncestorOf(widget) && widget->focusPolicy() != Qt::NoFocus)
                last = widget;
        }
        if (last)
            QWidget::setTabOrder(last, pageView);
    }
}

int PaneCycler::areaOf(const QWidget *widget) const
{
    if (holds(m_pages, widget))
        return LeftPane;
    if (holds(m_pageView, widget))
        return PageView;
    if (holds(m_headerBar, widget))
        return HeaderBar;
    return -1;
}

QWidget *PaneCycler::focusTarget(int area) const
{
    switch (area) {
    case LeftPane:
        return m_pages ? firstFocusableIn(m_pages->currentWidget()) : nullptr;
    case PageView:
        return firstFocusableIn(m_pageView);
    case HeaderBar:
        return firstFocusableIn(m_headerBar);
    default:
        return nullptr;
    }
}

void PaneCycler::followPageChange(bool fromKeyboard)
{
    QWidget *focus = QApplication::focusWidget();
    if (!m_pages || !focus)
        return;
    QWidget *page = m_pages->currentWidget();
    const bool onTabs = focus == m_pages->tabBar();
    const bool lost = holds(m_pages, focus) && !onTabs && (focus == page || !holds(page, focus));
    if (lost || (fromKeyboard && !onTabs)) {
        if (QWidget *target = focusTarget(LeftPane))
            target->setFocus(Qt::TabFocusReason);
    }
}

void PaneCycler::cycle(bool forward)
{
    const int current = areaOf(QApplication::focusWidget());
    const int step = forward ? 1 : AreaCount - 1;
    // From outside every area, F6 starts with the first and Shift+F6 with the last.
    int area = current < 0 ? (forward ? AreaCount - 1 : 0) : current;
    for (int tried = 0; tried < AreaCount; ++tried) {
        area = (area + step) % AreaCount;
        if (area == current)
            break;
        if (QWidget *target = focusTarget(area)) {
            target->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}
