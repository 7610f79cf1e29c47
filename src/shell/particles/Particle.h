#pragma once

class BRAnimation;
class Graphics;
class ParticleManager;
class PCImage;

// A short-lived effect that moves, fades and animates by itself. Its ParticleManager owns it and deletes it when a step
// returns false. Images are never owned.
class Particle {
public:
    Particle() = default;
    Particle(float x, float y) : mX(x), mY(y) {}
    virtual ~Particle() = default;
    Particle(const Particle&) = delete;
    Particle& operator=(const Particle&) = delete;

    // One fixed step.
    virtual bool update() { return updateF(1); }
    // One frame, in hundredths of a second.
    virtual bool updateF(float) { return false; }
    virtual void draw(Graphics*) {}

    void setPause(float steps) { mPause = steps; }
    void setManager(ParticleManager* manager) { mManager = manager; }

    float mX = 0; // the top-left of what is drawn, unless the kind says otherwise
    float mY = 0;
    float mPause = 0;              // the start delay
    bool mDrawWhilePaused = false; // read by FadingParticle and MovingFadingParticle only
    bool mSubPixel = false;        // draw at the exact position instead of on whole pixels
    ParticleManager* mManager = nullptr;

protected:
    // Counts the start delay down; true while it lasts.
    bool waits(float step);
    // Makes `own` a restarted copy of `shared` and turns the position from a centre into a top-left.
    void adoptAnimation(BRAnimation& own, const BRAnimation& shared);
    void drawCel(Graphics* g, PCImage* image, int cel, float x, float y) const;
};
