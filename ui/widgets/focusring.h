#pragma once

#include <QFocusFrame>

// A clear ring around the push or tool button (or link label) that has the keyboard focus: two pixels of the
// palette's highlight colour along the button's edge (its text colour where the highlight would
// not stand out against the button and the window), drawn over the style's own faint mark. It
// shows while the focus moves by keyboard (Tab, F6, a shortcut, a page change) and goes when a
// click puts the focus on a control; nothing else changes the look. The ring is a child of the
// button, so it moves, scales and hides with it; as a focus frame it is no part of what screen
// readers see of the button.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    // Watches the focus of every window of the program (once per process).
    static void install();

    // The colour of the ring on a button of palette.
    static QColor ringColour(const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *button);
    friend class FocusRingWatcher;
};
