// Which sides and corners of a cell lie on an outline, and the cels that show them.
#include "grid/Grid.h"
#include "grid/Neighbours.h"

#include <bit>

namespace {

constexpr int kSlotSheetColumns = 6;

// By mask, then orientation.
constexpr std::array<std::array<int, 2>, 8> kTriangleBorderCel{
    {{0, 1}, {8, 9}, {10, 7}, {14, 13}, {6, 11}, {12, 15}, {16, 17}, {18, 19}}};
// By mask; the orientation is added.
constexpr std::array<int, 16> kKiteBorderCel{0, 12, 18, 60, 24, 36, 42, 78, 6, 30, 48, 66, 54, 72, 84, 90};
constexpr std::array<int, 8> kTriangleCornerCel{0, 0, 2, 6, 4, 10, 8, 12};

// An inner corner shows where both of a cell's sides at a vertex are closed and the outline still touches the vertex.
// The neighbour across `side` tells that: `theirs` is its open side, or its own inner corner, at the same vertex.
struct CornerRule {
    int side;
    int otherSide;
    int theirs;
    int corner;
};

// By orientation.
constexpr std::array<std::array<CornerRule, 6>, 2> kTriangleCornerFromSide{{
    {{{4, 1, 2, 1}, {4, 2, 4, 4}, {1, 4, 2, 1}, {1, 2, 1, 2}, {2, 4, 4, 4}, {2, 1, 1, 2}}},
    {{{4, 1, 2, 2}, {4, 2, 4, 4}, {1, 4, 2, 2}, {1, 2, 1, 1}, {2, 4, 4, 4}, {2, 1, 1, 1}}},
}};
constexpr std::array<std::array<CornerRule, 4>, 2> kTriangleCornerFromCorner{{
    {{{4, 1, 1, 1}, {4, 2, 2, 4}, {1, 4, 4, 1}, {1, 2, 2, 2}}},
    {{{4, 1, 2, 2}, {4, 2, 1, 4}, {1, 4, 4, 2}, {1, 2, 1, 1}}},
}};

// A kite's bits turn with it, so one set of rules serves all six.
constexpr std::array<CornerRule, 6> kKiteCornerFromSide{
    {{4, 2, 4, 2}, {4, 8, 1, 4}, {2, 4, 2, 2}, {2, 1, 8, 1}, {8, 4, 2, 4}, {1, 2, 4, 1}}};
constexpr std::array<CornerRule, 2> kKiteCornerFromCorner{{{4, 2, 2, 2}, {2, 4, 2, 2}}};

int BorderCel(int gridType, int mask, int orientation)
{
    return gridType == GRID_DIAMONDS ? kKiteBorderCel[mask & 15] + orientation
                                     : kTriangleBorderCel[mask & 7][orientation & 1];
}

bool HoldsMaterial(const Cell& cell)
{
    return cell.mContent > SLOT_DIAMOND;
}

bool InSameRegion(const Cell& cell, const Cell* other)
{
    return other && HoldsMaterial(*other) && other->mContent == cell.mContent && other->mGroup == cell.mGroup;
}

void FindOpenSides(const Grid& grid, Cell& cell)
{
    cell.mBorders = cell.mSpareB = 0;
    if (cell.mFilled == FILL_GOLD)
        return;
    for (const lattice::Side& side : SidesOf(grid, cell)) {
        if (InSameRegion(cell, FilledCellAcross(grid, side)))
            continue;
        cell.mBorders |= side.bit;
        if (side.neighbour == 0 || grid.mCells[side.neighbour].mSlot == 0)
            cell.mSpareB |= side.bit;
    }
}

void AddCorners(const Grid& grid, Cell& cell, std::span<const CornerRule> rules, int Cell::*theirMask)
{
    for (const lattice::Side& side : SidesOf(grid, cell)) {
        const Cell* neighbour = FilledCellAcross(grid, side);
        if (!InSameRegion(cell, neighbour))
            continue;
        for (const CornerRule& rule : rules) {
            if (rule.side == side.bit && !(cell.mBorders & rule.otherSide) && (neighbour->*theirMask & rule.theirs))
                cell.mCorners |= rule.corner;
        }
    }
}

} // namespace

void Grid::SetJewelryBorders()
{
    for (Cell& cell : Cells()) {
        if (cell.mFilled) {
            cell.mJewelryBorders = 0;
            for (const lattice::Side& side : SidesOf(*this, cell))
                cell.mJewelryBorders |= FilledCellAcross(*this, side) ? 0 : side.bit;
        }
        cell.mJewelryBorderCel = cell.mJewelryBorders ? BorderCel(mType, cell.mJewelryBorders, cell.mOrientation) : 0;
    }
    SetCorners();
}

void Grid::SetBorders()
{
    mFilledCount = mGemCount = 0;
    for (Cell& cell : FilledCells()) {
        ++mFilledCount;
        FindOpenSides(*this, cell);
        if (HoldsMaterial(cell)) {
            ++mGemCount;
            cell.mCut = std::popcount(static_cast<unsigned>(cell.mBorders));
            cell.mBorderCel = BorderCel(mType, cell.mBorders, cell.mOrientation);
            cell.mBorderCel2 = BorderCel(mType, cell.mSpareB, cell.mOrientation);
        } else {
            cell.mBorderCel = cell.mBorderCel2 = kSlotSheetColumns * cell.mContent + cell.mOrientation;
            if (cell.StartsSlotGroup() && cell.mPicture)
                mGemCount += lattice::kHexagonCells;
        }
    }
    SetCorners();
}

void Grid::SetCorners()
{
    using Rules = std::span<const CornerRule>;
    const bool kites = mType == GRID_DIAMONDS;
    for (Cell& cell : FilledCells()) {
        if (cell.mFilled == FILL_GOLD)
            continue;
        cell.mCorners = 0;
        AddCorners(*this, cell, kites ? Rules(kKiteCornerFromSide) : kTriangleCornerFromSide[cell.mOrientation & 1],
                   &Cell::mBorders);
    }
    // Where six cells meet, the one opposite a gap learns of it from its neighbours.
    for (Cell& cell : FilledCells()) {
        if (cell.mFilled == FILL_GOLD)
            continue;
        AddCorners(*this, cell, kites ? Rules(kKiteCornerFromCorner) : kTriangleCornerFromCorner[cell.mOrientation & 1],
                   &Cell::mCorners);
        if (!kites && cell.mCorners)
            cell.mCornerCel = kTriangleCornerCel[cell.mCorners] + cell.mOrientation;
    }
}
