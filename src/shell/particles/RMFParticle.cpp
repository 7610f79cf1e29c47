/*
 * Turns a whole image while it moves and fades. The angle advances before the base class counts
 * the start delay, and drawing takes the plain alpha, so a pulse does not show.
 */
#include "shell/particles/RMFParticle.h"

#include "framework/Graphics.h"

RMFParticle::RMFParticle(float x, float y, PCImage* image, float angle, float spin)
    : MovingFadingParticle(x, y, image, 0), mAngle(angle), mSpin(spin)
{
}

bool RMFParticle::updateF(float step)
{
    mAngle += mSpin * step;
    return MovingFadingParticle::updateF(step);
}

void RMFParticle::draw(Graphics* g)
{
    beginDraw(g, mAlpha);
    g->DrawImageRotatedF(mImage, mX, mY, mAngle * kDegreesPerRadian, 0, 0);
    endDraw(g);
}
