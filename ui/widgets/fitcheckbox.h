#pragma once

#include <QCheckBox>

// A check box whose caption always fits beside its indicator: a caption too wide for the box
// (a translated one, say) is drawn with a smaller font, down to a floor below which it would no
// longer be readable. The box asks for no more width than its design gives it.
class FitCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit FitCheckBox(QWidget *parent = nullptr) : QCheckBox(parent) {}
    FitCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}

    // The font the caption is drawn with in the box's present size.
    QFont fittedFont() const;
    // The room beside the indicator that the caption must fit.
    QRect captionBox() const;

    static constexpr int SmallestPixelSize = 7;
    static constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;

protected:
    void paintEvent(QPaintEvent *event) override;
};
