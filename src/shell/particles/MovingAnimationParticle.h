#pragma once

#include "shell/particles/AnimationParticle.h"
#include "shell/particles/Drifting.h"

// An AnimationParticle that moves.
class MovingAnimationParticle : public Drifting<AnimationParticle> {
public:
    using Drifting::Drifting;
};
