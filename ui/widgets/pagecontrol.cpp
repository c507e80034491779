#include "ui/widgets/pagecontrol.h"

#include "ui/widgets/accessiblename.h"

#include <QShortcut>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

constexpr int IconGap = 4;
constexpr int Margin = 5;

} // namespace

PageControlTabBar::PageControlTabBar(QWidget *parent) : QTabBar(parent)
{
    setExpanding(true);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setDrawBase(true);
}

QSize PageControlTabBar::tabSizeHint(int index) const
{
    const int textWidth = fontMetrics().horizontalAdvance(tabText(index).remove(u'&'));
    // The tabs share the page control's width between them.
    const int share = parentWidget() && count() > 0 ? (parentWidget()->width() - 2) / count() : 0;
    const int width = std::max({iconSize().width() + 2 * Margin, textWidth + 2 * Margin, share});
    const int height = Margin + iconSize().height() + IconGap + fontMetrics().height() + Margin;
    return QSize(width, height);
}

QSize PageControlTabBar::minimumTabSizeHint(int index) const
{
    QSize size = tabSizeHint(index);
    size.setWidth(iconSize().width() + 2 * Margin);
    return size;
}

void PageControlTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QString caption = tabText(i);
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);

        const QRect tab = option.rect;
        const QSize icon = iconSize();
        const QRect iconRect(tab.center().x() - icon.width() / 2 + 1, tab.top() + Margin, icon.width(), icon.height());
        const QIcon::Mode mode = isTabEnabled(i) ? QIcon::Normal : QIcon::Disabled;
        tabIcon(i).paint(&painter, iconRect, Qt::AlignCenter, mode);

        const QRect textRect(tab.left() + 2, iconRect.bottom() + IconGap, tab.width() - 4, fontMetrics().height());
        QString shown = caption;
        if (fontMetrics().horizontalAdvance(QString(caption).remove(u'&')) > textRect.width())
            shown = fontMetrics().elidedText(QString(caption).remove(u'&'), Qt::ElideRight, textRect.width());
        painter.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, shown);
        if (i == currentIndex() && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textRect.adjusted(-1, 0, 1, 1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
}

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new PageControlTabBar(this));
    setAccessibleNameTr(this, QT_TRANSLATE_NOOP("AccessibleName", "Panes"));
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto &[key, pages] : keys) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, pages = pages] { step(pages); });
    }
}

void PageControl::step(int pages)
{
    if (count() == 0)
        return;
    int index = currentIndex();
    for (int tried = 0; tried < count(); ++tried) {
        index = (index + pages + count()) % count();
        if (isTabEnabled(index))
            break;
    }
    m_changingFromKeyboard = true;
    setCurrentIndex(index);
    m_changingFromKeyboard = false;
}
