/*
 * Moves a bonus along a spline and then plays its finale. The constructor picks the picture, the
 * path and the speed by kind. UpdateF then takes the power-up through FLIGHT, FINALE and LINGER,
 * and clears mActive at the end. Each kind has its own flight step and finale, which share
 * mFlightT, mAlpha and mAlphaSpeed and leave dust or particles behind. Movement is scaled by the
 * step, while the picture's frames and the lingering count updates.
 */
#include "level/PowerUp.h"

#include "framework/PCImage.h"
#include "framework/Spline.h"
#include "level/GameBoard.h"
#include "level/Motion.h"
#include "shell/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>

BRAnimation PowerUp::mParticleAnimationFinale;
BRAnimation PowerUp::mParticleAnimationFinale2;
BRAnimation PowerUp::mGoldDustAddParticleAnimation;

namespace {

constexpr std::array<std::array<Vector2, 4>, 6> kStoryPaths{{
    {{{100, 700}, {700, 400}, {400, 300}, {380, 246}}},
    {{{700, 700}, {300, 500}, {550, 150}, {475, 90}}},
    {{{400, 700}, {500, 300}, {350, 200}, {434, 152}}},
    {{{200, 700}, {700, 500}, {350, 200}, {430, 112}}},
    {{{600, 700}, {300, 400}, {500, 150}, {437, 70}}},
    {{{200, 700}, {500, 500}, {300, 200}, {400, 227}}},
}};

// Where the three glitters burst; on the high path, that much higher.
constexpr std::array<Vector2, 3> kGlitterTargets{{{240, 250}, {410, 200}, {580, 250}}};
constexpr float kHighPathLift = 50;

// Up to here a flight's dust is still thin.
constexpr float kThinDustUntil = 0.45f;

int Whole(float value)
{
    return static_cast<int>(value);
}

} // namespace

PowerUp::PowerUp(GameBoard* board, int kind, float x, float y, const BRAnimation* anim, ParticleManager* particles,
                 int slot, PCImage* image, int startDelay)
    : mBoard(board), mParticleAnim(*anim), mBoardParticles(particles), mKind(kind), mSlot(slot), mActive(true),
      mStartDelay(kind == POWERUP_STORY_JEWELRY ? startDelay : 0), mX(x), mY(y)
{
    // Once, and again for a game started anew in the same process, whose pictures are new: the old ones are gone.
    if (mRefCount++ == 0 || mParticleAnimationFinale.image() != IMAGE_PARTICLE_BLUE_STAR ||
        mGoldDustAddParticleAnimation.image() != IMAGE_PARTICLE_GOLDDUST) {
        // The animations are static and shared by all power-ups, so they are emptied before they
        // are built again.
        mParticleAnimationFinale = mParticleAnimationFinale2 = mGoldDustAddParticleAnimation = {};
        BuildCelAnimation(mParticleAnimationFinale, IMAGE_PARTICLE_BLUE_STAR, 5, Playback::Looped);
        BuildCelAnimation(mParticleAnimationFinale2, IMAGE_PARTICLE_BLUE_STAR, {0, 4, 3, 2, 1}, Playback::Looped);
        BuildCelAnimation(mGoldDustAddParticleAnimation, IMAGE_PARTICLE_GOLDDUST, 5, Playback::Looped);
    }
    SetUpKind(image);
    // SetUpKind has to come first, since it chooses mImage.
    mLastFrame = mImage->CelCount() - 1;
}

void PowerUp::SetUpKind(PCImage* storyImage)
{
    switch (mKind) {
    case POWERUP_GOLDEN_EYE:
        mImage = IMAGE_SCROLL_GOLDENEYE;
        mAlpha = 96;
        SetPath({{650, 280}, {330, 420}, {260, 170}, {550, 180}, {385, 281}, {200, 150}}, 0.4f, 0.0006f);
        break;
    case POWERUP_MAGIC_POLISHER:
        mImage = IMAGE_SCROLL_MAGICPOLISHER;
        mAlpha = 76;
        SetPath({{670, 255}, {730, 400}, {750, 510}, {577, 515}, {340, 530}, {122, 540}}, 0.2f, 0.0006f);
        break;
    case POWERUP_CLOVER:
        mImage = IMAGE_FOUR_CLOVER;
        mAlpha = 196;
        mScale = 0.4f;
        // The start counts for at most 350 here: from x = 500 the first waypoint is at 750, from x
        // = 100.7 at 500.
        SetPath({{std::min(std::trunc(mX), 350.f) + 400, 400}, {270, 200}, {110, 550}}, 0.35f, 0.0007f);
        break;
    case POWERUP_STORY_JEWELRY:
        mImage = storyImage;
        mAlpha = 76;
        SetStoryPath();
        break;
    default: {
        mImage = IMAGE_PARTICLE_GOLDGLITTER_LARGE;
        // The kinds 3 to 5 index the three targets, so no other kind may get here. The middle
        // glitter on the high path flies to (410, 200 - 50).
        const Vector2 target = kGlitterTargets[mKind - POWERUP_GLITTER_LEFT];
        SetPath({{350, 430}, {target.x, target.y - (mSlot == kHighPath ? kHighPathLift : 0)}}, 0.35f, 0.01f);
    }
    }
}

