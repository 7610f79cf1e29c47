/*
 * Fades a cel out after an optional start delay, with either a fade-in or a pulsing pause before
 * it. A step counts the delay down first and reaches the fade only once that is over; the fade's
 * false result ends the particle. Drawing changes the blend and tint of a context that others use
 * too, so each beginDraw needs its endDraw.
 */
#include "shell/particles/FadingParticle.h"

#include "framework/Graphics.h"

#include <algorithm>
#include <cmath>

void FadingParticle::setFadeInAndOut(bool inAndOut)
{
    mFadeInAndOut = inAndOut;
    mAlpha = 0;
}

void FadingParticle::setPulse(float amplitude, float speed)
{
    mPulseAmplitude = amplitude;
    mPulseSpeed = speed;
    mPulseOffset = 0;
    // Starting lower by the amplitude leaves room for the upswing: with 55 the alpha rests at 200
    // and swings between 145 and 255.
    mAlpha = 255 - amplitude;
}

bool FadingParticle::updateF(float step)
{
    return waits(step) || fade(step);
}

bool FadingParticle::fade(float step)
{
    if (mFadeInAndOut && !mFadedIn) {
        mAlpha = std::min(mAlpha + 2 * mSpeed * step, 255.0f);
        // The minimum above yields exactly 255 at the top, so an exact comparison is enough;
        // fading out begins with the next step.
        mFadedIn = mAlpha == 255;
        return true;
    }
    if (!mFadeInAndOut) {
        pulse(step);
        if (mFadePause > 0) {
            mFadePause -= step;
            return true;
        }
    }

    mAlpha -= mSpeed * step;
    // At exactly 0 the particle lives for one more step; only a value below 0 ends it.
    if (mAlpha >= 0)
        return true;
    mAlpha = 0;
    return false;
}

void FadingParticle::pulse(float step)
{
    if (mPulseAmplitude == 0)
        return;
    mPulseOffset += mPulseSpeed * step;
    if (mPulseOffset > mPulseAmplitude) {
        mPulseOffset = mPulseAmplitude;
        mPulseSpeed = -std::abs(mPulseSpeed);
    } else if (mPulseOffset < -mPulseAmplitude) {
        mPulseOffset = -mPulseAmplitude;
        mPulseSpeed = std::abs(mPulseSpeed);
    }
}

// Near the end the swing shrinks with the alpha, so that the particle does not flash as it dies.
float FadingParticle::pulsedAlpha() const
{
    if (mPulseAmplitude == 0)
        return mAlpha;
    // With an amplitude of 40 and an offset of -40, an alpha of 20 is drawn as 0 and not as -20.
    return mAlpha + (mAlpha >= mPulseAmplitude ? mPulseOffset : mAlpha * mPulseOffset / mPulseAmplitude);
}

void FadingParticle::draw(Graphics* g)
{
    if (mPause <= 0 || mDrawWhilePaused)
        drawFaded(g, mImage, mCel, mX, mY);
}

void FadingParticle::drawFaded(Graphics* g, PCImage* image, int cel, float x, float y) const
{
    beginDraw(g, pulsedAlpha());
    drawCel(g, image, cel, x, y);
    endDraw(g);
}

void FadingParticle::beginDraw(Graphics* g, float alpha) const
{
    if (mAdditive)
        g->SetDrawMode(BLEND_ADDITIVE);
    g->SetColorizeImages(true);
    g->SetColor(mTint.r, mTint.g, mTint.b, static_cast<int>(alpha));
}

void FadingParticle::endDraw(Graphics* g)
{
    g->SetColorizeImages(false);
    g->SetDrawMode(BLEND_NORMAL);
}
