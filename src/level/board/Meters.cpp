// The hourglass, the bonus meter, the purse and the jewelry's value as they are shown.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "level/Layout.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kRefillPerTick = 25;
constexpr int kWarningTicks = 3000;
constexpr int kAllClearTicks = 3500;
constexpr int kTimeScrollTicks = 3000;
constexpr int kTicksPerBonusPoint = 10;

constexpr int kFlowPerTick = 2;
constexpr int kDrainPerTick = 10;
constexpr int kDecayPeriod = 15;
constexpr int kMostPolish = 10;

constexpr std::array<CountingStep, 3> kValueSteps{{{202, 51}, {27, 21}, {17, 11}}};
constexpr std::array<CountingStep, 4> kStudioValueSteps{{{2002, 501}, {202, 51}, {27, 21}, {17, 11}}};

constexpr std::array kFullMeterPraise{"Great!",  "Splendid!",  "Beautiful!", "Way to go!",
                                      "Lovely!", "Wonderful!", "Well Done!"};

int FillOf(int content, int capacity, int units)
{
    return std::min(static_cast<int>(static_cast<float>(content) / capacity * units), units);
}

} // namespace

void GameBoard::HourGlasUpdate()
{
    if (mHourglassState == HOURGLASS_PAYING_OUT) {
        mTimeElapsed += mTimeElapsed <= 2000 ? 20 : 100;
        if (mTimeElapsed > mTimeLimit) {
            mTimeElapsed = mTimeLimit;
            mHourglassState = HOURGLASS_EMPTY;
        }
    } else if (mHourglassState == HOURGLASS_RUNNING && !mJewelryComplete) {
        RunSand();
    } else if (mHourglassState == HOURGLASS_RUNNING && mLevelEndState == LEVEL_WIN_EFFECT) {
        TimeLeftBonusEffect();
        mMeterGlowStop = true;
        mHourglassState = HOURGLASS_PAYING_OUT;
    }
    mMeterFill = FillOf(mTimeElapsed, mTimeLimit, kHourglassUnits);
}

void GameBoard::RunSand()
{
    if (mTimeRestoreDelay == 0) {
        const int refill = std::min(mTimeRestore, kRefillPerTick);
        mTimeRestore -= refill;
        mTimeElapsed = std::max(mTimeElapsed - refill, 0);
    } else if (--mTimeRestoreDelay == 0) {
        PlaySound(SOUND_MAGIC_TOOLS_INCREASE);
    }
    const int left = mTimeLimit - ++mTimeElapsed;
    WarnByGlow(left <= kWarningTicks, left > kAllClearTicks);
    if (left > 0)
        return;
    mTimeUp = true;
    LoseHeldPiece();
    for (Cell& cell : mPuzzle.Cells()) {
        cell.mBonusState = BONUS_NONE;
        cell.mEffectScale = 0;
    }
}

void GameBoard::UseTimeScroll(const Grid& scroll, ParticleManager& layer, int flightTicks)
{
    FlyTimeScroll(scroll, layer);
    mTimeRestoreDelay = flightTicks;
    mTimeRestore += kTimeScrollTicks;
}

void GameBoard::TimeLeftBonusEffect()
{
    const int left = mTimeLimit - mTimeElapsed;
    FlyDustToValue(std::clamp(left / 600, 4, 7));
    mPuzzle.mBonusValue += left / kTicksPerBonusPoint;
    mPuzzle.CalcValue();
}

void GameBoard::BonusHolderUpdate()
{
    if (mBonusDraining)
        DrainBonusMeter();
    else
        FillBonusMeter();
    // The final top-up is just enough to fill the meter, so nothing may be lost after it.
    if (mTickCount % kDecayPeriod == 0 && !mMeterToppedUp)
        --mBonusMeter;
    mBonusMeter = std::clamp(mBonusMeter, 0, mBonusCapacity);
    mMeterFill = FillOf(mBonusMeter, mBonusCapacity, kBonusMeterUnits);
    WarnByGlow(mBonusMeter >= mBonusCapacity * 4 / 5, mBonusMeter < mBonusCapacity * 3 / 4);
    if (mBonusMeter == mBonusCapacity)
        ReleaseGlitter();
    AddMeterBubble();
    ++mPlayClock;
}

void GameBoard::FillBonusMeter()
{
    for (int slot = 0; slot < kBonusSlots; ++slot) {
        if (mBonusDelay[slot] > 0) {
            --mBonusDelay[slot];
            continue;
        }
        const int flow = std::clamp(mBonusPending[slot], -kFlowPerTick, kFlowPerTick);
        mBonusPending[slot] -= flow;
        mBonusMeter = std::max(mBonusMeter + flow, 0);
    }
}

