#pragma once

// Everything that an effect needs. The manager builds a particle, takes it and hands it back to be set up:
//
//     const auto [c, s] = RandomDirection();
//     auto& dust = mParticles.spawn<MovingFadingAnimationParticle>(x, y, &mGoldDustAnim);
//     dust.setSrcVector(c / 3, s / 3);
//     dust.setAdditive(true);

#include "shell/particles/AnimationParticle.h"
#include "shell/particles/BCParticle.h"
#include "shell/particles/BCParticles.h"
#include "shell/particles/Emitting.h"
#include "shell/particles/FadingAnimationParticle.h"
#include "shell/particles/FadingParticle.h"
#include "shell/particles/MovingAnimationParticle.h"
#include "shell/particles/MovingCircleFadingAnimationParticle.h"
#include "shell/particles/MovingFadingAnimationParticle.h"
#include "shell/particles/MovingFadingParticle.h"
#include "shell/particles/ParticleManager.h"
#include "shell/particles/RMFParticle.h"
