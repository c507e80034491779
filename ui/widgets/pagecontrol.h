#pragma once

#include <QTabBar>
#include <QTabWidget>

// The tab bar of the main window's page control: each tab shows its 32 x 32 icon above its
// caption, so that five tabs share the width of the page control with their captions whole.
class PageControlTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit PageControlTabBar(QWidget *parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
};

// The page control: a tab widget with the tab bar above.
class PageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    // Whether the page shown now changes at a key of the page control: Ctrl+Tab and Ctrl+Page Down
    // go to the next page, Ctrl+Shift+Tab and Ctrl+Page Up to the one before, round and round,
    // from any control of the pages (a list box or a combo box would keep the plain key).
    bool changingFromKeyboard() const { return m_changingFromKeyboard; }

private:
    void step(int pages);

    bool m_changingFromKeyboard = false;
};