void GameBoard::DrainBonusMeter()
{
    mBonusMeter -= kDrainPerTick;
    mBonusDraining = mBonusMeter >= 0;
    for (int& delay : mBonusDelay)
        delay = std::max(delay - 1, 0);
    if (mBalloon && mBalloon->mTimer == 150 && !OneIn(5))
        mFairy.Celebrate(OneIn(4));
}

void GameBoard::ReleaseGlitter()
{
    for (int slot = 0; slot < kBonusSlots; ++slot)
        if (mBonusDelay[slot] == 0)
            mBonusPending[slot] = 0;
    mBonusDraining = true;
    const int path = Rand(2);
    for (const int kind : {POWERUP_GLITTER_LEFT, POWERUP_GLITTER_MIDDLE, POWERUP_GLITTER_RIGHT})
        AddPowerUp(kind, 66, 360, kind == POWERUP_GLITTER_MIDDLE ? mGlitterAnim : mGoldDustAnim, path);
    PlaySound(SOUND_BONUS_LIFTOFF);
    if (!mBalloon && !OneIn(5)) {
        AddFairyBalloon(AnyOf(kFullMeterPraise), 0, BALLOON_ABOVE_LEFT, true);
        mFairy.Speak();
    }
}

void GameBoard::BlingJewelry()
{
    for (Cell& cell : mPuzzle.FilledCells()) {
        if (cell.IsEmpty() && cell.mPicture == 0)
            continue;
        const bool pulsesForBonusGroup = cell.mEffectScale != 0 && cell.mEffectValue >= 2;
        if (!pulsesForBonusGroup)
            Blaze(cell);
        if (cell.mPolish < kMostPolish && !OneIn(3))
            ++cell.mPolish;
        AddSparkles(mPuzzle, cell, 3 + Rand(3), SparkleSize::Any, 15);
    }
    mPuzzle.CalcValue();
}

void GameBoard::WarnByGlow(bool start, bool stop)
{
    if (start && mMeterGlow == 0) {
        mMeterGlow = 48;
        mMeterGlowRising = true;
        mMeterGlowStop = false;
    } else if (stop && mMeterGlow != 0) {
        mMeterGlowStop = true;
    }
}

void GameBoard::HourGlasGlowUpdate()
{
    if (mMeterGlow == 0)
        return;
    if (mMeterGlowRising && mMeterGlow < 254) {
        mMeterGlow += 2;
    } else if (mMeterGlowRising || (mMeterGlow <= 64 && !mMeterGlowStop)) {
        mMeterGlowRising = !mMeterGlowRising;
    } else {
        mMeterGlow = std::max(mMeterGlow - 2, 0);
        mMeterGlowStop &= mMeterGlow != 0;
    }
}

void GameBoard::PlayerCoinsUpdate()
{
    if (mPurse.Update(mTickCount))
        PlaySound(Either(SOUND_CUSTOMER_PAY2, SOUND_CUSTOMER_PAY1));
}

float GameBoard::ProgressBarWidth() const
{
    return static_cast<float>(mValueShown) / mGoalValue * 223 + 4;
}

void GameBoard::TakeNewValue()
{
    mValueToCount += mPuzzle.mValue - mValueSeen;
    mValueSeen = mPuzzle.mValue;
}

void GameBoard::JewelryValueUpdate()
{
    TakeNewValue();
    const float barWidth = ProgressBarWidth();
    const bool wasBelowGoal = mValueShown < mGoalValue;

    const bool counts = mValueToCount != 0 && mTickCount % 3 == 0;
    if (counts) {
        const int step = mDesignMode ? NextCountingStep(mValueToCount, kStudioValueSteps)
                                     : NextCountingStep(mValueToCount, kValueSteps);
        mValueShown += step;
        mValueToCount -= step;
        if (step < 0 && mTickCount % 12 == 0)
            PlaySound(SOUND_SCORE_DOWN);
    }
    if (mDesignMode)
        return;
    AddProgressBubbles(barWidth, counts);
    if (wasBelowGoal && mValueShown >= mGoalValue) {
        LevelCompleteScoreEffect(80, true);
        PlaySound(SOUND_LEVEL_GOAL_REACHED);
        if (FlyingText* award = ShowAward(AWARD_LEVEL_GOAL_REACHED, 295, 90, 300))
            award->setPause(30);
    }
}
