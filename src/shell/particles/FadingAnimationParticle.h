#pragma once

#include "shell/particles/AnimatedFading.h"
#include "shell/particles/FadingParticle.h"

// An animation centred on (x, y) that fades where it stands.
class FadingAnimationParticle : public AnimatedFading<FadingParticle> {
public:
    using AnimatedFading::AnimatedFading;
};
