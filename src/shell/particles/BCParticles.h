#pragma once

#include "framework/BRAnimation.h"
#include "framework/CubicBezierCurve.h"
#include "shell/Tint.h"
#include "shell/particles/Emitting.h"
#include "shell/particles/Particle.h"

// An emitter: a glowing sprite that flies along a curve and drops smoke and sparkles into its own manager. It dies when
// its trail has reached the curve's end.
class BCParticles : public Particle {
public:
    // It drops `smokeCount` puffs in every step and `sparkleCount` sparkles in every fourth. The overlay may be null.
    BCParticles(float x, float y, const CubicBezierCurve& curve, PCImage* sprite, PCImage* smokeImage,
                const BRAnimation* sparkle, int smokeCount, int sparkleCount, bool slowSmoke, PCImage* overlay,
                bool fadeAtEnd);

    bool update() override;
    bool updateF(float step) override;
    void draw(Graphics* g) override;

    // The part of the curve covered in a step, before easing.
    void setSpeed(float speed) { mSpeed = speed; }
    // Tints the sparkles and the slow smoke.
    void setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255);

    void AddSmoke(int count);
    void AddParticle(int count);

    CubicBezierCurve mCurve;
    PCImage* mSprite = nullptr;
    PCImage* mOverlay = nullptr;
    PCImage* mSmokeImage = nullptr;
    BRAnimation mSparkleAnimation;
    float mHeadT = 0;  // where on the curve the sprite is
    float mTrailT = 0; // where the particles are dropped, two steps behind
    float mSpeed = 0.006f;
    float mGlow = 0;
    bool mGlowRising = true;
    int mSteps = 0;
    int mSpriteCels = 1;
    int mSmokeCount = 0;
    int mSparkleCount = 0;
    bool mSlowSmoke = false;
    float mOverlayAngle = 0.2f; // degrees
    float mEndAlpha = 255;
    bool mFadeAtEnd = false;
    Tint mTint;
    bool mTinted = false;

private:
    void fly(float step);
    void pulseGlow(float step);
    Vector2 dropPoint(PCImage* image, Direction direction, float reach) const;
};
