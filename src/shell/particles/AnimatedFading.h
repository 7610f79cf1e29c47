#pragma once

#include "framework/BRAnimation.h"

// Turns a fading particle into one that shows its own copy of an animation instead of a still cel. The animation
// starts centred on (x, y), and it plays and is drawn during the start delay too.
template <class Fading>
class AnimatedFading : public Fading {
public:
    AnimatedFading() : Fading(0, 0, nullptr, 0) {}
    AnimatedFading(float x, float y, const BRAnimation* animation) : Fading(x, y, nullptr, 0)
    {
        setAnimation(animation);
    }

    bool updateF(float step) override
    {
        mAnimation.updateF(step);
        return Fading::updateF(step);
    }
    void draw(Graphics* g) override { this->drawFaded(g, mAnimation.image(), mAnimation.col(), this->mX, this->mY); }

    void setAnimation(const BRAnimation* animation) { this->adoptAnimation(mAnimation, *animation); }
    void setAnimationSpeed(float speed) { mAnimation.setSpeed(speed); }

    BRAnimation mAnimation;
};
