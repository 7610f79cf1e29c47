#pragma once

#include <cstdint>

// A colour that a particle or a balloon keeps for drawing.
struct Tint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};
