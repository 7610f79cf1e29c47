/*
 * Turns two end points into a parameter scale: build stores the reciprocal of the length, forward
 * and backward multiply a distance by it to shift the parameter, and x and y blend the end points
 * at a given parameter. After an end point is moved, build must run again, or steps and directions
 * still belong to the old line.
 */
#include "framework/Movement.h"

#include <algorithm>
#include <cmath>

namespace {

// A tie goes to the horizontal, so (3, -3) counts as right. Positive dy is down.
MovementDirection DirectionOf(float dx, float dy)
{
    if (dx == 0 && dy == 0)
        return DIRECTION_NONE;
    if (std::abs(dx) >= std::abs(dy))
        return dx > 0 ? DIRECTION_RIGHT : DIRECTION_LEFT;
    return dy > 0 ? DIRECTION_DOWN : DIRECTION_UP;
}

float Between(float from, float to, float t, bool clamp)
{
    return from + (clamp ? std::clamp(t, 0.0f, 1.0f) : t) * (to - from);
}

} // namespace

Movement::Movement(float sx, float sy, float dx, float dy) : mSrcX(sx), mSrcY(sy), mDstX(dx), mDstY(dy)
{
    build();
}

bool Movement::build()
{
    const float dx = mDstX - mSrcX;
    const float dy = mDstY - mSrcY;
    const float distance = std::hypot(dx, dy);
    // Zero stands for no length, and then no distance moves the parameter.
    mInverseLength = distance > 0 ? 1 / distance : 0;
    mForward = DirectionOf(dx, dy);
    mBackward = DirectionOf(-dx, -dy);
    return distance > 0;
}

void Movement::setSrcPos(float x, float y)
{
    mSrcX = x;
    mSrcY = y;
}

void Movement::setDstPos(float x, float y)
{
    mDstX = x;
    mDstY = y;
}

float Movement::x(float t, bool clamp) const
{
    return Between(mSrcX, mDstX, t, clamp);
}

float Movement::y(float t, bool clamp) const
{
    return Between(mSrcY, mDstY, t, clamp);
}

bool Movement::forward(float distance, bool clamp)
{
    // On a length of 50, a distance of 10 adds 0.2.
    if (!clamp || mParam < 1)
        mParam += distance * mInverseLength;
    const bool arrived = mParam >= 1;
    if (clamp && arrived)
        mParam = 1;
    return arrived;
}

bool Movement::backward(float distance, bool clamp)
{
    if (!clamp || mParam > 0)
        mParam -= distance * mInverseLength;
    const bool arrived = mParam <= 0;
    if (clamp && arrived)
        mParam = 0;
    return arrived;
}
