// The story's fades and scrolls in motion. Rates are per hundredth of a second.
#include "screens/Story.h"

#include "framework/AlphaButton.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kRestingSwing = -196;
constexpr float kWeddingScrollSpeed = 6;
constexpr float kDarkestCastle = 200;

void MoveAlpha(float& alpha, float change)
{
    alpha = std::clamp(alpha + change, 0.0f, 255.0f);
}

} // namespace

void Story::Animate(float step)
{
    const bool lit = mFade > 96;
    if (lit)
        MoveAlpha(mBackAlpha, 0.8f * step);
    UpdateFade(step);

    if (mIndex == STORY_MINI_GAME) {
        if (lit)
            MoveAlpha(mPictureAlpha, mPictureSpeed * step);
    } else if (IsWedding()) {
        UpdateWeddingScroll(step);
    } else if (mCastleTint > 0) {
        DarkenCastle(step);
    } else {
        UpdateScroll(step);
    }
    UpdateJewelries(step);
    mParticles.updateF(step);
}

void Story::FadeToNextPage(float speed)
{
    mFadingIn = false;
    mFadeSpeed = speed;
}

void Story::UpdateFade(float step)
{
    MoveAlpha(mFade, (mFadingIn ? mFadeSpeed : -mFadeSpeed) * step);
    if (!mFadingIn && mFade == 0)
        ReachNextPageInTheDark();
}

void Story::ReachNextPageInTheDark()
{
    ++mPage;
    mFadingIn = true;
    mFadeSpeed = 0.3f;
    if (IsWedding())
        BeginWedding();
}

void Story::UpdateScroll(float step)
{
    if (IsOpening(kProclamationPage))
        MoveAlpha(mPictureAlpha, -mPictureSpeed * step);
    if (mFadingIn && mFade < 128)
        return;

    if (IsOpening(kLetteringPage))
        MoveAlpha(mPictureAlpha, mPictureSpeed * step);
    else if (!mScrollOpen)
        SwingScrollIn(step);
    else if (mClosing)
        RollScrollUp(step);
    else if (mUnroll < kUnrollFull)
        UnrollScroll(step);
}

void Story::SwingScrollIn(float step)
{
    mScrollScale = std::min(mScrollScale + mScrollScale * (mScrollScale > 0.6f ? 0.015f : 0.02f) * step, 1.0f);
    FadeScroll(step, 1);
    mSwingAngle += 0.03f * step;
    mSwing = 200 * std::sin(mSwingAngle);
    if (mScrollScale == 1 && mScrollAlpha == 255)
        FinishSwing();
}

// Every royal scroll brings its own music; the opening's first pages keep theirs.
void Story::FinishSwing()
{
    if (std::exchange(mScrollOpen, true))
        return;
    if (mIndex != STORY_OPENING || mPage >= kProclamationPage)
        mApp->FadeInMusic(MUSIC_ROYAL_MAIL, -1, kMusicSlowFadeInRate);
}

// Only then is the scroll kept as a picture: in motion it may come back the same for a frame, and a picture painted
// then would cost that frame twice over and serve no other.
bool Story::ScrollIsStill() const
{
    if (mClosing || mScrollAlpha < 255)
        return false;
    return IsWedding() ? mWeddingWidth == kWeddingScrollWidth : mScrollOpen && mUnroll == kUnrollFull;
}

void Story::SkipScrollOpening()
{
    mBackAlpha = 255;
    mScrollScale = 1;
    mScrollAlpha = 255;
    mSwing = kRestingSwing;
    mUnroll = kUnrollReadable;
    mContinueButton->mHitEnabled = true;
    FinishSwing();
}

void Story::UnrollScroll(float step)
{
    PlayScrollSound(SOUND_DIALOG_SCROLL_LARGE);
    mUnroll = std::min(mUnroll + (mUnroll < kUnrollReadable ? 2.5f : 5.0f) * step, kUnrollFull);
    if (mUnroll > kUnrollReadable && mFadingIn && !IsLeaving())
        mContinueButton->mHitEnabled = true;
}

void Story::TurnPage()
{
    mClosing = true;
    if (!IsWedding())
        mScrollSound = false;
}

void Story::RollScrollUp(float step)
{
    PlayScrollSound(SOUND_DIALOG_SCROLL_MEDIUM);
    mUnroll = std::max(mUnroll - 5 * step, 0.0f);
    if (mUnroll > 0)
        return;
    ++mPage;
    LoadStory();
    mClosing = false;
    mScrollSound = false;
}

// A fade that gathers speed: in for direction 1, out for -1.
void Story::FadeScroll(float step, float direction)
{
    mScrollAccel += mScrollAccel * 0.01f * step;
    MoveAlpha(mScrollAlpha, direction * mScrollAccel * step);
}

void Story::PlayScrollSound(SoundEffect* sound)
{
    if (!std::exchange(mScrollSound, true))
        PlaySound(sound);
}

void Story::OpenProclamation()
{
    mPage = kProclamationPage;
    LoadStory();
    mPictureSpeed = 1;
    mScrollOpen = false;
    mSwing = 0;
    mSwingAngle = 0;
    mScrollScale = kScrollStartScale;
    mScrollAlpha = 0;
    mScrollAccel = 1;
    mUnroll = 0;
    mClosing = false;
    mScrollSound = false;
}

void Story::ShowWeddingCard()
{
    mScrollAccel = 1;
    mPictureAlpha = 0;
    mPictureSpeed = 1.5f;
    mCastleTint = 255;
    mCastleTintSpeed = 0.1f;
}

void Story::DarkenCastle(float step)
{
    if (mScrollAlpha < 64) {
        mCastleTint = std::max(mCastleTint - mCastleTintSpeed * step, kDarkestCastle);
        MoveAlpha(mPictureAlpha, mPictureSpeed * step);
    }
    if (mScrollAlpha > 0)
        FadeScroll(step, -1);
}

void Story::BeginWedding()
{
    mFadeSpeed = 1;
    mClosing = false;
    mScrollSound = false;
    mScrollAlpha = 0;
    mScrollAccel = 1;
    mScrollX = 402;
    mScrollY = 446;
    mContinueButton->setImage(DIALOG_BUTTON, true);
    KeepTouchesOnFace(mContinueButton, kDialogButtonFace);
    mContinueButton->setPosition(558, 498);
    mContinueButton->mHitEnabled = false;
    LoadStory();
    mApp->FadeInMusic(MUSIC_WEDDING); // which stops the royal mail's music
}

void Story::UpdateWeddingScroll(float step)
{
    if (mFadingIn && mFade < 32)
        return;
    if (mScrollAlpha < 255)
        FadeScroll(step, 1);
    if (mScrollAlpha <= 48)
        return;

    if (mClosing) {
        RollWeddingScrollUp(step);
    } else if (mWeddingWidth < kWeddingScrollWidth) {
        PlayScrollSound(SOUND_DIALOG_SCROLL_MEDIUM);
        mWeddingWidth = std::min(mWeddingWidth + kWeddingScrollSpeed * step, kWeddingScrollWidth);
        if (mWeddingWidth > 580 && !IsLeaving())
            mContinueButton->mHitEnabled = true;
    }
}

void Story::RollWeddingScrollUp(float step)
{
    mWeddingWidth = std::max(mWeddingWidth - kWeddingScrollSpeed * step, 0.0f);
    if (mWeddingWidth >= kWeddingScrollSpeed)
        return;
    ++mPage;
    mClosing = false;
    if (mPage == kJewelsPage)
        CreateJewelries();
    else
        mScrollSound = false;
}
