#include "ui/widgets/wrappingcombobox.h"

#include "ui/widgets/fitlabel.h"

#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>

QString WrappingComboBox::brokenLines(const QString &text, const QFontMetrics &metrics, int width, bool hyphenate)
{
    QStringList lines;
    QString line;
    const auto fits = [&](const QString &piece) {
        return metrics.horizontalAdvance(piece) <= width;
    };
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && fits(line + QLatin1Char(' ') + word)) {
            line += QLatin1Char(' ') + word;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        line.clear();
        // At least two letters on each side of a hyphen.
        while (hyphenate && !fits(word) && word.size() >= 4) {
            qsizetype cut = word.size() - 2;
            while (cut > 2 && !fits(word.left(cut) + QLatin1Char('-')))
                --cut;
            lines.append(word.left(cut) + QLatin1Char('-'));
            word = word.mid(cut);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

QRect WrappingComboBox::textRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

WrappingComboBox::Shown WrappingComboBox::shown() const
{
    const QString text = currentIndex() < 0 ? placeholderText() : currentText();
    const QRect box = textRect();
    QFont font = this->font();
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Whole words at a readable size first; then long words broken, from the largest size again.
    for (const bool hyphenate : {false, true}) {
        const int smallest = hyphenate ? FitLabel::SmallestPixelSize : SmallestUnbrokenPixelSize;
        for (int size = largest; size >= smallest; --size) {
            font.setPixelSize(size);
            const QFontMetrics metrics(font);
            const QString lines = brokenLines(text, metrics, box.width(), hyphenate);
            const QRect needed = metrics.boundingRect(box, TextFlags, lines);
            if (needed.width() <= box.width() && needed.height() <= box.height())
                return {lines, font};
        }
    }
    font.setPixelSize(FitLabel::SmallestPixelSize);
    return {brokenLines(text, QFontMetrics(font), box.width(), true), font};
}

void WrappingComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and the arrow as the style draws them; the text is drawn here.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, currentIndex() < 0 ? QPalette::PlaceholderText : QPalette::ButtonText));
    const Shown text = shown();
    painter.setFont(text.font);
    painter.drawText(textRect(), TextFlags, text.lines);
}
