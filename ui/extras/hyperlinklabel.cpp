/*
 * Paints a caption with a shadow as a link and opens its URL with the desktop's handler on a left
 * click. Measuring and painting share one path, DrawCaption() and DrawShadowedText(), where a null
 * painter means measure only; FitToCaption() uses it to size the widget and paintEvent() to place
 * the text. The setters ignore an unchanged value, then repaint, refit or both. A mnemonic in the
 * caption moves the focus to m_focusControl, and focusChanged() tracks whether that control has
 * the focus, for the dotted frame.
 */
#include "ui/extras/hyperlinklabel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QUrl>

namespace {

// Room a measured caption may take when nothing limits it.
constexpr int Unbounded = 1 << 20;

int alignmentFlag(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taLeftJustify:
        return Qt::AlignLeft;
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Draws text into rect in the shadow colour, moved by the shadow's offset, then in the pen's colour
// on top, moved by the text's offset; with painter null both only measure. rect becomes the union
// of the two, so a measured size includes size extra pixels to the right and below.
void DrawShadowedText(QPainter *painter, const QFont &font, const QString &text, QRect &rect, int flags, int size,
                      const QColor &shadowColour, const QColor &textColour, TShadowPosition position)
{
    const LinkRules::ShadowOffsets offsets = LinkRules::shadowOffsets(position, size);
    QRect textRect = rect.translated(offsets.text);
    QRect shadowRect = rect.translated(offsets.shadow);
    if (painter) {
        painter->setFont(font);
        painter->setPen(shadowColour);
        painter->drawText(shadowRect, flags | Qt::AlignTop, text);
        painter->setPen(textColour);
        painter->drawText(textRect, flags | Qt::AlignTop, text);
    } else {
        // When wrapping, the width of rect decides where lines break, so the caller's current
        // width affects the measured height.
        const int width = (flags & Qt::TextWordWrap) ? rect.width() : Unbounded;
        const QSize needed = QFontMetrics(font)
                                 .boundingRect(QRect(0, 0, width, Unbounded),
                                               (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft | Qt::AlignTop, text)
                                 .size();
        // Only the size comes from the measurement; the positions come from the offsets.
        textRect = QRect(textRect.topLeft(), needed);
        shadowRect = QRect(shadowRect.topLeft(), needed);
    }
    // With the text at 0,0 and the shadow at 1,1, a caption of 60 by 13 pixels gives a union of 61
    // by 14.
    rect = textRect.united(shadowRect);
}

} // namespace

HyperlinkLabel::HyperlinkLabel(QWidget *parent) : QWidget(parent)
{
    resize(65, 17);
    // The colours are taken from the palette once. A later palette change repaints the label but
    // leaves these as they are.
    m_shadowColor = palette().color(QPalette::Active, QPalette::Light);
    m_color = palette().color(QPalette::Active, QPalette::Button);
    m_fontColor = palette().color(QPalette::Active, QPalette::WindowText);
    m_normalFontColor = m_fontColor;
    setCursor(Qt::PointingHandCursor);
    // Reports focus changes in the whole application, so the application object must exist before
    // a label is made.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void HyperlinkLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // The mnemonic is part of the caption, so the shortcut has to be taken anew.
    updateAccelerator();
    update();
    FitToCaption();
}

void HyperlinkLabel::setAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

// Switching it off keeps the present size, as FitToCaption() then returns at once.
void HyperlinkLabel::setAutoSize(bool autoSize)
{
    if (autoSize == m_autoSize)
        return;
    m_autoSize = autoSize;
    FitToCaption();
}

void HyperlinkLabel::setFocusControl(QWidget *control)
{
    // Otherwise the end of the former control would clear the new one.
    if (m_focusControlDestroyed)
        disconnect(m_focusControlDestroyed);
    m_focusControl = control;
    if (control) {
        // A destroyed focus control is forgotten.
        m_focusControlDestroyed = connect(control, &QObject::destroyed, this, [this] {
            m_focusControl = nullptr;
            m_focusControlFocused = false;
            updateAccelerator();
            if (m_showFocus)
                update();
        });
    }
    // focusChanged() hears only of later changes, so the present state is asked for here.
    m_focusControlFocused = control && QApplication::focusWidget() == control;
    updateAccelerator();
    if (m_showFocus)
        update();
}

void HyperlinkLabel::setLayout(TTextLayout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    update();
}

void HyperlinkLabel::setShadowColor(const QColor &colour)
{
    if (colour == m_shadowColor)
        return;
    m_shadowColor = colour;
    update();
}

void HyperlinkLabel::setShadowSize(quint8 size)
{
    if (size == m_shadowSize)
        return;
    m_shadowSize = size;
    // The shadow counts in the measured size, so a new size needs a refit.
    FitToCaption();
    update();
}

void HyperlinkLabel::setShadowPos(TShadowPosition position)
{
    if (position == m_shadowPos)
        return;
    m_shadowPos = position;
    update();
}

void HyperlinkLabel::setShowAccelChar(bool show)
{
    if (show == m_showAccelChar)
        return;
    m_showAccelChar = show;
    updateAccelerator();
    update();
}

void HyperlinkLabel::setShowFocus(bool show)
{
    if (show == m_showFocus)
        return;
    m_showFocus = show;
    update();
}

void HyperlinkLabel::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    update();
}

void HyperlinkLabel::setWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    FitToCaption();
}

