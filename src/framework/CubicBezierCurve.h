// A Bezier curve of four points, over t from 0 to 1; other values of t are clamped.
#pragma once

#include <algorithm>
#include <array>

class CubicBezierCurve {
public:
    // Points other than 0..3 are ignored.
    void setPoint(int i, float x, float y)
    {
        if (i < 0 || i > 3)
            return;
        mX[size_t(i)] = x;
        mY[size_t(i)] = y;
    }
    // With `keepDirection` the neighbouring control point moves along.
    void setStartPoint(float x, float y, bool keepDirection) { moveEnd(0, 1, x, y, keepDirection); }
    void setEndPoint(float x, float y, bool keepDirection) { moveEnd(3, 2, x, y, keepDirection); }
    void setStartDirection(float dx, float dy) { setPoint(1, mX[0] + dx, mY[0] + dy); }
    void setEndDirection(float dx, float dy) { setPoint(2, mX[3] - dx, mY[3] - dy); }

    float x(float t) const { return blend(mX, std::clamp(t, 0.0f, 1.0f)); }
    float y(float t) const { return blend(mY, std::clamp(t, 0.0f, 1.0f)); }
    void evaluate(float* outX, float* outY, float t) const
    {
        *outX = x(t);
        *outY = y(t);
    }

    // One coordinate of the curve through these control values.
    static float blend(const std::array<float, 4>& p, float t)
    {
        const float s = 1 - t;
        return s * s * s * p[0] + 3 * t * s * s * p[1] + 3 * t * t * s * p[2] + t * t * t * p[3];
    }

    std::array<float, 4> mX{};
    std::array<float, 4> mY{};

private:
    void moveEnd(size_t end, size_t control, float toX, float toY, bool keepDirection)
    {
        if (keepDirection)
            setPoint(int(control), mX[control] + toX - mX[end], mY[control] + toY - mY[end]);
        setPoint(int(end), toX, toY);
    }
};
