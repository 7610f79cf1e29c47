// A jewelry appears from its middle outwards, and when the level is lost it burns away from its rim inwards.
#include "grid/Grid.h"
#include "platform/Utilities.h"

#include <algorithm>

namespace {

constexpr int kOpaque = 255;
constexpr int kFadeStep = 2;
constexpr int kBurnOutTicks = 224;
constexpr int kBurnOutScatter = 30;

} // namespace

void Grid::FadeIn()
{
    for (Cell& cell : FilledCells()) {
        cell.mAlpha = 0;
        cell.mFadeDelay = std::max(1, cell.DistanceTo(mMinX + mWidth / 2, mMinY + mHeight / 2));
    }
}

// Returns how many cells were still fading when the call began, so zero comes one call after the
// last cell turned opaque.
int Grid::FadeInEffect()
{
    int fading = 0;
    for (Cell& cell : FilledCells()) {
        if (cell.mAlpha == kOpaque)
            continue;
        ++fading;
        if (cell.mFadeDelay > 0 && --cell.mFadeDelay > 0)
            continue;
        cell.mAlpha += kFadeStep;
        // Steps of 2 from 0 reach 254 and would jump over 255, and the test above would never see
        // the cell as finished.
        if (cell.mAlpha >= kOpaque - 1)
            cell.mAlpha = kOpaque;
    }
    return fading;
}

void Grid::FadeOut()
{
    // Used only for its distances; the alpha it clears is set again below.
    FadeIn();
    int longestDelay = 0;
    for (const Cell& cell : FilledCells())
        longestDelay = std::max(longestDelay, cell.mFadeDelay);
    for (Cell& cell : Cells()) {
        if (cell.mFilled)
            cell.mFadeDelay = longestDelay - cell.mFadeDelay;
        cell.mAlpha = kOpaque;
        cell.mHitDelay = cell.mFadeDelay / 5 + Rand(kBurnOutScatter);
        cell.mBurning = 1;
        cell.mCrackTimer = cell.mCrackStart = kBurnOutTicks + Rand(kBurnOutScatter);
    }
}
