// The box that some draws cover, in the renderer's drawing coordinates. Empty until something is drawn.
#pragma once

#include "engine/Matrix.h"

#include <algorithm>

struct DrawnBox {
    static constexpr float kNowhere = 1e9f;

    void Add(engine::Point corner)
    {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    bool Overlaps(const DrawnBox& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    // The part that lies in both, or nothing.
    DrawnBox Meeting(const DrawnBox& other) const
    {
        if (!Overlaps(other))
            return {};
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    bool IsEmpty() const { return left >= right || bottom >= top; }
    // Covers both.
    void Add(const DrawnBox& other)
    {
        if (!other.IsEmpty()) {
            Add(engine::Point{other.left, other.bottom});
            Add(engine::Point{other.right, other.top});
        }
    }

    float left = kNowhere, bottom = kNowhere, right = -kNowhere, top = -kNowhere;
};
