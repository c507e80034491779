#include "ui/widgets/focusring.h"

#include "core/base/palettes.h"
#include "ui/widgets/linklabel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int RingWidth = 2;
// WCAG's least contrast for a mark that is not text.
constexpr double MarkContrast = 3.0;

bool takesRing(const QObject *object)
{
    return qobject_cast<const QPushButton *>(object) || qobject_cast<const QToolButton *>(object) ||
           qobject_cast<const LinkLabel *>(object);
}

} // namespace

// Follows the focus through the application's events: which button has it, and whether it came
// there by keyboard.
class FocusRingWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            // The window and the style hear of the focus too: only the widget counts.
            if (watched->isWidgetType())
                focusIn(watched, static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::FocusOut:
            if (m_ring && watched == m_ring->parent() &&
                static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                m_ring->hide();
            break;
        case QEvent::Resize:
            if (m_ring && watched == m_ring->parent())
                m_ring->setGeometry(static_cast<QWidget *>(watched)->rect());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void focusIn(QObject *watched, Qt::FocusReason reason)
    {
        switch (reason) {
        case Qt::MouseFocusReason:
            m_byKeyboard = false;
            break;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            m_byKeyboard = true;
            break;
        default:
            // A window or a menu gave the focus back to where it was.
            break;
        }
        if (!m_byKeyboard || !takesRing(watched)) {
            if (m_ring)
                m_ring->hide();
            return;
        }
        auto *button = static_cast<QWidget *>(watched);
        if (!m_ring || m_ring->parent() != button) {
            delete m_ring;
            m_ring = new FocusRing(button);
        }
        m_ring->setGeometry(button->rect());
        m_ring->raise();
        m_ring->show();
    }

    QPointer<FocusRing> m_ring;
    bool m_byKeyboard = true;
};

FocusRing::FocusRing(QWidget *button) : QWidget(button)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void FocusRing::install()
{
    static const bool installed = [] {
        qApp->installEventFilter(new FocusRingWatcher(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

QColor FocusRing::ringColour(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const bool standsOut = contrastRatio(highlight, palette.color(QPalette::Button)) >= MarkContrast &&
                           contrastRatio(highlight, palette.color(QPalette::Window)) >= MarkContrast;
    return standsOut ? highlight : palette.color(QPalette::ButtonText);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A link's ring is drawn in its text's colour, which its box was made to carry.
    const QWidget *owner = parentWidget();
    const QColor colour = qobject_cast<const LinkLabel *>(owner) ? owner->palette().color(owner->foregroundRole())
                                                                 : ringColour(owner->palette());
    QPen pen(colour, RingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the line: half its width in from the edge, the ring lies inside.
    const qreal inset = RingWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
