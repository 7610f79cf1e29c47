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

double Glint(const Spot& spot, Point at, double size)
{
    const Point offset = spot.offset - at;
    return Saturate(Rays(offset, 4, size, 0.8, 0) + Bell(offset.Length(), size / 4));
}

// A polished plate with a soft bevel and a streak of reflection.
Colour CutGold(const Material& gold, const CellShape& cell, Point point)
{
    constexpr double kBevel = 3.1;
    const Spot spot(cell, point);
    const double streaks = 0.3 * Bell(spot.lit - 0.24, 0.15) + 0.13 * Bell(spot.lit + 0.14, 0.06);
    const double plate = 0.55 + 0.17 * spot.lit + streaks - 0.035 * (cell.Orientation() % 2);
    const double bevel = 0.56 + 0.27 * spot.side.Facing() + 0.1 * spot.lit;
    const double ridge = Bell(spot.side.depth - kBevel, 0.45) * (0.13 + 0.16 * spot.side.Facing());
    return gold.Tone((spot.side.depth > kBevel ? plate : bevel) + ridge);
}

// A pinwheel of light and dark blades.
Colour CutAmethyst(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double blade = 0.16 * spot.Half() + 0.17 * spot.Facing(0.6 * spot.Half());
    const double depth = 0.2 * (spot.height - 0.4) * (spot.Half() < 0 ? 1.3 : 0.6);
    const Colour body = gem.Tone(0.52 + blade + depth);
    return Mix(body, kWhite, 0.75 * Glint(spot, {}, 3.2));
}

// Steps that rise to a flat table.
Colour CutEmerald(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double facing = spot.side.Facing();
    double tone = 0.42 + 0.15 * facing + 0.06 * spot.along;
    if (spot.height > 0.52)
        tone = 0.6 - 0.2 * spot.lit + 0.36 * Bell(spot.lit - 0.16, 0.12);
    else if (spot.height > 0.26)
        tone = 0.42 + 0.3 * facing - 0.1 * spot.along;
    const double edges = Bell(spot.height - 0.52, 0.045) * 0.28 + Bell(spot.height - 0.26, 0.04) * 0.12;
    return gem.Tone(tone + edges);
}

// Deep and dark, with a star of six rays.
Colour CutSapphire(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double distance = spot.offset.Length();
    const double tone = 0.3 + 0.17 * spot.Facing(0.4 * spot.Half()) + 0.3 * Bell(distance, 5);
    const double star = Rays(spot.offset, 6, 9, 0.95, kTurn / 4) + Bell(distance, 1.4);
    return Mix(gem.Tone(tone + 0.3 * Saturate(star)), Rgb(0xeaf6ff), 0.85 * star);
}

// A six-sided table in a wreath of facets. Light that enters at the upper left gathers at the lower right.
Colour CutRuby(const Material& gem, const CellShape& cell, Point point)
{
    constexpr double kTable = 0.54;
    const Spot spot(cell, point);
    const double facet = std::round(spot.offset.Angle() / (kTurn / 12));
    const double flat = std::remainder(spot.offset.Angle(), kTurn / 6);
    const double reach = spot.offset.Length() * std::cos(flat) / cell.Radius();
    const double wreath =
        0.39 + 0.2 * Heading(facet * kTurn / 12).Dot(kTowardsLight) + 0.08 * std::cos(facet * kTurn / 2);
    const double table = 0.52 - 0.24 * spot.lit + 0.26 * Smooth(0.14, 0.2, spot.lit);
    const double edge = Bell(reach - kTable, 0.05) * (0.2 + 0.3 * spot.lit);
    const Colour body = gem.Tone((reach < kTable ? table : wreath) + edge);
    return Mix(body, kWhite, 0.85 * Glint(spot, kTowardsLight * (cell.Radius() * kTable), 3));
}

// A smooth dome with a crescent afloat in it.
Colour CutMoonstone(const Material& gem, const CellShape& cell, Point point)
{
    const Spot spot(cell, point);
    const double distance = spot.offset.Length();
    const double slope = Smooth(0.5, 0.1, spot.height) * 0.17 * spot.side.Facing();
    const double gathered = Bell((spot.offset + kTowardsLight * 3.6).Length(), 3.4);
    const double tone = 0.36 + slope + 0.24 * Bell(distance, 7.5) + 0.27 * gathered;
    const double crescent = Smooth(4.9, 4.3, distance) * Smooth(4, 4.9, (spot.offset - Point{1.7, 1.2}).Length());
    return Mix(gem.Tone(tone), kWhite, 0.95 * crescent);
}

