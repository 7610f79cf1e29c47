// The geometry of the two lattices: where a cell lies, and which cells lie across its sides.
#pragma once

#include "grid/Cell.h"

#include <array>

struct CellGeometry {
    int mWidth;
    int mHeight;
    int mOffsetX;
    int mOffsetY;
    int mHalfWidth;
    int mHalfHeight;
};

namespace lattice {

inline constexpr std::array<CellGeometry, 6> mTriangle{{
    {32, 28, 0, 0, 15, 14},
    {32, 28, 0, 0, 16, 14},
    {32, 28, 0, 0, 16, 14},
    {32, 28, 0, 0, 16, 14},
    {32, 28, 0, 0, 16, 14},
    {32, 28, 0, 0, 16, 14},
}};

// By orientation.
inline constexpr std::array<CellGeometry, 6> mDiamond{{
    {29, 25, -1, 9, 15, 13},
    {29, 33, 0, 1, 15, 17},
    {29, 25, -14, 9, 15, 13},
    {29, 25, -13, 0, 15, 13},
    {29, 33, 0, 2, 15, 17},
    {29, 25, -1, 0, 15, 13},
}};

inline constexpr int kTurnsInCircle = 6;
inline constexpr int kHexagonCells = 6;

constexpr int OrientationCount(int gridType)
{
    return gridType == GRID_DIAMONDS ? 6 : 2;
}

struct Point {
    int x = 0;
    int y = 0;
};

// A loose pearl has a box of its own size, so its cel and its sparkles are moved by this much.
constexpr Point LoosePearlOffset(int gridType)
{
    return gridType == GRID_DIAMONDS ? Point{-8, -7} : Point{-10, -2};
}

// An unfilled cell with the geometry of the given place. `row` and `col` count from 0.
Cell MakeCell(int gridType, int cols, int row, int col);

struct Side {
    int bit = 0;       // in the outline masks
    int neighbour = 0; // the cell across it; 0 at the edge of the grid
};

// Left, right, and then those towards other rows.
struct Sides {
    const Side* begin() const { return sides.data(); }
    const Side* end() const { return sides.data() + count; }

    std::array<Side, 4> sides;
    int count = 0;
};

Sides SidesOf(int gridType, int cols, int cellCount, int index, int orientation);

} // namespace lattice
