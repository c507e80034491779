#include "app/windowzoom.h"

#include "core/base/settings.h"
#include "ui/widgets/interfacescale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MinimumWidth = InterfaceScale::DesignMinimum.width();
constexpr int MinimumHeight = InterfaceScale::DesignMinimum.height();

// The window (left, top, width; the height as it is) brought inside the available area of its
// screen: no wider than that area, unless the window's minimum width is wider still, and moved in
// from any edge it crosses. The width is the one the settings hold, without the frame, which is
// not known before the window is first shown.
QRect fittedWindow(qint64 left, qint64 top, qint64 width, int height, const QRect &available, int minimumWidth)
{
    const qint64 widest = std::max<qint64>(minimumWidth, available.width());
    width = std::clamp<qint64>(width, minimumWidth, widest);
    left = std::clamp<qint64>(left, available.left(),
                              std::max<qint64>(available.left(), available.left() + available.width() - width));
    top = std::clamp<qint64>(top, available.top(),
                             std::max<qint64>(available.top(), available.top() + available.height() - height));
    return QRect(int(left), int(top), int(width), height);
}

// The available area of the screen a window at point would be on.
QRect availableArea(const QPoint &point, const QWidget &window)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without a screen nothing limits the window but the integer range.
    return screen ? screen->availableGeometry() : QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
}

} // namespace

WindowZoom::WindowZoom(QWidget &window) : QObject(&window), m_window(window)
{
    m_userSize = window.size();
    buildKeys();
}

void WindowZoom::buildKeys()
{
    // Ctrl+= as well: on many keyboards the plus needs Shift.
    const std::pair<QKeySequence, void (WindowZoom::*)()> keys[] = {
        {QKeySequence::ZoomIn, &WindowZoom::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &WindowZoom::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), &WindowZoom::zoomIn},
        {QKeySequence::ZoomOut, &WindowZoom::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &WindowZoom::resetZoom},
    };
    QList<QKeySequence> taken;
    for (const auto &[key, verb] : keys) {
        if (taken.contains(key))
            continue;
        taken.append(key);
        auto *shortcut = new QShortcut(key, &m_window);
        connect(shortcut, &QShortcut::activated, this, verb);
    }
}

void WindowZoom::setZoom(int percent)
{
    percent = InterfaceScale::boundedZoom(percent);
    const bool changed = percent != m_zoom;
    m_zoom = percent;
    Q_EMIT zoomApplied(percent);
    fitWindowToZoom();
    if (changed)
        Q_EMIT layoutNeeded();
}

void WindowZoom::zoomIn()
{
    setZoom(InterfaceScale::steppedZoom(m_zoom, 1));
}

void WindowZoom::zoomOut()
{
    setZoom(InterfaceScale::steppedZoom(m_zoom, -1));
}

void WindowZoom::resetZoom()
{
    setZoom(InterfaceScale::DefaultZoom);
}

double WindowZoom::paneScale() const
{
    return InterfaceScale::paneScale(m_window.size(), InterfaceScale::magnification(m_zoom), m_screenFit);
}

QSize WindowZoom::frameMargin() const
{
    // The frame is known once the window was shown; before, the whole area is the limit.
    return m_window.isVisible() ? m_window.frameGeometry().size() - m_window.geometry().size() : QSize(0, 0);
}

QSize WindowZoom::availableInside() const
{
    const QScreen *screen = m_window.screen();
    return screen ? screen->availableGeometry().size() - frameMargin() : QSize();
}

void WindowZoom::resizeFromCode(const QSize &size)
{
    m_resizingForZoom = true;
    m_zoomedSize = size;
    m_window.resize(size);
    m_resizingForZoom = false;
}

