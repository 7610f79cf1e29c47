/*
 * Spawns one additive, fading particle with a randomly chosen glint picture.
 */
#include "screens/common/Sparkle.h"

#include "framework/PCImage.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <array>

void AddSparkle(ParticleManager& particles, Vector2 centre, float speed)
{
    const std::array pictures{SPARKLE10, SPARKLE11, SPARKLE12, SPARKLE13};
    PCImage* picture = AnyOf(pictures);
    // The particle is placed by its corner, so half the picture's size is taken off to centre it
    // on the point.
    auto& sparkle = particles.spawn<FadingParticle>(centre.x - picture->GetWidth() / 2,
                                                    centre.y - picture->GetHeight() / 2, picture, 0);
    sparkle.setAdditive(true);
    sparkle.setFadeInAndOut(true);
    sparkle.setSpeed(speed);
}
