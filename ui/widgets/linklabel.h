#pragma once

#include <QLabel>

// A label that works as a link inside the program: a left click on it, or Enter or Space while it
// has the keyboard focus, emits activated(). It takes the focus by Tab, shows the focus ring of
// the buttons while the keyboard put it there, and screen readers hear it as a link.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
