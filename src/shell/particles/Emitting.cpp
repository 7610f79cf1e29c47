/*
 * Supplies emitters with random directions and cels, curves from four points, and animations whose
 * frames all last equally long. Both animation builders add their frames first and then share one
 * last step, which sets the image and the looping before it starts the animation.
 */
#include "shell/particles/Emitting.h"

#include "framework/BRAnimation.h"
#include "framework/PCImage.h"
#include "platform/Utilities.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kFrameTicks = 10;

void Start(BRAnimation& animation, PCImage* image, Playback playback)
{
    animation.setImage(image);
    animation.setLooped(playback == Playback::Looped);
    animation.init();
}

} // namespace

Direction RandomDirection()
{
    // Cosine and sine come from one angle, so the direction has length 1 and a speed multiplied by
    // it keeps its size.
    const float angle = Rand(2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

int RandomCel(PCImage* image)
{
    return Rand(image->CelCount());
}

CubicBezierCurve CurveThrough(Vector2 start, Vector2 control1, Vector2 control2, Vector2 end)
{
    CubicBezierCurve curve;
    int index = 0;
    for (const Vector2 point : {start, control1, control2, end})
        curve.setPoint(index++, point.x, point.y);
    return curve;
}

void BuildCelAnimation(BRAnimation& animation, PCImage* image, int celCount, Playback playback)
{
    // A count of 3 adds the cels 0, 1 and 2; a count of 0 adds none.
    for (int cel = 0; cel < celCount; ++cel)
        animation.addFrame(cel, kFrameTicks, 0, 0);
    Start(animation, image, playback);
}

void BuildCelAnimation(BRAnimation& animation, PCImage* image, std::initializer_list<int> cels, Playback playback)
{
    for (const int cel : cels)
        animation.addFrame(cel, kFrameTicks, 0, 0);
    Start(animation, image, playback);
}
