// The fixed space in which every board draws and receives touches: origin top left, y down.
#pragma once

#include <algorithm>

struct VirtualCanvas {
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // Where a box that would start at `start` must start instead to lie wholly on the canvas, moved no further than
    // that. A box larger than the canvas keeps its start at 0.
    static constexpr int KeepLeft(int start, int width) { return KeepWithin(start, width, kWidth); }
    static constexpr int KeepTop(int start, int height) { return KeepWithin(start, height, kHeight); }

private:
    static constexpr int KeepWithin(int start, int size, int extent)
    {
        return std::max(0, std::min(start, extent - size));
    }
};
