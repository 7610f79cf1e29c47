/*
 * Stands still during its start delay, then moves, and lives for as long as its animation's step
 * returns true.
 */
#include "shell/particles/MovingAnimationParticle.h"

bool MovingAnimationParticle::updateF(float step)
{
    if (waits(step))
        return true;
    mVelocity.move(mX, mY, step);
    return mAnimation.updateF(step);
}
