// The order of things in a frame and in a tick, and the way out of the board.
#include "level/GameBoard.h"

#include "framework/TickClock.h"
#include "level/Jewels.h"
#include "platform/AdManager.h"
#include "platform/Chance.h"
#include "platform/FullscreenAdBoard.h"
#include "shell/GameApp.h"
#include "shell/OMTransition.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One rhythm serves all level boards, so that it does not skip at a change of level.
TickClock sClock;

constexpr float kFullCircle = 6.2831855f;
// Counted down from the start of the fade-in. The sign comes when the fade ends or after 40 ticks,
// whichever is first.
constexpr int kLatestLevelNameTick = 40;
constexpr int kLevelNameDismissTick = 370;
constexpr int kEndSignTicks = 701;
constexpr float kLastBonusGroupProgress = 0.8f;

} // namespace

// Any blocking balloon counts here. UpdatePlay's isUncovered is weaker: it looks only at the
// transition and the dialog, so some work goes on under a balloon.
bool GameBoard::IsFree() const
{
    return mTransitionState == TRANSITION_IDLE && !mDialogOpen && !HasBlockingBalloon();
}

float GameBoard::JewelryProgress() const
{
    return mPuzzle.Progress();
}

// Game rules run in whole ticks through Update, as many as the clock gives for this frame. The
// glows, particles and movement after the loop run once a frame, scaled by step.
Board* GameBoard::UpdateF(float step)
{
    for (int ticks = sClock.NextFrame(); ticks > 0; --ticks) {
        Update();
        // An ad, a dialog or the next screen has taken over, and must not be switched away from under it.
        if (GetTopBoard() != this)
            return nullptr;
    }
    mPhase = std::fmod(mPhase + 0.06f * step, kFullCircle);
    // Tools are numbered from 1 and the glow array from 0, hence tool + 1. At step 1 the chosen
    // tool takes about 34 frames to light up fully and 50 to go dark.
    for (int tool = 0; tool < kToolCount; ++tool)
        mToolGlow[tool] = std::clamp(mToolGlow[tool] + (mMagicTool == tool + 1 ? 0.03f : -0.02f) * step, 0.f, 1.f);
    for (ParticleManager* layer : {&mParticles, &mParticles2, &mParticles3, &mParticles4})
        layer->updateF(step);

    const bool isPlaying = mIntroPhase == INTRO_OVER && !mDesignMode;
    if (isPlaying)
        MoveCompanions(step);
    if (mSign->mActive)
        mSign->UpdateF(step);
    if (isPlaying && !mDialogOpen && !HasBlockingBalloon())
        MoveBelt(step);
    return nullptr;
}

void GameBoard::MoveCompanions(float step)
{
    mSpareFlyingText.updateF(step);
    for (FlyingText& text : mFlyingTexts)
        text.updateF(step);
    for (PowerUp& powerUp : mPowerUps)
        if (powerUp.mActive)
            powerUp.UpdateF(step);
    if (mEnemy.mActive)
        mEnemy.UpdateF(step);
}

void GameBoard::Update()
{
    // Must come first, because it refreshes mTransitionState, which the rest of the tick reads.
    // While the screen is covered the tick ends just below, so the tick count stands still and a
    // press is kept.
    Transition();
    if (mLevelBroken || mTransitionState == TRANSITION_COVERED)
        return;
    ++mTickCount;
    // Holds for one tick only. Tools and cracks set it in UpdatePlay, and UpdateBonusGroup reads
    // it later in the same tick.
    mJewelryChanged = false;

    if (mSign->mActive && (IsPressed() || mTickCount == kLevelNameDismissTick))
        mSign->mDismiss = true;
    if (mTransitionState == TRANSITION_IDLE) {
        const bool showsEndSign = mLevelEndState == LEVEL_WIN_SIGN || mLevelEndState == LEVEL_LOSE_SIGN;
        if (showsEndSign && !mDialogOpen && (IsPressed() || mEndSignTicks >= kEndSignTicks))
            StartTransitionOut();
        if (!HasEnded())
            ButtonsUpdate();
    }

    if (mIntroPhase != INTRO_OVER) {
        UpdateIntro();
    } else {
        // The delay runs down even when the board is being left. The leave code is looked at only
        // as it reaches 0, and then the music is dropped rather than postponed.
        if (mMusicDelay > 0 && --mMusicDelay == 0 && mLeaveCode == LEAVE_NONE)
            mApp->FadeInMusic(MUSIC_LEVEL, -1, kMusicSlowFadeInRate);
        mDesignMode ? UpdateStudio() : UpdatePlay();
    }
    if (!mDesignMode)
        UpdateSurroundings();
    if (mSign->mActive)
        mSign->Update();

    // Requests and presses live for one tick, so whatever reads them has to run above this point.
    // When a frame holds several ticks, only the first of them sees the press.
    mRotateRequest = 0;
    // In the studio a press lasts while the finger is down, so that a brush paints along it.
    if (!mDesignMode)
        mPressPrimary = mPressPrimaryDouble = mPressSecondary = mPressSecondaryDouble = false;
}

