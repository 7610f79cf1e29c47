/*
 * Turns each gesture into touch events on the engine and then lets frames pass, so the game runs
 * on while the hand works. mIsDown ties Grab to the gesture that ends it. CarryAndDrop moves a
 * finger that is already down, and otherwise puts it down at the target first.
 */
#include "support/autoplay/Hand.h"

#include "framework/AlphaButton.h"

#include <cstdlib>

namespace {

constexpr unsigned kSecondFinger = 1;
constexpr Point kTurningSpot{20, 240};
constexpr int kSwipe = 30;

} // namespace

void Hand::Wait(float seconds)
{
    mEngine.Frames(static_cast<int>(seconds * HeadlessEngine::kFramesPerSecond));
}

void Hand::Tap(Point point)
{
    mEngine.Tap(point.x, point.y);
    Wait(0.2f);
}

void Hand::Press(const AlphaButton& button)
{
    const Point middle{button.mX + button.mWidth / 2, button.mY + button.mHeight / 2};
    Think();
    Tap(middle);
}

void Hand::Grab(Point point)
{
    mEngine.TouchDown(point.x, point.y);
    mIsDown = true;
    Wait(0.3f);
}

// Away from everything, since lifting the finger is a press of its own.
void Hand::LetGoOfNothing()
{
    mEngine.TouchUp(kTurningSpot.x, kTurningSpot.y);
    mIsDown = false;
}

void Hand::Turn(int sixths)
{
    // The sign picks the direction and the size the number of swipes: -2 swipes twice from y 240
    // to 210, and 0 does nothing.
    const int endY = kTurningSpot.y + (sixths > 0 ? kSwipe : -kSwipe);
    for (int turn = 0; turn < std::abs(sixths); ++turn) {
        mEngine.TouchDown(kTurningSpot.x, kTurningSpot.y, kSecondFinger);
        mEngine.TouchMove(kTurningSpot.x, endY, kSecondFinger);
        mEngine.TouchUp(kTurningSpot.x, endY, kSecondFinger);
        Wait(0.35f);
    }
}

void Hand::CarryAndDrop(Point point)
{
    Wait(0.7f);
    if (mIsDown)
        mEngine.TouchMove(point.x, point.y);
    else
        mEngine.TouchDown(point.x, point.y);
    Wait(0.2f);
    mEngine.TouchUp(point.x, point.y);
    mIsDown = false;
    Wait(0.1f);
}
