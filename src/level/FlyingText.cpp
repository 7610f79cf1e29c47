/*
 * Moves and draws one rising text or award picture. init restarts an object and decides which of
 * the two it is: mImage is set for an award and null for a text, and the later steps branch on it.
 * updateF then waits out the pause, leaves a trail, fades and rises until mDone is set, after
 * which nothing more is drawn. setPause has to follow init, which clears the pause.
 */
#include "level/FlyingText.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/PCImage.h"
#include "level/GameBoard.h"
#include "platform/Chance.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Pace {
    float fadeIn;
    float fadeOut;
    float swayRate;
    float swayGrowth;
    float rise;
};
// In steps of 1 a text goes from 0 to full alpha in 8 steps and from full to 0 in 43; an award
// takes 102 and 57.
constexpr Pace kTextPace{32, 6, 0.06f, 0.035f, 0.35f};
constexpr Pace kAwardPace{2.5f, 4.5f, 0.04f, 0.02f, 0.15f};

struct AwardLook {
    PCImage* const* image;
    int shineDivisor;
};
// Row award - 1 belongs to an award, so AWARD_NONE has no row and must not be looked up.
constexpr std::array<AwardLook, AWARD_LEVEL_GOAL_REACHED> kAwardLooks{{
    {&IMAGE_CHARMING, 8},
    {&IMAGE_BEAUTIFUL, 9},
    {&IMAGE_GLORIOUS, 7},
    {&IMAGE_BRILLIANT, 6},
    {&IMAGE_GREAT_CARVING, 6},
    {&IMAGE_FAST_FORING, 6},
    {&IMAGE_LOVELY_FORING, 6},
    {&IMAGE_PRECIOUS_PIECE, 6},
    {&IMAGE_LEVEL_GOAL_REACHED, 6},
}};

constexpr int kShortTextWidth = 40;

} // namespace

FlyingText::FlyingText()
{
    BuildCelAnimation(mTrailAnim, IMAGE_FAIRY_PARTICLE, {0, 1, 2, 0, 1, 2, 0, 1, 2}, Playback::Once);
}

void FlyingText::init(GameBoard* board, const char* text, int x, int y, ImageFont* font, int startAlpha, int hold,
                      unsigned char r, unsigned char g, unsigned char b, unsigned char a, int award, int trail)
{
    mBoard = board;
    mText = text;
    mFont = font;
    mAward = award;
    mColor = {r, g, b, a};
    mTrail = trail != 0;
    mDone = false;
    mPause = mSwayPhase = mSwayWidth = 0;
    mAlpha = startAlpha;
    mHold = hold;

    mImage = award == AWARD_NONE ? nullptr : *kAwardLooks[award - 1].image;
    mWidth = mImage ? mImage->GetWidth() : font->StringWidth(text, false);
    mHeight = mImage ? mImage->GetHeight() : font->GetHeight();
    mX = x;
    mY = y - (mImage ? mHeight / 2 + 5 : mHeight);
}

void FlyingText::updateF(float step)
{
    mPause -= step;
    if (mPause > 0 || mDone)
        return;
    leaveTrail(step);

    const Pace& pace = mImage ? kAwardPace : kTextPace;
    // An award is not a loss, whatever its colour. A loss skips the fade-in but still fades out.
    const bool isLoss = !mImage && mColor.r == kLossColor.r && mColor.g == kLossColor.g && mColor.b == kLossColor.b;
    mHold -= step;
    if (mHold < 0) {
        // Stopping at exactly 0 is what lets the next line compare with 0.
        mAlpha = std::max(mAlpha - pace.fadeOut * step, 0.f);
        mDone = mAlpha == 0;
    } else if (!isLoss) {
        mAlpha = std::min(mAlpha + pace.fadeIn * step, 255.f);
    }
    if (mDone)
        return;
    mSwayPhase += pace.swayRate * step;
    mSwayWidth += pace.swayGrowth * step;
    mY -= pace.rise * step;
}

void FlyingText::leaveTrail(float step)
{
    if (mImage) {
        // With a step of 1, AWARD_CHARMING sheds 1 sparkle and AWARD_BRILLIANT 4; the later awards
        // shed 1.
        if (mHold > 0 && mAlpha > 60)
            AddParticle(mAward <= AWARD_BRILLIANT ? mAward * step : step);
    } else if (mTrail && mHold > 10 && (mWidth > kShortTextWidth || OneIn(2))) {
        AddParticle(step);
    }
}

void FlyingText::draw(Graphics* g) const
{
    if (mPause > 0 || mDone)
        return;
    const Tinted faded(g, static_cast<int>(mAlpha));
    if (!mImage) {
        g->SetFont(mFont);
        g->WriteStringF(mText.c_str(), mX + sway(), mY, -1, ALIGN_CENTER);
        return;
    }
    const float left = mX + sway() - mWidth / 2;
    g->DrawImageF(mImage, left, mY);
    const Additive additive(g);
    // The second pass lights the picture up with a part of its alpha: 255 / 6 gives 42.
    g->SetColor(255, 255, 255, static_cast<int>(mAlpha / kAwardLooks[mAward - 1].shineDivisor));
    g->DrawImageF(mImage, left, mY);
}

void FlyingText::AddParticle(float count)
{
    // The count is cut to a whole number, so 1.5 gives one sparkle and 0.9 none.
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const auto [c, s] = RandomDirection();
        const float x = mX + sway() + (mImage ? 0 : -8) + c * (mWidth / 2) * (Rand(mImage ? 0.9f : 0.6f) + 0.1f);
        const float y = mY + (mImage ? mHeight / 2 : 5) + s * (Rand(mImage ? 0.6f : 0.8f) + 0.1f) * mHeight / 2;
        auto& sparkle = mBoard->mParticles.spawn<MovingAnimationParticle>(x, y, &mTrailAnim);
        sparkle.setAnimationSpeed(mImage ? 1.4f : 1.7f);
        sparkle.setSrcVector({c / 11 + Rand(c / 7), s / 12 + Rand(s / 8)});
        sparkle.setDstVector({c / 20 + Rand(c / 14), s / 24 + Rand(s / 16)});
        sparkle.setColor(255, 216, 0);
        sparkle.setAdditive(true);
    }
}

BRRect FlyingText::box() const
{
    return {static_cast<int>(mX), static_cast<int>(mY), mWidth, mHeight};
}

// Worked out afresh and not added to mX, which stays the centre. The width starts at 0 and grows,
// so the swing begins still and widens.
float FlyingText::sway() const
{
    return std::sin(mSwayPhase) * mSwayWidth;
}
