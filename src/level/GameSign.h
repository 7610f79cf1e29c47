// A big announcement in the middle of the canvas. It swings in, holds until its owner sets mDismiss, and fades out.
// While mActive is set the owner calls Update every tick, and UpdateF and Draw every frame.
#pragma once

#include "framework/BRAnimation.h"
#include "shell/Tint.h"
#include "shell/particles/ParticleManager.h"

#include <string>

class GameBoard;
class Graphics;
class PCImage;

enum GameSignKind : int {
    SIGN_GET_READY = -3,
    SIGN_WELL_DONE = -2,
    SIGN_LEVEL_NAME = -1,
    SIGN_JEWELRY_COMPLETED = 0,
    SIGN_GAME_COMPLETED = 1,
    SIGN_LEVEL_FAILED = 2,
    SIGN_GAME_OVER = 3,
    SIGN_TIMES_UP = 4,
};

class GameSign {
public:
    enum State { GROWING, HOLDING, DISMISSED, FADING, LINGERING };

    GameSign() = default;
    // Only the level's name needs a board, and only bad news needs smoke. `timesUp` is why a level failed.
    GameSign(GameBoard* board, int kind, const BRAnimation* smoke, bool timesUp);

    void Update();
    void UpdateF(float step);
    void Draw(Graphics* g);
    void AddParticle(int count);
    void AddParticleBad(int count);

    GameBoard* mBoard = nullptr;
    std::string mText;
    float mTextWidth = 0;
    float mTextHeight = 0;
    PCImage* mImage = nullptr;
    PCImage* mStarImage = nullptr;
    Tint mStarColor;
    bool mTimesUp = false;
    BRAnimation mParticleAnim;
    ParticleManager mOwnParticles;
    int mKind = SIGN_JEWELRY_COMPLETED;
    bool mActive = false;
    State mState = GROWING;
    float mX = 0;
    float mY = 0;
    float mWobbleX = 0;
    float mWobbleY = 0;
    float mSwing = 0;
    float mScale = 0.05f;
    float mWobblePhase = 0;
    float mSwingPhase = -0.5f;
    int mLinger = 0;
    bool mDismiss = false;
    float mAlpha = 0;
    float mAlphaSpeed = 1;
    bool mAlphaRising = false;
    int mFrames = 0;

private:
    bool IsBadNews() const { return mKind >= SIGN_LEVEL_FAILED; }
    float Width() const;
    float Height() const;
    void ShowLevelName();
    void Grow(float step);
    void Hold(float step);
    void Fade(float step);
    void DrawFace(Graphics* g) const;
};