void HyperlinkLabel::setColor(const QColor &colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    update();
}

void HyperlinkLabel::setFontColor(const QColor &colour)
{
    if (colour == m_fontColor)
        return;
    m_fontColor = colour;
    update();
}

// The caption doubles as the address, so changing it changes where the link leads.
QString HyperlinkLabel::linkUrl() const
{
    return LinkRules::linkUrl(m_urlType, m_urlTypeAdd, m_caption);
}

// Returns false without trying when the caption is empty or the URL is switched off; otherwise the
// result is that of the desktop service. Tolerant parsing lets QUrl mend small slips such as a
// space.
bool HyperlinkLabel::OpenLink()
{
    if (m_caption.isEmpty() || !m_urlEnabled)
        return false;
    // The URL is handed over whole, however long it is.
    return QDesktopServices::openUrl(QUrl(linkUrl(), QUrl::TolerantMode));
}

void HyperlinkLabel::FitToCaption()
{
    if (!m_autoSize)
        return;
    // Leaves out the margin columns, so wrapped lines are measured at the width paintEvent()
    // starts from: 63 pixels in a label 65 wide.
    QRect r = rect().adjusted(1, 0, -1, 0);
    DrawCaption(r, Qt::TextExpandTabs | (m_wordWrap ? Qt::TextWordWrap : 0), nullptr);
    // One pixel of margin on both sides.
    const int newWidth = r.width() + 2;
    const int newHeight = r.height();
    // A right-aligned caption keeps its right edge where it is.
    const int newLeft = m_alignment == TAlignment::taRightJustify ? x() + width() - newWidth : x();
    // A right-aligned label at x 100, 80 wide, that now needs 60 moves to 120 and still ends at
    // 180. Left-aligned and centred labels keep their left edge.
    setGeometry(newLeft, y(), newWidth, newHeight);
}

void HyperlinkLabel::Click()
{
    // The signal goes out before the link is opened, so a directly connected slot that changes the
    // caption or switches the URL off still affects this click.
    Q_EMIT clicked();
    OpenLink();
    update();
}

// rect is both input and output: the room for the caption on entry, the area of text and shadow on
// return. Callers that need the room afterwards must pass a copy.
void HyperlinkLabel::DrawCaption(QRect &rect, int flags, QPainter *painter) const
{
    QString text = m_caption;
    // An empty caption still measures one line high.
    if (!painter && (text.isEmpty() || (m_showAccelChar && text == QLatin1String("&"))))
        text += u' ';
    // With this flag the character after & is underlined; without it the & is drawn as it stands.
    if (m_showAccelChar)
        flags |= Qt::TextShowMnemonic;

    TShadowPosition position = m_shadowPos;
    int size = m_shadowSize;
    QColor shadowColour = m_shadowColor;
    QColor textColour = m_fontColor;
    // A disabled caption is drawn in the palette's disabled colour over a light shadow. Without a
    // shadow it gets one of a single pixel to the lower right, for the engraved look.
    if (!isEnabled()) {
        if (size == 0) {
            size = 1;
            position = TShadowPosition::spRightBottom;
        }
        textColour = palette().color(QPalette::Disabled, QPalette::WindowText);
        shadowColour = palette().color(QPalette::Active, QPalette::Light);
    }
    DrawShadowedText(painter, font(), text, rect, flags, size, shadowColour, textColour, position);
}

void HyperlinkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A transparent label paints no background, so the parent shows through.
    if (!m_transparent)
        painter.fillRect(rect(), m_color);

    QRect r = rect().adjusted(1, 0, -1, 0);
    const int flags = Qt::TextExpandTabs | (m_wordWrap ? Qt::TextWordWrap : 0) | alignmentFlag(m_alignment);
    if (m_layout != TTextLayout::tlTop) {
        QRect measured = r;
        DrawCaption(measured, flags, nullptr);
        // The height left over: a caption 14 high from the top of a label 17 high leaves 3, so it
        // moves down by 3 at the bottom and by 3 / 2 = 1 in the centre.
        const int shift = height() - (measured.top() + measured.height());
        // Takes the full width because measured is only as wide as the caption, and horizontal
        // alignment needs the room around it.
        r = QRect(0, measured.top(), width(), measured.height());
        r.translate(0, m_layout == TTextLayout::tlBottom ? shift : shift / 2);
    }
    // A copy, since DrawCaption() changes its rectangle and r is needed again for the focus frame.
    QRect drawn = r;
    DrawCaption(drawn, flags, &painter);

    // Show where the focus is: a dotted frame one pixel outside the caption.
    if (m_showFocus && m_focusControlFocused) {
        const int textFlags = flags | (m_showAccelChar ? Qt::TextShowMnemonic : 0);
        QRect caption = QFontMetrics(font()).boundingRect(r, textFlags | Qt::AlignTop, m_caption);
        caption.setWidth(caption.width() + m_shadowSize);
        caption.setHeight(caption.height() + m_shadowSize);
        // drawRect() with a pen one pixel wide reaches one pixel past the rectangle's width and
        // height, so the limit is one less for the right and bottom lines to stay visible.
        caption = caption.adjusted(-1, -1, 1, 1).intersected(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QPen(m_fontColor, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(caption);
    }
}

// Must run whenever the caption, the focus control or m_showAccelChar changes. An id of 0 means
// that no shortcut is held; the old one is released first, so the label holds at most one.
void HyperlinkLabel::updateAccelerator()
{
    if (m_acceleratorId != 0) {
        releaseShortcut(m_acceleratorId);
        m_acceleratorId = 0;
    }
    // Without a control to move the focus to the key is not taken: it goes on to the window (a
    // button or another label with the same letter).
    if (!m_showAccelChar || !m_focusControl)
        return;
    const QKeySequence accelerator = QKeySequence::mnemonic(m_caption);
    // A caption such as &Name gives Alt+N; one without a mnemonic gives an empty sequence and
    // nothing is grabbed.
    if (!accelerator.isEmpty())
        m_acceleratorId = grabShortcut(accelerator);
}

void HyperlinkLabel::focusChanged(QWidget *now)
{
    // now is null when no widget has the focus, which counts as not focused.
    const bool focused = m_focusControl && now == m_focusControl;
    if (focused == m_focusControlFocused)
        return;
    m_focusControlFocused = focused;
    if (m_showFocus)
        update();
}

bool HyperlinkLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        // The shortcut is used up even when the control is disabled, hidden or takes no focus; the
        // focus then stays where it is.
        if (shortcut->shortcutId() == m_acceleratorId && m_acceleratorId != 0) {
            QWidget *control = m_focusControl;
            if (control && isEnabled() && m_showAccelChar && control->isEnabled() && control->isVisible() &&
                control->focusPolicy() != Qt::NoFocus)
                control->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::event(event);
}

void HyperlinkLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font changes the measured size, so a caller that sets a smaller font need not resize
    // the label.
    if (event->type() == QEvent::FontChange)
        FitToCaption();
    else if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
}

void HyperlinkLabel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // The colour at rest is remembered on entering, so leaveEvent() brings back whatever
    // setFontColor() had set by then.
    m_normalFontColor = m_fontColor;
    m_fontColor = m_linkColor;
    update();
}

void HyperlinkLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_fontColor = m_normalFontColor;
    update();
}

void HyperlinkLabel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_pressed;
    // Cleared before Click(), whose slots may run code of any length, so the press is used up only
    // once.
    m_pressed = false;
    // A click needs both press and release on the label; dragging off it before letting go cancels
    // the click.
    if (wasPressed && rect().contains(event->position().toPoint()))
        Click();
}

void HyperlinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // QWidget's handler passes the event to mousePressEvent(), which sets m_pressed again, so the
    // second release counts as a click of its own after doubleClicked().
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}
