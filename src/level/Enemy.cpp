// An enemy's rules. Its motion, drawing and particles are in enemy/.
#include "level/Enemy.h"

#include "framework/PCImage.h"
#include "level/GameBoard.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The fields point at the globals that hold the resources, which the constructor reads, so the
// resources must be loaded before an enemy is made.
struct EnemyAssets {
    PCImage* const* body;
    PCImage* const* glow;
    SoundEffect* const* appears;
    SoundEffect* const* defeated;
};
// Indexed by enemy kind, so the rows must keep the order of the kinds.
constexpr std::array<EnemyAssets, kEnemyKindCount> kAssets{{
    {&IMAGE_THIEF, &IMAGE_THIEF_GLOW, &SOUND_THIEF_APPEAR, &SOUND_THIEF_DEFEATED},
    {&IMAGE_WITCH, &IMAGE_WITCH_GLOW, &SOUND_WITCH_APPEAR, &SOUND_WITCH_DEFEATED},
    {&IMAGE_DRAGON, &IMAGE_DRAGON_GLOW, &SOUND_DRAGON_APPEAR, &SOUND_DRAGON_DEFEATED},
}};

constexpr Vector2 kWitchHand{53, 105};
constexpr Vector2 kDragonMouth{155, 115};
constexpr Vector2 kPurseTarget{660, -40};
constexpr int kSpellRadius = 40;
constexpr int kFireRadius = 80;

// Ticks since the start of an attack.
constexpr int kGivesUpAt = 70;
// The burst comes 240 ticks after the launch and 10 before the crack, which the jewelry is told of
// as a delay when the attack starts.
constexpr int kSpellLeavesAt = 70;
constexpr int kSpellBurstsAt = 310;
constexpr int kSpellCracksAt = 320;
constexpr int kWitchLaughsAt = 340;
constexpr int kFireEndsAt = 250;

constexpr int kLeastTheft = 10;
constexpr int kLargestTheft = 50;

} // namespace

// The corner is worked out from mImage, which must stay declared before mX and mY because members
// are initialised in that order.
Enemy::Enemy(GameBoard* board, int kind, float x, float y, const BRAnimation* anim, ParticleManager* particles)
    : mBoard(board), mImage(*kAssets[kind].body), mGlowImage(*kAssets[kind].glow), mParticleAnim(*anim),
      mBoardParticles(particles), mKind(kind), mActive(true), mX(x - mImage->GetWidth() / 2),
      mY(y - mImage->GetHeight() / 2)
{
    Board::PlaySound(*kAssets[kind].appears);
}

Vector2 Enemy::Centre() const
{
    return {mX + mImage->GetWidth() / 2, mY + mImage->GetHeight() / 2};
}

// The meter goes first and may start an attack, whose step 0 then runs in the same tick. The thief
// waits for mFlightT to reach 1 instead of counting ticks.
void Enemy::Update()
{
    Sparkle();
    if (!mDefeated && !mAttacking)
        UpdateMeter();
    if (mAttacking && !mWon) {
        if (mKind == ENEMY_DRAGON)
            BreatheFire(mTicks - mAttackStart);
        else if (mKind == ENEMY_WITCH)
            CastSpell(mTicks - mAttackStart);
        else if (mFlightT >= 1)
            Rob();
    }
    ++mTicks;
}

void Enemy::UpdateMeter()
{
    if (mTicks % 3 == 0)
        ApplyMeterChange();
    if (mMeter >= kFullMeter) {
        StartAttack();
        return;
    }
    // With a fit percent of 50, mode 0 adds a point every 10 - 0 + 38 = 48 ticks and mode 1 every
    // 39. The period must stay above 0, as it is a divisor.
    const int climbPeriod = (100 - mBoard->mConveyerFitPercent) / 5 - 9 * mBoard->mGameMode + 38;
    if (mTicks % climbPeriod == 0)
        ++mMeterChange;
    if (mMeter == 0) {
        Lose(std::max(mAlpha, 164.f));
        Board::PlaySound(*kAssets[mKind].defeated);
    }
}

// What the clamp cuts off is lost. With the -1000 of DriveOff pending, a meter of 50 loses 10 at
// each call and is empty after five, within 15 ticks.
void Enemy::ApplyMeterChange()
{
    constexpr std::array<CountingStep, 1> kSteps{{{21, 2}}};
    const int step = mMeterChange < -100 ? -10 : NextCountingStep(mMeterChange, kSteps);
    mMeterChange -= step;
    mMeter = std::clamp(mMeter + step, 0, kFullMeter);
}

void Enemy::StartAttack()
{
    mAttacking = true;
    mAlphaSpeed = 0.4f;
    mAlphaRising = true;
    mAttackStart = mTicks;
    if (mKind == ENEMY_DRAGON) {
        Aim(kFireRadius, 0, ATTACK_BURN);
        Board::PlaySound(SOUND_DRAGON_FIRE);
    } else if (mKind == ENEMY_WITCH) {
        // Aim must come before AddSpell, which needs its result; without a target the path starts
        // and ends at the hand.
        Aim(kSpellRadius, kSpellCracksAt, ATTACK_CRACK);
        const Vector2 hand{mX + mWobbleX + kWitchHand.x, mY + mWobbleY + kWitchHand.y};
        AddSpell(hand.x, hand.y, mNoTarget ? hand.x : mTargetX, mNoTarget ? hand.y : mTargetY);
        if (!mNoTarget)
            Board::PlaySound(SOUND_WITCH_FIRE_SPELL);
    } else {
        mFlightSpeed = 0.0015f;
        mFlightT = 0;
        Steal(mX, mY);
    }
}

