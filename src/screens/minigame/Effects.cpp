/*
 * Holds the effects that mini games share: coins flying to the counter, bursts of stars, and the
 * sign and balloon drawn over them. Coins and stars go into mParticles, which UpdateEffects moves
 * by the frame's step. InitParticleAnimations must come before the first coin, whose sparkle uses
 * mSparkleAnimation.
 */
#include "screens/MiniGame.h"

#include "framework/PCImage.h"
#include "level/GameSign.h"
#include "platform/Utilities.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

void MiniGame::InitParticleAnimations()
{
    BuildCelAnimation(mSparkleAnimation, IMAGE_THIEF_PARTICLE, 3, Playback::Looped);
    BuildCelAnimation(mSmokeAnimation, IMAGE_DRAGON_PARTICLE, 3, Playback::Looped);
}

// The coin is only the picture of the payment. The amount goes to the purse along with the flight
// time in ticks, so both must agree for the count to match the coin's arrival.
void MiniGame::LaunchCoin(int coins, Vector2 start, Vector2 via1, Vector2 via2, Vector2 counter)
{
    mParticles.append<BCParticles>(start.x, start.y, CurveThrough(start, via1, via2, counter), IMAGE_COIN_SMALL,
                                   IMAGE_PARTICLE_STARS, &mSparkleAnimation, 4, 2, false, nullptr, false);
    mPurse.Send(coins, mFrame.coinFlightTicks);
}

void MiniGame::BurstStars(const StarBurst& burst, int centreX, int centreY, int width, int height)
{
    // An inset of 0.5 centres a star on the given point, since half a cel is taken off both ways.
    const float left = centreX - burst.inset * IMAGE_PARTICLE_STARS->GetCelWidth(0);
    const float top = centreY - burst.inset * IMAGE_PARTICLE_STARS->GetCelHeight(0);
    for (int i = 0; i < burst.count; ++i) {
        const auto [c, s] = RandomDirection();
        const float x = left + c * Rand(width / 2.0f);
        const float y = top + s * Rand(height / 2.0f);
        auto& star =
            mParticles.spawn<MovingFadingParticle>(x, y, IMAGE_PARTICLE_STARS, RandomCel(IMAGE_PARTICLE_STARS));
        // The direction that placed the star also drives it, so stars fly outwards from the
        // centre.
        star.setSrcVector(
            {c * burst.speed + Rand(c * burst.speedSpread), s * burst.speed + Rand(s * burst.speedSpread)});
        star.setDstVector(c * burst.endSpeed, s * burst.endSpeed);
        star.setSpeed(burst.fadeSpeed);
        star.setPause(burst.pause + Rand(burst.pauseSpread));
        star.setAdditive(true);
    }
}

void MiniGame::UpdateEffects(float step)
{
    if (SignIsActive())
        mSign->UpdateF(step);
    mParticles.updateF(step);
}

void MiniGame::DrawEffects(Graphics* g)
{
    mParticles.draw(g);
    if (SignIsActive())
        mSign->Draw(g);
    if (mBalloon)
        mBalloon->draw(g);
}
