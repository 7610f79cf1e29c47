#pragma once

#include "engine/Renderer.h"

// A colour kept for drawing; opaque white unless it is given.
using Tint = engine::Color;

// What is written on parchment and in balloons.
inline constexpr Tint kInk{97, 40, 17};
