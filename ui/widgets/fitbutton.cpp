/*
 * Paints a tool button whose caption is wrapped and shrunk to fit inside the frame. Measuring and
 * drawing share captionBox and CaptionFlags, so the fitted font suits what is drawn.
 */
#include "ui/widgets/fitbutton.h"

#include "ui/widgets/fitlabel.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

QRect FitButton::captionBox() const
{
    // An 88 by 22 button leaves 82 by 18 for the caption.
    return rect().adjusted(3, 2, -3, -2);
}

QFont FitButton::fittedFont() const
{
    return fitTextFont(font(), captionBox(), CaptionFlags, text(), SmallestPixelSize);
}

void FitButton::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty() || !icon().isNull()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the frame; the caption is drawn here, wrapped and fitted.
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionBox(), CaptionFlags, text());
}
