#pragma once

#include "core/table/colourscale.h"

#include <QList>
#include <QWidget>

class FitCheckBox;
class FitLabel;
class QButtonGroup;
class WrappingComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

// The display-mode buttons under the table, with the colour scale strip and its legend texts
// (the value at either end and the unit) shown while a property is charted. The list of further
// modes ends with the entry that opens the discovery timeline.
class DisplayModeBar : public QWidget
{
    Q_OBJECT
public:
    explicit DisplayModeBar(QWidget *parent);

    // The 256 colours of the scale the strip shows.
    const ScaleColourTable &scaleColours() const { return m_scaleColours; }
    // Shows the strip with the legend of mode (the swatches of the lattices in the crystal-structure
    // mode), or hides it for the default colours. The pressed
    // button is left as it is.
    void showLegend(DisplayMode mode);
    // Whether the strip with its legend is shown.
    bool showsScale() const;
    // Gives the keyboard to the list of further modes.
    void focusFurtherModes();
    // Whether the "Show values" box is ticked; setting it emits nothing.
    bool valuesShown() const;
    void setValuesShown(bool shown);

protected:
    void changeEvent(QEvent *event) override;

Q_SIGNALS:
    // A mode button was clicked, the pressed one too (mode is the button's Tag), or a mode from 6
    // on was chosen in the list of further modes.
    void displayModeClicked(int mode);
    // The discovery timeline was chosen from the end of the list of further modes.
    void timelineChosen();
    // The user ticked or cleared "Show values".
    void valuesShownToggled(bool shown);

private:
    // The texts of the list of further modes and the legend, in the language in force.
    void retranslate();
    // Gives the closed list's hint a colour that reads on its face in the palette in force.
    void showPlaceholderReadably();
    // The names and colours of the kinds of lattice, shown in the crystal-structure mode.
    void buildLatticeLegend();
    void buttonClicked(int mode);
    void factModeChosen(int index);

    ScaleColourTable m_scaleColours{};
    QButtonGroup *m_modeGroup = nullptr;
    QList<QToolButton *> m_modeButtons;
    // The modes from 6 on, beside the box of buttons; no entry chosen while a button is pressed.
    WrappingComboBox *m_factModes = nullptr;
    bool m_settingPalette = false;
    // The entry of the list that holds the mode, -1 while a button holds it.
    int m_chosenFactEntry = -1;
    QGroupBox *m_moreBox = nullptr;
    FitCheckBox *m_showValues = nullptr;
    DisplayMode m_shownMode = DisplayMode::Default;
    QLabel *m_scale = nullptr;
    QLabel *m_low = nullptr;
    QLabel *m_high = nullptr;
    QLabel *m_unit = nullptr;
    QWidget *m_latticeLegend = nullptr;
    QList<FitLabel *> m_latticeNames;
};
