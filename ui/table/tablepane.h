#pragma once

#include "core/table/colourscale.h"

#include <QPalette>
#include <QWidget>

class DisplayModeBar;
class QButtonGroup;
class QLabel;
class QToolButton;
class StateList;
class TemperaturePanel;
class TileFlash;
class TileGrid;
class TimelinePanel;
class ProgramState;

// The periodic table tab: the tiles, the display modes, the state filter, the temperature view,
// the discovery timeline and the flash. It asks others for pages through its signals.
class TablePane : public QWidget
{
    Q_OBJECT
public:
    explicit TablePane(const ProgramState &state, QWidget *parent = nullptr);

    // Makes the tile of z blink for a few seconds; any other number is ignored.
    void flash(int z);
    // Recolours the table in display mode 0 to 9 as a click on its button does, leaving the
    // pressed button (or the chosen entry of the list of further modes) as it is; any other
    // number does nothing.
    void setDisplayMode(int mode);
    // Opens the temperature view as its button does.
    void showTemperatureView() { dynamicClicked(); }
    // Opens the temperature view as the "dynamic" button does and shows kelvin (kept within
    // 0 to 6000).
    void setTemperature(int kelvin);
    // Opens the discovery timeline as its entry in the list of further modes does: the tiles
    // of the elements not yet known in the slider's year fade, their hints name the discoverers.
    void showTimeline();
    // The hints and accessible texts of the tiles follow the element names of the present
    // language (at once when the state announces new names).
    void refreshElementNames();
    // The element whose tile holds (or last held) the keyboard focus.
    int focusedElement() const;
    // Whether the tiles print their values ("Show values"); setting it emits nothing.
    bool valuesShown() const;
    void setValuesShown(bool shown);
    // Prints the shown values at any tile size, for a picture of the table, or only where the
    // tiles are large enough.
    void setValuesAtAnySize(bool atAnySize);

Q_SIGNALS:
    // The user ticked or cleared "Show values".
    void valuesShownChanged(bool shown);
    // A page of the data folder to show in the HTML view.
    void pageRequested(const QString &path);
    // A help page (1 to 7) to show in the interface language.
    void helpRequested(int helpPage);

private:
    void buildStateStrip();

    void elementClicked(int z);
    void displayModeClicked(int mode);
    void stateFilterClicked(int state);
    void displayAllClicked();
    void dynamicClicked();
    void temperatureChanged();
    // Colours tiles 1 to 96 by their state at temperature kelvin and names the states beside.
    void paintStates(double kelvin);
    void backClicked();
    void legendClicked();
    void standardConditionsClicked();
    void tableViewClicked();
    // The colours of the present display mode, the tiles not yet discovered in year faded.
    void paintTimeline(int year);
    void showDiscoveryToolTips();
    void followBackCaption();
    // Hides the timeline and brings back the colours and hints of the display mode.
    void leaveTimeline();
    // The temperature view or the timeline covers the state strip (covered), or left it: the
    // controls under a panel are hidden, so that neither the keyboard nor a screen reader reaches
    // them. The keyboard goes with the strip: into panel when it comes, back to the strip's
    // control returnTo when the panel goes.
    void coverStateStrip(QWidget *panel, QWidget *returnTo, bool covered);

    // Paints every tile in the colours of mode, without touching the strip and its legend.
    void paintMode(DisplayMode mode);
    // The values of mode on the tiles and in their hints.
    void showModeValues(DisplayMode mode);
    // The melting and boiling points in the hints of the temperature view.
    void showStateValues();
    // The colour of the tile of z in mode, and the colour role of its labels.
    QColor modeColour(DisplayMode mode, int z) const;
    static QPalette::ColorRole modeTextRole(DisplayMode mode);

    // The hints that are not captioned by the language files, in the interface language.
    void retranslate();
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    const ProgramState &m_state;
    TileGrid *m_grid = nullptr;
    DisplayModeBar *m_modes = nullptr;
    TemperaturePanel *m_temperature = nullptr;
    TimelinePanel *m_timeline = nullptr;
    // The mode whose colours the tiles show outside the temperature view.
    DisplayMode m_tileMode = DisplayMode::Default;
    StateList *m_states = nullptr;
    TileFlash *m_flash = nullptr;
    QLabel *m_standardConditions = nullptr;
    QButtonGroup *m_stateGroup = nullptr;
    QToolButton *m_displayAll = nullptr;
    QList<QToolButton *> m_stateButtons;
    QToolButton *m_tableView = nullptr;
    QToolButton *m_dynamic = nullptr;
    // The controls of the strip under the display modes, which the panels cover.
    QList<QWidget *> m_stripControls;
};
