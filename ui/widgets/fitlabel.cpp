/*
 * Draws a label's text in the largest font that fits, trying pixel sizes downward from the label's
 * own at each paint; measuring and drawing share one rectangle and one set of flags, so their
 * results agree.
 */
#include "ui/widgets/fitlabel.h"

#include <QFontMetrics>
#include <QPainter>

QFont fitTextFont(const QFont &font, const QRect &box, int flags, const QString &text, int smallestPixelSize)
{
    QFont f = font;
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    for (; size > smallestPixelSize; --size) {
        f.setPixelSize(size);
        const QRect needed = QFontMetrics(f).boundingRect(box, flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
    }
    // Sets the floor, which the loop never measures: from 9 with a floor of 7, only 9 and 8 are
    // tried.
    f.setPixelSize(size);
    return f;
}

int FitLabel::textFlags() const
{
    return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QFont FitLabel::fittedFont() const
{
    return fitTextFont(font(), contentsRect(), textFlags(), text(), SmallestPixelSize);
}

void FitLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(contentsRect(), textFlags(), text());
}
