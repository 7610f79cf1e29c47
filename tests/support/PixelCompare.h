// Comparing two pictures read back from real OpenGL, which may round a channel differently along the way.
#pragma once

#include "engine/desktop/Pixels.h"

#include <cstdlib>

// The pixels of two pictures of one size that lie further apart than rounding can explain.
inline int CountDifferences(const engine::Pixels& a, const engine::Pixels& b)
{
    const auto apart = [](int x, int y) { return std::abs(x - y) > 3; };
    int count = 0;
    for (size_t i = 0; i < a.data.size(); ++i) {
        const engine::Color p = a.data[i], q = b.data[i];
        count += apart(p.r, q.r) || apart(p.g, q.g) || apart(p.b, q.b);
    }
    return count;
}
