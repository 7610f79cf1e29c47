/*
 * Shows a sign as an image or, for a level's name, as text, and runs it through the states from
 * growing to lingering. The constructor fixes the resting position; wobble and swing are kept
 * apart and added when the face is drawn or a particle is placed. UpdateF drives the state, the
 * alpha and the frame count, while Update reads these to spawn particles and moves those already
 * there. Bad news, meaning the kinds from SIGN_LEVEL_FAILED up, takes its own path at nearly every
 * stage: it pulses while held, gives off smoke instead of stars and is drawn differently.
 */
#include "level/GameSign.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/PCImage.h"
#include "level/GameBoard.h"
#include "level/Motion.h"
#include "platform/Chance.h"
#include "shell/GameApp.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kCentreX = 400;
constexpr int kCentreY = 300;
constexpr int kMiniGameCentreY = 270;
constexpr int kFramesBeforeParticles = 90;
constexpr Tint kWarmStars{255, 248, 187, 255};

// The first letters of these levels' names swing out, which makes the names look off centre.
constexpr std::array kNudgedLevels{1, 14, 18, 32};
constexpr int kNudge = 7;

PCImage* PictureOf(int kind, bool timesUp)
{
    switch (kind) {
    case SIGN_GET_READY:
        return GET_READY;
    case SIGN_WELL_DONE:
        return WELL_DONE;
    case SIGN_JEWELRY_COMPLETED:
        return IMAGE_JEWELRY_COMPLETED;
    case SIGN_GAME_COMPLETED:
        return IMAGE_GAME_COMPLETED;
    case SIGN_LEVEL_FAILED:
        return timesUp ? IMAGE_LEVEL_FAILED_TIMES_UP : IMAGE_LEVEL_FAILED_LEVEL_GOAL;
    case SIGN_GAME_OVER:
        return IMAGE_GAME_OVER;
    case SIGN_TIMES_UP:
        return TIMES_UP;
    default:
        // SIGN_LEVEL_NAME ends here too: a null image makes the sign draw and measure its text
        // instead.
        return nullptr;
    }
}

} // namespace

GameSign::GameSign(GameBoard* board, int kind, const BRAnimation* smoke, bool timesUp)
    : mBoard(board), mImage(PictureOf(kind, timesUp)), mStarColor(kind == SIGN_GET_READY ? Tint{} : kWarmStars),
      mTimesUp(timesUp), mKind(kind), mActive(true)
{
    if (smoke)
        mParticleAnim = *smoke;
    if (mImage) {
        const bool ofMiniGame = kind == SIGN_GET_READY || kind == SIGN_WELL_DONE || kind == SIGN_TIMES_UP;
        mX = kCentreX - mImage->GetWidth() / 2;
        mY = (ofMiniGame ? kMiniGameCentreY : kCentreY) - mImage->GetHeight() / 2;
    } else if (kind == SIGN_LEVEL_NAME) {
        ShowLevelName();
    }
}

void GameSign::ShowLevelName()
{
    // Levels count from 1 and records from 0, so level 14 reads entry 13.
    const LevelRecord& record = mBoard->mApp->mLevelRecords[mBoard->mLevel - 1];
    mText = std::string(record.mName1) + " " + record.mName2;
    mTextWidth = FONT_BICKHAME80->StringWidth(mText.c_str(), false);
    mTextHeight = FONT_BICKHAME80->GetHeight();
    mX = kCentreX - mTextWidth / 2;
    mY = kCentreY - mTextHeight / 2;
    // A name 300 wide starts at 400 - 150 = 250, or at 243 on a nudged level.
    if (std::ranges::count(kNudgedLevels, mBoard->mLevel) > 0)
        mX -= kNudge;
}

void GameSign::Update()
{
    // mFrames is counted in UpdateF, so the first particle can come after 91 calls of it. The
    // state test relies on the order of the enum: spawning stops once FADING begins.
    if (mFrames > kFramesBeforeParticles && mState <= DISMISSED) {
        if (IsBadNews() && OneIn(2))
            AddParticleBad(1);
        else if (!IsBadNews() && OneIn(mKind < SIGN_JEWELRY_COMPLETED ? 8 : 4))
            AddParticle(1);
    }
    // Runs in every state, so particles already spawned go on moving while the sign fades and
    // lingers.
    mOwnParticles.update();
}

void GameSign::UpdateF(float step)
{
    switch (mState) {
    case GROWING:
        Grow(step);
        break;
    case HOLDING:
        Hold(step);
        break;
    case DISMISSED:
        mAlphaSpeed = 1.05f;
        // Bad news arrives here just above 210 and jumps halfway to full, for example from 212 to
        // 233.5. This state lasts a single frame.
        mAlpha = IsBadNews() ? std::min((mAlpha + 255) / 2, 255.f) : 255;
        mState = FADING;
        break;
    case FADING:
        Fade(step);
        break;
    case LINGERING:
        // Counts calls, not step, so the wait does not stretch with the frame's length.
        if (--mLinger <= 0)
            mActive = false;
        break;
    }
    mWobblePhase += 0.005f * step;
    // The offsets stay within 14 across and 10 down, whatever the phase.
    mWobbleX = 8 * std::cos(mWobblePhase) - 6 * std::sin(3 * mWobblePhase);
    mWobbleY = 6 * std::sin(0.95f * mWobblePhase) - 4 * std::cos(3.12f * mWobblePhase);
    ++mFrames;
}

