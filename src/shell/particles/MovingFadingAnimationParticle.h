#pragma once

#include "shell/particles/AnimatedFading.h"
#include "shell/particles/MovingFadingParticle.h"

// The sparkle, glitter and dust of most effects: an animation that starts centred on (x, y), moves and fades.
class MovingFadingAnimationParticle : public AnimatedFading<MovingFadingParticle> {
public:
    using AnimatedFading::AnimatedFading;
};
