/*
 * Puts a cell back to its defaults without moving it, and measures its distance from a point.
 */
#include "grid/Cell.h"

#include <cmath>

void Cell::Reset()
{
    Cell fresh;
    // A field missing from this list, such as one added later, returns to its initializer.
    for (int Cell::*kept :
         {&Cell::mFilled, &Cell::mType, &Cell::mX, &Cell::mY, &Cell::mWidth, &Cell::mHeight, &Cell::mRow, &Cell::mCol,
          &Cell::mOrientation, &Cell::mAuxB, &Cell::mShattered, &Cell::mAuxC, &Cell::mJewelryBorderCel})
        fresh.*kept = this->*kept;
    *this = fresh;
}

int Cell::DistanceTo(int x, int y) const
{
    const double dx = mX + mWidth * 0.5 - x;
    const double dy = mY + mHeight * 0.5 + CentroidDrop() - y;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}
