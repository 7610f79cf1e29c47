// The thief, witch or dragon. It hovers while its attack meter climbs; placed pieces push the meter down. At 0 it is
// defeated, at 100 it attacks. The level board owns the one that is present.
#pragma once

#include "framework/BRAnimation.h"
#include "framework/BRRect.h"
#include "framework/CubicBezierCurve.h"
#include "level/Codes.h"
#include "shell/particles/Emitting.h"
#include "shell/particles/ParticleManager.h"

#include <array>
#include <memory>

class GameBoard;
class Graphics;
class PCImage;

class Enemy {
public:
    static constexpr int kFullMeter = 100;
    static constexpr int kNoTarget = -1;

    Enemy() = default;
    // (x, y) is its centre.
    Enemy(GameBoard* board, int kind, float x, float y, const BRAnimation* anim, ParticleManager* particles);

    void Update();
    void UpdateF(float step);
    void Draw(Graphics* g);

    // Leaves as the winner without doing any harm.
    void WonDisepear();
    // Drains the meter whatever it holds.
    void DriveOff() { mMeterChange = -1000; }
    bool IsApproaching() const { return mActive && !mAttacking && !mDefeated; }
    // Without the hovering.
    Vector2 Centre() const;

    void AddParticle(int count);
    void AddFire(int count, float fromX, float fromY, float toX, float toY);
    void AddSpell(float fromX, float fromY, float toX, float toY);
    void SpellExplosion(int count);
    void Steal(float x, float y);

    GameBoard* mBoard = nullptr;
    PCImage* mImage = nullptr;
    PCImage* mGlowImage = nullptr;
    BRAnimation mParticleAnim;
    ParticleManager* mBoardParticles = nullptr;
    std::unique_ptr<ParticleManager> mOwnParticles =
        std::make_unique<ParticleManager>(); // the witch's spell, the thief's flight
    int mKind = ENEMY_THIEF;
    bool mActive = false;
    float mX = 0; // top-left
    float mY = 0;
    float mWobbleX = 0;
    float mWobbleY = 0;
    float mScale = 0.05f;
    float mRotation = 0; // radians
    float mWobblePhase = 0;
    float mFlightSpeed = 0;
    int mLeaveDelay = 0;
    float mAlpha = 128;
    float mAlphaSpeed = 1.4f;
    bool mAlphaRising = true;
    float mBarAlpha = 0;
    float mBarAlphaSpeed = 0;
    float mFlightT = 0;
    int mTicks = 0;
    int mAttackStart = 0;
    int mMeter = 10;
    int mMeterChange = 40; // not yet applied to the meter
    bool mNoTarget = false;
    bool mDefeated = false;
    bool mAttacking = false;
    bool mWon = false;
    bool mDefeatReported = false;
    int mStealCoins = 0; // 1 while he goes for the purse, then what he took
    int mStealSlot = 0;  // the place of the jewel case that he goes for, from 1
    CubicBezierCurve mCurve;
    int mTargetX = kNoTarget;
    int mTargetY = 0;

private:
    void Sparkle();
    void UpdateMeter();
    void ApplyMeterChange();
    void StartAttack();
    void Aim(int radius, int delay, int attackKind);
    void BreatheFire(int sinceStart);
    void CastSpell(int sinceStart);
    void LaunchSpell();
    void Rob();
    bool CanSteal(int place) const;
    void Win();
    void Lose(float barAlpha);

    void Hover(float step);
    void Charge(float step);
    void FloatAway(float step);
    void ShrinkAway(float step);
    void Finish();

    std::array<BRRect, 4> OpenAroundPurse() const;
    int BarFillWidth() const;
    void DrawBody(Graphics* g) const;
    void DrawGrowing(Graphics* g) const;
    void DrawStanding(Graphics* g) const;
    void DrawLeaving(Graphics* g) const;
};