void WindowZoom::fitToScreen()
{
    const QSize available = availableInside();
    m_fittedFrame = frameMargin();
    const QScreen *screen = m_window.screen();
    const double fit = InterfaceScale::screenFit(screen ? screen->availableGeometry().size() : QSize(), frameMargin());
    if (fit == m_screenFit && (fit == 1 || m_window.size().boundedTo(available) == m_window.size()))
        return;
    m_screenFit = fit;
    m_window.setMinimumSize(int(std::ceil(MinimumWidth * fit - 1e-9)), int(std::ceil(MinimumHeight * fit - 1e-9)));
    if (fit < 1) {
        const QSize fitting = m_window.size().boundedTo(available).expandedTo(m_window.minimumSize());
        m_userSize = m_userSize.boundedTo(fitting);
        if (fitting != m_window.size())
            resizeFromCode(fitting);
    }
    Q_EMIT layoutNeeded();
}

void WindowZoom::fitWindowToZoom()
{
    // Enlarged for the zoom as far as the screen allows, never made smaller than the user made it.
    QSize zoomed = InterfaceScale::zoomedWindow(InterfaceScale::magnification(m_zoom));
    if (const QSize available = availableInside(); available.isValid())
        zoomed = zoomed.boundedTo(available);
    const QSize wanted = m_userSize.expandedTo(zoomed).expandedTo(m_window.minimumSize());
    if (wanted == m_window.size() || m_window.isMaximized() || m_window.isFullScreen())
        return;
    resizeFromCode(wanted);
}

void WindowZoom::windowResized()
{
    // A hidden window hears of a resize only when it is shown.
    if (!m_resizingForZoom && m_window.size() != m_zoomedSize)
        m_userSize = m_window.size();
}

void WindowZoom::windowMoved()
{
    // The window manager's frame arrives as a move of the inside: fit again with it.
    if (m_window.isVisible() && frameMargin() != m_fittedFrame)
        fitToScreen();
}

void WindowZoom::windowShown()
{
    // The frame is known now, and the screen the window came up on.
    fitToScreen();
    if (m_shownOnce)
        return;
    // Centred on the screen at the first showing, with the width it has now.
    m_shownOnce = true;
    if (QWindow *handle = m_window.windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] { fitToScreen(); });
    if (const QScreen *screen = m_window.screen()) {
        const QRect available = screen->availableGeometry();
        QRect client = m_window.geometry();
        client.moveCenter(available.center());
        m_window.setGeometry(client);
    }
}

void WindowZoom::restore(const Settings &settings)
{
    QWidget &w = m_window;
    const int top = settings.integer(Settings::Key::Top).value_or(w.y());
    const int left = settings.integer(Settings::Key::Left).value_or(w.x());
    const int storedWidth = settings.integer(Settings::Key::Width).value_or(w.width());
    // An edited file, or one from a larger screen, may hold a window that does not fit this
    // screen: it is brought inside the screen's available area, so that the whole window can be
    // reached.
    const QRect fitted =
        fittedWindow(left, top, storedWidth, w.height(), availableArea(QPoint(left, top), w), w.minimumWidth());
    w.move(w.x(), fitted.top());
    w.move(fitted.left(), w.y());
    w.resize(fitted.width(), w.height());
    m_userSize = w.size();
    setZoom(settings.integerOr(Settings::Key::Zoom));
}

void WindowZoom::store(Settings &settings) const
{
    const QWidget &w = m_window;
    // What is written fits the screen the window is on: a window dragged partly off it, or made
    // wider than it, comes back inside.
    // The width is the one the user gave: a window the zoom enlarged is stored at the size it
    // returns to at 100 %, so that the zoom read back enlarges it again from there.
    const int userWidth = w.size() == m_zoomedSize ? m_userSize.width() : w.width();
    const QRect fitted = fittedWindow(w.x(), w.y(), userWidth, w.height(), availableArea(w.frameGeometry().center(), w),
                                      w.minimumWidth());
    settings.setInteger(Settings::Key::Top, fitted.top());
    settings.setInteger(Settings::Key::Left, fitted.left());
    settings.setInteger(Settings::Key::Width, fitted.width());
    settings.setInteger(Settings::Key::Zoom, m_zoom);
}
