#pragma once

// Small helpers for the code that sends particles out.

#include "engine/Matrix.h"
#include "framework/CubicBezierCurve.h"

#include <initializer_list>

class BRAnimation;
class PCImage;

inline constexpr float kDegreesPerRadian = 57.29578f;

using Vector2 = engine::Point;

// The cosine and the sine of an angle.
struct Direction {
    float c = 1;
    float s = 0;
};

Direction RandomDirection();

// Any cel of the image's grid.
int RandomCel(PCImage* image);

CubicBezierCurve CurveThrough(Vector2 start, Vector2 control1, Vector2 control2, Vector2 end);

enum class Playback { Once, Looped };

// Fill an empty animation with frames of ten ticks each: the first `celCount` cels, or those listed.
void BuildCelAnimation(BRAnimation& animation, PCImage* image, int celCount, Playback playback);
void BuildCelAnimation(BRAnimation& animation, PCImage* image, std::initializer_list<int> cels, Playback playback);
