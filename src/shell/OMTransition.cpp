/*
 * Runs the cover as a small state machine: SetState starts a phase, UpdateF advances it and the
 * draw calls paint what the state, alpha and scale say. Update moves the alpha, UpdateF then grows
 * the glitter zoom, and both move the particles. The black look becomes covered through its alpha,
 * the glitter look through its scale.
 */
#include "shell/OMTransition.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

namespace {

// The cover's alpha moves by the frame, whatever the frame's length.
constexpr float kBlackCoverRate = 3;
constexpr float kGlitterCoverRate = 2.3f;
constexpr float kUncoverRate = 2;
// From 0 the black cover reaches 252 after 84 frames, and the 85th passes this mark and snaps to
// 255.
constexpr float kNearlyOpaque = 253;

constexpr float kStartingScale = 0.1f;
// Growth compounds: at a step of 1 the scale gains 3.5% a frame, so it takes about 120 frames from
// 0.1 to the covering 6. The glitter's alpha, at 2.3 a frame from 0, is full about ten frames
// sooner.
constexpr float kZoomRate = 0.035f;
constexpr float kCentreX = 400;
constexpr float kCentreY = 300;
constexpr int kGlitterCount = 500;
constexpr int kGlitterCels = 5;

} // namespace

OMTransition::OMTransition(int, int, int width, int height) : mWidth(width), mHeight(height)
{
    BuildCelAnimation(mGlitterAnimation, IMAGE_PARTICLE_GOLDGLITTER, kGlitterCels, Playback::Looped);
}

// Set mGlitter and mSilent first, because they are read here. The alpha carries on from its
// present value, so a fade-out begun during a fade-in does not jump.
void OMTransition::SetState(int state)
{
    mState = state;
    if (state != TRANSITION_FADE_OUT || !mGlitter)
        return;
    mEffectScale = kStartingScale;
    GoldGlitter();
    if (!mSilent)
        PlaySound(SOUND_TRANSITION, 1, 0, 1);
}

Board* OMTransition::UpdateF(float step)
{
    Update();
    if (mGlitter && mState == TRANSITION_FADE_OUT) {
        mEffectScale += mEffectScale * kZoomRate * step;
        if (mEffectScale > kCoveringScale) {
            mEffectScale = kCoveringScale;
            mState = TRANSITION_COVERED;
        }
    }
    mParticles.updateF(step);
    return nullptr;
}

void OMTransition::Update()
{
    if (mState == TRANSITION_FADE_OUT) {
        mAlpha += mGlitter ? kGlitterCoverRate : kBlackCoverRate;
        if (mAlpha >= kNearlyOpaque) {
            mAlpha = 255;
            // The glitter covers by its zoom instead.
            if (!mGlitter)
                mState = TRANSITION_COVERED;
        }
    } else if (mState == TRANSITION_FADE_IN) {
        mAlpha -= kUncoverRate;
        if (mAlpha <= 0) {
            mAlpha = 0;
            mState = TRANSITION_IDLE;
        }
    }
    mParticles.update();
}

void OMTransition::Draw(Graphics* g)
{
    DrawOverlay(g);
}

void OMTransition::DrawOverlay(Graphics* g)
{
    if (mState != TRANSITION_IDLE)
        DrawCover(g);
    // Drawn in every state, so glitter still in flight outlasts the cover.
    mParticles.draw(g);
}

void OMTransition::DrawCover(Graphics* g) const
{
    // The cover must reach the whole canvas, whatever clip the boards left behind.
    g->ClearClipRect();
    const int alpha = static_cast<int>(mAlpha);
    if (mGlitter) {
        const Tinted faded(g, alpha);
        g->DrawImageScaledF(TRANSITION_EFFECT, kCentreX, kCentreY, mEffectScale, mEffectScale, 0, 0);
    } else {
        g->SetColor(0, 0, 0, alpha);
        g->FillRect(0, 0, mWidth, mHeight);
    }
}

void OMTransition::GoldGlitter()
{
    for (int i = 0; i < kGlitterCount; ++i) {
        // About one in five additive particles gets a plain one before it, some 600 in all.
        if (OneIn(5))
            AddGlitterParticle(false);
        AddGlitterParticle(true);
    }
}

// The start offset and both vectors share one random direction, so the glitter spreads outward
// from the centre.
void OMTransition::AddGlitterParticle(bool additive)
{
    const Direction direction = RandomDirection();
    const float c = 1.5f * direction.c;
    const float s = 1.5f * direction.s;
    const Vector2 start{kCentreX + c * Rand(16), kCentreY + s * Rand(12)};
    const Vector2 from{0.7f * c + Rand(c / 25), 0.7f * s + Rand(s / 25)};
    const Vector2 to{2.3f * c + Rand(c / 25), 2.3f * s + Rand(s / 25)};

    auto& glitter = mParticles.spawn<MovingFadingAnimationParticle>(start.x, start.y, &mGlitterAnimation);
    glitter.setSrcVector(from.x, from.y);
    glitter.setDstVector(to.x, to.y);
    glitter.setSpeed(1.5f);
    glitter.setAnimationSpeed(1 + Rand(5));
    glitter.setPause(42 + Rand(6));
    glitter.setFadeInAndOut(true);
    glitter.setAdditive(additive);
}
