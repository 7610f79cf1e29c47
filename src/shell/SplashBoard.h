#pragma once

#include "framework/Board.h"
#include "framework/PCImage.h"

// The first board: the splash picture comes out of black, holds and goes back to black, and then the title screen
// takes over beneath the consent board. The scene owns it.
class SplashBoard : public Board {
public:
    SplashBoard();

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;

private:
    enum class Phase { FadeIn, Hold, FadeOut };

    static void HandOver();

    PCImage mSplashImage;
    float mFade = 0; // how far the picture shows
    Phase mPhase = Phase::FadeIn;
    float mHoldTime = 200;
};
