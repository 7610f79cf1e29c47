// The fixed space in which every board draws and receives touches: origin top left, y down.
#pragma once

struct VirtualCanvas {
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
};
