// Short twinkles at fixed points of a gem or a pearl.
#include "grid/Grid.h"
#include "grid/Lattice.h"
#include "platform/Chance.h"

#include <algorithm>

namespace {

// The duration is counted in calls of UpateSparkles, after the delay has run out.
struct SparkleKind {
    int imageSize;
    int duration;
};
// By size, from 1.
constexpr std::array<SparkleKind, 4> mSparklesData{{{25, 25}, {18, 25}, {15, 20}, {10, 20}}};

// The points within a cell's box. Triangles are listed point by point, up and then down; kites orientation by
// orientation.
constexpr int kGemPoints = 4;
// Four points times two orientations, found at point * 2 + orientation: point 2 of orientation 1
// is entry 5, (15, 16).
constexpr std::array mTriangleSparklesX{15, 16, 22, 15, 17, 15, 9, 5};
constexpr std::array mTriangleSparklesY{5, 10, 21, 3, 13, 16, 16, 2};
// Six orientations of four points each, found at orientation * 4 + point: orientation 2, point 1
// is entry 9, (23, 9). The X and Y tables must keep the same order.
constexpr std::array mDiamondSparklesX{13, 12, 12, 4, 16, 13, 12, 5, 14, 23, 20, 9,
                                       4,  22, 12, 4, 13, 12, 8,  5, 4,  8,  22, 17};
constexpr std::array mDiamondSparklesY{14, 5, 19, 19, 5, 4,  5,  8,  5, 9, 17, 14,
                                       3,  4, 9,  11, 5, 16, 14, 21, 3, 4, 4,  11};

constexpr int kPearlPoints = 2;
constexpr std::array mTrianglePearlSparklesX{13, 18, 18, 16};
constexpr std::array mTrianglePearlSparklesY{15, 9, 19, 12};
constexpr std::array mDiamondPearlSparklesX{10, 11, 17, 11, 16, 18, 17, 16, 14, 15, 14, 8};
constexpr std::array mDiamondPearlSparklesY{11, 15, 8, 10, 11, 18, 7, 12, 16, 23, 8, 14};

constexpr int kGridSparkleDelay = 3;

lattice::Point DrawGemPoint(const Cell& cell)
{
    const int point = Rand(kGemPoints);
    if (cell.mType == GRID_DIAMONDS) {
        const int i = cell.mOrientation * kGemPoints + point;
        return {mDiamondSparklesX[i], mDiamondSparklesY[i]};
    }
    const int i = point * 2 + cell.mOrientation;
    return {mTriangleSparklesX[i], mTriangleSparklesY[i]};
}

// The pearl tables are laid out like those for gems but with two points each, and the loose
// pearl's offset is added on top.
lattice::Point DrawPearlPoint(const Cell& cell)
{
    const int point = Rand(kPearlPoints);
    const lattice::Point shift = lattice::LoosePearlOffset(cell.mType);
    if (cell.mType == GRID_DIAMONDS) {
        const int i = cell.mOrientation * kPearlPoints + point;
        return {mDiamondPearlSparklesX[i] + shift.x, mDiamondPearlSparklesY[i] + shift.y};
    }
    const int i = point * 2 + cell.mOrientation;
    return {mTrianglePearlSparklesX[i] + shift.x, mTrianglePearlSparklesY[i] + shift.y};
}

// A pearl gets size 2 to 4. A gem gets 3 or 4, except that with anySize one in five draws from the
// full range 1 to 4.
int DrawSize(bool pearl, bool anySize)
{
    if (pearl)
        return 2 + Rand(3);
    return anySize && OneIn(5) ? 1 + Rand(4) : 3 + Rand(2);
}

// About one cell of a grid in every tick, and more of those in finished groups.
bool WantsSparkle(const Cell& cell, int cellCount)
{
    if (cell.IsEmpty() || (cell.mContent == GEM_GOLD && !OneIn(2)) || cell.mCrackTimer != 0)
        return false;
    // A threshold of 0 still lets one draw in cellCount through. In a scored group of a 100-cell
    // grid the threshold is 5, so six draws in 100 pass; below 20 cells scoring makes no
    // difference.
    return Rand(std::max(cellCount, 1)) <= (cell.mGroupScored ? cellCount / 20 : 0);
}

} // namespace

// Takes the first slot whose size is 0 and returns false when all are busy. The grid's count is
// left to the caller.
bool Cell::Sparkle(int pearl, bool anySize, int delayRange)
{
    const auto slot = std::find(mSparkleSize.begin(), mSparkleSize.end(), 0) - mSparkleSize.begin();
    if (slot == kSparkleSlots)
        return false;
    const int size = DrawSize(pearl != 0, anySize);
    const lattice::Point point = pearl ? DrawPearlPoint(*this) : DrawGemPoint(*this);
    const SparkleKind& kind = mSparklesData[size - 1];
    // The drawn point is the middle of the image, so half the image size is taken off and the
    // result may be negative.
    mSparkleX[slot] = point.x - kind.imageSize / 2;
    mSparkleY[slot] = point.y - kind.imageSize / 2;
    mSparkleSize[slot] = size;
    mSparkleFrame[slot] = 0;
    mSparkleDelay[slot] = Rand(std::max(delayRange, 1));
    mSparkleDuration[slot] = kind.duration;
    return true;
}

// Each started slot must be counted, because UpateSparkles subtracts one for each slot that ends.
// A limit of exactly 1 also rules out the odd sizes.
void Grid::Sparkle()
{
    for (Cell& cell : FilledCells()) {
        if (mSparkleCount >= mSparkleLimit)
            return;
        if (WantsSparkle(cell, mFilledCount) && cell.Sparkle(mPearl, mSparkleLimit != 1, kGridSparkleDelay))
            ++mSparkleCount;
    }
}

void Grid::UpateSparkles()
{
    for (Cell& cell : FilledCells()) {
        for (int slot = 0; slot < Cell::kSparkleSlots; ++slot) {
            // A delay of 1 runs out and shows progress in the same call; a delay of 2 skips one
            // call first.
            if (cell.mSparkleSize[slot] == 0 || (cell.mSparkleDelay[slot] != 0 && --cell.mSparkleDelay[slot] > 0))
                continue;
            // With a duration of 20 the frame climbs to 20 in twenty calls, and the next call
            // frees the slot by setting its size to 0.
            if (cell.mSparkleFrame[slot]++ >= cell.mSparkleDuration[slot]) {
                cell.mSparkleSize[slot] = 0;
                --mSparkleCount;
            }
        }
    }
}
