#pragma once

#include "core/table/temperaturetext.h"

#include <QWidget>

class DisplayModeBar;
class FitLabel;
class QListView;
class QModelIndex;
class StateChipModel;
class TemperaturePanel;
class ProgramState;

// The strip under the display modes while the tiles show states: the elements within 50 K of
// melting or boiling at the temperature of the view, those that are liquid and those that are
// gas, as word-wrapped rows of symbols on their state colours (the names as hints); above
// them, the message about a temperature typed wrong. While the display modes show a colour
// scale, which the temperature view leaves as it is, the list stands clear of it in the open
// corner of the table between the name box, the legend and the transition metals.
class StateList : public QWidget
{
    Q_OBJECT
public:
    StateList(const ProgramState &state, const TemperaturePanel &panel, const DisplayModeBar &modes, QWidget *parent);

    // Lists the elements at kelvin, drops the message and shows the strip.
    void showStates(double kelvin);
    // Shows message above the list, and the strip; the list stays as it was.
    void showMessage(const QString &message);

Q_SIGNALS:
    // A symbol was clicked or chosen with Enter.
    void elementClicked(int z);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lists the states at m_kelvin; unless always, only when they differ from those listed.
    void fill(bool always);
    // Shows the list where it covers nothing that is shown: in the strip, or beside the scale.
    void showClear();
    void chipChosen(const QModelIndex &index);
    // The list's accessible name in the interface language.
    void nameList();

    const ProgramState &m_state;
    const TemperaturePanel &m_panel;
    const DisplayModeBar &m_modes;
    // Where the list stands, in the table's design coordinates.
    QRect m_box;
    double m_kelvin = 0;
    StatesNear m_listed;
    bool m_filled = false;
    FitLabel *m_message = nullptr;
    StateChipModel *m_chips = nullptr;
    QListView *m_list = nullptr;
};
