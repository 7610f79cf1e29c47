/*
 * Evaluates a curve as cubic Bezier segments between neighbouring points. The public functions
 * pick a weighting, blend for the position or Slope for the derivative, and share Evaluate, which
 * finds the segment and builds its four controls for each axis. Nothing is kept between calls.
 */
#include "framework/Spline.h"

#include "framework/CubicBezierCurve.h"

namespace {

using Weighting = float (*)(const std::array<float, 4>& controls, float u);

float Slope(const std::array<float, 4>& p, float u)
{
    const float s = 1 - u;
    return 3 * s * s * (p[1] - p[0]) + 6 * u * s * (p[2] - p[1]) + 3 * u * u * (p[3] - p[2]);
}

template <size_t kAxes>
void Evaluate(Weighting weigh, std::array<float*, kAxes> out, const float (*points)[kAxes], int n, float t, bool closed,
              float tension)
{
    if (n < 1)
        return;
    // A closed curve has one more segment, from the last point back to the first: with n = 4 and t
    // = 0.5, along is 2 when closed and 1.5 when open.
    const float along = float(closed ? n : n - 1) * t;
    const int segment = int(along);
    const auto point = [&](int offset) {
        const int i = segment + offset;
        // With n = 4, offset -1 from segment 0 wraps to point 3 on a closed curve and stays at
        // point 0 on an open one.
        return points[closed ? (i % n + n) % n : std::clamp(i, 0, n - 1)];
    };
    for (size_t axis = 0; axis < kAxes; ++axis) {
        const float start = point(0)[axis];
        const float end = point(1)[axis];
        *out[axis] =
            weigh({start, start + tension * (end - point(-1)[axis]), end - tension * (point(2)[axis] - start), end},
                  along - float(segment));
    }
}

} // namespace

void ccurveEvaluate(float* x, float* y, const float (*points)[2], int n, float t, bool closed, float tension)
{
    Evaluate<2>(CubicBezierCurve::blend, {x, y}, points, n, t, closed, tension);
}

void ccurveEvaluate3D(float* x, float* y, float* z, const float (*points)[3], int n, float t, bool closed,
                      float tension)
{
    Evaluate<3>(CubicBezierCurve::blend, {x, y, z}, points, n, t, closed, tension);
}

void ccurveEvaluateDeriv(float* x, float* y, const float (*points)[2], int n, float t, bool closed, float tension)
{
    Evaluate<2>(Slope, {x, y}, points, n, t, closed, tension);
}

void ccurveEvaluateDeriv3D(float* x, float* y, float* z, const float (*points)[3], int n, float t, bool closed,
                           float tension)
{
    Evaluate<3>(Slope, {x, y, z}, points, n, t, closed, tension);
}

int ccurveSpan(float t, int n, bool)
{
    // With n = 5, t = 0.5 gives 2 and t = 1 gives 4, the index of the last point.
    return int(float(n - 1) * t);
}
