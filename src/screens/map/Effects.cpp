// The candle beside the map, and the marker that flies to the next level.
#include "screens/GameMap.h"

#include "framework/PCImage.h"
#include "screens/map/MapDots.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <span>

namespace {

struct Flicker {
    int cel;
    int duration;
};

constexpr Flicker kLightFrames[]{{0, 15}, {1, 20}, {2, 15}, {1, 12}, {0, 10}, {1, 8},  {2, 10}, {1, 12}, {0, 15},
                                 {1, 8},  {0, 8},  {2, 10}, {1, 8},  {0, 12}, {1, 15}, {2, 18}, {1, 12}};
constexpr Flicker kCandleFrames[]{{0, 18}, {1, 15}, {2, 12}, {3, 8},  {2, 10}, {4, 10}, {5, 12},
                                  {4, 18}, {2, 15}, {3, 12}, {2, 8},  {3, 10}, {4, 10}, {2, 12},
                                  {1, 15}, {2, 8},  {1, 18}, {3, 15}, {2, 12}, {1, 15}};

void BuildFlicker(BRAnimation& animation, PCImage* image, std::span<const Flicker> frames)
{
    animation.setImage(image);
    for (const Flicker& frame : frames)
        animation.addFrame(frame.cel, frame.duration, 0, 0);
    animation.setLooped(true);
}

// Takes the top left corner and spawns the particle at the middle of the first cel: a cel 40 wide
// at left 21 gives x 41. The animation must already have its image, since the size is read from
// it.
FadingAnimationParticle& AddLight(ParticleManager& particles, BRAnimation& animation, int left, int top, float pause)
{
    PCImage* image = animation.image();
    auto& light = particles.spawn<FadingAnimationParticle>(left + image->GetCelWidth(0) / 2,
                                                           top + image->GetCelHeight(0) / 2, &animation);
    light.setSpeed(0);
    light.setAnimationSpeed(1.5f);
    light.setPause(pause);
    return light;
}

Vector2 DotCentre(int level)
{
    const MapDot dot = DotOf(level);
    return {static_cast<float>(dot.CentreX()), static_cast<float>(dot.CentreY())};
}

// It swings back before it leaps.
CubicBezierCurve Leap(Vector2 from, Vector2 to)
{
    // The step back is a third of the way, in the opposite direction. From (400, 300) to (460,
    // 270) it is (-20, 10), so the curve is given (380, 310) and (360, 320) before the end. If
    // both ends are equal, all four points coincide and the marker rests.
    const Vector2 back{(from.x - to.x) / 3, (from.y - to.y) / 3};
    return CurveThrough(from, {from.x + back.x, from.y + back.y}, {from.x + 2 * back.x, from.y + 2 * back.y}, to);
}

} // namespace

void GameMap::InitLightAnimations()
{
    BuildFlicker(mLightAnimation, LIGHT_EFFECT, kLightFrames);
    BuildFlicker(mCandleAnimation, CANDLE_LIGHT, kCandleFrames);
}

void GameMap::AddLightEffect()
{
    AddLight(mParticles, mLightAnimation, 0, 0, 50).setAdditive(true);
}

void GameMap::AddCandleLight()
{
    AddLight(mParticles, mCandleAnimation, 21, 128, 40);
}

void GameMap::AddMarker()
{
    const Vector2 end = DotCentre(mLevel);
    // The marker travels only if this visit follows a win or a contest that was not a replay. Past
    // the last level there is no next dot to fly to.
    const bool movedOn = mLevel <= kLevelCount && (mWon || (mContest != 0 && mReplay == 0));
    Vector2 start = end;
    if (mMode == MAP_MODE_NEW_JOURNEY) {
        start = {600, 550};
        // A new journey enters from the lower right and always ends at the first dot.
        mMarkerCurve = CurveThrough(start, {450, 350}, {250, 400}, DotCentre(1));
    } else {
        // The flight begins at the level just finished. In all other cases start still equals end,
        // and the leap has no length.
        if (movedOn)
            start = DotCentre(mLevel - 1);
        mMarkerCurve = Leap(start, end);
    }

    auto& marker = mParticles.append<BCParticle>(start.x, start.y, mMarkerCurve, MAP_MARKER, MAP_MARKER);
    marker.mKeepAlive = true;
    // Only a win holds the marker back for a moment; after a contest without a win it sets off at
    // once.
    if (movedOn && mWon)
        marker.setPause(5);
}
