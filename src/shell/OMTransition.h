#pragma once

#include "framework/BRAnimation.h"
#include "framework/Transition.h"
#include "shell/particles/ParticleManager.h"

// The cover through which every screen change passes: a black fade, or a zoom of gold glitter. The scene owns the one
// instance and draws it over the boards; the screens reach it as GameApp::mTransition.
//
// It switches nothing itself. A leaving screen picks the look, sets TRANSITION_FADE_OUT and calls its GameApp switch
// once mState reads TRANSITION_COVERED; the new screen sets TRANSITION_FADE_IN.
class OMTransition : public Transition {
public:
    // The cover always starts at the top-left of the canvas.
    OMTransition(int x, int y, int width, int height);

    void SetState(int state) override;
    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    virtual void Update();
    virtual void DrawOverlay(Graphics* g);
    void GoldGlitter();

    float mAlpha = 255;
    bool mGlitter = false;
    bool mSilent = false; // the glitter starts without its sound; stays set until a screen clears it
    float mEffectScale = kCoveringScale;

private:
    static constexpr float kCoveringScale = 6;

    void AddGlitterParticle(bool additive);
    void DrawCover(Graphics* g) const;

    int mWidth = 0;
    int mHeight = 0;
    BRAnimation mGlitterAnimation;
    ParticleManager mParticles;
};
