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
    // A random pair in braces is drawn in reading order, as two bare arguments would not be on every compiler.
    void setSrcVector(Vector2 v) { setSrcVector(v.x, v.y); }
    void setDstVector(Vector2 v) { setDstVector(v.x, v.y); }
    void setVectorSpd(float speed) { mVelocity.mVectorSpd = speed; }

    VelocityBlend mVelocity;
};