void GameSign::Grow(float step)
{
    if (mScale < 1) {
        Compound(mScale, mScale > 0.6f ? 0.015f : 0.02f, step);
    } else if (mAlpha == 255) {
        // mSwing is no longer updated from here on, so the sign rests wherever the swing left it.
        mState = HOLDING;
        mAlphaSpeed = 2;
        mAlphaRising = false;
    }
    Compound(mAlphaSpeed, 0.01f, step);
    // The cap lands alpha on exactly 255, which the equality test above needs before the sign can
    // hold.
    mAlpha = std::min(mAlpha + mAlphaSpeed * step, 255.f);
    mScale = std::min(mScale, 1.f);
    if (mState == GROWING) {
        mSwingPhase += 0.02f * step;
        mSwing = -80 * std::sin(mSwingPhase);
    }
}

// Bad news pulses, and goes only from the top of a pulse.
void GameSign::Hold(float step)
{
    if (IsBadNews()) {
        mAlpha += (mAlphaRising ? mAlphaSpeed : -mAlphaSpeed) * step;
        if (!mAlphaRising) {
            mAlphaRising = mAlpha < 64;
            return;
        }
        // A dismissal waits until alpha climbs past 210. If mDismiss is still unset then, the next
        // fall to below 64 begins. Good news skips all this and leaves on the first held frame
        // that finds mDismiss set.
        if (mAlpha <= 210)
            return;
        mAlphaRising = false;
    }
    if (mDismiss)
        mState = DISMISSED;
}

void GameSign::Fade(float step)
{
    Compound(mAlphaSpeed, 0.015f, step);
    mAlpha -= mAlphaSpeed * step;
    if (mAlpha < 0) {
        mAlpha = 0;
        // Good news stays active for 100 more frames, giving its last stars time to play out; bad
        // news ends on the next frame.
        mLinger = IsBadNews() ? 1 : 100;
        mState = LINGERING;
    }
}

void GameSign::Draw(Graphics* g)
{
    if (IsBadNews())
        mOwnParticles.draw(g);
    // Scaling is about the canvas centre and is reset before the stars are drawn, so particles
    // keep their own size.
    g->SetScale(mScale, mScale, kCentreX, kCentreY);
    DrawFace(g);
    // The second pass makes a half-faded face look more solid.
    if (IsBadNews())
        DrawFace(g);
    g->ResetScale();
    if (!IsBadNews())
        mOwnParticles.draw(g);
}

void GameSign::DrawFace(Graphics* g) const
{
    const Tinted faded(g, static_cast<int>(mAlpha));
    // mX and mY are the top left corner, but both drawing calls below take the centre.
    const float x = mX + mWobbleX + Width() / 2;
    const float y = mY + mWobbleY + mSwing + Height() / 2;
    if (mImage) {
        g->DrawImageCenteredF(mImage, x, y);
    } else {
        g->SetFont(FONT_BICKHAME80);
        g->WriteStringF(mText.c_str(), x, y, -1, ALIGN_CENTER);
    }
}

void GameSign::AddParticle(int count)
{
    const float width = mScale * Width();
    const float height = mScale * Height();
    for (int i = 0; i < count; ++i) {
        const float x = mX + mWobbleX - 0.05f * width + Rand(1.05f * width);
        const float y = mY + mWobbleY + mSwing - 0.05f * height + Rand(0.8f * height);
        mStarImage = AnyOf(std::array{IMAGE_STAR1, IMAGE_STAR2, IMAGE_STAR3});
        auto& star = mOwnParticles.spawn<FadingParticle>(x, y, mStarImage, 0);
        star.setFadeInAndOut(true);
        star.setSpeed(2);
        star.setColor(mStarColor.r, mStarColor.g, mStarColor.b, mStarColor.a);
    }
}

void GameSign::AddParticleBad(int count)
{
    PCImage* image = mParticleAnim.image();
    // Without a smoke image nothing is spawned.
    for (int i = 0; image && i < count; ++i) {
        const auto [c, s] = RandomDirection();
        // Puffs start on an ellipse around the sign's centre: with c at 1 and a width of 500, 200
        // to the right. Half a cel is taken off to centre the puff on that point.
        const float x = mX + mWobbleX + Width() / 2 - image->GetCelWidth() / 2 + 0.4f * c * Width();
        const float y = mY + mWobbleY + mSwing + Height() / 2 - image->GetCelHeight() / 2 + 0.3f * s * Height();
        auto& smoke = mOwnParticles.spawn<MovingFadingAnimationParticle>(x, y, &mParticleAnim);
        smoke.setSrcVector({0.2f * c + Rand(c / 5), 0.2f * s + Rand(s / 5)});
        smoke.setDstVector(c / 8, s / 8);
        smoke.setAnimationSpeed(0.8f + Rand(0.8f));
        smoke.setSpeed(3);
        smoke.setAdditive(true);
    }
}

float GameSign::Width() const
{
    return mImage ? mImage->GetWidth() : mTextWidth;
}

float GameSign::Height() const
{
    return mImage ? mImage->GetHeight() : mTextHeight;
}
