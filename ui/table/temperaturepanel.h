#pragma once

#include "core/table/physicalstate.h"

#include <QWidget>

class FitLabel;
class QLabel;
class QLineEdit;
class QSlider;

// The panel of the temperature view: the slider from 0 K to 6000 K with its scale marks, the
// temperature in kelvin, Celsius and Fahrenheit, an entry for an exact temperature, the legend of
// the state colours, help and back.
//
// The view shows one temperature: the slider's position, or the temperature typed into the entry,
// which may lie between whole kelvin (37 °C is 310.15 K); the slider then stands at the nearest
// whole kelvin. The entry follows the slider, and Shift with an arrow key moves the slider by 1 K.
class TemperaturePanel : public QWidget
{
    Q_OBJECT
public:
    explicit TemperaturePanel(QWidget *parent);

    // The slider's position in kelvin.
    int kelvin() const;
    // The temperature the view shows, in kelvin.
    double temperature() const { return m_temperature; }
    // Moves the slider to kelvin, kept within 0 to 6000, and shows that temperature; a change
    // raises temperatureChanged.
    void setKelvin(int kelvin);
    // Writes the three readings for the slider's position.
    void updateReadings();
    // The legend's caption for a state ("gas", "liquid", "solid" in the interface language).
    QString legendCaption(Phase phase) const;

Q_SIGNALS:
    void temperatureChanged(double kelvin);
    // The entry held no temperature of the scale; message says why. Nothing else changed.
    void temperatureRefused(const QString &message);
    void backClicked();
    void helpRequested(int helpPage);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeScaleMarks();
    void retranslate();
    void sliderMoved(int kelvin);
    void entryFinished();
    // Shows temperature with the slider at position; the entry is rewritten unless typed.
    void showTemperature(double temperature, int position, bool typed);

    QSlider *m_slider = nullptr;
    QLineEdit *m_entry = nullptr;
    QLabel *m_marks[3]{};
    FitLabel *m_kelvin = nullptr;
    FitLabel *m_celsius = nullptr;
    FitLabel *m_fahrenheit = nullptr;
    FitLabel *m_legends[3]{};
    double m_temperature = 0;
    // Set while the slider is moved to a typed temperature.
    bool m_followingEntry = false;
};
