// What pieces and the jewelry do by themselves: spinning, fading, pulsing, and paying for finished groups.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// Ticks between two steps of the sparkle animation.
constexpr int kSparklePeriod = 4;
constexpr int kMostSparkles = 5;
constexpr int kScrollFadesFromX = 100;
constexpr int kFaintestGroupPulse = 48;
constexpr int kLeastGroupBonus = 200;
constexpr int kLargestGroupBonus = 600;

// Grows by mScale up to mEffectSize, shrinks again, and counts one pulse off mEffectValue. With a
// step of 10 and a size of 25 the scale runs 1, 11, 21, 25, 15, 5, and the next step ends the
// pulse.
void Pulse(Cell& cell)
{
    if (cell.mEffectOn) {
        cell.mEffectScale += cell.mScale;
        cell.mEffectOn = cell.mEffectScale <= cell.mEffectSize;
        cell.mEffectScale = std::min<float>(cell.mEffectScale, cell.mEffectSize);
        return;
    }
    cell.mEffectScale -= cell.mScale;
    if (cell.mEffectScale >= 1)
        return;
    cell.mEffectOn = --cell.mEffectValue > 0;
    // The next pulse starts at 1 and not at 0, because JewelryGlowUpdate() skips cells whose scale
    // is 0. Zero is what ends the effect.
    cell.mEffectScale = cell.mEffectOn ? 1 : 0;
    // The pulses are a bonus group's clock.
    if (!cell.mEffectOn && cell.mBonusState == BONUS_ACTIVE)
        cell.mBonusState = BONUS_OVER;
}

} // namespace

void GameBoard::PiecesEffectUpdate()
{
    for (Grid& piece : mPieces) {
        if (!piece.mActive || IsPlaceholder(piece) || piece.mReservedB || piece.mInJewelCase)
            continue;
        // The cel runs from 0 up to and including mCoinCelCount, one step every eight ticks.
        if (piece.mCoinStep && mTickCount % 8 == 0)
            piece.mCoinCel = piece.mCoinCel < piece.mCoinCelCount ? piece.mCoinCel + 1 : 0;
        if (piece.mCounterA > 0 && IsRiding(piece))
            FadeScroll(piece);
        SwingGlow(piece);
        if (piece.mGlow)
            AddPieceGlitter(piece);
        // Sparkles pause during a turn. StartTurn() has cleared them, and the cells are about to
        // move.
        if (piece.mSparkleLimit != 0 && piece.mReservedA == 0)
            UpdatePieceSparkles(piece);
    }
}

// A scroll that is left on the belt pales to a third, and then goes in a puff of smoke.
void GameBoard::FadeScroll(Grid& scroll)
{
    // The clock stands still near the left edge, while the scroll is pointed at, and while a
    // dialog or balloon is open, so a scroll does not vanish while the player reads.
    if (scroll.mX <= kScrollFadesFromX || scroll.mHighlighted || mDialogOpen || mBalloon)
        return;
    // mCounterB is the full time and mCounterA what is left. With 301 as the full time, the smoke
    // comes at 106 left and the scroll goes at 100. The value falls in threes, so it meets 17
    // exactly when mCounterB leaves 1 on division by 3.
    const int aboveThird = 3 * --scroll.mCounterA - scroll.mCounterB;
    if (aboveThird == 17 && scroll.mScroll)
        AddSmokePuffEffect(scroll.mX, scroll.mY, scroll.mWidth, scroll.mHeight);
    if (aboveThird < 0) {
        Release(scroll);
        PlaySound(SOUND_SCROLL_DISSEPEAR);
    }
}

void GameBoard::UpdatePieceSparkles(Grid& piece) const
{
    // A limit of 5 gives one chance in five; a limit of 1 would succeed every time, so it gets one
    // in twenty instead. A tick that starts a sparkle does not advance the others.
    const bool starts = piece.mSparkleCount < piece.mSparkleLimit && OneIn(piece.mSparkleLimit) &&
                        (piece.mSparkleLimit > 1 || OneIn(20));
    if (starts)
        piece.Sparkle();
    else if (mTickCount % kSparklePeriod == 0)
        piece.UpateSparkles();
}

