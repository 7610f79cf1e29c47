/*
 * Looks up a painting function by its exact, case-sensitive name in one fixed table, so a new
 * painter can be found only once it has a row there.
 */
#include "bake/painters/Painters.h"

#include "bake/painters/CellSheets.h"
#include "bake/painters/Sparkles.h"

namespace bake {

Painter FindPainter(const std::string& name)
{
    // Built on the first call and shared by later ones.
    static const std::map<std::string, Painter> kPainters{
        {"stones", PaintStones},        {"corners", PaintCorners},
        {"frame", PaintFrame},          {"slots", PaintSlots},
        {"slot-glow", PaintSlotGlow},   {"cell-shadow", PaintCellShadow},
        {"cell-burn", PaintCellBurn},   {"cell-glow", PaintCellGlow},
        {"cell-shine", PaintCellShine}, {"jewelry-glow", PaintJewelryGlow},
        {"brushes", PaintBrushes},      {"twinkle", PaintTwinkle},
        {"shards", PaintShards},
    };
    const auto found = kPainters.find(name);
    return found == kPainters.end() ? nullptr : found->second;
}

} // namespace bake
