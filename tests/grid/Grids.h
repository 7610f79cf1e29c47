// Small jewelries written as text, and pieces to try on them.
#pragma once

#include "grid/Grid.h"
#include "platform/Utilities.h"

#include <gmock/gmock.h>

#include <memory>
#include <string_view>

using GridPtr = std::unique_ptr<Grid>;

inline constexpr GridType kLattices[] = {GRID_TRIANGLES, GRID_DIAMONDS};

inline void Settle(Grid& grid)
{
    grid.CalcSize();
    grid.SetBorders();
    grid.SetJewelryBorders();
    grid.CalcValue();
}

// As the level board fills a cell.
inline void Place(Grid& jewelry, int index, int color)
{
    jewelry.mCells[index].mContent = color;
    jewelry.mCells[index].mShattered = 1;
    Settle(jewelry);
}

// . nothing, = gold slot, ? any gem, aesrmd a gem's slot, AESRMD that gem in its slot, G gold in its slot, o a pearl's
// setting. All gem slots are in `group`.
inline GridPtr Jewelry(int gridType, std::initializer_list<std::string_view> rows, int group = 1)
{
    constexpr std::string_view kEmpty = "=?aesrmd";
    constexpr std::string_view kFull = "G-AESRMD";
    auto grid = std::make_unique<Grid>();
    grid->CreateGrid(gridType, int(rows.begin()->size()), int(rows.size()), FILL_EMPTY);
    int index = 0;
    for (std::string_view row : rows) {
        for (char symbol : row) {
            Cell& cell = grid->mCells[++index];
            cell.mFilled = symbol != '.';
            if (symbol == 'o') {
                cell.mPearlSlot = 1;
                cell.mContent = cell.mRequired = GEM_GOLD;
            } else if (cell.mFilled) {
                const bool full = kFull.find(symbol) != kFull.npos;
                const int kind = int((full ? kFull : kEmpty).find(symbol));
                cell.mRequired = cell.mDesignRequired = kind;
                cell.mContent = !full ? kind : kind == SLOT_GOLD ? GEM_GOLD : GemForSlot(kind);
                cell.mGroup = kind == SLOT_GOLD ? 0 : group;
            }
        }
    }
    grid->SetPosition(200, 150);
    Settle(*grid);
    return grid;
}

// Turns the hexagon that starts at `first` into holder 1 of PICTURE_SLOT_BASE or CROWN_JEWEL_SLOT_BASE.
inline void AddHolder(Grid& jewelry, int first, int base)
{
    for (int i = 0; i < 6; ++i)
        jewelry.mCells[first + i % 3 + i / 3 * jewelry.mCols].mSlot = base + 1 - (i == 0 ? 0 : kSlotFirstCellOffset);
    Settle(jewelry);
}

inline GridPtr Special(int gridType, int type, int kind, int shape = 0)
{
    auto piece = std::make_unique<Grid>();
    piece->mType = gridType;
    piece->SetSpecialPiece(type, kind, shape);
    piece->CalcValue();
    return piece;
}

inline GridPtr Piece(int gridType, int shape, int color, int turns = 0)
{
    GridPtr piece = Special(gridType, SPECIAL_GEM, color, shape);
    for (; turns > 0; --turns)
        piece->Rotate();
    Settle(*piece);
    return piece;
}

// Moves the piece so that its first cell lies on a cell of the jewelry.
inline void HoldOver(Grid& piece, const Grid& jewelry, int index, int dx = 0, int dy = 0)
{
    const Cell& first = *piece.FilledCells().begin();
    piece.mX += jewelry.ScreenX(jewelry.mCells[index]) - piece.ScreenX(first) + dx;
    piece.mY += jewelry.ScreenY(jewelry.mCells[index]) - piece.ScreenY(first) + dy;
}

// One field of all the filled cells.
inline std::vector<int> Each(const Grid& grid, int Cell::*field)
{
    std::vector<int> values;
    for (const Cell& cell : grid.FilledCells())
        values.push_back(cell.*field);
    return values;
}

// The indices of the cells in which a field is set.
inline std::vector<int> Where(const Grid& grid, int Cell::*field)
{
    std::vector<int> indices;
    for (int i = 1; i <= grid.mCellCount; ++i) {
        if (grid.mCells[i].*field)
            indices.push_back(i);
    }
    return indices;
}
