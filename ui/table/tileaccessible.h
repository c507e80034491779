#pragma once

#include <QAccessibleWidget>

class ElementTile;
class TileGrid;

// What assistive technology sees of a tile of the table: a button named after its element
// ("Iron (Fe)"), described by the element's category and state, that a press action opens as a
// click does. The texts are asked of the grid each time, so they follow the language and the view.
class TileAccessible : public QAccessibleWidget
{
public:
    TileAccessible(ElementTile *tile, TileGrid *grid, int z);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Makes the tiles of every grid known to Qt's accessibility (once per process).
    static void installFactory();

private:
    TileGrid *m_grid;
    int m_element;
};
