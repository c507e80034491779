#pragma once

#include "core/store/elementdata.h"
#include "core/table/physicalstate.h"
#include "core/table/tilevalue.h"
#include "core/table/typeahead.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QWidget>

class ElementTile;
class LinkLabel;
class QKeyEvent;
class QLabel;
class ProgramState;

// The tiles of the table with their numbers and symbols, the captions around them, the name
// box, the legend link, and the keyboard walk with its type-ahead.
class TileGrid : public QWidget
{
    Q_OBJECT
public:
    // The grid's size as the table is designed; its texts scale with its height.
    static constexpr QSize DesignSize{407, 340};

    TileGrid(const ProgramState &state, QWidget *parent);

    // The tile of element z; nullptr for any other number.
    const ElementTile *tile(int z) const { return isAtomicNumber(z) ? m_tiles[z] : nullptr; }

    QColor tileColour(int z) const;
    // Paints tile z; its number and symbol take black or white, whichever has the higher
    // contrast with colour.
    void setTileColour(int z, const QColor &colour);
    // Paints tile z with the text colour role of its number and symbol: WindowText keeps them
    // black (the category colours), BrightText lets them take black or white, whichever has the
    // higher contrast with colour (the colour scale).
    void paintTile(int z, const QColor &colour, QPalette::ColorRole textRole);
    // The colour the tile of z has by design: the colour of its category.
    QColor defaultColour(int z) const { return isAtomicNumber(z) ? m_defaultColours[z] : QColor(); }
    void paintDefaultColours();
    void setTextRole(QPalette::ColorRole textRole);
    void setLabelsVisible(int z, bool visible);

    // The hints and accessible texts follow the element names of the present language.
    void refreshElementNames();
    // The value tile z prints and names in its hint ("Iron — melting point 1811 K (1538 °C)").
    void setTileValue(int z, const TileValue::Value &value);
    // Whether the tiles print their values when they are large enough.
    void setValuesShown(bool shown);
    // Prints the shown values at any size, for a picture of the table, or only when large enough.
    void setValuesAtAnySize(bool atAnySize);
    // Gives tile z another hint until refreshElementNames() writes the usual one back.
    void setTileToolTip(int z, const QString &toolTip);
    // The element whose tile holds (or last held) the keyboard focus.
    int focusedElement() const { return m_focusElement; }

    // The state the tiles are described with: the state of each element under standard
    // conditions (the start), or the phase the temperature view shows on tile z (Unknown: none).
    void showStandardStates();
    void setTilePhase(int z, Phase phase);

    // What assistive technology reads of tile z: "Iron (Fe)" (the symbol alone while the
    // language has no name for it), and "<category>, <state>" in the present language.
    QString tileName(int z) const;
    QString tileDescription(int z) const;
    // Does what a click on tile z does.
    void pressTile(int z);
    // Whether widget is the tile of element z.
    bool isTile(const QWidget *widget, int z) const;

Q_SIGNALS:
    void elementClicked(int z);
    void legendClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTiles();
    void buildCaptions();
    void buildNameBox();
    // The captions, the name box's caption and the legend link in the language in force.
    void retranslate();
    void wireTile(int z);
    QString elementText(int z) const;
    QString symbolToolTip(int z) const;
    void announceDescription(int z);
    void setTileTextPalette();
    // Gives tile z its colour and the colour role of its number and symbol, and repaints it when
    // either changed.
    void setTileLook(int z, const QColor &colour, QPalette::ColorRole role);
    QString stateText(int z) const;
    QString phaseWord(Phase phase) const;
    void colourTexts();

    void tileHovered(int z);
    void tileClicked(int z, Qt::MouseButtons buttons);

    // Moves the keyboard focus (and the focus ring) to the tile of element z.
    void focusTile(int z);
    bool tileKeyPressed(int z, QKeyEvent *event);

    const ProgramState &m_state;
    PerElement<ElementTile *> m_tiles{};
    PerElement<QColor> m_defaultColours{};
    // What the hint of each tile says of its value in the present display mode.
    PerElement<QString> m_valueDescriptions{};
    // The phases of the temperature view while it shows; standard states otherwise.
    PerElement<Phase> m_phases{};
    bool m_standardStates = true;
    QList<QLabel *> m_captions;
    QLabel *m_elementName = nullptr;
    LinkLabel *m_legend = nullptr;
    QFont m_legendFont;
    QLabel *m_nameCaption = nullptr;
    QLabel *m_lanthanides = nullptr;
    QLabel *m_actinides = nullptr;
    int m_focusElement = 1;
    ElementTypeAhead m_typeAhead;
    QElapsedTimer m_typingClock;
};