// The first and the third phase last one tick each, and the fade-in lasts until FadeInEffect
// returns 0. Play begins on the tick after INTRO_OVER is set.
void GameBoard::UpdateIntro()
{
    if (mIntroPhase == INTRO_START) {
        mPuzzle.FadeIn();
        GoldGlitter(GLITTER_LEVEL_START);
        mIntroTicks = kLatestLevelNameTick;
        mIntroPhase = INTRO_FADE_IN;
    } else if (mIntroPhase == INTRO_FADE_IN) {
        if (mPuzzle.FadeInEffect() == 0)
            mIntroPhase = INTRO_FADED_IN;
        // Makes the sign once. If the fade ends after 25 ticks, the phase moves on and this branch
        // is not entered again. If it outlasts 40, mIntroTicks stays at 0 and the first test
        // fails.
        if (mIntroTicks > 0 && (--mIntroTicks == 0 || mIntroPhase == INTRO_FADED_IN))
            mSign = std::make_unique<GameSign>(this, SIGN_LEVEL_NAME, nullptr, false);
    } else {
        mIntroPhase = INTRO_OVER;
    }
}

void GameBoard::UpdatePlay()
{
    if (IsFree() && !RunsHourglass())
        BonusHolderUpdate();
    else if (IsFree() && !mTimeUp)
        HourGlasUpdate();

    const bool isUncovered = mTransitionState == TRANSITION_IDLE && !mDialogOpen;
    if (IsRunning())
        TipUpdate();
    if (isUncovered && !HasEnded() && !(mBalloon && mTutorialStopsFeed))
        CounterUpdate();

    // Keeps the old mGroupScored of each cell before the steps below, such as carving, can clear
    // it.
    for (Cell& cell : mPuzzle.Cells())
        cell.mAuxA = cell.mGroupScored;
    if (isUncovered)
        OpalAndJewelGroupUpdate();
    if (mPieceHeld)
        CarryHeldPiece();
    if (!mPieceHeld && IsRunning())
        UseTool();
    // Has to run before UpdateBonusGroup, which checks a bonus group for completion only on a tick
    // with mJewelryChanged set.
    if (IsRunning() && mPuzzle.CheckCracks())
        mJewelryChanged = true;

    PiecesEffectUpdate();
    DropZoneUpdate();
    PuzzleUpdate();
    if (!mDialogOpen) {
        JewelryGroupUpdate();
        JewelryGlowUpdate();
        JewelrySparklesUpdate();
    }

    if (IsRunning())
        UpdateBonusGroup();
    if (IsRunning() && !mBalloon)
        AddEnemy();
    if (!mBalloon && !mDialogOpen)
        UpdateEnemy();
    if (!HasEnded())
        GoldenEye();
    if (IsFree())
        JewelryCompleteUpdate();

    JewelryValueUpdate();
    AmuletesUpdate();
    MagicToolsUpdate();
    FourLeafUpdate();
    HourGlasGlowUpdate();
}

// A secondary press runs the carver's rules, whichever tool is chosen.
void GameBoard::UseTool()
{
    const bool carvesDirectly = mPressSecondary && mCarverUses > 0 && !mCarverLocked;
    // Spending the last use sets mMagicTool back to TOOL_POINTER inside this call, so the tests
    // below read it afresh. After a last carve on the jewelry the belt is not carved too, and the
    // pointer's checks run in the same tick.
    if (carvesDirectly || mMagicTool == TOOL_CARVER || mMagicTool == TOOL_FILLER)
        MagicToolPuzzle();
    if (carvesDirectly || mMagicTool == TOOL_CARVER)
        CarverConveyerPiece();
    if (carvesDirectly || mMagicTool != TOOL_FILLER)
        CheckConveyer();
    if (mMagicTool == TOOL_POINTER) {
        CheckJewelCase();
        CheckAmulets();
    } else if (IsPressed() || mPressSecondary) {
        // A press that no rule took puts the tool away.
        mMagicTool = TOOL_POINTER;
        mPressSecondary = false;
        TakePress();
    }
}

