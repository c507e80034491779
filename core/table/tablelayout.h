#pragma once

#include <QPoint>
#include <QSize>

// Where the tiles of the table stand. Rows 0 to 6 are the periods 1 to 7, row 7 the lanthanide
// row and row 8 the actinide row; columns are the groups 1 to 18 (the two separated rows use the
// columns of groups 4 to 17).
namespace TableLayout {

constexpr int RowCount = 9;
constexpr int ColumnCount = 18;
constexpr QSize TileSize(22, 35);

struct Cell
{
    int row = -1;
    int column = 0;
    bool operator==(const Cell &) const = default;
};

// The cell of element z; row -1 for any other number.
Cell cellOf(int z);
// The element in row, column; 0 for an empty cell or one outside the table.
int elementAt(int row, int column);

// Left edge of the tiles of a group column (1 to 18).
int columnX(int column);
// Top edge of the tiles of a row (0 to 8).
int rowY(int row);
// Top left corner of the tile of element z.
QPoint tileOrigin(int z);

enum class Step { Left, Right, Up, Down };

// The element a step of the keyboard focus leads to from element z: the next tile along the row
// or column, across empty cells; z itself at the edge of the table.
int neighbour(int z, Step step);

} // namespace TableLayout
