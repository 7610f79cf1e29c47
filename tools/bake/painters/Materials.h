// Gold and the seven gems: their colours, and the cut by which each can be known without its colour.
#pragma once

#include "bake/painters/CellShape.h"

#include <array>
#include <string_view>

namespace bake {

struct Material {
    std::string_view name;
    std::array<unsigned, 6> ramp; // from deepest shade to glint
    unsigned glow = 0;
    double seamTone = 0;
    Colour (*cut)(const Material& material, const CellShape& cell, Point point) = nullptr;

    Colour Tone(double tone) const { return Ramp(ramp, tone); }
};

// In the order of the game's colours.
extern const std::array<Material, 8> kMaterials;

inline const Material& Gold()
{
    return kMaterials.front();
}

// The gold wire round a stone or a jewelry, and how wide it is.
constexpr double kBezelWidth = 2.5;
Colour Bezel(const Edge& edge);

// A filled cell, with bezel and bevel where it comes near the given edge of its region.
Colour Stone(const Material& material, const CellShape& cell, Point point, const Edge& rim);
constexpr double kRimWidth = 4.6;

} // namespace bake
