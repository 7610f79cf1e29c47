// An enemy's sparkles, the dragon's fire and the witch's spell.
#include "level/Enemy.h"

#include "framework/PCImage.h"
#include "platform/Chance.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <algorithm>
#include <cmath>

namespace {

Vector2 Scatter(float x, float y, float radius)
{
    // The two axes get separate draws, so the point need not lie along the drawn direction. The
    // braces below evaluate left to right, which keeps the order of the draws fixed.
    const auto [c, s] = RandomDirection();
    return {x + c * Rand(radius), y + s * Rand(radius)};
}

} // namespace

void Enemy::Sparkle()
{
    const bool isEntering = mTicks > 50 && mTicks < 80;
    if (isEntering)
        AddParticle(2);
    const bool isLeaving = mDefeated || (mWon && mLeaveDelay == 0);
    // Each 10 points on the meter shorten the period by one tick, down to 1 at kFullMeter. The
    // meter must not exceed kFullMeter, because a period of 0 would break the modulo below.
    const int period = (kFullMeter + 10 - mMeter) / 10;
    if ((mTicks % period == 0 || OneIn(20)) && !isLeaving)
        AddParticle(1);
}

void Enemy::AddParticle(int count)
{
    PCImage* image = mParticleAnim.image();
    // On his flight the thief passes behind the coin corner, which the board's particles would be drawn over.
    ParticleManager& layer = mKind == ENEMY_THIEF && mAttacking ? *mOwnParticles : *mBoardParticles;
    for (int i = 0; i < count; ++i) {
        const auto [c, s] = RandomDirection();
        // The sparkle starts on an ellipse half the size of the enemy's picture, wobble included,
        // so it follows the hover. Half a cel is taken off to centre the sparkle on that point.
        const float x = Centre().x + mWobbleX - image->GetCelWidth() / 2 + c * mImage->GetWidth() / 4;
        const float y = Centre().y + mWobbleY - image->GetCelHeight() / 2 + s * mImage->GetHeight() / 4;
        auto& sparkle = layer.spawn<MovingFadingAnimationParticle>(x, y, &mParticleAnim);
        sparkle.setSrcVector({0.8f * c + Rand(c / 3), 0.8f * s + Rand(s / 3)});
        sparkle.setDstVector(c / 3, s / 3);
        sparkle.setAnimationSpeed(0.8f + Rand(0.8f));
        sparkle.setSpeed(5);
        sparkle.setAdditive(true);
    }
}

void Enemy::AddFire(int count, float fromX, float fromY, float toX, float toY)
{
    // One throw decides for the whole batch, so a call gives either bolts or plain fire, never a
    // mix.
    const bool bolts = OneIn(6);
    PCImage* image = bolts ? IMAGE_DRAGON_PARTICLE_FIREBOLT : IMAGE_DRAGON_PARTICLE_FIRE;
    const float inset = bolts ? 8 : 0;
    // The step count comes from the distance before scattering, so all flames of a batch share it.
    // A distance of 450 gives 100 steps; one of 45 would give 10 and is raised to 20, which keeps
    // short shots from being over at once.
    const float steps = std::max(std::hypot(toX - fromX, toY - fromY) / 4.5f, 20.f);
    for (int i = 0; i < count; ++i) {
        const Vector2 start = Scatter(fromX, fromY, bolts ? 8 : 10);
        const Vector2 end = Scatter(toX, toY, bolts ? 40 : 45);
        auto& flame = mBoardParticles->spawn<MovingFadingParticle>(start.x + inset, start.y + inset, image, 0);
        // Dividing the whole way by the steps gives the share covered in one step, so each flame
        // heads for its own scattered end.
        flame.setSrcVector((end.x - start.x) / steps, (end.y - start.y) / steps);
        flame.setFadePause(bolts ? 0.9f * steps : steps);
        flame.setSpeed((17 + Rand(16)) * 8);
        flame.setAdditive(!bolts);
        if (bolts)
            flame.setColor(255, 60 + Rand(100), 0);
    }
}

// The ball gathers in the witch's hand until LaunchSpell. Without a target it fizzles out there.
void Enemy::AddSpell(float fromX, float fromY, float toX, float toY)
{
    const Vector2 from{fromX, fromY};
    // A caller says "no target" by passing the starting point as the target. The curve then
    // shrinks to a single point, and the ball gets its speed at once because no launch is needed
    // to finish it. With a target the speed stays 0 until LaunchSpell.
    mNoTarget = fromX == toX && fromY == toY;
    mCurve = mNoTarget ? CurveThrough(from, from, from, from)
                       : CurveThrough(from, {fromX, 2 * toY}, {2 * toX, fromY}, {toX, toY});
    auto& ball =
        mOwnParticles->append<BCParticles>(fromX, fromY, mCurve, IMAGE_WITCH_SPELL_BALL, IMAGE_WITCH_PARTICLE_SMOKE,
                                           &mParticleAnim, 1, 2, true, IMAGE_WITCH_SPELL_GLOW, false);
    ball.setSpeed(mNoTarget ? 0.02f : 0);
}

// The ball belongs to its manager and dies at the end of its curve, so it is looked up instead of remembered.
void Enemy::LaunchSpell()
{
    // The list also holds explosion pieces, so the cast picks out the balls. If the ball has
    // already gone, nothing happens.
    for (const auto& particle : mOwnParticles->mList)
        if (auto* ball = dynamic_cast<BCParticles*>(particle.get()))
            ball->setSpeed(0.005f);
}

void Enemy::SpellExplosion(int count)
{
    PCImage* image = IMAGE_PARTICLE_WITCH_EXPLOSION;
    // Only 40 percent of the count is spawned, but at least one: 10 gives 4, and 1 gives 0.4,
    // which truncates to 0 and is raised to 1.
    for (int i = 0; i < std::max(static_cast<int>(0.4f * count), 1); ++i) {
        const auto [c, s] = RandomDirection();
        const float x = mTargetX - image->GetWidth() / 2 + c * Rand(0.5f) * IMAGE_WITCH_SPELL_BALL->GetWidth() / 2;
        const float y = mTargetY - image->GetHeight() / 2 + s * Rand(0.5f) * IMAGE_WITCH_SPELL_BALL->GetHeight() / 2;
        auto& blast = mOwnParticles->append<MovingFadingParticle>(x, y, image, 0);
        blast.setSrcVector(c, s);
        // The second vector points back against the first at two thirds of its length.
        blast.setDstVector(c / -1.5f, s / -1.5f);
        blast.setFadePause(60);
        blast.setSpeed(4);
        blast.setAdditive(true);
    }
}
