#pragma once

#include "framework/CubicBezierCurve.h"
#include "shell/particles/Particle.h"

// A twinkle, centred on its position, that flies along a curve: two copies of a ten-cel picture turning against each
// other. It lives by updateF alone.
class BCParticle : public Particle {
public:
    BCParticle(float x, float y, const CubicBezierCurve& curve, PCImage* image, PCImage* glowImage);

    bool update() override { return false; }
    bool updateF(float step) override;
    void draw(Graphics* g) override;

    // The part of the curve covered in a step, before easing.
    void setSpeed(float speed) { mSpeed = speed; }

    CubicBezierCurve mCurve;
    PCImage* mImage = nullptr; // not drawn
    PCImage* mGlowImage = nullptr;
    float mT = 0;
    float mSpeed = 0.006f;
    int mCel = 0;
    bool mCelRising = true;
    int mSteps = 0;
    float mAngle2 = 0.2f; // radians
    float mAngle1 = 0.1f;
    bool mKeepAlive = false; // stay at the curve's end instead of dying there

private:
    void cycleCel();
};
