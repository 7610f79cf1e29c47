// The base of the screen transition. The scene owns the one that is installed, and updates and draws it after the
// boards.
#pragma once

#include "framework/Board.h"

enum TransitionState { TRANSITION_IDLE = 0, TRANSITION_FADE_IN = 1, TRANSITION_FADE_OUT = 2, TRANSITION_COVERED = 3 };

class Transition : public Board {
public:
    virtual void FadeOut(Board* target, int message, int argument);
    virtual void FadeIn(Board* target, int message);
    virtual void SetState(int state) { mState = state; }
    virtual int GetState() { return mState; }
    virtual int GetMessage() { return mMessage; }
    // Goes idle, and tells the target if that is the current board.
    virtual void Done();

    int mMessage = 0;
    Board* mTarget = nullptr; // the scene clears it when that board is deleted
    int mState = TRANSITION_IDLE;
    int mFadeOutArgument = 0;
};
