// The few motions from which the floating things of a level are made.
#pragma once

#include "shell/particles/Emitting.h"

#include <cmath>

// Lets `value` grow by `rate` of itself in each hundredth of a second; a negative rate shrinks it.
inline void Compound(float& value, float rate, float step)
{
    value += value * rate * step;
}

// The path on which an enemy, or the Golden Eye's scroll, hovers.
inline Vector2 HoverOffset(float phase)
{
    return {12 * std::cos(phase) - 10 * std::sin(3 * phase), 8 * std::sin(0.95f * phase) - 6 * std::cos(3.12f * phase)};
}
