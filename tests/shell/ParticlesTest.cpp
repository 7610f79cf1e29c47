/*
 * Spawns particles into a manager, steps them by hand and checks how long they live, where they
 * move and when they draw. The steps go straight to the manager or the particle, so no engine
 * frame passes while they are counted. Draws() reaches the same manager through the stage's draw
 * callback, which the fixture sets up.
 */
#include "shell/Particles.h"
#include "framework/PCImage.h"
#include "shell/Resources.h"
#include "shell/ShellTest.h"

namespace {

class Particles : public ShellTest {
protected:
    Particles()
    {
        BuildCelAnimation(mTwoFrames, IMAGE_PARTICLE_GOLDDUST, {1, 3}, Playback::Once);
        mStage->mOnDraw = [this](Graphics* g) { mManager.draw(g); };
    }

    int StepsUntilEmpty()
    {
        int steps = 0;
        // The cap keeps a particle that never dies from hanging the run. The result is then 5000,
        // which fails the expectation of the calling test.
        for (; mManager.count() > 0 && steps < 5000; ++steps)
            mManager.updateF(1);
        return steps;
    }

    FadingParticle& SpawnStar() { return mManager.spawn<FadingParticle>(0, 0, IMAGE_STAR1, 0); }

    BRAnimation mTwoFrames;
    CubicBezierCurve mCurve = CurveThrough({0, 0}, {100, 0}, {200, 100}, {300, 200});
    ParticleManager mManager;
};

TEST_F(Particles, TheFadeSettingsDecideTheLifetime)
{
    const struct {
        const char* name;
        void (*setUp)(FadingParticle&);
        int steps;
    } cases[] = {
        {"plain", [](FadingParticle&) {}, 256},
        {"delayed", [](FadingParticle& p) { p.setPause(10); }, 9 + 256},
        {"held", [](FadingParticle& p) { p.setFadePause(20); }, 20 + 256},
        {"pulsing", [](FadingParticle& p) { p.setPulse(55, 8); }, 201},
        {"in and out, which ignores the hold",
         [](FadingParticle& p) {
             // The 171 steps out at speed 1.5 add up to 256.5, the first total to pass the plain
             // 256. A hold that counted would add 20 steps to the sum.
             p.setSpeed(1.5f);
             p.setFadeInAndOut(true);
             p.setFadePause(20);
         },
         85 + 171},
    };
    for (const auto& test : cases) {
        test.setUp(SpawnStar());
        EXPECT_EQ(StepsUntilEmpty(), test.steps) << test.name;
    }
}

TEST_F(Particles, VelocitySlidesFromTheSourceToTheDestination)
{
    MovingFadingParticle particle(0, 0, IMAGE_STAR1, 0);
    particle.setSrcVector(1, -1);
    particle.setDstVector(3, -1);
    // This step moves by the source velocity (1, -1). The x velocity then slides a hundredth of
    // the way from 1 to 3, to 1.02, so the next two units add 2.04. The y velocity is -1 at both
    // ends and stays so.
    particle.update();
    particle.updateF(2);
    EXPECT_FLOAT_EQ(particle.mX, 1 + 2 * 1.02f);
    EXPECT_FLOAT_EQ(particle.mY, -3);

    // By now the slide is complete. With mX back at 0, one more step leaves the velocity itself in
    // it.
    particle.updateF(100);
    particle.mX = 0;
    particle.update();
    EXPECT_FLOAT_EQ(particle.mX, 3);
}

TEST_F(Particles, AnAnimationEndsItsParticleUnlessThatOneFades)
{
    const auto& centred = mManager.spawn<MovingAnimationParticle>(100, 100, &mTwoFrames);
    // The position given is the middle of the picture, while mX is its left edge. It must be read
    // before the next line, which runs the particle to its end.
    EXPECT_EQ(centred.mX, 100 - IMAGE_PARTICLE_GOLDDUST->GetCelWidth(0) / 2);
    EXPECT_EQ(StepsUntilEmpty(), 20);

    const auto& fading = mManager.spawn<MovingFadingAnimationParticle>(100, 100, &mTwoFrames);
    // Fifty steps are past the 20 of the animation but short of the fade, so the particle is still
    // there and holds the last cel of {1, 3}.
    for (int step = 0; step < 50; ++step)
        mManager.update();
    EXPECT_EQ(fading.mAnimation.col(), 3);
    EXPECT_FALSE(Draws().empty());
}

TEST_F(Particles, OnlySomeKindsShowDuringTheirDelay)
{
    const auto showsWhilePaused = [this](Particle& particle) {
        particle.setPause(10);
        const bool shown = !Draws().empty();
        // The next kind has to be judged alone. This also ends the life of the particle that the
        // caller passed in.
        mManager.clear();
        return shown;
    };
    EXPECT_FALSE(showsWhilePaused(SpawnStar()));
    EXPECT_FALSE(showsWhilePaused(mManager.spawn<AnimationParticle>(50, 50, &mTwoFrames)));
    EXPECT_TRUE(showsWhilePaused(mManager.spawn<FadingAnimationParticle>(50, 50, &mTwoFrames)));
    EXPECT_TRUE(showsWhilePaused(mManager.spawn<RMFParticle>(50, 50, IMAGE_STAR1, 0, 1)));
    FadingParticle& eager = SpawnStar();
    eager.mDrawWhilePaused = true;
    EXPECT_TRUE(showsWhilePaused(eager));
}

TEST_F(Particles, AnOrbitShowsOnlyItsFrontHalf)
{
    const auto& orbit = mManager.spawn<MovingCircleFadingAnimationParticle>(400, 300, &mTwoFrames, 0.1f, 0.1f, 50, 10,
                                                                            0, 0, 0, 0, 0, 0, false);
    // The offset is 50 * sin(0.1 * step). It grows through step 16, shrinks through step 47 and
    // grows again from step 48, and the particle shows while it grows. At step 60 it is 50 *
    // sin(6), about -13.97.
    for (int step = 1; step <= 60; ++step) {
        mManager.updateF(1);
        EXPECT_EQ(!Draws().empty(), step <= 16 || step >= 48) << step;
    }
    EXPECT_NEAR(orbit.mOffsetX, -13.97f, 0.01f);
}

TEST_F(Particles, AnEmitterDropsItsTrailBeneathItselfAndDiesAtTheEnd)
{
    const Particle& emitter = mManager.spawn<BCParticles>(0, 0, mCurve, IMAGE_COIN_SMALL, IMAGE_PARTICLE_STARS,
                                                          &mTwoFrames, 4, 2, true, nullptr, true);
    mManager.updateF(1);
    ASSERT_EQ(mManager.count(), 1 + 4 + 2);
    EXPECT_EQ(mManager.mList.back().get(), &emitter);
    // With the emitter at the back, the front of the list is a dropped particle. Its alpha would
    // be below 255 if the pass that spawned it had stepped it too.
    EXPECT_EQ(static_cast<FadingParticle&>(*mManager.mList.front()).mAlpha, 255) << "not stepped in the same pass";
    mManager.updateF(1);
    EXPECT_EQ(mManager.count(), 1 + 8 + 2);
    EXPECT_LT(StepsUntilEmpty(), 300);
}

TEST_F(Particles, ATwinkleArrivesHoweverSlowlyItStarts)
{
    for (const float speed : {0.006f, 0.005f, 0.001f, 0.0f}) {
        mManager.spawn<BCParticle>(0, 0, mCurve, nullptr, IMAGE_STAR1).setSpeed(speed);
        // Even speed 0 has to arrive. The limit lies below the cap of 5000, so a twinkle that
        // never gets there fails here.
        EXPECT_LE(StepsUntilEmpty(), 2000) << speed;
    }
}

TEST_F(Particles, AKeptTwinkleStaysAtTheEndAndSwingsThroughItsCels)
{
    BCParticle twinkle(0, 0, mCurve, nullptr, IMAGE_STAR1);
    twinkle.mKeepAlive = true;
    twinkle.setSpeed(0.1f);
    std::vector<int> cels;
    for (int step = 1; step <= 4 * 19; ++step) {
        ASSERT_TRUE(twinkle.updateF(1));
        // A cel lasts four steps, so 76 steps give 19 samples: nine up to cel 9, nine down to cel
        // 0, then cel 1. Neither end is shown twice in a row.
        if (step % 4 == 0)
            cels.push_back(twinkle.mCel);
    }
    EXPECT_THAT(cels, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1));
    EXPECT_FLOAT_EQ(twinkle.mX, 300);
}

} // namespace
