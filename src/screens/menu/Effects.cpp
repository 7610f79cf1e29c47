/*
 * Spawns the title screen's particles: gold dust from the panel, sparkles at fixed points and
 * motes round the bridal pair. EmitParticles runs once a tick, and mTick decides which of the
 * three emitters get a turn. The particles point at the looped animations built by
 * InitParticleAnimations, so that has to run before the first tick. The lists they land in are
 * advanced elsewhere, by Animate.
 */
#include "screens/MainMenu.h"

#include "framework/PCImage.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "screens/common/Sparkle.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <array>

namespace {

constexpr int kSparklePointCount = 29;
// The two tables are read with one index, so the first sparkle point is (12, 13) and the second
// (61, 10). A point added to one needs its partner at the same position in the other.
constexpr std::array<float, kSparklePointCount> mMainMenuUISparklesX{12,  61,  21,  731, 784, 727, 369, 167, 65,  14,
                                                                     6,   29,  731, 730, 748, 785, 426, 139, 141, 168,
                                                                     280, 318, 293, 129, 131, 362, 410, 502, 648};
constexpr std::array<float, kSparklePointCount> mMainMenuUISparklesY{13,  10,  50,  13,  60,  121, 131, 134, 125, 537,
                                                                     545, 573, 589, 593, 575, 551, 535, 471, 245, 182,
                                                                     222, 269, 455, 21,  77,  17,  50,  17,  62};

void MakeGolden(FadingParticle& particle)
{
    particle.setAdditive(true);
    particle.setColor(231, 209, 25);
}

} // namespace

void MainMenu::InitParticleAnimations()
{
    BuildCelAnimation(mGoldDustAnimation, IMAGE_PARTICLE_GOLDDUST, 5, Playback::Looped);
    BuildCelAnimation(mVeilAnimationA, PARTICLE_GOLDDUST_ADD_MAINMENU, 5, Playback::Looped);
    BuildCelAnimation(mVeilAnimationB, PARTICLE_GOLDDUST_MAINMENU, 5, Playback::Looped);
}

// The intervals 5, 4 and 14 coincide on every 140th tick, when one call may spawn all three kinds.
void MainMenu::EmitParticles()
{
    // No dust appears until the panel has finished growing, because its start point is measured
    // from the panel's full-size picture.
    if (mIntroDone && mTick % 5 == 0 && OneIn(3))
        AddParticle();
    if (mTick % 4 == 0 && OneIn(2))
        UISparklesUpdate();
    if (mTick % 14 == 0)
        AddBrideParticle();
}

// Gold dust drifts out from behind the panel.
void MainMenu::AddParticle()
{
    const auto [c, s] = RandomDirection();
    // Half a cel is taken off so that the dust is centred on its point. The direction scales 0.6
    // of the panel's half width and half height, which keeps the start inside the panel's edges.
    const float x = mFrameX - IMAGE_PARTICLE_GOLDDUST->GetCelWidth(0) / 2 + c * 0.6f * (MAINMENU_FRAME->GetWidth() / 2);
    const float y =
        mFrameY - IMAGE_PARTICLE_GOLDDUST->GetCelHeight(0) / 2 + s * 0.6f * (MAINMENU_FRAME->GetHeight() / 2);
    auto& dust = mGoldDust.spawn<MovingFadingAnimationParticle>(x, y, &mGoldDustAnimation);
    // The drift starts at about a quarter of the direction and ends at an eighth, so the dust
    // slows without turning back.
    dust.setSrcVector({c / 4 + Rand(c / 6), s / 4 + Rand(s / 6)});
    dust.setDstVector(c / 8, s / 8);
    dust.setAnimationSpeed(0.6f + Rand(0.4f));
    dust.mSubPixel = true;
    dust.setSpeed(0.4f);
    MakeGolden(dust);
}

void MainMenu::UISparklesUpdate()
{
    const int point = Rand(kSparklePointCount);
    AddSparkle(mSparkles, {mMainMenuUISparklesX[point], mMainMenuUISparklesY[point]}, 2);
}

// A mote rises round the bridal pair in a narrowing spiral.
void MainMenu::AddBrideParticle()
{
    constexpr float kRadius = 200;
    // Both rates are negative: the radius shrinks, and y falls because it grows downwards. At 0.04
    // a unit, a radius of 200 would take 5000 units to close.
    constexpr float kRadiusChange = -0.04f;
    constexpr float kRiseSpeed = -0.18f;
    constexpr float kRiseBound = -400;

    const BRAnimation* animation = Rand(2) == 1 ? &mVeilAnimationB : &mVeilAnimationA;
    const float x = 200.0f + Rand(35);
    const float y = 525.0f + Rand(35);
    const float turnSpeed = 0.008f + Rand(0.0015f);
    auto& mote = mVeilParticles.spawn<MovingCircleFadingAnimationParticle>(
        x, y, animation, turnSpeed, 0, kRadius, 0, 0, 0, kRiseSpeed, kRiseBound, kRadiusChange, 0, true);
    mote.setAnimationSpeed(0.6f + Rand(0.4f));
    mote.setFadePause(2100);
    mote.setSpeed(1.5f);
    MakeGolden(mote);
}
