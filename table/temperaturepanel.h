#pragma once

#include <QWidget>

class FitLabel;
class QLabel;
class QSlider;

// The panel of the temperature view: the slider from 0 K to 6000 K with its scale marks, the
// temperature in kelvin, Celsius and Fahrenheit, the legend of the state colours, help and back.
class TemperaturePanel : public QWidget
{
    Q_OBJECT
public:
    explicit TemperaturePanel(QWidget *parent);

    // The slider's position in kelvin.
    int kelvin() const;
    // Moves the slider to kelvin, kept within 0 to 6000; a change raises kelvinChanged.
    void setKelvin(int kelvin);
    // Writes the three readings for the slider's position.
    void updateReadings();

Q_SIGNALS:
    void kelvinChanged(int kelvin);
    void backClicked();
    void helpRequested(int helpPage);

private:
    void placeScaleMarks();

    QSlider *m_slider = nullptr;
    QLabel *m_marks[3]{};
    FitLabel *m_kelvin = nullptr;
    FitLabel *m_celsius = nullptr;
    FitLabel *m_fahrenheit = nullptr;
};
