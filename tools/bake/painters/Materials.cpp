#include "bake/painters/Materials.h"

namespace bake {
namespace {

// A point as a gem cutter sees it.
struct Spot {
    Spot(const CellShape& cell, Point point)
        : offset(point - cell.Centre()), side(cell.NearestSide(point)), height(side.depth / cell.Radius()),
          along(offset.Dot({-side.outward.y, side.outward.x}) / cell.Radius()),
          lit(offset.Dot(kTowardsLight) / cell.Radius())
    {
    }

    // The nearest side's facet is halved where the side is closest to the centre.
    int Half() const { return along < 0 ? -1 : 1; }
    // How much light a facet gets that is turned from the side's direction by an angle.
    double Facing(double turn) const { return Heading(side.outward.Angle() + turn).Dot(kTowardsLight); }

    Point offset;  // from the centre
    Edge side;     // the nearest one
    double height; // 0 on the outline, 1 at the centre
    double along;  // the side, clockwise
    double lit;    // about 1 at the upper left, -1 at the lower right
};

// A hairline of light where two cells meet, which lets the player count the cells of a stone.
double Arris(const Spot& spot)
{
    return Smooth(1.1, 0.4, spot.side.depth);
}

double Glint(const Spot& spot, Point at, double size)
{
    const Point offset = spot.offset - at;
    return Saturate(Rays(offset, 4, size, 0.8, 0) + Bell(offset.Length(), size / 4));
}

// A polished plate with a soft bevel and a streak of reflection.
Colour CutGold(const Material& gold, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double plate =
        0.62 + 0.11 * spot.lit + 0.2 * Bell(spot.lit - 0.28, 0.17) + 0.09 * Bell(spot.lit + 0.16, 0.07);
    const double bevel = 0.59 + 0.2 * spot.side.Facing() + 0.05 * spot.lit;
    const double ridge = Bell(spot.side.depth - 2.9, 0.45) * (0.08 + 0.13 * spot.side.Facing());
    return gold.Tone((spot.side.depth > 2.9 ? plate : bevel) + ridge);
}

// A pinwheel of light and dark blades.
Colour CutAmethyst(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double blade = 0.16 * spot.Half() + 0.17 * spot.Facing(0.6 * spot.Half());
    const double depth = 0.2 * (spot.height - 0.4) * (spot.Half() < 0 ? 1.3 : 0.6);
    const Colour body = gem.Tone(0.52 + blade + depth + 0.14 * Arris(spot));
    return Mix(body, kWhite, 0.75 * Glint(spot, {}, 3.2));
}

// Steps that rise to a flat table.
Colour CutEmerald(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double facing = spot.side.Facing();
    double tone = 0.5 + 0.13 * facing + 0.06 * spot.along;
    if (spot.height > 0.52)
        tone = 0.6 - 0.2 * spot.lit + 0.36 * Bell(spot.lit - 0.16, 0.12);
    else if (spot.height > 0.26)
        tone = 0.44 + 0.3 * facing - 0.1 * spot.along;
    const double edges = Bell(spot.height - 0.52, 0.045) * 0.28 + Bell(spot.height - 0.26, 0.04) * 0.12;
    return gem.Tone(tone + edges + 0.08 * Arris(spot));
}

// Deep and dark, with a star of six rays.
Colour CutSapphire(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double distance = spot.offset.Length();
    const double tone = 0.3 + 0.17 * spot.Facing(0.4 * spot.Half()) + 0.3 * Bell(distance, 5) + 0.2 * Arris(spot);
    const double star = Rays(spot.offset, 6, 9, 0.95, kTurn / 4) + Bell(distance, 1.4);
    return Mix(gem.Tone(tone + 0.3 * Saturate(star)), Rgb(0xeaf6ff), 0.85 * star);
}

// A round table in a wreath of facets. Light that enters at the upper left gathers at the lower right.
Colour CutRuby(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double reach = spot.offset.Length() / cell.Radius();
    constexpr double kTable = 0.56;
    const bool corner = std::abs(spot.along) > spot.height * 1.1;
    double tone = corner ? 0.33 + 0.2 * spot.Facing(1.1 * spot.Half()) : 0.47 + 0.24 * spot.side.Facing();
    if (reach < kTable)
        tone = 0.47 - 0.42 * spot.lit;
    tone += Bell(reach - kTable, 0.055) * (0.2 + 0.38 * spot.lit) + 0.15 * Arris(spot);
    return Mix(gem.Tone(tone), kWhite, 0.9 * Glint(spot, kTowardsLight * (cell.Radius() * 0.4), 3));
}

// A smooth dome with a crescent afloat in it.
Colour CutMoonstone(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double distance = spot.offset.Length();
    const double slope = Smooth(0.45, 0, spot.height) * (0.13 * spot.side.Facing() - 0.05);
    const double tone =
        0.44 + slope + 0.2 * Bell(distance, 7) + 0.2 * Bell((spot.offset + kTowardsLight * 4.5).Length(), 3.2);
    const double crescent = Smooth(5, 4.3, distance) * Smooth(3.9, 5.1, (spot.offset - Point{1.9, 1.3}).Length());
    return Mix(gem.Tone(tone), kWhite, 0.92 * crescent);
}

// Splinters of white and ice, a few of them on fire.
Colour CutDiamond(const Material& gem, const CellShape& cell, Point point)
{
    constexpr unsigned kFire[] = {0xffb8e0, 0xfff0a0, 0x9cf0ff};
    const Spot spot(cell, point);
    const double spread = std::abs(spot.along);
    const int ring = spot.height > 0.55                  ? 0
                     : spread < spot.height * 1.3        ? 1
                     : spread < 0.75 - spot.height * 0.2 ? 2
                                                         : 3;
    const int splinter = spot.side.index * 2 + (spot.Half() > 0);
    const double chance = Scatter(splinter, ring, cell.Orientation());
    const double flash = (ring + splinter) % 2 == 0 ? 0.17 : -0.17;
    Colour body = gem.Tone(0.66 + flash + 0.12 * spot.Facing(0.5 * spot.Half()) + 0.2 * (chance - 0.5));
    if (chance > 0.8)
        body = Mix(body, Rgb(kFire[(splinter + ring) % 3]), 0.55);
    return Mix(body, kWhite, 0.6 * Arris(spot) + Glint(spot, {}, 4.5));
}

// Milky, with the whole rainbow drifting through it and flecks that catch the light.
Colour CutOpal(const Material&, const CellShape& cell, Point point)
{
    constexpr unsigned kPlay[] = {0xff6cb8, 0xffb070, 0xfff08c, 0x5cf0b4, 0x48c0ff, 0xa874ff, 0xff6cb8};
    constexpr int kFlecks = 26;
    const Spot spot(cell, point);
    int fleck = 0;
    double nearest = 1e9;
    for (int i = 0; i < kFlecks; ++i) {
        const Point seed = Heading(2.4 * i + cell.Orientation()) * (3 * std::sqrt(i + 0.4));
        if (const double distance = (spot.offset - seed).Length(); distance < nearest) {
            nearest = distance;
            fleck = i;
        }
    }
    const double chance = Scatter(fleck, cell.Orientation());
    const double hue =
        0.55 - 0.36 * spot.lit + 0.07 * std::sin(spot.offset.x * 0.5 - spot.offset.y * 0.4) + 0.2 * chance;
    Colour body = Mix(Ramp(kPlay, hue - std::floor(hue)), Rgb(0xfff4fa), 0.1 + 0.25 * spot.height);
    body = Mix(body, Rgb(0x7440c0), Smooth(0.3, 0, spot.height) * (0.26 - 0.2 * spot.side.Facing()));
    return Mix(body, kWhite, fleck % 2 == 0 ? Bell(nearest, 0.7 + 0.6 * chance) : 0);
}

} // namespace

const std::array<Material, 8> kMaterials{{
    {"gold", {0x55260a, 0x94561a, 0xcc8c26, 0xeeb842, 0xffe488, 0xfffbe0}, 0xffd84a, CutGold},
    {"amethyst", {0x240a50, 0x4c1690, 0x8034cc, 0xb064f0, 0xdcacff, 0xfcf0ff}, 0xd070ff, CutAmethyst},
    {"emerald", {0x022c24, 0x045c38, 0x0c9c54, 0x28d078, 0x98f4b4, 0xf0ffec}, 0x40f080, CutEmerald},
    {"sapphire", {0x060a3c, 0x0c1c84, 0x1840c8, 0x3474f0, 0x84c0ff, 0xe8f8ff}, 0x4880ff, CutSapphire},
    {"ruby", {0x380418, 0x7c0822, 0xc8102e, 0xf43848, 0xff9690, 0xfff0e4}, 0xff4050, CutRuby},
    {"moonstone", {0x303c74, 0x4870ac, 0x64a8d8, 0x8cdcf0, 0xc8f8ff, 0xffffff}, 0x70f0ff, CutMoonstone},
    {"diamond", {0x505890, 0x7888c0, 0xa8b8e0, 0xd4e4fa, 0xf4faff, 0xffffff}, 0xe8f0ff, CutDiamond},
    {"opal", {0x502888, 0x9848f0, 0xf86cb4, 0xffc0d8, 0xb8ffe4, 0xffffff}, 0xffc8f0, CutOpal},
}};

Colour Bezel(const Edge& edge)
{
    constexpr double kOutline = 0.55;
    if (edge.depth < kOutline)
        return Gold().Tone(0.05 + 0.06 * edge.Facing());
    // A round wire: its outer half leans outward and its inner half inward.
    const double lean = 1 - 2 * (edge.depth - kOutline) / (kBezelWidth - kOutline);
    return Gold().Tone(0.76 + edge.Facing() * (0.12 + 0.26 * lean) - 0.24 * lean * lean);
}

Colour Stone(const Material& material, const CellShape& cell, Point point, const Edge& rim)
{
    if (rim.depth < kBezelWidth)
        return Bezel(rim);
    const Colour cut = material.cut(material, cell, point);
    if (rim.depth > kRimWidth)
        return cut;
    const Colour bevel = Mix(cut, material.Tone(0.52 + 0.42 * rim.Facing()), 0.45);
    return Mix(bevel, material.Tone(0.04), 0.75 * Smooth(kBezelWidth + 0.9, kBezelWidth + 0.1, rim.depth));
}

} // namespace bake
