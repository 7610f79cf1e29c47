// A transform of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
#pragma once

#include <cmath>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;
};

struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix Scale(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix Shear(float x, float y) { return {1, y, x, 1, 0, 0}; }
    // Counter-clockwise where y points up.
    static Matrix Rotation(float radians)
    {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The right-hand transform acts first.
    Matrix operator*(const Matrix& m) const
    {
        const Point origin = Apply({m.tx, m.ty});
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, origin.x, origin.y};
    }
    bool operator==(const Matrix&) const = default;
};

} // namespace engine
