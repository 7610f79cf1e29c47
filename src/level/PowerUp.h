// A bonus that flies along a fixed path with a trail and ends in a short finale. It only moves and draws itself: its
// owner grants what it stands for, and steps and draws it while mActive is set.
#pragma once

#include "framework/BRAnimation.h"
#include "shell/particles/Emitting.h"

#include <initializer_list>

class GameBoard;
class Graphics;
class MovingFadingAnimationParticle;
class ParticleManager;
class PCImage;

enum PowerUpKind : int {
    POWERUP_GOLDEN_EYE = 0,
    POWERUP_MAGIC_POLISHER = 1,
    POWERUP_CLOVER = 2,
    POWERUP_GLITTER_LEFT = 3, // each glitter polishes the board's jewelry when it bursts
    POWERUP_GLITTER_MIDDLE = 4,
    POWERUP_GLITTER_RIGHT = 5,
    POWERUP_STORY_JEWELRY = 6,
};

class PowerUp {
public:
    enum State { FLIGHT, FINALE, LINGER };
    static constexpr int kHighPath = 1; // the slot of glitters that burst higher up, like fireworks

    PowerUp() = default;
    // `slot` is a glitter's path, or the story's place (1 to 6) for a jewelry, which alone uses the last two arguments.
    PowerUp(GameBoard* board, int kind, float x, float y, const BRAnimation* anim, ParticleManager* particles, int slot,
            PCImage* image, int startDelay);

    void UpdateF(float step);
    void Draw(Graphics* g) const;

    void AddParticle(int count, bool atCentre);
    void FinaleAddParticle(int count);
    void GoldDustParticles(int count, bool burst);
    void AddDustSmoke(int count);

    static BRAnimation mParticleAnimationFinale;
    static BRAnimation mParticleAnimationFinale2;
    static BRAnimation mGoldDustAddParticleAnimation;
    static inline int mRefCount = 0; // power-ups ever made; the first of each game builds the animations above

    GameBoard* mBoard = nullptr;
    PCImage* mImage = nullptr;
    BRAnimation mParticleAnim;
    ParticleManager* mBoardParticles = nullptr;
    int mKind = POWERUP_GOLDEN_EYE;
    int mSlot = 0;
    bool mActive = false;
    State mState = FLIGHT;
    float mStartDelay = 0;
    float mX = 0; // centre
    float mY = 0;
    float mWobbleX = 0;
    float mWobbleY = 0;
    float mScale = 1;
    float mEffectScaleX = 0.1f;
    float mEffectScaleY = 0.1f;
    float mRotation = 0; // degrees
    float mWobblePhase = 0;
    float mFlightSpeed = 0;
    int mLingerTicks = 0;
    float mAlpha = 255;
    float mAlphaSpeed = 1;
    float mGlow = 0; // the Golden Eye's alpha; a glitter's countdown to its burst
    bool mGlowRising = true;
    float mFlightT = 0;
    int mFrame = 0;
    int mLastFrame = 0;
    bool mSoundPlayed = false;
    float mPoints[7][2]{};
    int mPointCount = 0;
    float mTension = 0;

private:
    void SetUpKind(PCImage* storyImage);
    void SetPath(std::initializer_list<Vector2> afterStart, float tension, float speed);
    void SetStoryPath();
    void Fly(float step);
    void FlyGoldenEye(float step);
    void FlyPolisher(float step);
    void FlyClover(float step);
    void FlyGlitter(float step);
    void FlyStoryJewelry(float step);
    void Pace(float acceleration, float braking, float step);
    bool EndFlightAt(float end, float restAt);
    void Drift(float step);
    void Finale(float step);
    void OpenGoldenEye(float step);
    void BurstGlitter(float step);
    void Dissolve(int denseDust, int thinDust, float step);
    void DrawPicture(Graphics* g, float alpha) const;
    void DrawGoldenEye(Graphics* g) const;
    MovingFadingAnimationParticle& SpawnDust(Vector2 offset);
    void AddTrailDust();
    void AddBurstDust();
    float CentreX() const { return mX + mWobbleX; }
    float CentreY() const { return mY + mWobbleY; }
};