void PowerUp::SetStoryPath()
{
    // Places count from 1, and one out of range takes the nearest path: 0 becomes 1 and 9 becomes
    // 6. The start of the path replaces the position given to the constructor.
    const auto& path = kStoryPaths[std::clamp<int>(mSlot, 1, kStoryPaths.size()) - 1];
    mX = path[0].x;
    mY = path[0].y;
    SetPath({path[1], path[2], path[3]}, 0.2f, 0.00001f);
}

// The path starts at the current mX and mY, so these have to be set before. mPoints holds seven
// points, which the start and the six waypoints of the Golden Eye or the polisher fill completely.
void PowerUp::SetPath(std::initializer_list<Vector2> afterStart, float tension, float speed)
{
    mPoints[0][0] = mX;
    mPoints[0][1] = mY;
    mPointCount = 1;
    for (const Vector2 point : afterStart) {
        mPoints[mPointCount][0] = point.x;
        mPoints[mPointCount++][1] = point.y;
    }
    mTension = tension;
    mFlightSpeed = speed;
}

void PowerUp::UpdateF(float step)
{
    // The update that uses up the delay still returns here, so the flight begins with the next
    // one.
    if (mStartDelay > 0) {
        mStartDelay = std::max(mStartDelay - step, 0.f);
        return;
    }
    if (mState == FLIGHT)
        Fly(step);
    else if (mState == FINALE)
        Finale(step);
    else if (mLingerTicks > 0)
        --mLingerTicks;
    else
        mActive = false;
    mFrame = mFrame < mLastFrame ? mFrame + 1 : 0;
}

void PowerUp::Fly(float step)
{
    // The position is taken before mFlightT advances. When the flight ends in this step, the
    // power-up therefore stays at the point found here, whatever value mFlightT then rests at.
    ccurveEvaluate(&mX, &mY, mPoints, mPointCount, mFlightT, false, mTension);
    mFlightT += mFlightSpeed * step;
    switch (mKind) {
    case POWERUP_GOLDEN_EYE:
        return FlyGoldenEye(step);
    case POWERUP_MAGIC_POLISHER:
        return FlyPolisher(step);
    case POWERUP_CLOVER:
        return FlyClover(step);
    case POWERUP_STORY_JEWELRY:
        return FlyStoryJewelry(step);
    default:
        return FlyGlitter(step);
    }
}

void PowerUp::FlyGoldenEye(float step)
{
    if (mFlightT < 0.37f)
        mFlightSpeed += 0.00006f * step;
    if (EndFlightAt(0.83f, 0.83f))
        mX -= 3;
    // The trail thickens along the way: 2 particles at the start, 4 at half the path.
    AddParticle(Whole(4 * mFlightT) + 2, false);
    mWobblePhase += 0.02f * step;
    const Vector2 offset = HoverOffset(mWobblePhase);
    mWobbleX = offset.x;
    mWobbleY = offset.y;
}

void PowerUp::FlyPolisher(float step)
{
    Pace(0.00005f, 0.0085f, step);
    EndFlightAt(0.98f, 1);
    // Both parts are truncated on their own. With a step of 1 at mFlightT = 0.4 this is 0 + 1 = 1,
    // and after 0.45 the count jumps to 6.
    const int thin = Whole(1.5f * mFlightT) + Whole(1.5f * step);
    GoldDustParticles(mFlightT <= kThinDustUntil ? thin : Whole(6 * step), false);
    Drift(step);
}

void PowerUp::FlyClover(float step)
{
    // The clover grows over the first half of the path and shrinks over the second.
    Compound(mScale, mFlightT < 0.5f ? 0.009f : -0.009f, step);
    Pace(0.00007f, 0.0075f, step);
    EndFlightAt(0.98f, 1);
    GoldDustParticles(mFlightT <= kThinDustUntil ? Whole(step) : Whole(2 * step), false);
    mRotation += mFlightT * 4 * step;
    Drift(step);
}

void PowerUp::FlyGlitter(float step)
{
    AddDustSmoke(mSlot == kHighPath ? 14 : 10);
    mFlightSpeed += 0.00001f * step;
    if (EndFlightAt(0.9f, 0.9f)) {
        // The picture vanishes at once, and mGlow starts the countdown that BurstGlitter runs
        // down.
        mAlpha = 0;
        mGlow = 8;
        Board::PlaySound(SOUND_BONUS_GLITTER_EXPLOSION);
    }
}

void PowerUp::FlyStoryJewelry(float step)
{
    constexpr float kFlyingAlpha = 164;
    if (mAlpha < kFlyingAlpha) {
        // The gain grows as well, so the picture appears slowly at first, from 76 up to 164.
        Compound(mAlphaSpeed, 0.012f, step);
        mAlpha = std::min(mAlpha + mAlphaSpeed * step, kFlyingAlpha);
    }
    Pace(0.00001f, 0.0015f, step);
    // The fading-in has raised mAlphaSpeed, and Dissolve uses it too, so it starts again from 1.
    if (EndFlightAt(1, 1))
        mAlphaSpeed = 1;
    if (mFlightT >= 0.1f && !mSoundPlayed) {
        mSoundPlayed = true;
        Board::PlaySound(SOUND_MAGIC_POLISHER);
    }
    const int thin = Whole(1.1f * mFlightT) + Whole(1.1f * step);
    GoldDustParticles(mFlightT <= kThinDustUntil ? thin : Whole(2.5f * step), false);
    Drift(step);
}

