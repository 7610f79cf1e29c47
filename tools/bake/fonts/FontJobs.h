// The jobs for the bitmap fonts that fonts/fonts.txt lists: a picture, a glyph list and a settings file each.
#pragma once

#include "bake/core/Job.h"

namespace bake {

void PlanFonts(const Path& sources, Plan& plan);

} // namespace bake
