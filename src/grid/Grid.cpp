/*
 * Clears a grid's state and measures the box around its filled cells. CalcSize first has
 * FindCellRange set the range from mFirstCell to mEndCell, and then measures over FilledCells(),
 * which reads that same range. Drawing and the counts elsewhere walk this range too, so a stale
 * one would hide cells from them.
 */
#include "grid/Grid.h"

#include <algorithm>

void Grid::Init()
{
    Reset();
    // With both ends of the range at 0, FilledCells() has nothing to walk until CalcSize has run
    // again.
    mActive = mType = mCellCount = mCols = mRows = mFirstCell = mEndCell = mGemCount = 0;
    mX = mY = mMinX = mMinY = mWidth = mHeight = 0;
    mPosX = mPosY = mLastPosX = mSpeed = mWobbleAngle = 0;
    mSpeedAux = mAdvanced = mConveyorState = mWobbleX = mWobbleY = mHighlightDelay = mShape = 0;
    mAllowedKinds = mCrownJewelRange = mAllowedEggs = mAllowedScrolls = mAllowedAmulets = mAllowCoins = 0;
    mValue = mMaxValue = mBonusValue = mWantedKind = 0;
    mNeeded = {};
    std::fill_n(mName, kNameSize, '\0');
}

void Grid::Reset()
{
    mPieceType = PIECE_PLAIN;
    mPearl = mPictureNumber = mFabergeEgg = mScroll = mAmulet = mGoldCoin = 0;
    mFilledCount = mPolished = 0;
    mHeld = mHighlighted = mFits = mInJewelCase = 0;
    mCoinStep = mCoinCel = mCoinCelCount = mCounterA = mCounterB = 0;
    mGlow = mGlowStep = mGlowPeriod = mSparkleLimit = mSparkleCount = 0;
    mReservedA = mReservedB = mReservedC = mReservedD = 0;
    mRedraw = 1;
    mVanishTimer = kNeverVanishes;
}

void Grid::SetPosition(int x, int y)
{
    mX = x;
    mY = y;
}

float Grid::Progress() const
{
    return mFilledCount > 0 ? static_cast<float>(mGemCount) / static_cast<float>(mFilledCount) : 0.0f;
}

void Grid::FindCellRange(bool spanWholeGrid)
{
    mFirstCell = 1;
    // One past the last cell. The full range has to be set before the search below, because
    // FilledCells() looks only inside it.
    mEndCell = mCellCount + 1;
    if (spanWholeGrid)
        return;
    const Cell* first = FilledCells().Find([](const Cell&) { return true; });
    if (!first)
        return;
    mFirstCell = IndexOf(*first);
    // Stops at the latest on the cell found above. With only cells 4 to 7 of 10 filled, the range
    // becomes 4 up to 8.
    while (!mCells[mEndCell - 1].mFilled)
        --mEndCell;
}

void Grid::CalcSize(bool spanWholeGrid)
{
    constexpr int kBeyondAnyCell = 1000;
    FindCellRange(spanWholeGrid);
    mMinX = mMinY = kBeyondAnyCell;
    int right = 0;
    int bottom = 0;
    for (const Cell& cell : FilledCells()) {
        mMinX = std::min(mMinX, cell.mX);
        mMinY = std::min(mMinY, cell.mY);
        right = std::max(right, cell.mX + cell.mWidth);
        bottom = std::max(bottom, cell.mY + cell.mHeight);
    }
    mWidth = right - mMinX;
    mHeight = bottom - mMinY;
}
