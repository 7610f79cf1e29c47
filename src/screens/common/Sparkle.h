#pragma once

#include "shell/particles/Emitting.h"

class ParticleManager;

// A glint that flashes up and dies away, centred on the point.
void AddSparkle(ParticleManager& particles, Vector2 centre, float speed);
