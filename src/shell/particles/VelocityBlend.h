#pragma once

#include "shell/particles/Emitting.h"

#include <algorithm>

// The motion of the moving particles: a velocity that slides from a source to a destination vector and stays there.
struct VelocityBlend {
    void move(float& x, float& y, float step)
    {
        x += (mSrcVector.x * (1 - mVectorT) + mDstVector.x * mVectorT) * step;
        y += (mSrcVector.y * (1 - mVectorT) + mDstVector.y * mVectorT) * step;
        mVectorT = std::min(mVectorT + mVectorSpd * step, 1.0f);
    }

    Vector2 mSrcVector;
    Vector2 mDstVector;
    float mVectorT = 0;
    float mVectorSpd = 0.01f;
};
