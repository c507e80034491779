#pragma once

#include <QToolButton>

// A speed button whose caption always fits: a caption too wide for one line is wrapped onto two
// when the button is tall enough, and drawn smaller when it still does not fit.
class FitButton : public QToolButton
{
    Q_OBJECT
public:
    explicit FitButton(QWidget *parent = nullptr) : QToolButton(parent) {}

    // The font the caption is drawn with in the button's present size.
    QFont fittedFont() const;
    // The box inside the button's frame that the caption must fit.
    QRect captionBox() const;

    static constexpr int SmallestPixelSize = 7;
    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

protected:
    void paintEvent(QPaintEvent *event) override;
};
