// The jobs for the atlases (art/atlases/NAME.atlas) and the single pictures (art/pictures.txt).
#pragma once

#include "bake/core/Job.h"

namespace bake {

void PlanPictures(const Path& sources, Plan& plan);

} // namespace bake
