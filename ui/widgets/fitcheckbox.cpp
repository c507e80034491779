#include "ui/widgets/fitcheckbox.h"

#include "ui/widgets/fitlabel.h"

#include <QStyleOptionButton>
#include <QStylePainter>

QRect FitCheckBox::captionBox() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

QFont FitCheckBox::fittedFont() const
{
    return fitTextFont(font(), captionBox(), CaptionFlags, text(), SmallestPixelSize);
}

void FitCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont fitted = fittedFont();
    // The style draws the indicator, the caption and the focus frame in the fitted font.
    painter.setFont(fitted);
    option.fontMetrics = QFontMetrics(fitted);
    painter.drawControl(QStyle::CE_CheckBox, option);
}
