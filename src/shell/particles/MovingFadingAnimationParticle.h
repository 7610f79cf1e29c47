#pragma once

#include "framework/BRAnimation.h"
#include "shell/particles/MovingFadingParticle.h"

// The sparkle, glitter and dust of most effects: an animation that starts centred on (x, y), moves and fades. It plays
// and is drawn during its start delay too.
class MovingFadingAnimationParticle : public MovingFadingParticle {
public:
    MovingFadingAnimationParticle() : MovingFadingParticle(0, 0, nullptr, 0) {}
    MovingFadingAnimationParticle(float x, float y, const BRAnimation* animation);

    bool updateF(float step) override;
    void draw(Graphics* g) override;

    void setAnimation(const BRAnimation* animation) { adoptAnimation(mAnimation, *animation); }
    void setAnimationSpeed(float speed) { mAnimation.setSpeed(speed); }

    BRAnimation mAnimation;
};