// The jewelry marks the cells that will be hit, and times their damage itself.
void Enemy::Aim(int radius, int delay, int attackKind)
{
    // x is in the low half and y in the high: 200 * 2^32 + 300 is the point (300, 200). Without a
    // target both become -1, so mNoTarget is tested before they are used.
    const std::int64_t packed = mBoard->mPuzzle.FindTarget(radius, delay, attackKind);
    mNoTarget = packed == kNoTarget;
    mTargetX = static_cast<std::int32_t>(packed);
    mTargetY = static_cast<std::int32_t>(packed >> 32);
}

// Lose and Win both end the calls, so without a target the fire stops at 70 and the board hears of
// no damage.
void Enemy::BreatheFire(int sinceStart)
{
    const Vector2 mouth{mX + mWobbleX + kDragonMouth.x, mY + mWobbleY + kDragonMouth.y};
    AddFire(2 + Rand(3), mouth.x, mouth.y, mNoTarget ? mouth.x : mTargetX, mNoTarget ? mouth.y : mTargetY);
    if (mNoTarget && sinceStart == kGivesUpAt) {
        Lose(mAlpha);
    } else if (sinceStart == kFireEndsAt) {
        Win();
        mBoard->EnemyWon(ENEMY_DRAGON, 0);
    }
}

void Enemy::CastSpell(int sinceStart)
{
    // Both times are 70, so the missing target has to be tested first, or the spell would leave.
    if (mNoTarget && sinceStart == kGivesUpAt) {
        Lose(mAlpha);
    } else if (sinceStart == kSpellLeavesAt) {
        LaunchSpell();
    } else if (sinceStart == kSpellBurstsAt) {
        SpellExplosion(50);
        mBoard->EnemyWon(ENEMY_WITCH, 0);
        Board::PlaySound(SOUND_WITCH_FIRE_SPELL_EXPLOSION);
    } else if (sinceStart == kWitchLaughsAt) {
        Board::PlaySound(SOUND_WITCH_LAUGH);
        Win();
    }
}

bool Enemy::CanSteal(int place) const
{
    const JewelCaseSlot& slot = mBoard->mJewelCase[place];
    return slot.mPieceIndex != 0 && slot.mEffect == CASE_EFFECT_NONE;
}

void Enemy::Steal(float x, float y)
{
    std::vector<int> stealable;
    for (int place = 0; place < kJewelCasePlaces; ++place)
        if (CanSteal(place))
            stealable.push_back(place);

    Vector2 target = kPurseTarget;
    // The empty list is tested first, as AnyOf needs something to choose from; with nothing to
    // take from the case he goes for the purse even if that is empty too.
    if (stealable.empty() || (OneIn(2) && mBoard->mPurse.mCoins >= kLeastTheft)) {
        mStealCoins = 1;
    } else {
        mStealSlot = AnyOf(stealable) + 1;
        const JewelCaseSlot& slot = mBoard->mJewelCase[mStealSlot - 1];
        target = {slot.mRect.x + slot.mOffsetX - 60.f, slot.mRect.y + slot.mOffsetY - 70.f};
    }
    mTargetX = static_cast<int>(target.x);
    mTargetY = static_cast<int>(target.y);
    mCurve = CurveThrough({x, y}, {x, -100}, {850, 50}, target);
}

void Enemy::Rob()
{
    Win();
    // While he flew, the player may have taken the piece out, or set the scroll to work.
    if (mStealSlot != 0 && CanSteal(mStealSlot - 1)) {
        // Looked up through the slot, so this must precede clearing mPieceIndex.
        mBoard->PieceInCase(mStealSlot - 1)->mActive = false;
        mBoard->mJewelCase[mStealSlot - 1].mPieceIndex = 0;
        mBoard->EnemyWon(ENEMY_THIEF, mStealSlot);
        Board::PlaySound(SOUND_THIEF_STEAL);
    }
    if (mStealCoins == 0)
        return;
    const int coins = mBoard->mPurse.mCoins;
    const int share = static_cast<int>((Rand(0.3f) + 0.2f) * coins);
    // Shares of 4, 30 and 90 become 10, 30 and 50. A purse of 10 or fewer is emptied, so the lower
    // bound cannot overdraw it.
    mStealCoins = coins > kLeastTheft ? std::clamp(share, kLeastTheft, kLargestTheft) : coins;
    mBoard->mPurse.Send(-mStealCoins, 8);
    if (mStealCoins != 0) {
        mBoard->EnemyWon(ENEMY_THIEF, 0);
        Board::PlaySound(SOUND_THIEF_STEAL);
    }
}

void Enemy::WonDisepear()
{
    // Keeps the meter from running, while mWon keeps the attack from running.
    mAttacking = true;
    Win();
}

void Enemy::Win()
{
    mWon = true;
    mBarAlpha = 0;
    mAlphaSpeed = 1.03f;
    mScale = 1;
    mRotation = 0;
    mLeaveDelay = 200;
}

// barAlpha is a copy, so callers can pass mAlpha although it is reset here.
void Enemy::Lose(float barAlpha)
{
    mDefeated = true;
    mAttacking = false;
    mMeter = 0;
    mScale = 1;
    mRotation = 0.05f;
    mBarAlpha = barAlpha;
    mBarAlphaSpeed = 1;
    mAlpha = 224;
    mAlphaSpeed = 0.2f;
}
