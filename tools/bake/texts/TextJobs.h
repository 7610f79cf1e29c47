// data/tutorial.dat and the story's files, from assets/text/.
#pragma once

#include "bake/core/Job.h"

namespace bake {

void PlanTexts(const Path& sources, Plan& plan);

} // namespace bake
