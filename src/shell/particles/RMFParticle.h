#pragma once

#include "shell/particles/MovingFadingParticle.h"

// A whole image that rotates about its centre (x, y), moves and fades. It turns and is drawn during its start delay
// too.
class RMFParticle : public MovingFadingParticle {
public:
    RMFParticle(float x, float y, PCImage* image, float angle, float spin);

    bool updateF(float step) override;
    void draw(Graphics* g) override;

    float mAngle = 0; // radians
    float mSpin = 0;  // radians a step
};
