/*
 * Moves a particle along a Bezier curve and draws a glow there. updateF places it first and then
 * advances the curve position and the speed for the next call, while the angles and the cel change
 * at rates of their own. draw only reads that state.
 */
#include "shell/particles/BCParticle.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "shell/particles/CurveEasing.h"
#include "shell/particles/Emitting.h"

#include <algorithm>

namespace {

constexpr CurveEasing kEasing;
// Without a floor the braking would stop a slow starter short of the curve's end for good.
constexpr float kSlowestSpeed = 0.0005f;
constexpr float kSpin = 0.01f;
constexpr int kStepsPerCel = 4;
constexpr int kLastCel = 9;

} // namespace

BCParticle::BCParticle(float x, float y, const CubicBezierCurve& curve, PCImage* image, PCImage* glowImage)
    : Particle(x, y), mCurve(curve), mImage(image), mGlowImage(glowImage)
{
}

bool BCParticle::updateF(float step)
{
    if (waits(step))
        return true;

    mCurve.evaluate(&mX, &mY, mT);
    mT = std::min(mT + mSpeed * step, 1.0f);
    mSpeed = std::max(mSpeed + mSpeed * kEasing.rateAt(mT) * step, kSlowestSpeed);
    mAngle1 += kSpin * step;
    mAngle2 -= kSpin * step;
    // Counts calls, not time, so the cel changes every fourth call whatever the step.
    if (++mSteps % kStepsPerCel == 0)
        cycleCel();
    return mKeepAlive || mT < 1;
}

void BCParticle::cycleCel()
{
    mCel += mCelRising ? 1 : -1;
    // The cel runs from 0 up to 9 and back, turning at each end.
    if (mCel <= 0 || mCel >= kLastCel)
        mCelRising = mCel <= 0;
}

void BCParticle::draw(Graphics* g)
{
    if (mPause > 0 || !mGlowImage)
        return;
    const Additive additive(g);
    for (const float angle : {mAngle1, mAngle2})
        g->DrawImageRotatedF(mGlowImage, mX, mY, angle * kDegreesPerRadian, mGlowImage->GetCelRect(mCel), 0, 0);
}
