#pragma once

#include "shell/particles/FadingAnimationParticle.h"

// A fading animation that orbits a drifting centre. It shows only while it moves to the right, so that it seems to pass
// behind whatever it circles. Only updateF moves it.
class MovingCircleFadingAnimationParticle : public FadingAnimationParticle {
public:
    MovingCircleFadingAnimationParticle() = default;
    // With `bounce` a drift turns back at 0 and at its bound, and a radius at 0 and at its starting size.
    MovingCircleFadingAnimationParticle(float x, float y, const BRAnimation* animation, float phaseSpeedX,
                                        float phaseSpeedY, float radiusX, float radiusY, float driftSpeedX,
                                        float driftBoundX, float driftSpeedY, float driftBoundY, float radiusSpeedX,
                                        float radiusSpeedY, bool bounce);

    bool update() override;
    bool updateF(float step) override;
    void draw(Graphics* g) override;

    float mOffsetX = 0;
    float mOffsetY = 0;
    bool mBounce = false;
    bool mFront = false;

private:
    // The orbit along one axis.
    struct Axis {
        // Returns the new offset.
        float advance(float step, bool bounce);

        float mPhaseSpeed = 0;
        float mRadius = 0;
        float mRadiusSpeed = 0;
        float mRadiusBound = 0;
        float mDriftSpeed = 0;
        float mDriftBound = 0;
        float mPhase = 0;
        float mCentre = 0;
    };

    Axis mAxisX;
    Axis mAxisY;
};
