#pragma once

#include <QList>
#include <QWidget>

class FitLabel;
class QLabel;
class QSlider;
class QToolButton;
class ShapeWidget;

// The panel of the discovery timeline: a slider from antiquity to the latest discovery with its
// century marks, the year and the number of elements known then, the legend of the faded tiles
// and a back button. It takes the place of the temperature panel while shown.
class TimelinePanel : public QWidget
{
    Q_OBJECT
public:
    explicit TimelinePanel(QWidget *parent);

    // The slider's year; its first position stands for antiquity.
    int year() const;
    // Moves the slider to year, kept within the timeline; a change raises yearChanged.
    void setYear(int year);
    // Gives the keyboard to the slider.
    void focusSlider();
    // The legend shows a known and a faded tile in these colours.
    void setSwatchColours(const QColor &known, const QColor &faded);
    // The back button's caption, which the language files give.
    void setBackCaption(const QString &caption);

Q_SIGNALS:
    void yearChanged(int year);
    void backClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateReadings();
    void placeScaleMarks();
    void dimSecondaryTexts();

    QSlider *m_slider = nullptr;
    QList<QLabel *> m_marks;
    FitLabel *m_year = nullptr;
    FitLabel *m_known = nullptr;
    ShapeWidget *m_knownSwatch = nullptr;
    ShapeWidget *m_fadedSwatch = nullptr;
    FitLabel *m_knownLegend = nullptr;
    FitLabel *m_fadedLegend = nullptr;
    QToolButton *m_back = nullptr;
};
