// The empty cells of a jewelry, and what else shares their sheet: cracks, pearl settings and pearls.
#pragma once

#include "bake/painters/CellShape.h"

namespace bake {

// Gold, any gem, then the six gems from amethyst to diamond.
constexpr int kSlotKinds = 8;

Colour EmptySlot(int kind, const CellShape& cell, Point point);
// The light that a slot of the running bonus group gives off.
Colour SlotGlow(int kind, const CellShape& cell, Point point);
Colour Crack(const CellShape& cell, Point point);
Colour PearlSetting(const CellShape& cell, Point point);
Colour Pearl(const CellShape& cell, Point point);

} // namespace bake
