// A power-up's picture and its particles.
#include "level/PowerUp.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "platform/Chance.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <algorithm>
#include <cmath>

void PowerUp::Draw(Graphics* g) const
{
    if (mStartDelay > 0)
        return;
    // The second, additive pass at half the alpha brightens the picture: at alpha 200 it adds
    // another layer at 100.
    if (mAlpha > 0) {
        DrawPicture(g, mAlpha);
        const Additive additive(g);
        DrawPicture(g, mAlpha * 0.5f);
    }
    // This does not depend on mAlpha, so the golden eye's effect can still show after the picture
    // itself has faded out.
    if (mKind == POWERUP_GOLDEN_EYE && mScale != 1)
        DrawGoldenEye(g);
}

void PowerUp::DrawPicture(Graphics* g, float alpha) const
{
    const Tinted faded(g, static_cast<int>(alpha));
    const FRect cel = mImage->GetCelRect(mFrame);
    // Only the clover rotates. The others use the plain centred draw at exactly scale 1 and the
    // scaled one otherwise.
    if (mKind == POWERUP_CLOVER)
        g->DrawImageRotatedAndScaledF(mImage, CentreX(), CentreY(), mRotation, mScale, mScale, cel, 0, 0);
    else if (mScale == 1)
        g->DrawImageCenteredF(mImage, CentreX(), CentreY(), cel);
    else
        g->DrawImageScaledF(mImage, CentreX(), CentreY(), mScale, mScale, cel, 0, 0);
}

void PowerUp::DrawGoldenEye(Graphics* g) const
{
    // The eye is drawn at a whole-number centre, while the rays further down keep the fractional
    // one.
    const int x = static_cast<int>(CentreX());
    const int y = static_cast<int>(CentreY());
    const Tinted pale(g, 164, 164, 224, static_cast<int>(mGlow * 0.125f));
    g->DrawImageScaled(IMAGE_GOLDEN_EYE, x, y, mEffectScaleX, mEffectScaleY, 0, 0);

    const Additive additive(g);
    // From here the colour is set directly, replacing the pale tint. With mGlow at 200 the eye is
    // drawn at alpha 25 and then additively at 100, and both ray pictures at 153.
    g->SetColor(164, 164, 224, static_cast<int>(mGlow * 0.5f));
    g->DrawImageScaled(IMAGE_GOLDEN_EYE, x, y, mEffectScaleX, mEffectScaleY, 0, 0);
    g->SetColor(255, 255, 255, static_cast<int>(mGlow / 1.3f));
    for (PCImage* rays : {IMAGE_GOLDEN_EYE_EFFECT_BLUE, IMAGE_GOLDEN_EYE_EFFECT_WHITE})
        g->DrawImageRotatedAndScaledF(rays, CentreX(), CentreY(), mRotation, mEffectScaleX, mEffectScaleY, 0, 0);
}

void PowerUp::AddParticle(int count, bool atCentre)
{
    // Half the scale takes sparks to the edge of an ellipse fitted to the picture: a width of 100
    // at scale 1 gives 50 to each side. A reach of 0 puts them all on the centre.
    const float reach = atCentre ? 0 : mScale / 2;
    for (int i = 0; i < count; ++i) {
        const auto [c, s] = RandomDirection();
        auto& spark = mBoardParticles->spawn<MovingFadingAnimationParticle>(
            CentreX() + c * reach * mImage->GetWidth(), CentreY() + s * reach * mImage->GetHeight(), &mParticleAnim);
        spark.setSrcVector({0.6f * c + Rand(c), 0.6f * s + Rand(s)});
        spark.setDstVector(c / 2.5f, s / 2.5f);
        spark.setAnimationSpeed(0.8f + Rand(0.8f));
        spark.setSpeed(3 + Rand(3.f));
        spark.setColor(164, 164, 255);
        spark.setAdditive(true);
    }
}

void PowerUp::FinaleAddParticle(int count)
{
    for (int i = 0; i < count; ++i) {
        const auto [c, s] = RandomDirection();
        // The factor runs from about 0.1 to 0.9 of the half size and is drawn separately for each
        // axis, so the stars fill the picture instead of outlining it.
        const float x = CentreX() + c * (mImage->GetWidth() / 2) * (Rand(0.8f) + 0.1f);
        const float y = CentreY() + s * (mImage->GetHeight() / 2) * (Rand(0.8f) + 0.1f);
        auto& star = mBoardParticles->spawn<MovingFadingAnimationParticle>(
            x, y, Either(&mParticleAnimationFinale, &mParticleAnimationFinale2));
        star.setSrcVector({1.5f * c + Rand(1.8f * c), 1.4f * s + Rand(1.8f * s)});
        star.setDstVector(c, s);
        star.setAnimationSpeed(0.5f + Rand(1.5f));
        star.setSpeed(1.3f + Rand(3.f));
        star.setAdditive(true);
    }
}

