// What a piece or a jewelry is worth.
#include "grid/Grid.h"

namespace {

constexpr int kGoldValue = 10;
constexpr int kPearlValue = 100;
constexpr int kMaxValueRounding = 100;

// A gem is worth more for every side that touches its own kind, so one large stone beats several small ones.
int MaterialValue(int gridType, const Cell& cell)
{
    // Gold has one flat price per cell, whatever its neighbours.
    if (cell.mContent == GEM_GOLD)
        return kGoldValue;
    if (!IsTrueGem(cell.mContent))
        return 0;
    // mCut counts the sides that don't touch their own kind. A triangle two colours above amethyst
    // costs 40 a side: with one cut side it is worth (2 + 1) * 40 = 120, and standing alone 40.
    const int closedSides = (gridType == GRID_DIAMONDS ? 4 : 3) - cell.mCut;
    const int perSide = 20 + 10 * (cell.mContent - GEM_AMETHYST);
    return (closedSides + 1) * perSide;
}

int PictureValue(int number)
{
    return number < kFirstCrownJewel ? 250 * number : 500 + 100 * (number - kFirstCrownJewel);
}

// The level editor's estimate counts a picture twice, and a crown jewel by a steeper scale.
int PictureEstimate(int number)
{
    // Number 0 gives 0, which lets the caller add this for cells without a picture too.
    return number < kFirstCrownJewel ? 500 * number : 500 + 200 * (number - kFirstCrownJewel);
}

int CellValue(int gridType, const Cell& cell)
{
    const bool plain = !cell.mSlot && !cell.mPearlSlot && !cell.mPearlSet && !cell.mPicture;
    int value = (plain ? MaterialValue(gridType, cell) : 0) + kPearlValue * cell.mPearlSet;
    if (cell.mPicture > 0)
        value += PictureValue(cell.mPicture);
    // Each polish level adds a quarter: 120 at level 2 becomes 180.
    if (cell.mPolish > 0)
        value += value * cell.mPolish / 4;
    return value;
}

// The price per side rises with the colour number, so the first allowed colour is the cheapest.
int CheapestAllowedGem(int allowedKinds)
{
    for (int color = GEM_AMETHYST; color <= GEM_DIAMOND; ++color) {
        if (allowedKinds & ColorBit(color))
            return color;
    }
    return GEM_AMETHYST;
}

} // namespace

void Grid::CalcValue()
{
    mPolished = 0;
    if (IsItem()) {
        // A coin keeps the value it was given; other items are worth nothing.
        if (!mGoldCoin)
            mValue = 0;
        return;
    }

    int sum = 0;
    for (Cell& cell : FilledCells()) {
        cell.mValue = 0;
        if (cell.mBurned)
            continue;
        cell.mValue = CellValue(mType, cell);
        sum += cell.mValue;
        if (cell.mPolish > 0)
            mPolished = 1;
        // In a picture or crown jewel the first filled cell stands for the whole piece, and
        // counting more would multiply its price.
        if (mPieceType != PIECE_PLAIN)
            break;
    }

    // A negative bonus can't push the value below 0: a sum of 100 with a bonus of -150 leaves
    // -100.
    if (sum + mBonusValue < 0)
        mBonusValue = -sum;
    // A jewelry that loses gems loses the same share of its bonus.
    const int total = sum + mBonusValue;
    // mValue still holds the previous result here. If it was 400 with a bonus of 100 and the total
    // is now 300, the bonus shrinks to 75. It must be overwritten only afterwards.
    if (mValue > total && mBonusValue > 0)
        mBonusValue = static_cast<int>(static_cast<double>(mBonusValue) * total / mValue);
    mValue = sum + mBonusValue;
}

// Fills the grid, adds it up and empties it again, so whatever the jewelry held is lost. The
// result is rounded down to hundreds: 2470 becomes 2400.
void Grid::CalcMaxJewelryValue()
{
    FillJewelry();
    int sum = 0;
    for (const Cell& cell : FilledCells()) {
        if (!cell.mSlot && !cell.mPearlSet && !cell.mPicture)
            sum += MaterialValue(mType, cell);
        sum += kPearlValue * cell.mPearlSet + PictureEstimate(cell.mPicture);
    }
    mMaxValue = sum / kMaxValueRounding * kMaxValueRounding;
    EmptyJewelry();
}

void Grid::FillJewelry()
{
    const int anyGem = CheapestAllowedGem(mAllowedKinds);
    for (Cell& cell : Cells()) {
        // Only the cell that starts a slot group gets the picture; the group's other cells are
        // skipped, so it is counted once.
        if (cell.StartsSlotGroup())
            cell.mPicture = cell.StartsPictureSlot() ? 1 : kFirstCrownJewel;
        else if (cell.mSlot)
            continue;
        else if (cell.mPearlSlot)
            cell.mPearlSet = 1;
        else if (cell.mRequired == SLOT_GOLD)
            cell.mContent = GEM_GOLD;
        else if (cell.mRequired == SLOT_ANY_GEM)
            cell.mContent = anyGem;
        else if (cell.mRequired <= SLOT_DIAMOND)
            cell.mContent = GemForSlot(cell.mRequired);
    }
    SetBorders();
}

void Grid::EmptyJewelry()
{
    for (Cell& cell : Cells()) {
        if (cell.mSlot > 0)
            cell.mPicture = 0;
        else if (cell.mPearlSlot)
            cell.mPearlSet = 0;
        else
            cell.mContent = cell.mRequired;
    }
    SetBorders();
}
