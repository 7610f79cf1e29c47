#pragma once

#include "shell/particles/Drifting.h"
#include "shell/particles/FadingParticle.h"

// A FadingParticle that moves.
class MovingFadingParticle : public Drifting<FadingParticle> {
public:
    using Drifting::Drifting;
};
