/*
 * Remembers who asked for a fade and reports its end to that board.
 */
#include "framework/Transition.h"

void Transition::FadeOut(Board* target, int message, int argument)
{
    mTarget = target;
    mMessage = message;
    mFadeOutArgument = argument;
    mState = TRANSITION_FADE_OUT;
}

void Transition::FadeIn(Board* target, int message)
{
    mTarget = target;
    mMessage = message;
    mState = TRANSITION_FADE_IN;
}

void Transition::Done()
{
    const bool fadedIn = mState == TRANSITION_FADE_IN;
    // Idle comes before the callback, so that a fade started in there isn't overwritten. States
    // other than the fade in report a completed fade out.
    mState = TRANSITION_IDLE;
    if (!mTarget || mTarget != GetTopBoard())
        return;
    if (fadedIn)
        mTarget->FadeInCompleted(mMessage);
    else
        mTarget->FadeOutCompleted(mMessage);
}
