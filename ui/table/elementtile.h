#pragma once

#include "ui/widgets/shapewidget.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

// The tile of one element: its colour, its frame, its atomic number, its chemical symbol and,
// where values are shown, the value of the display mode under the symbol, all drawn in one paint
// event. The value is printed only while the tile is large enough to hold it readably, or at any
// size for a picture of the table. The number and symbol take the text colour role the tile is
// given (black WindowText or white BrightText of the grid's palette); the state filter can hide
// them, leaving the coloured tile.
class ElementTile : public ShapeWidget
{
    Q_OBJECT
public:
    // numberFont and symbolFont are the faces of the table at its design size.
    ElementTile(int z, const QString &symbol, const QFont &numberFont, const QFont &symbolFont, QWidget *parent);

    int element() const { return m_element; }
    QString numberText() const { return m_number.text; }
    QString symbolText() const { return m_symbol.text; }

    // The smallest tile height that prints its value on the screen: 1.4 times the design height,
    // where the value's face is 11 pixels high.
    static constexpr int ValueHeight = 49;

    // Takes colour and the text role without repainting; true when either changed (the caller
    // then repaints the tile, alone or with others).
    bool takeLook(const QColor &colour, QPalette::ColorRole textRole);
    // Takes the short text of the value, printed while values are shown; true when it changed.
    bool takeValueText(const QString &text);
    QString valueText() const { return m_value.text; }
    // Whether the value is printed when the tile is large enough.
    void setValueShown(bool shown);
    bool valueShown() const { return m_valueShown; }
    // Prints the shown value at any size (for a picture of the table), or only when large enough.
    void setValueAtAnySize(bool atAnySize);
    // Whether the tile prints its value at its present size.
    bool printsValue() const;
    QPalette::ColorRole textRole() const { return m_textRole; }
    // The colour the number and symbol are drawn in.
    QColor textColour() const { return palette().color(m_textRole); }

    bool labelsVisible() const { return m_labelsVisible; }
    void setLabelsVisible(bool visible);

    // The scale the texts are drawn at (1 at the design size); the tile's own size gives their
    // boxes.
    void setTextScale(double scale);
    // What the tile draws at its present size: the boxes within the tile, and the fonts.
    QRect numberBox() const;
    QRect symbolBox() const;
    QRect valueBox() const;
    QFont numberFont() const;
    QFont symbolFont() const;
    QFont valueFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Text
    {
        QString text;
        QFont designFont;
        QRect designBox;
        // The face and box at design with the value under the symbol: all three closer up.
        QFont compactFont;
        QRect compactBox;
        bool centred = false;
        // As laid out for the present size.
        QFont font;
        QRect box;
        QRect textBox;
        int flags = 0;
    };
    void layOut(Text &text, bool compact) const;
    void layOutIfResized() const;
    void paintFocusRing(QPainter &painter) const;

    int m_element;
    mutable Text m_number;
    mutable Text m_symbol;
    mutable Text m_value;
    mutable QSize m_laidOutSize;
    mutable double m_laidOutScale = 0;
    mutable bool m_laidOutCompact = false;
    double m_textScale = 1;
    QPalette::ColorRole m_textRole = QPalette::WindowText;
    bool m_labelsVisible = true;
    bool m_valueShown = false;
    bool m_valueAtAnySize = false;
};
