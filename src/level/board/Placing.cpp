// A piece goes into the jewelry: its cells, the bonuses that it earns, and the colours that change after it.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>
#include <string_view>

// What one placement has filled.
struct GameBoard::Placement {
    void Add(const Cell& cell, Point centre)
    {
        ++cells;
        isPicture |= cell.mPicture != 0;
        spread.Add(centre);
    }
    Point Centre() const { return spread.Centre(); }
    bool IsLarge() const { return !isPicture && cells >= 5; }

    int cells = 0;
    bool isPicture = false; // or a crown jewel
    bool hasGems = false;
    bool isFast = false;
    bool isPersevering = false;
    bool isWellCarved = false;
    Spread spread;
};

namespace {

constexpr int kBonusPerLargeCell = 20;
constexpr int kBonusPerSmallCell = 10;
constexpr int kFeatBonus = 100;
constexpr int kCarvingDust = 50;
constexpr int kPictureDust = 200;
constexpr int kPersevering = 18; // placements without a fast one
constexpr int kAwardHold = 130;

void SetJewel(Cell& cell, int offered)
{
    if (offered == GEM_OPAL || (cell.mRequired == SLOT_ANY_GEM && offered > GEM_GOLD))
        cell.mContent = offered;
    else if (cell.mRequired == SLOT_GOLD)
        cell.mContent = GEM_GOLD;
    else if (cell.mRequired != SLOT_ANY_GEM)
        cell.mContent = GemForSlot(cell.mRequired);
    if (cell.mRequired == SLOT_GOLD && offered == GEM_GOLD + kPendingPearl)
        cell.mPearlSlot = true;
}

// True when a gem slot took a gem. A damaged jewel is mended, and stays what it was.
bool Fill(Cell& cell)
{
    const int offered = cell.mPendingContent;
    const bool isPlainSlot = cell.mSlot == 0 && !cell.mPearlSlot;
    if (cell.StartsSlotGroup())
        cell.mPicture = offered;
    else if (cell.mSlot == 0 && cell.mPearlSlot)
        cell.mPearlSet = true;
    else if (isPlainSlot && cell.mCrackTimer == 0)
        SetJewel(cell, offered);
    else if (isPlainSlot && cell.mContent == GEM_OPAL)
        cell.mContent = offered;

    cell.mPending = false;
    cell.mPolish = cell.mPendingPolish;
    cell.mShattered = true;
    Mend(cell);
    return isPlainSlot && (cell.mRequired > SLOT_ANY_GEM || (cell.mRequired == SLOT_ANY_GEM && offered > GEM_GOLD));
}

} // namespace

void GameBoard::AddPieceToPuzzle(int index)
{
    mPuzzle.CalcValue();
    const int oldValue = mPuzzle.mValue;
    Placement placement = FillPendingCells();
    if (placement.cells == 0)
        return;
    mJewelryChanged = true;
    if (mEnemy.mActive)
        mEnemy.mMeterChange -= 2 * placement.cells + 10 - mEnemy.mKind;
    SpreadColors();

    placement.isFast = TimePlacement();
    placement.isPersevering = !placement.isFast && ++mSlowPlacements == kPersevering;
    if (placement.isPersevering)
        mSlowPlacements = 0;
    placement.isWellCarved = mPieces[index].mReservedC == kCarvedFromMisfit;
    mPuzzle.mBonusValue += kFeatBonus * (placement.isFast + placement.isPersevering + placement.isWellCarved);
    if (placement.IsLarge())
        mPuzzle.mBonusValue += kBonusPerLargeCell * placement.cells;
    mPuzzle.CalcValue();

    const int gain = mPuzzle.mValue - oldValue;
    ShowGain(gain, placement.Centre().x + 5, placement.Centre().y, GainHold::Long);
    PraisePlacement(placement, gain);
    if (!RunsHourglass())
        FeedBonusMeter(placement);
}

GameBoard::Placement GameBoard::FillPendingCells()
{
    Placement placement;
    for (Cell& cell : mPuzzle.Cells()) {
        if (cell.mPending != 1)
            continue;
        placement.hasGems |= Fill(cell);
        placement.Add(cell, CentreOf(BoxOf(mPuzzle, cell)));
        PolishIfInBonusGroup(cell);
        if (cell.mBonusState != BONUS_ACTIVE)
            Shine(cell, cell.mPicture >= kFirstCrownJewel ? kBrightShine : kSoftShine);
        AddSparkles(mPuzzle, cell, 3 + Rand(cell.mPicture ? 3 : 2), SparkleSize::Small, 15);
    }
    return placement;
}

