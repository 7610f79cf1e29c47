/*
 * Fills the last sheet from left to right in rows, opening a row or sheet when a picture doesn't
 * fit. On a sheet 100 wide, pictures 40 wide start at 0 and 41, and the third begins a row.
 */
#include "framework/PictureSheet.h"

std::unique_ptr<PCImage> PictureSheet::NewPicture(int width, int height)
{
    if (width > mWidth || height > mHeight)
        return std::make_unique<PCImage>(width, height);
    if (!mSheets.empty() && !FitsInRow(width)) {
        mRowX = 0;
        mRowY += mRowHeight + kGap;
        mRowHeight = 0;
    }
    if (mSheets.empty() || mRowY + height > mHeight) {
        mSheets.push_back(std::make_unique<PCImage>(mWidth, mHeight));
        mRowX = mRowY = mRowHeight = 0;
    }
    auto picture = std::make_unique<PCImage>(mSheets.back().get(), FRect(mRowX, mRowY, width, height));
    mRowX += width + kGap;
    mRowHeight = std::max(mRowHeight, height);
    return picture;
}
