// How an enemy grows in, hovers, flies and leaves.
#include "level/Enemy.h"

#include "level/GameBoard.h"
#include "level/Motion.h"
#include "platform/Chance.h"

#include <algorithm>

namespace {

constexpr int kGrowingTicks = 80;
constexpr int kExtraRestInNormal = 3000;
constexpr float kShortestStep = 0.01f;

// A chance that comes about once in `time`, whatever the frame rate.
bool AboutOnceIn(float time, float step)
{
    // The step is floored at kShortestStep so that a zero step cannot divide by zero. With time
    // 20, a step of 1 gives one chance in 20 and a step of 0.5 gives one in 40.
    return OneIn(static_cast<int>(time / std::max(step, kShortestStep)));
}

} // namespace

void Enemy::UpdateF(float step)
{
    if (mTicks < kGrowingTicks && mScale < 1 && !mDefeated)
        Compound(mScale, 0.06f, step);
    // The order sets the priority: defeat beats victory, and both beat an attack in progress. Only
    // one of the four motions runs per update.
    if (mDefeated)
        ShrinkAway(step);
    else if (mWon)
        FloatAway(step);
    else if (mAttacking)
        Charge(step);
    else
        Hover(step);

    mWobblePhase += (mMeter / 20000.f + 0.006f) * step;
    const Vector2 offset = HoverOffset(mWobblePhase);
    mWobbleX = offset.x;
    mWobbleY = offset.y;
    mOwnParticles->updateF(step);
}

// It flickers in and out of sight: faster and less faintly as the meter fills.
void Enemy::Hover(float step)
{
    const bool aboutToAttack = mMeter > 75;
    if (AboutOnceIn(20, step)) {
        // Above 75 on the meter the speed can rise past 1.4, and once below 1 it can no longer
        // fall.
        if ((mAlphaSpeed < 1.4f || aboutToAttack) && OneIn(2))
            mAlphaSpeed += 0.2f * step;
        else if (mAlphaSpeed > 1 || (mAlphaSpeed < 1 && mMeter < 75))
            mAlphaSpeed -= 0.2f;
        mAlphaSpeed = std::clamp(mAlphaSpeed, 0.2f, 2.f);
    }
    // The early turning points, 196 and 64, are the usual ones. About once in 16 a calm enemy may
    // go on towards 224 or 32, and at a meter of 25 or less the lower turn is 32 regardless.
    const bool turnsEarly = aboutToAttack || !AboutOnceIn(16, step);
    if (mAlphaRising) {
        mAlpha += mAlphaSpeed * step;
        mAlphaRising = mAlpha <= (turnsEarly ? 196 : 224);
    } else {
        mAlpha -= mAlphaSpeed * step;
        mAlphaRising = mAlpha < (turnsEarly && mMeter > 25 ? 64 : 32);
    }
}

void Enemy::Charge(float step)
{
    mAlpha = std::min(mAlpha + mAlphaSpeed * step, 255.f);
    if (mKind != ENEMY_THIEF)
        return;
    // The position is taken before mFlightT advances, so the flight's first update still shows the
    // curve at its starting value.
    mCurve.evaluate(&mX, &mY, mFlightT);
    mFlightT += mFlightSpeed * step;
    Compound(mFlightSpeed, mFlightT < 0.35f ? 0.005f : mFlightT <= 0.6f ? -0.01f : -0.001f, step);
}

void Enemy::FloatAway(float step)
{
    // The delay counts updates, not step, and holds both size and alpha until it runs out.
    if (mLeaveDelay > 0) {
        --mLeaveDelay;
        return;
    }
    Compound(mScale, 0.01f, step);
    Compound(mAlphaSpeed, 0.023f, step);
    mAlpha = std::max(mAlpha - mAlphaSpeed * step, 0.f);
    if (mScale > 2.5f)
        Finish();
}

void Enemy::ShrinkAway(float step)
{
    Compound(mAlphaSpeed, 0.023f, step);
    mAlpha = std::max(mAlpha - mAlphaSpeed * step, 0.f);
    Compound(mScale, -0.015f, step);
    Compound(mRotation, 0.035f, step);
    Compound(mBarAlphaSpeed, 0.05f, step);
    mBarAlpha = std::max(mBarAlpha - mBarAlphaSpeed * step, 0.f);
    // Shrinking from 0.5 to 0.1 takes many updates, so the flag makes sure the board hears of the
    // defeat once.
    if (mScale < 0.5f && !mDefeatReported) {
        mDefeatReported = true;
        mBoard->EnemyDefeated(mKind);
    }
    if (mScale < 0.1f)
        Finish();
}

void Enemy::Finish()
{
    mActive = false;
    // In normal mode an enemy finishing at tick 10000 sets the rest tick to 13000; in other modes
    // it is 10000 itself.
    mBoard->mEnemyRestTick = mBoard->mTickCount + (mBoard->mGameMode == GAME_MODE_NORMAL ? kExtraRestInNormal : 0);
}
