#include "bake/painters/Slots.h"

#include "bake/painters/Materials.h"

namespace bake {
namespace {

constexpr double kPearlRadius = 5.8;

// The marks engraved in slots echo the cuts of the gems. Each tells whether an offset from the centre is part of it.
bool NoMark(Point)
{
    return false;
}

bool DottedRing(Point at)
{
    return (Heading(std::remainder(at.Angle(), kTurn / 6)) * at.Length() - Point{3.2, 0}).Length() < 1.05;
}

bool TwoBlades(Point at)
{
    return std::abs(at.y) < 3.5 && std::abs(at.x) < 0.4 + 0.8 * std::abs(at.y);
}

bool Square(Point at)
{
    const double reach = std::max(std::abs(at.x), std::abs(at.y));
    return reach > 1.6 && reach < 3.1;
}

bool Star(Point at)
{
    return Rays(at, 6, 5, 1.3, kTurn / 4) > 0.45;
}

bool Disc(Point at)
{
    return at.Length() < 3.1;
}

bool Crescent(Point at)
{
    return at.Length() < 3.7 && (at - Point{1.75, 0.9}).Length() > 3.05;
}

bool Brilliant(Point at)
{
    return at.y > -2.8 && std::abs(at.x) < std::min(at.y + 5.1, (4 - at.y) * 0.85);
}

struct SlotLook {
    std::array<unsigned, 3> floor; // shade, body, light
    unsigned markColour = 0;
    bool (*mark)(Point) = nullptr;
};

// Empty slots are dark and matt, a little darker than the gem that they ask for, so that the filled cells are what
// catches the eye; the mark is small and dull, a hint rather than a stone.
constexpr SlotLook kSlotLooks[kSlotKinds] = {
    {{0x24100a, 0x4e2e18, 0x684224}, 0x000000, NoMark},    {{0x161626, 0x2e2e46, 0x42425c}, 0x9090a8, DottedRing},
    {{0x1a0a2a, 0x351c4c, 0x482a64}, 0x8c64b0, TwoBlades}, {{0x08180f, 0x17362c, 0x234a3c}, 0x4c9c70, Square},
    {{0x0a0c24, 0x1a1d46, 0x282c5e}, 0x4068b4, Star},      {{0x20060e, 0x441223, 0x5c1e30}, 0xb04450, Disc},
    {{0x0c1824, 0x1e3444, 0x2c485a}, 0x7890a0, Crescent},  {{0x1c1e28, 0x383a46, 0x4c4e5c}, 0x84869a, Brilliant},
};

} // namespace

Colour EmptySlot(int kind, const CellShape& cell, Point point)
{
    constexpr double kWall = 0.85;
    const Edge side = cell.NearestSide(point);
    if (side.depth < kWall)
        return Mix(Gold().Tone(0.33), Rgb(0x8a6440), 0.45);

    // The wall on the side of the light throws a shadow on the floor, and the one opposite is lit.
    const SlotLook& look = kSlotLooks[kind];
    const Point offset = point - cell.Centre();
    const double shadow = Smooth(2.6, -0.2, cell.NearestSide(point + kTowardsLight * 3).depth);
    const double wall = Smooth(2.3, 1.3, side.depth) * Saturate(-side.Facing());
    const Colour floor = Ramp(look.floor, 0.52 - 0.014 * offset.Dot(kTowardsLight) - 0.45 * shadow + 0.45 * wall);
    if (look.mark(offset))
        return Mix(floor, Rgb(look.markColour), 0.7);
    return look.mark(offset + kTowardsLight * 0.9) ? Mix(floor, Rgb(look.floor[0]), 0.7) : floor;
}

Colour SlotGlow(int kind, const CellShape& cell, Point point)
{
    const Colour glow = kind < 2 ? kWhite : Rgb(kMaterials[static_cast<size_t>(kind - 1)].glow);
    if (kSlotLooks[kind].mark(point - cell.Centre()))
        return Mix(glow, kWhite, 0.5);
    return glow * (0.28 + 0.5 * Smooth(4.5, 0.5, cell.NearestSide(point).depth));
}

Colour Crack(const CellShape& cell, Point point)
{
    // One fracture runs right across, and a thinner one leaves it on either side.
    constexpr Point kFractures[][5] = {
        {{-15, -5}, {-5, -3.5}, {-1.5, 1}, {4, 0}, {15, 7}},
        {{-1.5, 1}, {-2.5, 4.5}, {0, 7}, {-1.5, 11}, {0, 20}},
        {{4, 0}, {3, -3.5}, {5, -6}, {3.5, -10}, {5, -20}},
    };
    const Point offset = point - cell.Centre();
    const Point turned = Heading(offset.Angle() + 1.3 * cell.Orientation()) * offset.Length();
    double strength = 0;
    double width = 0.8;
    for (const auto& bends : kFractures) {
        for (size_t i = 1; i < std::size(bends); ++i)
            strength =
                std::max(strength, Smooth(width + 0.2, width - 0.2, DistanceToSegment(turned, bends[i - 1], bends[i])));
        width = 0.5;
    }
    return kShadowPlum * (0.12 + 0.68 * strength);
}

Colour PearlSetting(const CellShape& cell, Point point)
{
    constexpr std::array<unsigned, 3> kCup{0x2a0c1c, 0x6a3a40, 0xc8a0a0};
    constexpr double kOuter = kPearlRadius + 1.2;
    const Point offset = point - cell.PearlCentre();
    const Edge ring{kOuter - offset.Length(), offset.Unit()};
    if (ring.depth < 0)
        return {};
    if (ring.depth < kBezelWidth - 0.3)
        return Bezel(ring);
    return Ramp(kCup, 0.35 - 0.11 * offset.Dot(kTowardsLight));
}

Colour Pearl(const CellShape& cell, Point point)
{
    constexpr std::array<unsigned, 5> kNacre{0x6c4c7c, 0xb494bc, 0xecd4e0, 0xfff4ec, 0xffffff};
    const Point offset = (point - cell.PearlCentre()) * (1 / kPearlRadius);
    if (offset.Length() > 1)
        return kShadowPlum * (0.45 * Smooth(1.15, 0.85, (offset + kTowardsLight * 0.2).Length()));
    const double fromHighlight = (offset - kTowardsLight * 0.42).Length();
    const double bounce = Bell((offset + kTowardsLight * 0.72).Length(), 0.36);
    const double tone =
        0.92 - 0.46 * fromHighlight + 0.4 * Bell(fromHighlight, 0.24) - 0.25 * Smooth(0.82, 1, offset.Length());
    return Mix(Ramp(kNacre, tone), Rgb(0xd8f4f4), 0.6 * bounce);
}

} // namespace bake
