#pragma once

#include <QComboBox>
#include <QFont>

class QFontMetrics;

// A drop-down list whose closed box shows the chosen entry (or the placeholder) whole: on two
// lines where one is too narrow, with a smaller font only where two lines are not enough, and
// a word too long for a line broken with a hyphen rather than drawn below a readable size.
class WrappingComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit WrappingComboBox(QWidget *parent = nullptr) : QComboBox(parent) {}

    struct Shown
    {
        QString lines; // the text as drawn, its lines parted by '\n'
        QFont font;
    };
    // The text the closed box shows, broken into lines, and its font at the present size.
    Shown shown() const;
    // Where the text stands.
    QRect textRect() const;

    static constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter;
    // No smaller font is taken before a long word is broken.
    static constexpr int SmallestUnbrokenPixelSize = 8;

    // text in lines of at most width: words kept whole, a word wider than a line (with
    // hyphenate) parted with a hyphen.
    static QString brokenLines(const QString &text, const QFontMetrics &metrics, int width, bool hyphenate);

protected:
    void paintEvent(QPaintEvent *event) override;
};
