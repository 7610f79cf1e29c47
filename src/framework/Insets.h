// Four margins.
#pragma once

// Holds four distances, given as left, top, right, bottom; zero by default.
struct Insets {
    constexpr Insets() = default;
    constexpr Insets(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