// Splinters of white and ice, a few of them on fire.
Colour CutDiamond(const Material& gem, const CellShape& cell, Point point)
{
    constexpr unsigned kFire[] = {0xffc0e4, 0xfff0a8, 0x98e8ff};
    constexpr double kTable = 0.5;
    const Spot spot(cell, point);
    const bool corner = std::abs(spot.along) > spot.height * 1.5;
    const int splinter = spot.side.index * 2 + (spot.Half() > 0);
    double tone = corner ? 0.46 + 0.13 * spot.Half() + 0.16 * spot.side.Facing() : 0.68 + 0.28 * spot.side.Facing();
    if (spot.height > kTable)
        tone = 0.6 - 0.3 * spot.lit;
    Colour body = gem.Tone(tone + 0.4 * Bell(spot.height - kTable, 0.045));
    if (corner && spot.height < kTable && Scatter(splinter, cell.Orientation()) > 0.62)
        body = Mix(body, Rgb(kFire[splinter % 3]), 0.65);
    return Mix(body, kWhite, Glint(spot, kTowardsLight * 1.5, 6.5));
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
    Colour body = Mix(Ramp(kPlay, hue - std::floor(hue)), Rgb(0xfff4fa), 0.02 + 0.3 * spot.height);
    body = Mix(body, Rgb(0x7440c0), Smooth(0.3, 0, spot.height) * (0.34 - 0.26 * spot.side.Facing()));
    return Mix(body, kWhite, fleck % 2 == 0 ? Bell(nearest, 0.7 + 0.6 * chance) : 0);
}

} // namespace

const std::array<Material, 8> kMaterials{{
    {"gold", {0x55260a, 0x94561a, 0xcc8c26, 0xeeb842, 0xffe488, 0xfffbe0}, 0xffd84a, 0.33, CutGold},
    {"amethyst", {0x240a50, 0x4c1690, 0x8034cc, 0xb064f0, 0xdcacff, 0xfcf0ff}, 0xd070ff, 0.36, CutAmethyst},
    {"emerald", {0x022c24, 0x045c38, 0x0c9c54, 0x28d078, 0x98f4b4, 0xf0ffec}, 0x40f080, 0.24, CutEmerald},
    {"sapphire", {0x060a3c, 0x0c1c84, 0x1840c8, 0x3474f0, 0x84c0ff, 0xe8f8ff}, 0x4880ff, 0.5, CutSapphire},
    {"ruby", {0x380418, 0x7c0822, 0xc8102e, 0xf43848, 0xff9690, 0xfff0e4}, 0xff4050, 0.25, CutRuby},
    {"moonstone", {0x303c74, 0x4870ac, 0x64a8d8, 0x8cdcf0, 0xc8f8ff, 0xffffff}, 0x70f0ff, 0.2, CutMoonstone},
    {"diamond", {0x485898, 0x7890cc, 0xa8c4ec, 0xd8ecfc, 0xf4faff, 0xffffff}, 0xe8f0ff, 0.3, CutDiamond},
    {"opal", {0x502888, 0x9848f0, 0xf86cb4, 0xffc0d8, 0xb8ffe4, 0xffffff}, 0xffc8f0, 0.3, CutOpal},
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
    // Neighbours meet in one tone, which hides the steps of their hard edges and lets the player count the cells.
    const double seam = 0.85 * Smooth(1.25, 0.35, cell.NearestSide(point).depth);
    const Colour cut = Mix(material.cut(material, cell, point), material.Tone(material.seamTone), seam);
    if (rim.depth > kRimWidth)
        return cut;
    const Colour bevel = Mix(cut, material.Tone(0.52 + 0.42 * rim.Facing()), 0.45);
    return Mix(bevel, material.Tone(0.04), 0.75 * Smooth(kBezelWidth + 0.9, kBezelWidth + 0.1, rim.depth));
}

} // namespace bake
