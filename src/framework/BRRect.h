// An integer rectangle for hit tests. Its right and bottom edges belong to it.
#pragma once

struct BRRect {
    constexpr BRRect() = default;
    constexpr BRRect(int left, int top, int w, int h) : x(left), y(top), width(w), height(h) {}

    constexpr bool Contains(int px, int py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
    constexpr bool Intersects(BRRect other) const
    {
        return x <= other.x + other.width && y <= other.y + other.height && x + width >= other.x &&
               y + height >= other.y;
    }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
