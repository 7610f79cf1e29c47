/*
 * Flies a sprite along a curve and sheds smoke and sparkles behind it. Two positions run on the
 * same curve at one shared speed: the head, where the sprite is drawn, and a trail that starts
 * later and drops the other particles. update and updateF both move them through fly, but differ
 * in the step and in how they ease the speed. The smoke and sparkles are handed to the particle
 * manager.
 */
#include "shell/particles/BCParticles.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "platform/Utilities.h"
#include "shell/Resources.h"
#include "shell/particles/CurveEasing.h"
#include "shell/particles/MovingFadingAnimationParticle.h"
#include "shell/particles/ParticleManager.h"

#include <algorithm>

namespace {

constexpr CurveEasing kFrameEasing;
constexpr CurveEasing kSpellEasing{.middle = -0.008f};
constexpr CurveEasing kTickEasing{.end = -0.0165f};
constexpr float kSlowestFrameSpeed = 0.005f;
constexpr float kSlowestTickSpeed = 0.001f;

constexpr int kTrailLag = 2;
constexpr int kSparklePeriod = 4;
constexpr float kGlowRate = 8;
constexpr float kGlowPeak = 196;
constexpr float kOverlaySpin = 0.02f;
constexpr float kEndFadeStart = 0.96f;
constexpr float kEndFadeRate = 3.5f;

} // namespace

// sprite and sparkle are read at once and must not be null; overlay may be. The sprite needs at
// least one cel, because draw takes a remainder by the count.
BCParticles::BCParticles(float x, float y, const CubicBezierCurve& curve, PCImage* sprite, PCImage* smokeImage,
                         const BRAnimation* sparkle, int smokeCount, int sparkleCount, bool slowSmoke, PCImage* overlay,
                         bool fadeAtEnd)
    : Particle(x, y), mCurve(curve), mSprite(sprite), mOverlay(overlay), mSmokeImage(smokeImage),
      mSparkleAnimation(*sparkle), mSpriteCels(sprite->CelCount()), mSmokeCount(smokeCount),
      mSparkleCount(sparkleCount), mSlowSmoke(slowSmoke), mFadeAtEnd(fadeAtEnd)
{
    mSparkleAnimation.init();
}

// Reaches sparkles and slow smoke spawned from now on; the sprite and the fast smoke aren't
// tinted.
void BCParticles::setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    mTint = {r, g, b, a};
    mTinted = true;
}

bool BCParticles::update()
{
    if (waits(1))
        return true;
    fly(1);
    mSpeed = std::max(mSpeed * (1 + kTickEasing.rateAt(mHeadT)), kSlowestTickSpeed);
    // The trail decides, so smoke keeps coming until it too has reached the end.
    return mTrailT <= 1;
}

bool BCParticles::updateF(float step)
{
    if (waits(step))
        return true;
    fly(step);
    const CurveEasing& easing = mSprite == IMAGE_WITCH_SPELL_BALL ? kSpellEasing : kFrameEasing;
    mSpeed = std::max(mSpeed + mSpeed * easing.rateAt(mHeadT) * step, kSlowestFrameSpeed);
    if (mFadeAtEnd && mHeadT > kEndFadeStart)
        mEndAlpha -= kEndFadeRate * step;
    return mTrailT <= 1;
}

void BCParticles::fly(float step)
{
    // mX and mY are lent to the trail while particles are dropped and then set to the head for
    // draw. Swapping the two halves would draw the sprite at the trail.
    mCurve.evaluate(&mX, &mY, mTrailT);
    // The trail waits two calls and then gains as much as the head in each one, so the gap between
    // them stays as it was after those calls.
    if (mSteps >= kTrailLag)
        mTrailT += mSpeed * step;
    AddSmoke(mSmokeCount);
    if (mSteps % kSparklePeriod == 0)
        AddParticle(mSparkleCount);

    mCurve.evaluate(&mX, &mY, mHeadT);
    mHeadT += mSpeed * step;
    pulseGlow(step);
    mOverlayAngle += kOverlaySpin * step;
    ++mSteps;
}

