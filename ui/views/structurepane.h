#pragma once

#include "core/views/shellframe.h"

#include <QWidget>

class ProgramState;
class QLabel;
class QListWidget;
class QTimer;
class QToolButton;
class ImageCanvas;
class OrbitalDiagramView;
class QAbstractButton;
class QCheckBox;

// The atomic structure animation tab: an element's electrons circling on their shells.
class StructurePane : public QWidget
{
    Q_OBJECT
public:
    StructurePane(const ProgramState &state, QWidget *parent);

    // Makes element atomicNumber the one shown: places its electrons and sets the two labels.
    // Draws nothing; a number outside 1 to 118 changes nothing.
    void setElement(int atomicNumber);
    // Selects element atomicNumber in the list, shows it and starts the animation, also when it
    // was paused with the pause button.
    void showShells(int atomicNumber);
    // Draws one frame and, unless paused, moves every electron on by one degree.
    void drawFrame();
    // The tab came into view (the animation runs unless paused) or went out of it (it stops).
    void setShownOnPage(bool shown);
    // Refills the element list with the names of elements 1 to 118, which leaves it without a
    // selected item, and names the element shown in the new names. Done by itself when the state
    // announces new names.
    void setElementNames(const QStringList &names);

    bool isPaused() const { return m_paused; }
    // The orbital diagram shown in place of the shells, or the shells.
    void showOrbitals(bool orbitals);
    bool isShowingOrbitals() const;
    const ElectronShellState &shells() const { return m_shells; }

Q_SIGNALS:
    void pageRequested(const QString &path);
    void helpRequested(int helpPage);

protected:
    void changeEvent(QEvent *event) override;

private:
    void shellListDoubleClicked();
    // The name label of the element last labelled: its name in the interface language and its
    // symbol.
    void showElementName();
    void retranslate();
    void pauseClicked();
    void setPaused(bool paused);

    const ProgramState &m_state;
    ElectronShellState m_shells;
    ShellFrameStyle m_style;
    bool m_paused = false;
    QTimer *m_timer = nullptr;
    ImageCanvas *m_picture = nullptr;
    OrbitalDiagramView *m_orbitals = nullptr;
    QAbstractButton *m_shellsButton = nullptr;
    QAbstractButton *m_orbitalsButton = nullptr;
    QCheckBox *m_coreWrittenOut = nullptr;
    QListWidget *m_elementList = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_configurationLabel = nullptr;
    QLabel *m_shellCaption = nullptr;
    // The element the labels show, 0 before the first; a failed layout leaves them as they were.
    int m_namedElement = 0;
};