void PowerUp::GoldDustParticles(int count, bool burst)
{
    for (int i = 0; i < count; ++i)
        burst ? AddBurstDust() : AddTrailDust();
}

// Sets what both kinds of dust share and returns the particle, so that the caller can add vectors,
// speed and fading. The particle belongs to the board's manager; callers use the reference only
// while setting it up.
MovingFadingAnimationParticle& PowerUp::SpawnDust(Vector2 offset)
{
    auto& dust = mBoardParticles->spawn<MovingFadingAnimationParticle>(CentreX() + offset.x, CentreY() + offset.y,
                                                                       &mParticleAnim);
    dust.setAnimationSpeed(0.5f + Rand(2.f));
    dust.setAdditive(true);
    return dust;
}

void PowerUp::AddTrailDust()
{
    const auto [c, s] = RandomDirection();
    // The offset is built in braces, so its two draws happen left to right.
    auto& dust =
        SpawnDust({c * Rand(0.6f * mScale * mImage->GetWidth()), s * Rand(0.6f * mScale * mImage->GetHeight())});
    dust.setSrcVector({c / 5 + Rand(c / 5), s / 5 + Rand(s / 5)});
    dust.setDstVector({c / 10 + Rand(c / 10), s / 10 + Rand(s / 10)});
    dust.setSpeed(1 + Rand(2.f));
    dust.setFadePause(20 + Rand(20.f));
    // The draw is made in its own statement because C++ leaves the order of function arguments
    // open. Two draws inside setPulse could swap and give different values for the same seed.
    const float glow = 64 + Rand(64.f);
    dust.setPulse(glow, 8 + Rand(24.f));
}

void PowerUp::AddBurstDust()
{
    const auto [c, s] = RandomDirection();
    // On the high path the dust starts closer to the centre than elsewhere, 0.5 against 0.8 of the
    // scaled cel.
    const float reach = (mSlot == kHighPath ? 0.5f : 0.8f) * mScale;
    auto& dust = SpawnDust({c * Rand(reach * mImage->GetCelWidth()), s * Rand(reach * mImage->GetCelHeight())});
    if (mSlot == kHighPath) {
        // The floors keep thrust and fall positive even when the drawn direction has a negative y,
        // so the signs below alone decide which way the dust goes.
        const float thrust = std::max(s, 0.1f);
        const float fall = std::max(s, 0.3f);
        // One grain in five starts with a positive y, the others with a negative one. For s = 0.5
        // the thrust is 0.5, so those others get between -1 and -2.5. The second vector's y is
        // positive for all of them, which turns the burst around.
        dust.setSrcVector({c + Rand(c), OneIn(5) ? 1.5f * thrust + Rand(thrust) : -Rand(3 * thrust) - 2 * thrust});
        dust.setDstVector({c / 7 + Rand(c / 3), fall + Rand(1.5f * fall)});
        dust.setFadePause(60 + Rand(20.f));
    } else {
        dust.setSrcVector({0.5f * c + Rand(1.5f * c), 0.5f * s + Rand(1.5f * s)});
        dust.setDstVector({c / 20 + Rand(0.25f * c), s / 20 + Rand(0.25f * s)});
        dust.setFadePause(40 + Rand(20.f));
    }
    dust.setSpeed(0.5f + Rand(0.8f));
    const float glow = 64 + Rand(64.f);
    dust.setPulse(glow, 8 + Rand(12.f));
    // The random pause staggers the grains of a burst that were spawned in the same call.
    dust.setPause(Rand(20.f));
}

void PowerUp::AddDustSmoke(int count)
{
    PCImage* image = IMAGE_PARTICLE_GOLDDUST;
    for (int i = 0; i < count; ++i) {
        const auto [c, s] = RandomDirection();
        // The offset is only 5 percent of the scaled cel, so a cel of 200 at scale 1 puts the
        // smoke 10 from the centre at most.
        const float x = CentreX() - image->GetCelWidth() / 2 + c * mScale * mImage->GetCelWidth() * 0.05f;
        const float y = CentreY() - image->GetCelHeight() / 2 + s * mScale * mImage->GetCelHeight() * 0.05f;
        auto& smoke = mBoardParticles->spawn<MovingFadingParticle>(x, y, image, RandomCel(image));
        smoke.setSrcVector({c / 3 + Rand(0.25f * c), s / 3 + Rand(0.25f * s)});
        smoke.setDstVector(0, 0);
        smoke.setAdditive(true);
        smoke.setSpeed(mSlot == kHighPath ? 16 : 24);
        mSlot == kHighPath ? smoke.setColor(142, 246, 30) : smoke.setColor(221, 59, 223);
    }
}