void BCParticles::pulseGlow(float step)
{
    mGlow += (mGlowRising ? kGlowRate : -kGlowRate) * step;
    // With steps of 1 the glow climbs from 0 by 8 at a time and turns at 200, the first value
    // above 196. On the way down, -8 is brought back to 0.
    if (mGlowRising && mGlow > kGlowPeak) {
        mGlowRising = false;
    } else if (mGlow < 0) {
        mGlow = 0;
        mGlowRising = true;
    }
}

// The top-left for a cel of `image` that lies `reach` of the way from the sprite's centre to its edge.
Vector2 BCParticles::dropPoint(PCImage* image, Direction direction, float reach) const
{
    const int halfWidth = mSprite->GetCelWidth(0) / 2;
    const int halfHeight = mSprite->GetCelHeight(0) / 2;
    // For a sprite 64 wide at x 100 and a cel 16 wide, the centred place is 124; pointing right
    // with a reach of 0.6 makes it 143.2.
    return {mX + halfWidth - image->GetCelWidth(0) / 2 + direction.c * halfWidth * reach,
            mY + halfHeight - image->GetCelHeight(0) / 2 + direction.s * halfHeight * reach};
}

// The random offsets are gathered in braces, which draw them in order; a call's arguments could take them either way.
void BCParticles::AddSmoke(int count)
{
    for (int i = 0; i < count; ++i) {
        const auto [c, s] = RandomDirection();
        const Vector2 at = dropPoint(mSmokeImage, {c, s}, mSlowSmoke ? 0.3f : 0.6f);
        // mManager must be set before the first step that drops anything.
        auto& smoke = mManager->spawn<MovingFadingParticle>(at.x, at.y, mSmokeImage, RandomCel(mSmokeImage));
        smoke.setAdditive(true);
        if (mSlowSmoke) {
            const Vector2 from{c / 5 + Rand(c / 8), s / 5 + Rand(s / 8)};
            smoke.setSrcVector(from.x, from.y);
            smoke.setDstVector(0, 0);
            smoke.setSpeed(4);
            if (mTinted)
                smoke.mTint = mTint;
        } else {
            const Vector2 from{c / 3 + Rand(c / 5), s / 3 + Rand(s / 5)};
            smoke.setSrcVector(from.x, from.y);
            smoke.setDstVector(c / 5, s / 5);
            smoke.setSpeed(6);
        }
    }
}

void BCParticles::AddParticle(int count)
{
    for (int i = 0; i < count; ++i) {
        const auto [c, s] = RandomDirection();
        const Vector2 at = dropPoint(mSparkleAnimation.image(), {c, s}, 0.8f);
        auto& sparkle = mManager->spawn<MovingFadingAnimationParticle>(at.x, at.y, &mSparkleAnimation);
        const Vector2 from{0.8f * c + Rand(c / 3), 0.8f * s + Rand(s / 3)};
        sparkle.setSrcVector(from.x, from.y);
        sparkle.setDstVector(c / 3, s / 3);
        sparkle.setAnimationSpeed(0.8f + Rand(0.8f));
        sparkle.setSpeed(6);
        sparkle.setAdditive(true);
        if (mTinted)
            sparkle.mTint = mTint;
    }
}

void BCParticles::draw(Graphics* g)
{
    if (mPause > 0)
        return;

    const int cel = mSteps % mSpriteCels;
    const int alpha = mFadeAtEnd ? static_cast<int>(mEndAlpha) : 255;
    if (mFadeAtEnd) {
        g->SetColor(255, 255, 255, alpha);
        g->SetColorizeImages(true);
    }
    // The sprite is drawn plainly here and once more below, additively, with mGlow as its
    // brightness.
    drawCel(g, mSprite, cel, mX, mY);

    const int grey = static_cast<int>(mGlow);
    // Both scopes last to the end of the function, so they cover the overlay too.
    const Tinted glow(g, grey, grey, grey, alpha);
    const Additive additive(g);
    drawCel(g, mSprite, cel, mX, mY);
    if (mOverlay) {
        // Half a cel is added because this call takes the centre, not the top-left corner.
        g->DrawImageRotatedF(mOverlay, mX + mOverlay->GetCelWidth(0) * 0.5f, mY + mOverlay->GetCelHeight(0) * 0.5f,
                             mOverlayAngle, 0, 0);
    }
}
