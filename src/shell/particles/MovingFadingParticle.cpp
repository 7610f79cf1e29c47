/*
 * Moves and fades only after the start delay, and dies when the fade ends.
 */
#include "shell/particles/MovingFadingParticle.h"

bool MovingFadingParticle::updateF(float step)
{
    if (waits(step))
        return true;
    mVelocity.move(mX, mY, step);
    return fade(step);
}
