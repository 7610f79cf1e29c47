/*
 * Shows an animation as a particle: both its clock and its picture wait for the start delay, and
 * afterwards the animation's own result decides whether the particle lives on.
 */
#include "shell/particles/AnimationParticle.h"

#include "framework/Graphics.h"

AnimationParticle::AnimationParticle(float x, float y, const BRAnimation* animation) : Particle(x, y)
{
    setAnimation(animation);
}

void AnimationParticle::setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    mTint = {r, g, b, a};
    mTinted = true;
}

bool AnimationParticle::updateF(float step)
{
    // While the delay lasts, the short-circuit keeps the animation from advancing.
    return waits(step) || mAnimation.updateF(step);
}

void AnimationParticle::draw(Graphics* g)
{
    if (mPause > 0)
        return;

    if (mAdditive)
        g->SetDrawMode(BLEND_ADDITIVE);
    if (mTinted) {
        g->SetColorizeImages(true);
        g->SetColor(mTint.r, mTint.g, mTint.b, mTint.a);
    }
    drawCel(g, mAnimation.image(), mAnimation.col(), mX, mY);
    if (mTinted)
        g->SetColorizeImages(false);
    if (mAdditive)
        g->SetDrawMode(BLEND_NORMAL);
}
