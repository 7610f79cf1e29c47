// Bezier curves of three points, in the plane and in space, over t from 0 to 1.
#pragma once

#include <algorithm>
#include <array>

// One coordinate of such a curve.
struct QuadraticAxis {
    // An index outside 0 to 2 is ignored.
    void set(int i, float value)
    {
        if (i >= 0 && i <= 2)
            p[size_t(i)] = value;
    }
    float at(float t) const
    {
        t = std::clamp(t, 0.0f, 1.0f);
        // The three weights add up to 1. Points 0, 10, 0 give 5 at t = 0.5, so the curve is pulled
        // towards the middle point without reaching it.
        return (1 - t) * (1 - t) * p[0] + 2 * t * (1 - t) * p[1] + t * t * p[2];
    }
    // Half the derivative.
    float slope(float t) const { return (1 - t) * (p[1] - p[0]) + t * (p[2] - p[1]); }

    std::array<float, 3> p{};
};

class QuadraticBezierCurve {
public:
    void setPoint(int i, float x, float y)
    {
        mX.set(i, x);
        mY.set(i, y);
    }
    void setStartPoint(float x, float y) { setPoint(0, x, y); }
    void setMidPoint(float x, float y) { setPoint(1, x, y); }
    void setEndPoint(float x, float y) { setPoint(2, x, y); }

    float x(float t) const { return mX.at(t); }
    float y(float t) const { return mY.at(t); }
    // Unlike x and y, the slopes don't clamp t. Being halved on both axes, they still give the
    // right direction; for the true rate of change, double them.
    float dx(float t) const { return mX.slope(t); }
    float dy(float t) const { return mY.slope(t); }
    void evaluate(float* outX, float* outY, float t) const
    {
        *outX = x(t);
        *outY = y(t);
    }

private:
    QuadraticAxis mX;
    QuadraticAxis mY;
};

// Private inheritance keeps the setters without z out of reach, so a point can't be changed in the
// plane alone.
class QuadraticBezierCurve3D : private QuadraticBezierCurve {
public:
    void setPoint(int i, float x, float y, float z)
    {
        // The qualified name is needed because the setPoint declared here hides the inherited one.
        QuadraticBezierCurve::setPoint(i, x, y);
        mZ.set(i, z);
    }
    void setStartPoint(float x, float y, float z) { setPoint(0, x, y, z); }
    void setMidPoint(float x, float y, float z) { setPoint(1, x, y, z); }
    void setEndPoint(float x, float y, float z) { setPoint(2, x, y, z); }

    using QuadraticBezierCurve::dx;
    using QuadraticBezierCurve::dy;
    using QuadraticBezierCurve::x;
    using QuadraticBezierCurve::y;
    float z(float t) const { return mZ.at(t); }
    float dz(float t) const { return mZ.slope(t); }
    void evaluate(float* outX, float* outY, float* outZ, float t) const
    {
        QuadraticBezierCurve::evaluate(outX, outY, t);
        *outZ = z(t);
    }

private:
    QuadraticAxis mZ;
};
