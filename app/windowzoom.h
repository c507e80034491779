#pragma once

#include <QObject>
#include <QSize>

class QWidget;
class Settings;

// The main window's size: the zoom of the whole interface (Ctrl+plus/minus/0, 80 to 200 %), the
// window enlarged for it as far as the screen allows and returned to the user's size at 100 %,
// the window made smaller on a screen smaller than the design, and the position and width the
// settings keep. It moves and resizes the window; the window lays itself out when told.
class WindowZoom : public QObject
{
    Q_OBJECT
public:
    // Builds the zoom keys on window.
    explicit WindowZoom(QWidget &window);

    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // The scale the left pane and the header bar are drawn at in the window as it is now (1 at
    // the design size).
    double paneScale() const;

    // The position, width and zoom the settings hold, brought inside the screen; the zoom last, so
    // that the window it enlarges stays within the screen.
    void restore(const Settings &settings);
    // The position and width to keep (inside the screen the window is on, at the size a zoom back
    // to 100 % returns to) and the zoom.
    void store(Settings &settings) const;

    // What the window tells of its own events.
    void windowResized();
    void windowMoved();
    void windowShown();
    // The window enlarged for the zoom in force, or back to the user's size, within the screen.
    void fitWindowToZoom();
    // On a screen smaller than the design the window, its minimum and its panes are drawn
    // smaller, so that all of it stays on the screen.
    void fitToScreen();

Q_SIGNALS:
    // A zoom was set (changed or not): the page text follows it.
    void zoomApplied(int percent);
    // The window's parts need laying out again at paneScale().
    void layoutNeeded();

private:
    void buildKeys();
    // The window's frame around its inside (none before it was first shown).
    QSize frameMargin() const;
    // The screen's available inside: its available area less the window's frame.
    QSize availableInside() const;
    void resizeFromCode(const QSize &size);

    QWidget &m_window;
    int m_zoom = 100;
    // What the screen allows the design to be drawn at (1 where it fits, see screenFit).
    double m_screenFit = 1;
    // The frame the last fit allowed for; a window manager tells it some time after the showing.
    QSize m_fittedFrame;
    // The size the user gave the window, which a zoom back to 100 % returns to.
    QSize m_userSize;
    // The size the zoom gave the window last.
    QSize m_zoomedSize;
    bool m_resizingForZoom = false;
    bool m_shownOnce = false;
};
