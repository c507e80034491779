#pragma once

#include "core/extras/aslinktypes.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QPainter;

// A label that shows its caption as a web or mail link: drawn with a small drop shadow on its
// parent's background, in the link colour while the mouse is over it, and on a click it hands the
// URL (scheme prefix and caption) to the desktop to open. Like a label it can fit itself to its
// caption and move the focus to FocusControl when its accelerator key is pressed.
class HyperlinkLabel : public QWidget
{
    Q_OBJECT
public:
    explicit HyperlinkLabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    QWidget *FocusControl() const { return m_focusControl; }
    void setFocusControl(QWidget *control);
    TTextLayout Layout() const { return m_layout; }
    void setLayout(TTextLayout layout);
    QColor ShadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &colour);
    int ShadowSize() const { return m_shadowSize; }
    void setShadowSize(quint8 size);
    TShadowPosition ShadowPos() const { return m_shadowPos; }
    void setShadowPos(TShadowPosition position);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool show);
    bool ShowFocus() const { return m_showFocus; }
    void setShowFocus(bool show);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    QColor LinkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &colour) { m_linkColor = colour; }
    bool URLEnabled() const { return m_urlEnabled; }
    void setURLEnabled(bool enabled) { m_urlEnabled = enabled; }
    bool URLTypeAdd() const { return m_urlTypeAdd; }
    void setURLTypeAdd(bool add) { m_urlTypeAdd = add; }
    TURLType URLType() const { return m_urlType; }
    void setURLType(TURLType type) { m_urlType = type; }

    // Background painted when the control is not transparent.
    void setColor(const QColor &colour);
    // Colour of the caption's text (the font colour); the link colour replaces it under the mouse.
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &colour);

    // Whether FocusControl holds the input focus.
    bool FocusControlFocused() const { return m_focusControlFocused; }

    // The URL a click opens.
    QString linkUrl() const;
    // Hands the URL to the desktop; false when nothing was opened (empty caption, links off, or
    // refused by the desktop).
    bool OpenLink();
    // Resizes the control to its caption when AutoSize is on: the text's width plus the shadow
    // size plus 2, and the text's height plus the shadow size.
    void FitToCaption();
    // The click: clicked(), then OpenLink, then a repaint.
    void Click();

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Draws the caption with its shadow into rect, or with painter null only measures it: rect
    // then becomes the space needed, from its own top-left corner.
    void DrawCaption(QRect &rect, int flags, QPainter *painter) const;
    void updateAccelerator();
    void focusChanged(QWidget *now);

    QString m_caption;
    QPointer<QWidget> m_focusControl;
    QMetaObject::Connection m_focusControlDestroyed;
    TAlignment m_alignment = TAlignment::taLeftJustify;
    bool m_autoSize = true;
    TTextLayout m_layout = TTextLayout::tlTop;
    QColor m_shadowColor;
    quint8 m_shadowSize = 1;
    TShadowPosition m_shadowPos = TShadowPosition::spLeftTop;
    bool m_wordWrap = false;
    bool m_showAccelChar = true;
    bool m_showFocus = false;
    bool m_focusControlFocused = false;
    bool m_urlEnabled = true;
    TURLType m_urlType = TURLType::utMailto;
    bool m_urlTypeAdd = true;
    QColor m_normalFontColor;
    QColor m_linkColor = Qt::blue;
    QColor m_color;
    QColor m_fontColor;
    bool m_transparent = true;
    bool m_pressed = false;
    int m_acceleratorId = 0;
};
