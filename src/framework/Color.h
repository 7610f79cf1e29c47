// Colours come as ints from all over the game, and are clamped on entry.
#pragma once

#include "engine/Renderer.h"

#include <algorithm>

inline engine::Color ClampedColor(int red, int green, int blue, int alpha)
{
    const auto byte = [](int value) { return std::uint8_t(std::clamp(value, 0, 255)); };
    return {byte(red), byte(green), byte(blue), byte(alpha)};
}
