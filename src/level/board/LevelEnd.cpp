// The end of a level: waiting for play to settle, the verdict, and the steps from there to the big sign.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "platform/Chance.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kTicksBeforeWinSign = 40;
constexpr int kLivesBlinkTicks = 600;

// In these levels the fairy does not praise: if the level has a tip, she gives that.
constexpr std::array kTipLevels{2, 7, 8, 12, 13};
// Only this many entries at the front of the app's tip levels are searched for a tip at the end of
// a level.
constexpr int kEndTipCount = 5;

constexpr std::array kPraise{"What beautiful jewelry!",   "What a precious thing!", "You are doing great!",
                             "That jewelry is blinding!", "You're a true artist!",  "Well Done!"};
constexpr std::array kConsolation{"Nice try! Remember to put the pieces in the jewelry quickly.",
                                  "Ooh, better luck next time!",
                                  "I'm sure you'll do better next time!",
                                  "Ohh, you were doing great. Give it another try!",
                                  "I'm sorry! Don't let this put you down!",
                                  "This one was tough, but I know you can do it!",
                                  "Just try again, I'm sure you'll make it!"};

} // namespace

// Handles one state per call. Judge() leads from playing to won or lost. Those two last a single
// call and do what must happen once, then an effect state runs until it is done, and the sign
// state follows.
void GameBoard::JewelryCompleteUpdate()
{
    switch (mLevelEndState) {
    case LEVEL_PLAYING:
        WatchForEnd();
        break;
    case LEVEL_WON:
        mApp->FadeOutMusic(MUSIC_LEVEL);
        GoldGlitter(GLITTER_LEVEL_WON);
        mLevelEndState = LEVEL_WIN_EFFECT;
        break;
    case LEVEL_WIN_EFFECT:
        LevelCompleteScoreEffect(1, false);
        if (--mIntroTicks <= 0)
            ShowOffJewelry();
        break;
    case LEVEL_WIN_SIGN:
        UpdateWinSign();
        break;
    case LEVEL_LOST:
        mPuzzle.FadeOut();
        BurnUp();
        PlaySound(SOUND_LEVEL_FAILED);
        mLevelEndState = LEVEL_LOSE_EFFECT;
        break;
    case LEVEL_LOSE_EFFECT:
        if (!FadeJewelry())
            Console();
        break;
    case LEVEL_LOSE_SIGN:
        // The counter is tested before it is raised, so the sign is created on the first call and
        // not again.
        if (mEndSignTicks++ == 0)
            ShowEndSign(MUSIC_FAIL, mLives == 0 ? SIGN_GAME_OVER : SIGN_LEVEL_FAILED);
        break;
    }
    BlinkLives();
}

void GameBoard::WatchForEnd()
{
    if (mJewelryChanged && !HasEnded() && mPuzzle.CheckPuzzleComplete()) {
        mJewelryComplete = true;
        // Finished jewelry drives an approaching enemy off if it reaches the goal; below the goal
        // the enemy has won.
        if (mEnemy.IsApproaching())
            mPuzzle.mValue < mGoalValue ? mEnemy.WonDisepear() : mEnemy.DriveOff();
    }
    if (!HasEnded())
        return;
    mMagicTool = TOOL_POINTER;
    // Called again on each update until everything in flight has been counted, as late gains can
    // still change the verdict. A top-up also sends it back to wait, because it leaves a new
    // pending bonus.
    if (!GainsHaveLanded() || TopUpBonusMeter())
        return;
    if (!mBonusDraining && std::ranges::none_of(mPowerUps, &PowerUp::mActive))
        Judge();
}

bool GameBoard::GainsHaveLanded() const
{
    // A pulsing cell or one in an opal group may still change the value. When time is up, these
    // are not waited for.
    const auto isChanging = [](const Cell& cell) { return cell.mEffectScale > 0 || cell.mOpalGroup != 0; };
    const auto isZero = [](int amount) { return amount == 0; };
    return std::ranges::all_of(mFlyingTexts, &FlyingText::mDone) &&
           (mTimeUp || !mPuzzle.FilledCells().Any(isChanging)) && std::ranges::all_of(mBonusDelay, isZero) &&
           std::ranges::all_of(mBonusPending, isZero);
}

// A meter that is nearly full when the jewelry is finished is given the rest. True when that starts.
bool GameBoard::TopUpBonusMeter()
{
    if (!mJewelryComplete || mMeterToppedUp || RunsHourglass() || mBonusMeter < mBonusCapacity * 9 / 10)
        return false;
    // One more than is missing, so that the meter is sure to fill: with a capacity of 1000 and 950
    // in it, 51 are added. The flag allows this once per level.
    mBonusPending[1] = mBonusCapacity - mBonusMeter + 1;
    mMeterToppedUp = true;
    return true;
}

void GameBoard::Judge()
{
    ClearHintMarks();
    // The value has to be final before HasWon() looks at it.
    mPuzzle.CalcValue();
    TakeNewValue();
    if (HasWon()) {
        mLevelEndState = LEVEL_WON;
        // Larger jewelry shows its effect for longer: a longest side of 400 gives 160 ticks.
        mIntroTicks = static_cast<int>(std::max(mPuzzle.mWidth, mPuzzle.mHeight) / 2.5f);
        mApp->LoadMusic(MUSIC_WIN, "music/win.ogg");
        return;
    }
    mLevelEndState = LEVEL_LOST;
    // Contests and replayed levels cost no life.
    if (!mContest && mReplayLevel == 0) {
        --mLives;
        mLivesBlinkTicks = kLivesBlinkTicks;
    }
    mApp->LoadMusic(MUSIC_FAIL, "music/fail.ogg");
    mApp->FadeOutMusic(MUSIC_LEVEL);
}

