// The title screen's water, panel and title in motion. Rates are per hundredth of a second.
#include "screens/MainMenu.h"

#include "framework/PCImage.h"
#include "platform/Utilities.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr float kWaterSpeed = 0.076f;
constexpr float kBrightestGlow = 232;
constexpr float kBrightestShine = 64;

// Growth is proportional to the value: 0.5 at rate 0.025 and step 1 becomes 0.5125. A value of 0
// would stay 0, so scales and speeds must start above it.
void Grow(float& value, float rate, float step)
{
    value += value * rate * step;
}

// A fade that gathers speed.
void FadeIn(float& alpha, float& speed, float step)
{
    Grow(speed, 0.01f, step);
    // The cap yields exactly 255, which the equality tests in GrowPanel and AnimateTitle rely on.
    alpha = std::min(alpha + speed * step, 255.0f);
}

} // namespace

void MainMenu::Animate(float step)
{
    mWaterOffset += kWaterSpeed * step;
    if (mWaterOffset > MAINMENU_BRIGHTWATER->GetHeight())
        mWaterOffset = 0;

    if (mIntroDone)
        BreathePanel(step);
    else
        GrowPanel(step);
    PulseGlow(step);
    AnimateTitle(step);

    mGoldDust.updateF(step);
    mSparkles.updateF(step);
    mVeilParticles.updateF(step);
}

void MainMenu::GrowPanel(float step)
{
    // Tested before this step's growth, so the intro ends one frame after scale and alpha reach
    // their caps.
    mIntroDone = mFrameScale >= 1 && mFrameAlpha == 255;
    Grow(mFrameScale, mFrameScale > 0.6f ? 0.015f : 0.025f, step);
    mFrameScale = std::min(mFrameScale, 1.0f);
    FadeIn(mFrameAlpha, mFrameAlphaSpeed, step);
}

void MainMenu::BreathePanel(float step)
{
    Grow(mFrameScale, mFramePulseUp ? 0.0005f : -0.0002f, step);
    if (mFrameScale > 1 || mFrameScale < kSmallestBreath) {
        // The scale is put back on the limit before the direction flips. Left outside, it could
        // flip again on the next frame and stick there. Rising is two and a half times as fast as
        // sinking.
        mFrameScale = std::clamp(mFrameScale, kSmallestBreath, 1.0f);
        mFramePulseUp = !mFramePulseUp;
    }
}

void MainMenu::PulseGlow(float step)
{
    mGlowAlpha += (mGlowRising ? mGlowSpeed : -mGlowSpeed) * step;
    if (mGlowAlpha > kBrightestGlow) {
        mGlowAlpha = kBrightestGlow;
        mGlowRising = false;
    } else if (mGlowAlpha < 0) {
        mGlowAlpha = 0;
        mGlowRising = true;
        // A new speed between 2 and 3 is drawn at the dark end, so successive pulses differ in
        // length.
        mGlowSpeed = 2 + Rand(1.0f);
    }
}

// Appearing waits for both scale and alpha, then the shine swings between 0 and 64 without end. At
// these rates it rises in about 0.9 seconds and falls in about 1.2.
void MainMenu::AnimateTitle(float step)
{
    switch (mTitleState) {
    case TitleState::Appearing:
        Grow(mTitleScale, 0.0015f, step);
        mTitleScale = std::min(mTitleScale, 1.0f);
        FadeIn(mTitleAlpha, mTitleAlphaSpeed, step);
        if (mTitleScale == 1 && mTitleAlpha == 255)
            mTitleState = TitleState::ShineRising;
        break;
    case TitleState::ShineRising:
        mTitleShine = std::min(mTitleShine + 0.7f * step, kBrightestShine);
        if (mTitleShine == kBrightestShine)
            mTitleState = TitleState::ShineFalling;
        break;
    case TitleState::ShineFalling:
        mTitleShine = std::max(mTitleShine - 0.55f * step, 0.0f);
        if (mTitleShine == 0)
            mTitleState = TitleState::ShineRising;
        break;
    }
}
