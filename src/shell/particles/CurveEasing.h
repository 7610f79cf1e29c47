#pragma once

// How a particle's speed along its curve changes in a step: it gathers speed, coasts, and brakes near the end.
struct CurveEasing {
    constexpr float rateAt(float t) const { return t < 0.4f ? start : t > 0.7f ? end : middle; }

    float start = 0.008f;
    float middle = -0.01f;
    float end = -0.0175f;
};
