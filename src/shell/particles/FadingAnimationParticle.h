#pragma once

#include "framework/BRAnimation.h"
#include "shell/particles/FadingParticle.h"

// An animation centred on (x, y) that fades where it stands. It plays and is drawn during its start delay too.
class FadingAnimationParticle : public FadingParticle {
public:
    FadingAnimationParticle() : FadingParticle(0, 0, nullptr, 0) {}
    FadingAnimationParticle(float x, float y, const BRAnimation* animation);

    bool updateF(float step) override;
    void draw(Graphics* g) override;

    void setAnimation(const BRAnimation* animation) { adoptAnimation(mAnimation, *animation); }
    void setAnimationSpeed(float speed) { mAnimation.setSpeed(speed); }

    BRAnimation mAnimation;
};
