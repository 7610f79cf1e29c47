/*
 * Pins curve values at chosen parameters, the ends and values beyond them included.
 */
#include "framework/CubicBezierCurve.h"
#include "framework/QuadraticBezierCurve.h"
#include "framework/Spline.h"

#include <gtest/gtest.h>

namespace {

constexpr float kCorner[][2] = {{0, 0}, {100, 0}, {100, 100}};

TEST(Curves, BezierCurvesClampTheirParameter)
{
    CubicBezierCurve cubic;
    cubic.setStartDirection(0, 100);
    cubic.setPoint(2, 0, 100);
    // The true makes control point 2 an offset from the end, so it becomes (100, 100): at a half,
    // x is 3/8 * 100 + 1/8 * 100 = 50.
    cubic.setEndPoint(100, 0, true);
    cubic.setPoint(4, 9, 9);
    EXPECT_FLOAT_EQ(cubic.x(0.5f), 50);
    EXPECT_FLOAT_EQ(cubic.y(0.5f), 75);
    EXPECT_FLOAT_EQ(cubic.x(2), 100);
    EXPECT_FLOAT_EQ(cubic.y(-1), 0);

    QuadraticBezierCurve3D quadratic;
    quadratic.setMidPoint(0, 0, 100);
    EXPECT_FLOAT_EQ(quadratic.z(0.5f), 50);
    EXPECT_FLOAT_EQ(quadratic.z(2), 0);
    EXPECT_FLOAT_EQ(quadratic.dz(2), -300);
}

TEST(Curves, ASplineRunsThroughItsPointsAndBulgesWithTension)
{
    // Open, three points make two segments, so 0.25 is half way along the first; closed, they make
    // three, so 5/6 is half way from the last point back to the first.
    const struct {
        bool closed;
        float t, x, y;
    } cases[] = {{false, 0, 0, 0},     {false, 0.25f, 50, -15}, {false, 0.5f, 100, 0},
                 {false, 1, 100, 100}, {true, 1, 0, 0},         {true, 5 / 6.0f, 35, 65}};
    for (const auto& c : cases) {
        float x = 0, y = 0;
        ccurveEvaluate(&x, &y, kCorner, 3, c.t, c.closed, 0.4f);
        EXPECT_NEAR(x, c.x, 0.01) << c.t;
        EXPECT_NEAR(y, c.y, 0.01) << c.t;
    }

    float dx = 0, dy = 0;
    ccurveEvaluateDeriv(&dx, &dy, kCorner, 3, 0.5f, false, 0.4f);
    EXPECT_FLOAT_EQ(dx, 120);
    EXPECT_FLOAT_EQ(dy, 120);
}

} // namespace
