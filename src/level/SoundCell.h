// What a cell that comes from a file must keep to, since the rules index and measure with its fields.
#pragma once

#include "grid/Lattice.h"

// Both ends count as inside. An empty range, such as 0 to -1 from a count of 0, accepts nothing.
constexpr bool InRange(int value, int least, int most)
{
    return value >= least && value <= most;
}

// An unfilled cell may have another type than the grid, but its other fields must pass all the
// same. The caller vouches for gridType, which is used to look up the number of orientations; with
// 2 of them, 0 and 1 pass.
inline bool IsSoundCell(const Cell& cell, int gridType)
{
    constexpr int kFarthest = 2000;
    constexpr int kLargest = 120;
    const auto isContent = [](int content) { return InRange(content, SLOT_GOLD, SLOT_DIAMOND) || IsColor(content); };
    return (cell.mType == gridType || !cell.mFilled) && InRange(cell.mFilled, 0, FILL_GOLD) &&
           InRange(cell.mOrientation, 0, lattice::OrientationCount(gridType) - 1) &&
           InRange(cell.mX, -kFarthest, kFarthest) && InRange(cell.mY, -kFarthest, kFarthest) &&
           InRange(cell.mWidth, 0, kLargest) && InRange(cell.mHeight, 0, kLargest) && isContent(cell.mContent) &&
           isContent(cell.mRequired) && InRange(cell.mSlot, 0, CROWN_JEWEL_SLOT_BASE + kMaxSlotGroup) &&
           InRange(cell.mPicture, 0, 2 * kFirstCrownJewel) && InRange(cell.mGroup, 0, kFarthest) &&
           InRange(cell.mPearlSlot, 0, 1) && InRange(cell.mPearlSet, 0, 1);
}
