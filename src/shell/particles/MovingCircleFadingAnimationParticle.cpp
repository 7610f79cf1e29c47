/*
 * Carries a fading animation around a fixed position by an offset for each axis: a drifting centre
 * plus a radius times a sine. A step of updateF advances both axes, notes whether the offset grew
 * to the right, and then lets the base class play and fade; drawing reads the note and the
 * offsets.
 */
#include "shell/particles/MovingCircleFadingAnimationParticle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Turns the speed back once the value has left the span between 0 and the bound.
void Bounce(float value, float bound, float& speed)
{
    // The bound may be negative: with -50 the span runs from -50 to 0. The sign is set, not
    // flipped, so a value still outside after the next step is not sent away again.
    if (value < std::min(bound, 0.0f))
        speed = std::abs(speed);
    else if (value > std::max(bound, 0.0f))
        speed = -std::abs(speed);
}

} // namespace

float MovingCircleFadingAnimationParticle::Axis::advance(float step, bool bounce)
{
    mRadius += mRadiusSpeed * step;
    mCentre += mDriftSpeed * step;
    if (bounce) {
        Bounce(mRadius, mRadiusBound, mRadiusSpeed);
        Bounce(mCentre, mDriftBound, mDriftSpeed);
    }
    mPhase += mPhaseSpeed * step;
    return mCentre + mRadius * std::sin(mPhase);
}

// The starting radius goes in twice, as the radius and as its bound. Phase and centre are left at
// 0.
MovingCircleFadingAnimationParticle::MovingCircleFadingAnimationParticle(
    float x, float y, const BRAnimation* animation, float phaseSpeedX, float phaseSpeedY, float radiusX, float radiusY,
    float driftSpeedX, float driftBoundX, float driftSpeedY, float driftBoundY, float radiusSpeedX, float radiusSpeedY,
    bool bounce)
    : FadingAnimationParticle(x, y, animation),
      mBounce(bounce), mAxisX{phaseSpeedX, radiusX, radiusSpeedX, radiusX, driftSpeedX, driftBoundX},
      mAxisY{phaseSpeedY, radiusY, radiusSpeedY, radiusY, driftSpeedY, driftBoundY}
{
}

bool MovingCircleFadingAnimationParticle::update()
{
    // The named base skips the override below, so a fixed step plays and fades but leaves the
    // offsets alone.
    return FadingAnimationParticle::updateF(1);
}

bool MovingCircleFadingAnimationParticle::updateF(float step)
{
    // The exchange hands back the offset of the step before: going from 10 to 12 counts as moving
    // right, staying at 12 does not.
    const float previousX = std::exchange(mOffsetX, mAxisX.advance(step, mBounce));
    mOffsetY = mAxisY.advance(step, mBounce);
    mFront = mOffsetX > previousX;
    return FadingAnimationParticle::updateF(step);
}

// Each draw flips the flag, so a particle that is not orbiting blinks.
void MovingCircleFadingAnimationParticle::draw(Graphics* g)
{
    if (std::exchange(mFront, !mFront))
        drawFaded(g, mAnimation.image(), mAnimation.col(), mX + mOffsetX, mY + mOffsetY);
}