void GameBoard::PuzzleUpdate()
{
    if (!mJewelryChanged)
        return;
    // Must run before the loop, which compares each cell's new group mark with mAuxA, its earlier
    // state.
    mPuzzle.CheckJewelGroup();
    for (Cell& cell : mPuzzle.Cells()) {
        // A cell that dropped out of a group loses its shine, and one that has just joined gets
        // it. Cells with no change are left alone, so a running effect is not restarted.
        if (cell.mAuxA && !cell.mGroupScored) {
            cell.mEffectScale = 0;
            ClearSparkles(mPuzzle, cell);
        } else if (!cell.mAuxA && cell.mGroupScored) {
            Shine(cell, IsPale(cell) ? kSoftShine : kFullShine, 1.5f);
            AddSparkles(mPuzzle, cell, 3 + Rand(3), SparkleSize::Any, 10);
        }
    }
    mPuzzle.CalcValue();
    // The change may have opened a place for the held piece, and then it no longer needs the
    // burster.
    if (Grid* held = HeldPiece(); held && held->CheckPieceAll(mPuzzle))
        DimBurster();
}

// A bonus group's call grows fainter as its time runs out.
void GameBoard::JewelryGroupUpdate()
{
    for (Cell& cell : mPuzzle.FilledCells()) {
        if (cell.mBonusState != BONUS_ACTIVE)
            continue;
        if (mTickCount % 500 == 0 && cell.mEffectSize > kFaintestGroupPulse) {
            cell.mEffectSize -= 4;
            cell.mScale -= 0.015f;
        }
        // The larger the pulse, the smaller the number. An ordinary slot at 120 gets 0, raised to
        // 1, and glitters on every tick; at 48 it gets 18, so one tick in 18 on average.
        const int rarity = ((cell.mContent == SLOT_SAPPHIRE ? 136 : 120) - cell.mEffectSize) / 4;
        if (cell.IsEmpty() && OneIn(std::max(rarity, 1)))
            AddSlotGlitter(cell);
    }
}

void GameBoard::JewelryGlowUpdate()
{
    for (Cell& cell : mPuzzle.Cells()) {
        cell.mShattered = false;
        if (cell.mEffectScale != 0)
            Pulse(cell);
    }
}

// The nearer the goal, the more it sparkles.
void GameBoard::JewelrySparklesUpdate()
{
    // With a goal of 1000, a value of 450 gives a limit of 2. The goal must not be 0, as it is the
    // divisor.
    const int limit = std::clamp(mPuzzle.mValue * kMostSparkles / mGoalValue, 1, kMostSparkles);
    mPuzzle.mSparkleLimit = limit;
    // A limit of 5 refills at once, whereas a limit of 1 waits for one chance in five.
    if (mPuzzle.mSparkleCount < limit && OneIn(kMostSparkles + 1 - limit))
        mPuzzle.Sparkle();
    if (mTickCount % kSparklePeriod == 0)
        mPuzzle.UpateSparkles();
}

void GameBoard::BonusGroupCompleteEffect()
{
    const auto isComplete = [](const Cell& cell) { return cell.mBonusState == BONUS_COMPLETE; };
    // Larger groups get fewer sparkles per cell: four cells get 13 each, ten or more get 10.
    const int sparklesEach = 15 - std::min(mPuzzle.FilledCells().Count(isComplete), 10) / 2;
    Spread spread;
    int value = 0;
    for (Cell& cell : mPuzzle.FilledCells()) {
        if (!isComplete(cell))
            continue;
        // The reward rises where the burst of sparkles ends.
        const Vector2 last = AddGoldSparkles(cell, sparklesEach);
        spread.Add({static_cast<int>(last.x), static_cast<int>(last.y)});
        value += cell.mValue;
        // Marks the cell as paid, so that the next call does not reward it again.
        cell.mBonusState = BONUS_OVER;
    }
    mJewelryChanged = true;
    if (value <= 0)
        return;

    const auto [x, y] = spread.Centre();
    if (Grid::DrawsAward(value) && ShowGroupAward(value, x, y))
        PlaySound(SOUND_JEWEL_BONUS_GROUP_READY);
    // A fifth of the group's value within the limits: 2000 pays 400, anything under 1000 pays 200,
    // and anything over 3000 pays 600.
    const int bonus = std::clamp(value / 5, kLeastGroupBonus, kLargestGroupBonus);
    mPuzzle.mBonusValue += bonus;
    // The bonus has just been added to the jewelry, so its total has to be worked out again.
    mPuzzle.CalcValue();
    if (!RunsHourglass())
        GoldDustTail(x, y, bonus);
}
