#pragma once

#include <QLabel>

// The font, at most as large as font and no smaller than smallestPixelSize, at which text drawn
// with flags fits box; the smallest size when none does.
QFont fitTextFont(const QFont &font, const QRect &box, int flags, const QString &text, int smallestPixelSize);

// A label whose text always fits its box: when the caption (a translated one, say) is too wide
// or too tall for the label's rectangle at its font, it is drawn with a smaller font, down to
// a floor below which it would no longer be readable.
class FitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FitLabel(QWidget *parent = nullptr) : QLabel(parent) {}
    FitLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

    // The font the text is drawn with in the label's present size.
    QFont fittedFont() const;

    static constexpr int SmallestPixelSize = 7;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int textFlags() const;
};
