// Turns a level's drawing into the game's own Grid, with its geometry, jewel groups and holders.
#pragma once

#include "bake/levels/LevelSource.h"
#include "grid/Grid.h"

#include <memory>

namespace bake {

std::unique_ptr<Grid> BuildJewelry(const LevelSource& level);

// Filled with the cheapest of everything, and without polish or bonuses.
int PlainValue(const Grid& jewelry);

} // namespace bake
