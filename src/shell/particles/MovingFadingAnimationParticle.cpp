/*
 * Plays an animation on a particle that drifts and fades. The animation runs during the start
 * delay too, while moving and fading wait for its end.
 */
#include "shell/particles/MovingFadingAnimationParticle.h"

MovingFadingAnimationParticle::MovingFadingAnimationParticle(float x, float y, const BRAnimation* animation)
    : MovingFadingParticle(x, y, nullptr, 0)
{
    // The base was given no image, because draw takes image and cel from this animation.
    setAnimation(animation);
}

bool MovingFadingAnimationParticle::updateF(float step)
{
    mAnimation.updateF(step);
    return MovingFadingParticle::updateF(step);
}

void MovingFadingAnimationParticle::draw(Graphics* g)
{
    drawFaded(g, mAnimation.image(), mAnimation.col(), mX, mY);
}