void GameBoard::UpdateBonusGroup()
{
    // A changed jewelry is only checked for completion. Looking for a new group waits for a later
    // tick.
    if (mJewelryChanged) {
        if (mPuzzle.CheckBonusGroupExist() && mPuzzle.CheckBonusGroupComplete())
            BonusGroupCompleteEffect();
        return;
    }
    if (mEnemy.mActive)
        return;
    // While this is set the search is repeated on each such tick, with neither the odds nor the
    // progress limit below.
    if (mBonusGroupFound) {
        mPuzzle.FindBonusGroup();
        return;
    }
    // A bonus group keeps the witch and the dragon away, so groups come more rarely while an enemy is still due.
    const bool enemyIsDue = mEnemiesLeft > 0 && mEnemyMask != 0;
    // With an enemy due this comes to one try in about 1000 ticks (100 times 10), otherwise one in
    // about 240 (30 times 8).
    const bool tries = enemyIsDue ? mTickCount % 100 == 0 && OneIn(10) : mTickCount % 30 == 0 && OneIn(8);
    if (tries && JewelryProgress() < kLastBonusGroupProgress && !mPuzzle.CheckBonusGroupExist())
        mPuzzle.FindBonusGroup();
}

// What lives on during the intro too.
void GameBoard::UpdateSurroundings()
{
    UISparklesUpdate();
    JewelCasePieceGlowsUpdate();
    JewelCasePieceEffectsUpdate();
    PlayerCoinsUpdate();
    FairyUpdate();
    AmuletsGlow();
    TutorialUpdate();
}

// Only starts the fade. The board is left when Transition finds the screen covered, and until then
// mLeaveCode turns further calls into nothing.
void GameBoard::StartTransitionOut()
{
    if (mLeaveCode != LEAVE_NONE)
        return;
    mApp->StopAllMusic();
    mLeaveCode = mDesignMode ? LEAVE_STUDIO : LEAVE_LEVEL;
    SetTouchable({mMenuButton, mPolisherButton, mCarverButton, mPointerButton, mFillerButton, mFeedButton, mClearButton,
                  mSaveButton, mGridButton},
                 false);
    if (!mDesignMode && !mLevelBroken)
        SaveGame();
    mApp->mTransition->mGlitter = mDesignMode || LeadsToContestStory();
    mApp->mTransition->SetState(TRANSITION_FADE_OUT);
}

bool GameBoard::LeadsToContestStory() const
{
    // A lost contest has its story only on the first way through, not in a replay. The glitter of
    // the transition and the choice in LeaveLevel both rest on this, so they agree.
    return mContestOutcome == CONTEST_WON || (mContestOutcome == CONTEST_LOST && mReplayLevel == 0);
}

void GameBoard::Transition()
{
    mTransitionState = mApp->mTransition->mState;
    if (mTransitionState != TRANSITION_COVERED)
        return;
    if (mAdsAllowed && AdManager::InterstitialStatus() == AD_STATUS_READY) {
        // The ad pops itself, and the next tick here finds the screen still covered.
        PushBoard();
        SetBoard(new FullscreenAdBoard(0), false);
        return;
    }
    // The code is taken out before it is acted on, so that another covered tick cannot leave
    // twice. While an ad is put up it stays in place and is acted on afterwards.
    const int leaveCode = std::exchange(mLeaveCode, LEAVE_NONE);
    if (leaveCode == LEAVE_STUDIO)
        mApp->BoardToMainMenu();
    else if (leaveCode == LEAVE_LEVEL)
        LeaveLevel();
}

// The contest story goes before the high scores. Those need no lives left and a score that at
// least equals the last entry of the mode's list, which must not be empty.
void GameBoard::LeaveLevel()
{
    if (LeadsToContestStory())
        mApp->BoardToStory(mContestStoryIndex, mContestOutcome);
    else if (mLives == 0 && mScore >= mApp->mHiscores[mGameMode].back().mScore)
        mApp->BoardToHighScores(0, mScore, mGameMode, mMedals, mLevel);
    else
        mApp->BoardToMap(HasWon(), mContest, mReplayLevel);
}