// Speeds up at the start of the path and slows down towards its end.
void PowerUp::Pace(float acceleration, float braking, float step)
{
    // Between 0.3 and 0.4 the speed stays the same. The braking takes off a share of the speed, so
    // the flight slows down without coming to a halt.
    if (mFlightT < 0.3f)
        mFlightSpeed += acceleration * step;
    else if (mFlightT > 0.4f)
        Compound(mFlightSpeed, -braking, step);
}

// True only in the step that ends the flight, since Fly isn't called in the later states. Callers
// use this for what has to happen once.
bool PowerUp::EndFlightAt(float end, float restAt)
{
    if (mFlightT < end)
        return false;
    mFlightT = restAt;
    mState = FINALE;
    return true;
}

void PowerUp::Drift(float step)
{
    // The drift goes into the wobble offset, which is added to the centre, so it never disturbs
    // the path.
    mWobblePhase += 0.008f * step;
    mWobbleX = 5 * std::cos(mWobblePhase) - 4 * std::sin(2 * mWobblePhase);
    mWobbleY = 7 * std::sin(0.95f * mWobblePhase) - 8 * std::cos(2.12f * mWobblePhase);
}

void PowerUp::Finale(float step)
{
    switch (mKind) {
    case POWERUP_GOLDEN_EYE:
        OpenGoldenEye(step);
        break;
    case POWERUP_MAGIC_POLISHER:
        Dissolve(Whole(10 * step), 0, step);
        Compound(mScale, 0.015f, step);
        break;
    case POWERUP_CLOVER:
        Dissolve(Whole(10 * step), Whole(mFlightT) + Whole(step), step);
        Compound(mScale, 0.0075f, step);
        // The flight is over, and mFlightT now only drives the spin: it goes on growing from 1, so
        // the clover turns ever faster.
        mFlightT += mFlightSpeed * 4 * step;
        mRotation += mFlightT * 5 * step;
        break;
    case POWERUP_STORY_JEWELRY:
        Dissolve(Whole(8 * step), 0, step);
        Compound(mScale, -0.005f, step);
        Drift(step);
        break;
    default:
        BurstGlitter(step);
    }
}

void PowerUp::OpenGoldenEye(float step)
{
    // The finale has two halves. While the glow rises to 255 the scroll fades and grows, and then
    // the glow sinks back to 0. mAlphaSpeed grows throughout and drives the fading and the glow
    // alike.
    AddParticle(Whole(2 * step), false);
    Compound(mAlphaSpeed, 0.012f, step);
    mAlpha = std::max(mAlpha - mAlphaSpeed * step, 0.f);
    if (mGlowRising) {
        mGlow = std::min(mGlow + mAlphaSpeed * step, 255.f);
        mGlowRising = mGlow < 255;
        Compound(mScale, 0.008f, step);
        Compound(mEffectScaleX, 0.017f, step);
        Compound(mEffectScaleY, 0.017f, step);
        mRotation += 3 * step;
        return;
    }
    mGlow = std::max(mGlow - mAlphaSpeed * step, 0.f);
    Compound(mEffectScaleX, -0.01f, step);
    // The height shrinks faster than the width, so the effect flattens as it closes.
    Compound(mEffectScaleY, -0.035f, step);
    mRotation -= 5 * step;
    if (mGlow <= 128)
        FinaleAddParticle(Whole(13 * step));
    // The comparison with 0 is exact, because the glow was cut off at 0 above.
    if (mGlow == 0)
        mState = LINGER;
}

void PowerUp::BurstGlitter(float step)
{
    // With a step of 1 the glow falls from 8 to 0 in eight updates, and the ninth ends the burst.
    mGlow -= mAlphaSpeed * step;
    if (mGlow < 0) {
        mGlow = 0;
        mLingerTicks = 150;
        mState = LINGER;
        // Called once for each glitter, since the state has just left FINALE.
        mBoard->BlingJewelry();
    }
    // The dust thins out with the glow: 7 * 3 + 16 = 37 after the first step, 16 at the end.
    GoldDustParticles(Whole(mGlow) * 3 + 16, true);
}

// Fades the picture into dust, which is dense while the picture is half gone.
void PowerUp::Dissolve(int denseDust, int thinDust, float step)
{
    Compound(mAlphaSpeed, 0.005f, step);
    mAlpha -= mAlphaSpeed * step;
    // The clover begins at 196 and sheds thinDust until it falls below 96. The polisher begins at
    // 76 and is in the dense range at once.
    GoldDustParticles(mAlpha > 32 && mAlpha < 96 ? denseDust : thinDust, false);
    if (mAlpha < 0) {
        mAlpha = 0;
        mState = LINGER;
    }
}