void GameBoard::ShowOffJewelry()
{
    for (Cell& cell : mPuzzle.FilledCells()) {
        Blaze(cell);
        AddSparkles(mPuzzle, cell, 3 + Rand(3), SparkleSize::Any, 15);
    }
    mLevelEndState = LEVEL_WIN_SIGN;
    mEndSignTicks = 0;
    // She stays silent if a balloon is already open, and otherwise in one case out of five.
    if (!mBalloon && !OneIn(5))
        Congratulate();
    PlaySound(SOUND_LEVEL_GOAL_REACHED);
}

void GameBoard::Congratulate()
{
    const auto endTips = std::span(mApp->mTipLevel).first(kEndTipCount);
    // A tip level without an entry among the end tips gets neither praise nor a tip.
    if (std::ranges::count(kTipLevels, mLevel) == 0)
        Say(AnyOf(kPraise));
    else if (const auto tip = std::ranges::find(endTips, mLevel); tip != endTips.end())
        GiveLevelTip(static_cast<int>(tip - endTips.begin()));
    if (!OneIn(4))
        mFairy.Celebrate(true);
}

void GameBoard::UpdateWinSign()
{
    // Gems above gold always qualify and gold half of the time. The draw by the number of filled
    // cells then keeps the total to about one sparkle per call, whatever the size of the jewelry.
    for (Cell& cell : mPuzzle.FilledCells())
        if ((cell.mContent > GEM_GOLD || (cell.mContent == GEM_GOLD && OneIn(2))) && OneIn(mPuzzle.mFilledCount))
            AddSparkles(mPuzzle, cell, 1, SparkleSize::Any, 20);
    if (OneIn(2))
        LevelCompleteScoreEffect(1, false);
    // Tested for equality because the counter keeps rising: the sign appears on the 40th call and
    // is not made again.
    if (++mEndSignTicks == kTicksBeforeWinSign)
        ShowEndSign(MUSIC_WIN, mLevel == kLevelCount ? SIGN_GAME_COMPLETED : SIGN_JEWELRY_COMPLETED);
}

// Plays a jingle that Judge() has already loaded, so the sign and its music start together.
void GameBoard::ShowEndSign(int jingle, int kind)
{
    mApp->PlayMusic(jingle, 0, true);
    mSign = std::make_unique<GameSign>(this, kind, &mDragonAnim, mTimeUp);
}

// False once nothing is left of it.
bool GameBoard::FadeJewelry()
{
    bool anyLeft = false;
    for (Cell& cell : mPuzzle.FilledCells()) {
        // Looks at the alpha before it is lowered, so the call that clears the last cell still
        // returns true and the next one returns false.
        anyLeft |= cell.mAlpha != 0;
        // A cell with a delay of 3 starts to fade on the third call. The alpha then falls by 2 a
        // call and stops at 0.
        if (cell.mFadeDelay <= 0 || --cell.mFadeDelay == 0)
            cell.mAlpha = std::max(cell.mAlpha - 2, 0);
    }
    return anyLeft;
}

void GameBoard::Console()
{
    // The state moves on even if a balloon is open; in that case just the words are left out.
    mLevelEndState = LEVEL_LOSE_SIGN;
    mEndSignTicks = 0;
    if (mBalloon)
        return;
    const char* advice = ToolAdvice();
    Say(advice ? advice : AnyOf(kConsolation));
    mFairy.Speak();
}

// Now and then, for a player who has hardly used the tools; else null.
const char* GameBoard::ToolAdvice() const
{
    // The first hint that applies is given. With six carves, a player at level 30 qualifies and
    // one at level 12 does not, as the limit rises from 5 to 8 at level 26.
    if (mLevel >= 10 && !mCarverLocked && mCarveCount < (mLevel >= 26 ? 8 : 5) && OneIn(3))
        return "Nice try! Remember to use your Carver tool to carve pieces so that they fit in the jewelry.";
    if (mLevel >= 5 && !mPolisherLocked && mPolishCount < (mLevel >= 36 ? 3 : 2) && OneIn(4))
        return "Good try! Don't forget to use your Polisher tool to polish pieces.";
    // A locked tool does not count as spared, since the player could not have used it.
    const bool sparedTools = (mCarveCount <= 4 && !mCarverLocked) || (mPolishCount <= 2 && !mPolisherLocked) ||
                             (mFillCount <= 2 && !mFillerLocked);
    if (mLevel >= 7 && sparedTools && OneIn(8))
        return "Good try! Don't forget to use your magic tools.";
    return nullptr;
}

// The lost heart blinks faster and faster until it is gone.
void GameBoard::BlinkLives()
{
    if (mLivesBlinkTicks == 0)
        return;
    mLivesBlinkTicks -= 2;
    // The count must catch up with a twelfth of the remaining ticks before the heart switches, and
    // that target keeps falling. From 600 ticks and a count of 0, the first switch comes after 43
    // calls and the second 37 calls later.
    if (mLivesBlinkTicks / 12 > mLivesBlinkCount) {
        ++mLivesBlinkCount;
        return;
    }
    mLivesBlinkOn = !mLivesBlinkOn;
    // Switches this close together end the blinking; 0 ticks makes later calls return at once.
    if (mLivesBlinkCount <= 4)
        mLivesBlinkTicks = 0;
    mLivesBlinkCount = 0;
}
