/*
 * Places cells on the triangle and kite lattices and finds the neighbours across their sides.
 * MakeCell turns a row and column into a box and an orientation, and SidesOf uses that orientation
 * to pick a list of steps to neighbouring cells. Both must agree on which rows are indented and on
 * how orientations are numbered.
 */
#include "grid/Lattice.h"

namespace lattice {
namespace {

// Triangles stand 15 and 16 apart in turn.
void PlaceTriangle(Cell& cell, int cols, int row, int col)
{
    constexpr int kFirstX = 16;
    constexpr int kPairWidth = 31;
    constexpr int kRowHeight = 27;
    // Even rows run 16, 32, 47, 63 and odd rows 16, 31, 47, 62.
    const int secondOfPair = row % 2 == 0 ? 16 : 15;
    // The parity is that of the whole index, so cells above one another point opposite ways only
    // when `cols` is odd. The steps to other rows rely on that.
    cell.mOrientation = (row * cols + col) % 2;
    cell.mX = kFirstX + col / 2 * kPairWidth + col % 2 * secondOfPair;
    cell.mY = row * kRowHeight;
    cell.mWidth = mTriangle[0].mWidth;
    cell.mHeight = mTriangle[0].mHeight;
}

// Three columns and two rows make a hexagon, and every other row of hexagons is indented by half of one.
void PlaceKite(Cell& cell, int row, int col)
{
    constexpr int kHexagonWidth = 56;
    constexpr int kHexagonRowHeight = 48;
    constexpr int kLowerHalfY = 32;
    constexpr std::array<int, 3> kColumnX{14, 28, 56};
    const bool lowerHalf = row % 2 == 1;
    const int indent = row / 2 % 2 == 0 ? kHexagonWidth / 2 : 0;
    // The lower half counts backwards, so the orientations run clockwise round the hexagon: 0, 1,
    // 2 above and 5, 4, 3 below.
    cell.mOrientation = lowerHalf ? 5 - col % 3 : col % 3;
    const CellGeometry& geometry = mDiamond[cell.mOrientation];
    // Row 1, column 4 has orientation 4 and lies at x = 28 + 56 + 28 + 0 = 112 and y = 0 + 32 + 2
    // = 34.
    cell.mX = indent + col / 3 * kHexagonWidth + kColumnX[col % 3] + geometry.mOffsetX;
    cell.mY = row / 2 * kHexagonRowHeight + (lowerHalf ? kLowerHalfY : 0) + geometry.mOffsetY;
    cell.mWidth = geometry.mWidth;
    cell.mHeight = geometry.mHeight;
}

// A side, and where the cell across it lies.
struct Step {
    int bit = 0; // 0 ends a list
    int rows = 0;
    int cols = 0;
    bool otherHexagonRow = false; // `cols` is then counted from an indented row
};
using Steps = std::array<Step, 4>;

constexpr std::array<Steps, 2> kTriangleSteps{{
    {{{4, 0, -1}, {1, 0, 1}, {2, 1, 0}}},
    {{{4, 0, -1}, {1, 0, 1}, {2, -1, 0}}},
}};

constexpr std::array<Steps, 6> kKiteSteps{{
    {{{8, 0, -1}, {2, 0, 1}, {4, 1, 0}, {1, -1, 1, true}}},
    {{{4, 0, -1}, {2, 0, 1}, {8, -1, 1, true}, {1, -1, 2, true}}},
    {{{4, 0, -1}, {1, 0, 1}, {2, 1, 0}, {8, -1, 2, true}}},
    {{{2, 0, -1}, {8, 0, 1}, {1, 1, 2, true}, {4, -1, 0}}},
    {{{2, 0, -1}, {4, 0, 1}, {8, 1, 2, true}, {1, 1, 1, true}}},
    {{{1, 0, -1}, {4, 0, 1}, {8, 1, 1, true}, {2, -1, 0}}},
}};

} // namespace

Cell MakeCell(int gridType, int cols, int row, int col)
{
    Cell cell;
    cell.mType = gridType;
    cell.mRow = row + 1;
    cell.mCol = col + 1;
    if (gridType == GRID_DIAMONDS)
        PlaceKite(cell, row, col);
    else
        PlaceTriangle(cell, cols, row, col);
    return cell;
}

Sides SidesOf(int gridType, int cols, int cellCount, int index, int orientation)
{
    const int row = (index - 1) / cols;
    const int col = (index - 1) % cols;
    const bool indented = row / 2 % 2 == 0;
    Sides result;
    for (const Step& step : gridType == GRID_DIAMONDS ? kKiteSteps[orientation % 6] : kTriangleSteps[orientation % 2]) {
        if (!step.bit)
            break;
        // An indented row lies half a hexagon further right. A step of 1 from column 3 leads to
        // column 4 from an indented row, but to column 1 from another.
        const int toCol = col + step.cols - (step.otherHexagonRow && !indented ? 3 : 0);
        const int neighbour = (row + step.rows) * cols + toCol + 1;
        // The column is checked as well as the index, since a step off the right edge would
        // otherwise land on the first cell of the next row. A side without a neighbour is still
        // listed, with 0.
        const bool exists = toCol >= 0 && toCol < cols && neighbour >= 1 && neighbour <= cellCount;
        result.sides[result.count++] = {step.bit, exists ? neighbour : 0};
    }
    return result;
}

} // namespace lattice
