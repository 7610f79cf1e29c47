// What the game takes for granted in a level, and without which it could not be played to its end.
#pragma once

#include "bake/levels/LevelSource.h"
#include "grid/Grid.h"

namespace bake {

// Throws a SourceError at the first rule that is broken.
void CheckLevel(const LevelSource& level, const Grid& jewelry, int goal);

} // namespace bake
