/*
 * Takes the splash picture through fade-in, hold and fade-out, then hands over to the next boards.
 * The fade is a black rectangle over the picture, whose alpha falls as mFade rises.
 */
#include "shell/SplashBoard.h"

#include "framework/Graphics.h"

namespace {

// At a step of 1 each fade lasts about 100 updates, against 200 for the hold.
constexpr float kFadeRate = 0.01f;

} // namespace

SplashBoard::SplashBoard() : mSplashImage("splash_800x600.jpg", 0, true) {}

Board* SplashBoard::UpdateF(float step)
{
    switch (mPhase) {
    case Phase::FadeIn:
        mFade += kFadeRate * step;
        if (mFade >= 1) {
            mFade = 1;
            mPhase = Phase::Hold;
        }
        break;
    case Phase::Hold:
        mHoldTime -= step;
        if (mHoldTime <= 0)
            mPhase = Phase::FadeOut;
        break;
    case Phase::FadeOut:
        mFade -= kFadeRate * step;
        if (mFade < 0)
            HandOver();
        break;
    }
    return nullptr;
}

void SplashBoard::Draw(Graphics* g)
{
    g->SetColor(255, 255, 255, 255);
    g->DrawScreen(&mSplashImage);
    if (mPhase == Phase::Hold)
        return;
    g->SetColor(0, 0, 0, static_cast<int>((1 - mFade) * 255));
    g->FillRect(0, 0, GetWidth() + 2, GetHeight() + 2);
}