// True when this placement and the four before it came quickly; the count then starts again.
bool GameBoard::TimePlacement()
{
    const int size = std::ssize(mPlaceTimes);
    mPlaceNewest = (mPlaceNewest + 1) % size;
    mPlaceOldest = (mPlaceNewest + 1) % size;
    mPlaceTimes[mPlaceNewest] = mPlayClock;
    const int allowed = 1600 + 3 * mLevel + 100 * mGridType - 200 * mGameMode - 5 * mConveyerFitPercent;
    const bool isFast = mPlaceTimes[mPlaceOldest] > 0 && mPlayClock - mPlaceTimes[mPlaceOldest] < allowed;
    if (isFast)
        mPlaceTimes = {};
    return isFast;
}

// There is room for one award only, so the rarest wins.
void GameBoard::PraisePlacement(const Placement& placement, int gain)
{
    const auto [x, y] = placement.Centre();
    if (placement.isPicture && placement.cells > 1)
        ShowValueAward(gain, x, y);
    else if (placement.isFast)
        ShowAward(AWARD_FAST_FORGING, x, y, kAwardHold);
    else if (placement.isPersevering)
        ShowAward(AWARD_LOVELY_FORGING, x, y, kAwardHold);
    else if (placement.isWellCarved)
        ShowAward(AWARD_GREAT_CARVING, x, y, kAwardHold);
    else if (placement.IsLarge() && placement.hasGems)
        ShowAward(AWARD_PRECIOUS_PIECE, x, y, kAwardHold);
}

void GameBoard::FeedBonusMeter(const Placement& placement)
{
    const auto [x, y] = placement.Centre();
    if (placement.isFast || placement.isPersevering)
        GoldDustTail(x, y, kFeatBonus);
    if (placement.isWellCarved)
        GoldDustTail(x, y, kCarvingDust);

    if (placement.isPicture)
        GoldDustTail(x, y, kPictureDust);
    else if (placement.IsLarge() && placement.hasGems)
        GoldDustTail(x, y, kBonusPerLargeCell * placement.cells);
    else
        mBonusPending[0] += (placement.IsLarge() ? kBonusPerLargeCell : kBonusPerSmallCell) * placement.cells;
}

// Starts the countdowns after which opals, and the slots of a jewel group, take their colour.
void GameBoard::SpreadColors()
{
    mPuzzle.SetJewelGroupColor();
    mPuzzle.SetOpalColor();
    mPuzzle.SetOpalColorJewelGroup();
    mPuzzle.CheckJewelGroup2();
    mPuzzle.SetBorders();
}

// A player who is about to place a gem, or to fill a slot, does not wait for the countdowns.
void GameBoard::OpalAndJewelGroupUpdate()
{
    const Grid* held = HeldPiece();
    const bool gemIsComing = held && held->mY < 450 && std::string_view(held->mName) != "Gold" && mInfoName != "Opal";
    const bool slotsAreNeeded = gemIsComing || (!held && mMagicTool == TOOL_FILLER);
    for (Cell& cell : mPuzzle.FilledCells()) {
        if (cell.mOpalGroup != 0 && (--cell.mOpalGroup == 0 || gemIsComing))
            TurnOpal(cell);
        if (cell.mBusy != 0 && (--cell.mBusy == 0 || slotsAreNeeded)) {
            TurnGroupSlot(cell);
            if (!slotsAreNeeded)
                PlaySound(SOUND_JEWEL_GROUP);
        }
    }
    if (mJewelryChanged)
        SpreadColors();
}

void GameBoard::TurnOpal(Cell& cell)
{
    mPuzzle.CalcValue();
    const int oldValue = mPuzzle.mValue;
    cell.mContent = cell.mOpalColor;
    cell.mOpalColor = cell.mOpalGroup = cell.mOpalPhase = 0;
    cell.mShattered = true;
    PolishIfInBonusGroup(cell);
    mPuzzle.CalcValue();

    const Point centre = CentreOf(BoxOf(mPuzzle, cell));
    ShowGain(mPuzzle.mValue - oldValue, centre.x, centre.y, GainHold::Short);
    if (cell.mBonusState != BONUS_ACTIVE)
        Shine(cell);
    AddSparkles(mPuzzle, cell, 3 + Rand(2), SparkleSize::Small, 5);
    mJewelryChanged = true;
    PlaySound(SOUND_OPAL_CHANGE_COLOR);
}

void GameBoard::TurnGroupSlot(Cell& cell)
{
    cell.mBusy = cell.mScratch = 0;
    cell.mContent = cell.mRequired = cell.mGroupKind != 0 ? cell.mGroupKind : static_cast<int>(SLOT_ANY_GEM);
    if (cell.mBonusState == BONUS_ACTIVE)
        cell.mBonusState = BONUS_OVER;
    Shine(cell);
    mJewelryChanged = true;
}
