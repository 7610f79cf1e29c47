// The carver and the filler on the jewelry, the delivery of tool uses, and the Golden Eye.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "level/TutorialSteps.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kDeliveryPeriod = 5;
constexpr int kIdleTipTicks = 500; // both the wait for the tip and its length
constexpr int kBrightestHint = 80;

bool CanBeFilled(const Cell& cell)
{
    return cell.IsEmpty() || cell.mCrackTimer > 0;
}

int MaterialFor(int slotKind)
{
    if (slotKind == SLOT_GOLD)
        return GEM_GOLD;
    return slotKind == SLOT_ANY_GEM ? GEM_OPAL : GemForSlot(slotKind);
}

} // namespace

void GameBoard::MagicToolPuzzle()
{
    ClearMarks(mPuzzle);
    Cell* target = CellAt(mPuzzle, mMouseX, mMouseY, [this](const Cell& cell) {
        return mDesignMode || (cell.mFilled && cell.mSlot == 0 && !cell.mPearlSlot);
    });
    if (!target || !target->mFilled)
        return;
    const bool fills = mMagicTool == TOOL_FILLER;
    const bool suits = fills ? CanBeFilled(*target) : !target->IsEmpty() || mDesignMode;
    if (!mPressPrimary) {
        if (suits)
            MarkToolTarget(*target, fills);
        return;
    }
    // In the studio the press lasts, so that the carver erases along the finger.
    mPressPrimary = mDesignMode;
    if (!suits)
        return;
    fills ? FillCell(*target) : CarveCell(*target);

    mJewelryChanged = true;
    mPuzzle.SetJewelGroupColor();
    mPuzzle.ResetJewelGroupColor();
    mPuzzle.SetOpalColor();
    mPuzzle.SetOpalColorJewelGroup();
    mPuzzle.CheckJewelGroup2();
    mPuzzle.SetBorders();
    if (mDesignMode)
        mPuzzle.SetJewelryBorders();
}

void GameBoard::MarkToolTarget(Cell& cell, bool fills)
{
    cell.mDesignMark = fills ? kFillerMark : kCarverMark;
    cell.mPending = fills;
    if (mDesignMode)
        MarkPicture(cell.mSlot);
}

void GameBoard::CarveCell(Cell& cell)
{
    AddSplinters(BoxOf(mPuzzle, cell), cell.mContent);
    if (mDesignMode) {
        ErasePicture(cell.mSlot);
        cell.mFilled = cell.mContent = cell.mPearlSet = 0;
    } else {
        cell.mContent = cell.mRequired;
        MarkHintShown(STEP_CARVE_JEWELRY);
    }
    cell.mGroupScored = cell.mGroupComplete = cell.mPearlSlot = false;
    // An opal's countdown would bring the gem back.
    cell.mOpalColor = cell.mOpalGroup = cell.mOpalPhase = 0;
    cell.mShattered = true;
    Mend(cell);
    SpendTool(mCarverUses, mCarveCount);
    PlaySound(SOUND_CARVER);
}

void GameBoard::FillCell(Cell& cell)
{
    mPuzzle.CalcValue();
    const int oldValue = mPuzzle.mValue;
    if (cell.IsEmpty())
        cell.mContent = MaterialFor(cell.mContent);
    Mend(cell);
    PolishIfInBonusGroup(cell);
    mPuzzle.SetBorders();
    mPuzzle.CalcValue();

    const int gain = mPuzzle.mValue - oldValue;
    const Point centre = CentreOf(BoxOf(mPuzzle, cell));
    ShowGain(gain, centre.x, centre.y, GainHold::Long);
    if (cell.mBonusState != BONUS_ACTIVE)
        Shine(cell);
    AddSparkles(mPuzzle, cell, 4 + Rand(2), SparkleSize::Small, 10);
    // In the harder modes a precious gem that comes for free is worth a little less.
    if (gain > 100)
        mPuzzle.mBonusValue -= std::min(gain / 2, 25 * mGameMode);
    SpendTool(mFillerUses, mFillCount);
    PlaySound(SOUND_FILLER);
}

void GameBoard::SpendTool(int& uses, int& usedInLevel)
{
    ++usedInLevel;
    if (--uses <= 0)
        mMagicTool = TOOL_POINTER;
}

void GameBoard::SendToolUses(int tool, int uses, int flightTicks)
{
    mToolArriving[tool - 1] += uses;
    mToolArrivalDelay[tool - 1] = flightTicks;
}

void GameBoard::MagicToolsUpdate()
{
    const std::array<int*, kToolCount> uses{&mPolisherUses, &mCarverUses, &mFillerUses};
    for (int i = 0; i < kToolCount; ++i) {
        if (mToolArrivalDelay[i] > 0 && --mToolArrivalDelay[i] == 0)
            PlaySound(SOUND_MAGIC_TOOLS_INCREASE);
        if (mToolArrivalDelay[i] == 0 && mToolArriving[i] > 0 && mTickCount % kDeliveryPeriod == 0) {
            --mToolArriving[i];
            ++*uses[i];
        }
    }
}

// A player who has found no place for the held piece for a while is shown one.
void GameBoard::TipUpdate()
{
    Grid* piece = HeldPiece();
    if (!piece || mGoldenEyeTicks != 0 || (mContest && mTimeElapsed >= mTimeLimit))
        return;
    mTipIdleTicks = piece->mFits ? 0 : mTipIdleTicks + 1;
    if (mTipIdleTicks != kIdleTipTicks)
        return;
    mGoldenEyeTicks = kIdleTipTicks;
    if (piece->GoldenEye(mPuzzle))
        PlaySound(SOUND_TIP);
}

void GameBoard::GoldenEye()
{
    // A scroll's eye stays open for the piece that is in the hand when it runs out.
    if (mGoldenEyeTicks > 1) {
        --mGoldenEyeTicks;
    } else if (mGoldenEyeTicks == 1 && (!mPieceHeld || mTipIdleTicks == kIdleTipTicks)) {
        mGoldenEyeTicks = 0;
        UseUpGoldenEyeScroll();
        ClearHintMarks();
    }
    if (mGoldenEyeTicks == 0 || !mPieceHeld)
        return;
    for (Cell& cell : mPuzzle.Cells()) {
        if (!cell.mHint)
            continue;
        cell.mHintCounter += cell.mHintGlow ? 2 : -2;
        cell.mHintGlow = cell.mHintGlow ? cell.mHintCounter < kBrightestHint : cell.mHintCounter <= 0;
    }
}

// The hint was for the piece that has just been let go.
void GameBoard::EndHint()
{
    ClearHintMarks();
    if (mTipIdleTicks == kIdleTipTicks)
        mGoldenEyeTicks = 0;
    mTipIdleTicks = 0;
}

void GameBoard::ClearHintMarks()
{
    for (Cell& cell : mPuzzle.Cells())
        cell.mHint = cell.mHintCounter = 0;
}
