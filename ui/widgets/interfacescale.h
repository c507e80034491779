#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// How large the interface is drawn: the window's design size, the zoom steps and the scale the
// left pane gets in a window of a given size.
namespace InterfaceScale {

// The main window's inside at design, and the design width of the left pane beside the page view.
constexpr QSize DesignWindow(798, 608);
constexpr int DesignPaneWidth = 415;
constexpr int DesignPageViewWidth = DesignWindow.width() - DesignPaneWidth;

// The zoom, in percent of the design size.
constexpr int DefaultZoom = 100;
constexpr int SmallestZoom = 80;
constexpr int LargestZoom = 200;
constexpr int ZoomStep = 10;

// zoom moved by steps (negative: smaller), on the step grid and within the bounds.
int steppedZoom(int zoom, int steps);
// A zoom read from outside: the default unless it lies within the bounds.
int boundedZoom(qint64 zoom);

// The scale of the left pane in a window with this inside at magnification (1: as designed): the
// pane grows with the window as long as it fits its height and leaves the page view at least its
// design width, and the magnification multiplies that. Never below smallest (1 but on a screen
// too small for the design, screenFit): at the design size the window is drawn as designed.
double paneScale(const QSize &inside, double magnification, double smallest = 1.0);

// The smallest window the user may drag the window to, on a screen that holds it.
constexpr QSize DesignMinimum(798, 599);

// What the whole window is drawn at on a screen with this available area, for a window frame of
// this size: 1 where the area holds the minimum window, less on a smaller screen (a large scale
// factor on a small one), so that the whole window with its frame, tabs and bottom row can be
// seen.
double screenFit(const QSize &available, const QSize &frame);

// The smallest inside that shows the interface at magnification whole (the design size at 1).
QSize zoomedWindow(double magnification);

// The desktop font's point size against the one the design was made for: 1 at the default
// desktop font, more when the desktop font is larger. The interface is magnified by it (its
// texts and their boxes together, so that the texts keep fitting) and so are the pages.
double desktopFontFactor();

// What the interface is magnified by at zoom (percent) with the desktop font in force.
double magnification(int zoom);

// font scaled by factor: a pixel size rounded to whole pixels, a point size kept fractional.
QFont scaledFont(const QFont &font, double factor);

} // namespace InterfaceScale

// Scales a tree of widgets laid out in fixed design coordinates. Each widget's design geometry,
// font and icon size are taken the first time it is seen; apply then sets geometry x sx (across)
// and x sy (down) and font sizes x sy. The desktop's font, which the tree inherits, is taken as
// the design's default font magnified by desktopFactor. Widgets placed by a Qt layout are left to it, and
// so are the parts Qt builds inside its own widgets (named "qt_..."). A widget the program moves
// or re-fonts later in design coordinates is taken again from there. Scale 1 leaves every
// geometry and font as it was.
class InterfaceScaler : public QObject
{
    Q_OBJECT
public:
    explicit InterfaceScaler(QWidget *root, QObject *parent = nullptr);

    // Takes the widgets of the tree not yet seen (a pane built later), at the scale in force.
    void collect();
    void apply(double sx, double sy, double desktopFactor);

    // The vertical scale last applied (1 at the design size).
    double verticalScale() const { return m_sy; }

Q_SIGNALS:
    // The desktop font changed: the fonts want applying again.
    void desktopFontChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Design
    {
        QPointer<QWidget> widget;
        bool placed = false;
        QRect geometry;
        bool ownFont = false;
        QFont font;
        QSize iconSize;
        QSize minimumSize;
        QSize maximumSize;
        // What apply last set, to tell the program's own changes from the scaler's.
        QRect appliedGeometry;
        QFont appliedFont;
    };
    void take(QWidget *widget);
    void applyTo(Design &design);
    QRect scaled(const QRect &box) const;

    QPointer<QWidget> m_root;
    QHash<QWidget *, Design> m_designs;
    QFont m_rootFont;
    bool m_rootOwnFont = false;
    double m_sx = 1;
    double m_sy = 1;
    double m_desktopFactor = 1;
    bool m_applying = false;
};
