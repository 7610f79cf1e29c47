/*
 * Provides what surrounds play in a mini game: loading the journey's coins, the opening balloon
 * and signs, the ending and the return to the map. The constructor loads, and Begin then adds the
 * buttons, balloon, music and fade-in. BeginTick and EndTick bracket a tick's work, with
 * UpdateEnding watching the clock and the two ending counters. Presses go to the opening balloon
 * while it is shown and otherwise to mMouseDown, from which the game reads them.
 */
#include "screens/MiniGame.h"

#include "level/GameSign.h"
#include "screens/common/Journey.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

#include <algorithm>
#include <utility>

namespace {

// So that a tap meant for the game does not sweep its ending away.
constexpr int kEndingTicks = 120;

} // namespace

MiniGame::MiniGame(GameApp* app, const Frame& frame) : Screen(app), mFrame(frame)
{
    Hold(*mFrame.group);
    InitParticleAnimations();
    LoadGame();
}

MiniGame::~MiniGame()
{
    mApp->UnloadMusic(mFrame.musicSlot);
}

void MiniGame::LoadGame()
{
    // Without a saved journey the fields take the defaults of SavedGame. The starting figures are
    // kept because Leave works out the winnings from them.
    const SavedGame journey = LoadJourney(Profile()).value_or(SavedGame{});
    mLevel = journey.mLevel;
    mGameMode = journey.mGameMode;
    mPurse.mCoins = journey.mCoins;
    mCoinsAtStart = journey.mCoins;
    mCarriedAtStart = Profile().mCarriedCoins;
}

void MiniGame::Begin()
{
    AddedToManager();
    AddBalloon();
    StartMusic(mFrame.musicSlot, "music/minigames.ogg");
    StartFadeIn();
}

void MiniGame::AddedToManager()
{
    InitButtons();
}

void MiniGame::InitButtons()
{
    mExitButton = AddPictureButton(mButtons, kExitButtonId, EXIT, mFrame.exitX, mFrame.exitY);
}

void MiniGame::ButtonDepress(int id)
{
    if (IsLeaving())
        return;
    PlaySound(SOUND_MOUSE_CLICK);
    if (id == kExitButtonId)
        Leave();
}

void MiniGame::Leave()
{
    mLeaveId = kExitButtonId;
    // Computed from the starting figures and not added to the current one, so a repeated call
    // gives the same result. With 10 carried, 200 coins at the start and a total of 250 now, 60
    // are carried on.
    Profile().mCarriedCoins = mCarriedAtStart + mPurse.Total() - mCoinsAtStart;
    StartLeaving(mFrame.musicSlot, Cover::Glitter);
}

void MiniGame::BeginTick()
{
    if (PollCovered())
        mApp->MiniGameToMap();
    // Ticks stand still while a balloon is up, and with them whatever is timed by mTick, such as
    // the purse.
    if (!mBalloon)
        ++mTick;
}

bool MiniGame::ClockRuns() const
{
    return mTransitionState == TRANSITION_IDLE && !HasEnded() && !mBalloon;
}

float MiniGame::TimeSpent() const
{
    // The cast keeps the fraction: 30 of 120 gives 0.25. Time beyond the limit still gives 1.
    return std::min(static_cast<float>(mTimeElapsed) / mTimeLimit, 1.0f);
}

void MiniGame::UpdateEnding()
{
    if (!HasEnded() && mTimeElapsed >= mTimeLimit) {
        // A counter of 0 means that this ending has not begun, so it starts at 1. The step below
        // raises it to 2 in the same call.
        mTimeUpTicks = 1;
        ShowSign(SIGN_TIMES_UP, &mSmokeAnimation);
        PlaySoundDelayed(SOUND_TIMES_UP, 20);
    }
    if (mWellDoneTicks != 0)
        ++mWellDoneTicks;
    if (mTimeUpTicks != 0)
        ++mTimeUpTicks;

    // Past the wait, the ending still needs a press. The sign is dismissed even if a transition is
    // running, but Leave waits for an idle one so as not to start a second.
    if ((mWellDoneTicks > kEndingTicks || mTimeUpTicks > kEndingTicks) && mMouseDown.IsPressed()) {
        DismissSign();
        if (mTransitionState == TRANSITION_IDLE)
            Leave();
    }
}

void MiniGame::Win()
{
    if (mLeaveId != 0)
        return; // the music playing may already be the map's
    mApp->FadeOutMusic(mFrame.musicSlot);
    mWellDoneTicks = 1;
    ShowSign(SIGN_WELL_DONE, nullptr);
    PlaySoundDelayed(SOUND_WELL_DONE, 15);
}

void MiniGame::PlayerCoinsUpdate()
{
    mPurse.Update(mTick);
}

