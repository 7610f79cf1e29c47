// A rectangle of a picture, or a place on the canvas to stretch one into.
#pragma once

struct FRect {
    constexpr FRect() = default;
    // Whole and fractional numbers may be mixed.
    constexpr FRect(auto left, auto top, auto w, auto h)
        : x(float(left)), y(float(top)), width(float(w)), height(float(h))
    {
    }

    constexpr FRect Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    constexpr FRect Moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
    constexpr bool operator==(const FRect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
