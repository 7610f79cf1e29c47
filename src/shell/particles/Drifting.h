#pragma once

#include "shell/particles/VelocityBlend.h"

// Makes a particle drift once its start delay is over, at a velocity that blends from a start vector to an end
// vector. Otherwise it lives, fades and plays as the particle that it moves.
template <class Still>
class Drifting : public Still {
public:
    using Still::Still;

    bool updateF(float step) override
    {
        const bool lives = Still::updateF(step);
        if (this->mPause <= 0)
            mVelocity.move(this->mX, this->mY, step);
        return lives;
    }

    // Sets the destination too, so call it first.
    void setSrcVector(float x, float y) { mVelocity.mSrcVector = mVelocity.mDstVector = {x, y}; }
    void setDstVector(float x, float y) { mVelocity.mDstVector = {x, y}; }
    // A random pair in braces is drawn in reading order, as two bare arguments would not be on every compiler.
    void setSrcVector(Vector2 v) { setSrcVector(v.x, v.y); }
    void setDstVector(Vector2 v) { setDstVector(v.x, v.y); }
    void setVectorSpd(float speed) { mVelocity.mVectorSpd = speed; }

    VelocityBlend mVelocity;
};
