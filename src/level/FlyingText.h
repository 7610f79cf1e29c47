// A gain or an award picture that rises from where it was earned, sways and fades. The level board keeps a pool of them
// and restarts any that is done.
#pragma once

#include "framework/BRAnimation.h"
#include "framework/BRRect.h"
#include "shell/Tint.h"

#include <string>

class GameBoard;
class Graphics;
class ImageFont;
class PCImage;

enum FlyingTextAward : int {
    AWARD_NONE = 0,
    AWARD_CHARMING = 1,
    AWARD_BEAUTIFUL = 2,
    AWARD_GLORIOUS = 3,
    AWARD_BRILLIANT = 4,
    AWARD_GREAT_CARVING = 5,
    AWARD_FAST_FORGING = 6,
    AWARD_LOVELY_FORGING = 7,
    AWARD_PRECIOUS_PIECE = 8,
    AWARD_LEVEL_GOAL_REACHED = 9,
};

class FlyingText {
public:
    // A text of this colour is a loss: it keeps the alpha that it starts with.
    static constexpr Tint kLossColor{255, 64, 64, 255};

    FlyingText();

    // x is the centre; y is the bottom of a text, or about the middle of an award's picture.
    void init(GameBoard* board, const char* text, int x, int y, ImageFont* font, int startAlpha, int hold,
              unsigned char r, unsigned char g, unsigned char b, unsigned char a, int award, int trail);
    void setPause(float steps) { mPause = steps; }
    void updateF(float step);
    void draw(Graphics* g) const;
    void AddParticle(float count);

    BRRect box() const;
    bool isHolding() const { return !mDone && mHold > 0; }

    GameBoard* mBoard = nullptr;
    std::string mText;
    ImageFont* mFont = nullptr;
    PCImage* mImage = nullptr;
    int mAward = AWARD_NONE;
    float mSwayPhase = 0;
    float mAlpha = 255;
    float mSwayWidth = 0;
    Tint mColor;
    bool mTrail = false;
    BRAnimation mTrailAnim;
    bool mDone = true;
    float mX = 0; // centre
    float mY = 0; // top
    int mWidth = 0;
    int mHeight = 0;
    float mHold = 50;
    float mPause = 0;

private:
    void leaveTrail(float step);
    float sway() const;
};
