/*
 * Steps the animation before the base class counts the start delay, so the cels already play, and
 * are drawn, while the fade still waits.
 */
#include "shell/particles/FadingAnimationParticle.h"

FadingAnimationParticle::FadingAnimationParticle(float x, float y, const BRAnimation* animation)
    : FadingParticle(x, y, nullptr, 0)
{
    setAnimation(animation);
}

bool FadingAnimationParticle::updateF(float step)
{
    mAnimation.updateF(step);
    return FadingParticle::updateF(step);
}

void FadingAnimationParticle::draw(Graphics* g)
{
    drawFaded(g, mAnimation.image(), mAnimation.col(), mX, mY);
}
