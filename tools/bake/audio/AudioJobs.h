// The jobs for the tracks in music/*.score and the sound effects in sounds/*.txt: one Ogg file each.
#pragma once

#include "bake/core/Job.h"

namespace bake {

void PlanMusic(const Path& sources, Plan& plan);
void PlanSounds(const Path& sources, Plan& plan);

} // namespace bake