void MiniGame::EndTick()
{
    PlayerCoinsUpdate();
    if (SignIsActive())
        mSign->Update();
}

void MiniGame::ShowSign(int kind, BRAnimation* smoke)
{
    mSign = std::make_unique<GameSign>(nullptr, kind, smoke, false);
}

bool MiniGame::SignIsActive() const
{
    return mSign && mSign->mActive;
}

void MiniGame::DismissSign()
{
    // Dismissal is a request to the sign, which stays in place and keeps being updated and drawn
    // until it turns inactive.
    if (SignIsActive())
        mSign->mDismiss = true;
}

// The fairy explains each game once to a player.
void MiniGame::AddBalloon()
{
    // Marks the hint as seen and tests its old value in one go. A player who has seen it gets the
    // sign at once; otherwise hideInfoBalloon shows the sign when the balloon closes.
    if (std::exchange(Profile().mHints[mFrame.intro], 1) != 0) {
        ShowSign(SIGN_GET_READY, nullptr);
        return;
    }
    ShowFairyBalloon(mFrame.intro, mFrame.introBalloonY, "Ok");
    mBalloon->setPause(50);
    mGetReadyAfterBalloon = true;
}

// A hint has no button to close it: UpdateBalloon removes it when its timer runs down to 1.
void MiniGame::ShowHintBalloon(int text, int y, int lifeTicks)
{
    ShowFairyBalloon(text, y, nullptr);
    mBalloon->setOkToPass(true);
    mBalloon->mTimer = lifeTicks;
    mHintBalloon = true;
}

void MiniGame::ShowFairyBalloon(int text, int y, const char* button)
{
    mBalloon = std::make_unique<Balloon>(0, BALLOON_WIDE, PORTRAIT_FAIRY, true);
    mBalloon->setFastText(true);
    mBalloon->setPos(600, y, BALLOON_NO_POINTER);
    mBalloon->addPage(mApp->mTutorialText[text]);
    if (button)
        mBalloon->setYesButton(button);
    mBalloon->submit();
    // A new balloon has seen no pointer movement yet, so it is told the current position.
    mBalloon->mouseMove(mPointerX, mPointerY, true);
}

void MiniGame::UpdateBalloon()
{
    if (!mBalloon)
        return;
    mBalloon->update();
    if (mBalloon->mTimer == 1)
        hideInfoBalloon();
}

void MiniGame::handleBalloonMessage(int answer)
{
    // An answer also uses up the pending press, which would otherwise reach the game behind the
    // balloon.
    if (answer != BALLOON_NO_ANSWER)
        mMouseDown.Consume();
    if (answer == BALLOON_YES)
        hideInfoBalloon();
}

void MiniGame::hideInfoBalloon()
{
    mBalloon.reset();
    mHintBalloon = false;
    // The flag is cleared as it is read, so closing a later hint does not bring the sign back.
    if (std::exchange(mGetReadyAfterBalloon, false))
        ShowSign(SIGN_GET_READY, nullptr);
}

// The touch id is ignored and 0 passed on, so several fingers act as one pointer. A touch taken by
// a button does not reach the game.
void MiniGame::TouchBegan(int x, int y, unsigned)
{
    if (mButtons.TouchBegan(x, y, 0) != 0)
        return;
    MouseMove(x, y);
    MouseDown(x, y, PRESS_PRIMARY);
}

// Lifting the finger is a press of its own, and a whole tick acts on it at once: that is what drops a dragged piece.
void MiniGame::TouchEnded(int x, int y, unsigned)
{
    // An id of 0 stands for no button, so button ids must differ from 0.
    if (const int id = mButtons.TouchEnded(x, y, 0)) {
        ButtonDepress(id);
        return;
    }
    MouseMove(x, y);
    MouseDown(x, y, PRESS_PRIMARY);
    // The tick has to run between press and release, while the press is still held.
    Update();
    MouseUp(x, y, PRESS_PRIMARY);
}

void MiniGame::MouseMove(int x, int y)
{
    Screen::MouseMove(x, y);
    if (IntroIsShown())
        mBalloon->mouseMove(x, y);
}

void MiniGame::MouseDrag(int x, int y)
{
    Screen::MouseDrag(x, y);
    if (IntroIsShown())
        mBalloon->mouseDrag(x, y);
}

void MiniGame::MouseDown(int x, int y, int code)
{
    if (IntroIsShown())
        mBalloon->mouseDown(x, y);
    else
        mMouseDown.Press(code);
}

void MiniGame::MouseUp(int x, int y, int code)
{
    // The balloon may be destroyed by its answer, which is handled after mouseUp has returned.
    if (IntroIsShown())
        handleBalloonMessage(mBalloon->mouseUp(x, y));
    else
        mMouseDown.Release(code);
}
