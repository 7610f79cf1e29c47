/*
 * Shares touches between the buttons and the pointer hooks, and steers the app's one transition on
 * behalf of the screen. StartLeaving begins the way out, PollCovered then copies the transition's
 * state into mTransitionState, and IsLeaving and TakesInput judge by that copy. The copy is
 * therefore only as fresh as the last poll or StartFadeOut.
 */
#include "screens/Screen.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "screens/common/PressFlags.h"
#include "shell/GameApp.h"
#include "shell/OMTransition.h"

Screen::Screen(GameApp* app) : mApp(app) {}

void Screen::TouchBegan(int x, int y, unsigned)
{
    // Zero means that no button took the touch, so a button with the id 0 would never be noticed
    // here.
    if (mButtons.TouchBegan(x, y, 0) == 0)
        MouseDown(x, y, PRESS_PRIMARY);
}

void Screen::TouchMoved(int x, int y, unsigned)
{
    if (mButtons.TouchMoved(x, y, 0) == 0)
        MouseDrag(x, y);
}

void Screen::TouchEnded(int x, int y, unsigned)
{
    if (const int id = mButtons.TouchEnded(x, y, 0))
        ButtonDepress(id);
    else
        MouseUp(x, y, PRESS_PRIMARY);
}

void Screen::MouseMove(int x, int y)
{
    mPointerX = x;
    mPointerY = y;
}

void Screen::MouseDrag(int x, int y)
{
    // The qualified name skips a subclass's MouseMove: a drag records the position without running
    // its hover code.
    Screen::MouseMove(x, y);
}

PlayerProfile& Screen::Profile() const
{
    return *mApp->profile();
}

void Screen::StartMusic(int slot, const char* path)
{
    mApp->LoadMusic(slot, path);
    mApp->FadeInMusic(slot);
}

void Screen::StartFadeIn()
{
    mApp->mTransition->SetState(TRANSITION_FADE_IN);
}

void Screen::StartFadeOut(Cover cover)
{
    mApp->mTransition->mGlitter = cover == Cover::Glitter;
    mApp->mTransition->SetState(TRANSITION_FADE_OUT);
    // A touch may come before the next tick, and must not change where the screen is going.
    mTransitionState = TRANSITION_FADE_OUT;
}

void Screen::StartLeaving(int musicSlot, Cover cover)
{
    mApp->FadeOutMusic(musicSlot);
    // Locked at once, so that no button can start a second way out while the screen is being
    // covered.
    mButtons.SetDisabled(true);
    StartFadeOut(cover);
}

bool Screen::PollCovered()
{
    mTransitionState = mApp->mTransition->mState;
    return mTransitionState == TRANSITION_COVERED;
}

bool Screen::IsLeaving() const
{
    return mTransitionState == TRANSITION_FADE_OUT || mTransitionState == TRANSITION_COVERED;
}

bool Screen::TakesInput() const
{
    // Also false when the buttons are locked without a transition.
    return !IsLeaving() && mButtons.IsEnabled();
}

// Buttons take their alpha from the context, and their captions leave it tinting.
void Screen::DrawButtons(Graphics* g)
{
    const Tinted opaque(g, 255, 255, 255, 255);
    mButtons.Draw(g);
}
