#pragma once

#include "shell/Tint.h"
#include "shell/particles/Particle.h"

// One cel of an image, with its top-left at (x, y), that dies when it has faded away.
class FadingParticle : public Particle {
public:
    FadingParticle(float x, float y, PCImage* image, int cel) : Particle(x, y), mImage(image), mCel(cel) {}

    bool updateF(float step) override;
    void draw(Graphics* g) override;

    // The particle's own alpha is drawn, not the tint's.
    void setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) { mTint = {r, g, b, a}; }
    // The alpha lost in each step; 0 never fades.
    void setSpeed(float speed) { mSpeed = speed; }
    void setAdditive(bool additive) { mAdditive = additive; }
    // Starts unseen and first fades in, twice as fast as out. The fade pause and the pulse then do not apply.
    void setFadeInAndOut(bool inAndOut);
    // The steps before the fading starts.
    void setFadePause(float steps) { mFadePause = steps; }
    // Lets the drawn alpha swing up and down by `amplitude`, at `speed` a step.
    void setPulse(float amplitude, float speed);

    PCImage* mImage = nullptr;
    int mCel = 0;
    bool mAdditive = false;
    Tint mTint;
    float mAlpha = 255;
    float mSpeed = 1;
    bool mFadeInAndOut = false;
    bool mFadedIn = false;
    float mFadePause = 0;
    float mPulseAmplitude = 0;
    float mPulseOffset = 0;
    float mPulseSpeed = 0;

protected:
    // False once the particle has faded away.
    bool fade(float step);
    // Set the context up for this particle's blend and tint, and put it back.
    void beginDraw(Graphics* g, float alpha) const;
    static void endDraw(Graphics* g);
    void drawFaded(Graphics* g, PCImage* image, int cel, float x, float y) const;

private:
    void pulse(float step);
    float pulsedAlpha() const;
};
