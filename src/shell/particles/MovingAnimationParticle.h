#pragma once

#include "shell/particles/AnimationParticle.h"
#include "shell/particles/VelocityBlend.h"

// An AnimationParticle that moves.
class MovingAnimationParticle : public AnimationParticle {
public:
    using AnimationParticle::AnimationParticle;

    bool updateF(float step) override;

    // Sets the destination too, so call it first.
    void setSrcVector(float x, float y) { mVelocity.mSrcVector = mVelocity.mDstVector = {x, y}; }
    void setDstVector(float x, float y) { mVelocity.mDstVector = {x, y}; }
    void setVectorSpd(float speed) { mVelocity.mVectorSpd = speed; }

    VelocityBlend mVelocity;
};
