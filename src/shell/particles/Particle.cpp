/*
 * Gives the particle kinds their start delay, their own copy of a shared animation, and the
 * drawing of a cel.
 */
#include "shell/particles/Particle.h"

#include "framework/BRAnimation.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"

bool Particle::waits(float step)
{
    mPause -= step;
    // With a delay of 3 and steps of 1, two steps wait; the third returns false and already counts
    // as a live one.
    return mPause > 0;
}

void Particle::adoptAnimation(BRAnimation& own, const BRAnimation& shared)
{
    own = shared;
    own.init();
    // The size of cel 0 serves for the centring, whichever cel is showing.
    mX -= own.image()->GetCelWidth(0) / 2;
    mY -= own.image()->GetCelHeight(0) / 2;
}

void Particle::drawCel(Graphics* g, PCImage* image, int cel, float x, float y) const
{
    if (mSubPixel)
        g->DrawImageF(image, x, y, image->GetCelRect(cel));
    else
        g->DrawImageCel(image, static_cast<int>(x), static_cast<int>(y), cel);
}
