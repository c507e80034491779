/*
 * Maps atomic numbers to cells of the table and cells to pixels. cellOf alone holds the
 * arrangement: elementAt looks up a grid built from it, tileOrigin turns its cell into a point,
 * and neighbour walks the grid from it. A change to the arrangement therefore belongs in cellOf.
 */
#include "core/table/tablelayout.h"

#include "core/store/elementdata.h"

#include <array>

namespace TableLayout {

Cell cellOf(int z)
{
    if (!isAtomicNumber(z))
        return {};
    if (z == 1)
        return {0, 1};
    if (z == 2)
        return {0, 18};
    if (z <= 18) {
        const int row = z <= 10 ? 1 : 2;
        // Groups 3 to 12 are empty in these rows, so offsets from 2 on skip ten columns: z = 5 has
        // offset 2 and lands in column 13.
        const int offset = z - (row == 1 ? 3 : 11); // 0 and 1 are groups 1 and 2
        return {row, offset < 2 ? offset + 1 : offset + 11};
    }
    if (z <= 36)
        return {3, z - 18};
    if (z <= 54)
        return {4, z - 36};
    // The tests rely on their ascending order. 57 ends the left part of row 5, 58 to 71 fill
    // columns 4 to 17 of row 7, and 72 resumes row 5 in column 4.
    if (z <= 57)
        return {5, z - 54};
    if (z <= 71)
        return {7, z - 54};
    if (z <= 86)
        return {5, z - 68};
    if (z <= 89)
        return {6, z - 86};
    if (z <= 103)
        return {8, z - 86};
    return {6, z - 100};
}

int elementAt(int row, int column)
{
    // Built on the first call. Columns count from 1, so index 0 stays unused; cells without an
    // element keep 0.
    static const auto grid = [] {
        std::array<std::array<int, ColumnCount + 1>, RowCount> cells{};
        for (int z = 1; z <= ElementCount; ++z) {
            const Cell cell = cellOf(z);
            cells[cell.row][cell.column] = z;
        }
        return cells;
    }();
    if (row < 0 || row >= RowCount || column < 1 || column > ColumnCount)
        return 0;
    return grid[row][column];
}

int columnX(int column)
{
    // Tiles are 22 wide but 21 apart, so neighbours share a pixel column. Column 4 starts at 88
    // instead of 79, a gap of 9 after group 3.
    return column <= 3 ? 16 + 21 * (column - 1) : 88 + 21 * (column - 4);
}

int rowY(int row)
{
    if (row == 7)
        return 264;
    if (row == 8)
        return 298;
    return 16 + 34 * row;
}

QPoint tileOrigin(int z)
{
    const Cell cell = cellOf(z);
    if (cell.row < 0)
        return {};
    return {columnX(cell.column), rowY(cell.row)};
}

int neighbour(int z, Step step)
{
    const Cell cell = cellOf(z);
    if (cell.row < 0)
        return z;
    int dRow = 0;
    int dColumn = 0;
    switch (step) {
    case Step::Left:
        dColumn = -1;
        break;
    case Step::Right:
        dColumn = 1;
        break;
    case Step::Up:
        dRow = -1;
        break;
    case Step::Down:
        dRow = 1;
        break;
    }
    // Starts one cell away, so z never finds itself. Right from element 1 crosses columns 2 to 17
    // and stops at element 2.
    for (int row = cell.row + dRow, column = cell.column + dColumn;
         row >= 0 && row < RowCount && column >= 1 && column <= ColumnCount; row += dRow, column += dColumn) {
        if (const int next = elementAt(row, column))
            return next;
    }
    return z;
}

} // namespace TableLayout
