#include "bake/painters/CellSheets.h"

#include "bake/painters/Materials.h"
#include "bake/painters/Slots.h"

#include <optional>

namespace bake {
namespace {

constexpr int kUnused = -1;

// The open sides of each cel. Triangles alternate up and down along a row; for kites the column is the orientation.
constexpr std::array kTriangleSides{
    0, 0, kUnused, kUnused, kUnused, kUnused, //
    4, 2, 1,       1,       2,       4,       //
    5, 3, 3,       5,       6,       6,       //
    7, 7,
};
constexpr std::array kKiteSides{0, 8, 1, 2, 4, 9, 5, 6, 10, 12, 3, 11, 13, 7, 14, 15};
// For each pair of cels, up and down.
constexpr std::array kTriangleCorners{1, 2, 4, 3, 6, 5, 7};

// Open sides are smooth, so they reach a little further to leave no gap between two stones.
constexpr double kOpenOverlap = 0.25;

template <size_t Count>
int MaskAt(const std::array<int, Count>& masks, int index)
{
    return index < static_cast<int>(Count) ? masks[static_cast<size_t>(index)] : kUnused;
}

Lattice LatticeOf(const Piece& piece)
{
    const std::string word = piece.painterWords.empty() ? "" : piece.painterWords.front();
    if (word != "triangles" && word != "kites")
        piece.line.Fail("this painter needs a lattice: triangles or kites");
    return word == "kites" ? Lattice::Kites : Lattice::Triangles;
}

const Material& MaterialOf(const Piece& piece)
{
    for (const Material& material : kMaterials) {
        if (piece.painterWords.size() == 2 && piece.painterWords.back() == material.name)
            return material;
    }
    piece.line.Fail("this painter needs a material after the lattice");
}

// Orientations repeat through the cels of every sheet.
CellShape ShapeOf(const Piece& piece, int column, int row)
{
    const Lattice lattice = LatticeOf(piece);
    return {lattice, (row * piece.columns + column) % OrientationCount(lattice)};
}

int OpenSides(const Piece& piece, int column, int row)
{
    return LatticeOf(piece) == Lattice::Kites ? MaskAt(kKiteSides, row)
                                              : MaskAt(kTriangleSides, row * piece.columns + column);
}

// Along closed sides a pixel belongs to the cell wholly or not at all, or the background would show through the seam.
Image ShadeCell(const Piece& piece, const CellShape& cell, int openSides, const std::function<Colour(Point)>& shader)
{
    return Shade(piece.cel.size, [&](Point point, Point pixel) {
        const bool inside = cell.NearestSide(pixel, ~openSides).depth > -1e-6 &&
                            cell.NearestSide(point, openSides).depth > -kOpenOverlap;
        return inside ? shader(point) : Colour{};
    });
}

// The shader gets the distance from the outline, and the point.
Image ShadeAround(const Piece& piece, const CellShape& cell, const std::function<Colour(double, Point)>& shader)
{
    return Shade(piece.cel.size, [&](Point point, Point) {
        const Point inBox = point + Point{piece.cel.left, piece.cel.top};
        return shader(cell.Distance(inBox), inBox);
    });
}

const Material& MaterialOfRow(const Piece& piece, int row)
{
    if (piece.rows != static_cast<int>(kMaterials.size()))
        piece.line.Fail("this painter needs a row for each material");
    return kMaterials[static_cast<size_t>(row)];
}

} // namespace

Image PaintStones(const Piece& piece, int column, int row)
{
    const int open = OpenSides(piece, column, row);
    if (open == kUnused)
        return Image(piece.cel.size);
    const CellShape cell = ShapeOf(piece, column, row);
    const Material& material = MaterialOf(piece);
    return ShadeCell(piece, cell, open,
                     [&](Point point) { return Stone(material, cell, point, cell.NearestSide(point, open)); });
}

Image PaintCorners(const Piece& piece, int column, int row)
{
    const CellShape cell = ShapeOf(piece, column, row);
    const Material& material = MaterialOf(piece);
    const int corners =
        LatticeOf(piece) == Lattice::Kites ? row + 1 : MaskAt(kTriangleCorners, (row * piece.columns + column) / 2);
    return ShadeCell(piece, cell, 0, [&](Point point) {
        const Edge corner = cell.NearestCorner(point, corners);
        return corner.depth < kRimWidth ? Stone(material, cell, point, corner) : Colour{};
    });
}

Image PaintFrame(const Piece& piece, int column, int row)
{
    const int open = OpenSides(piece, column, row);
    if (open == kUnused)
        return Image(piece.cel.size);
    const CellShape cell = ShapeOf(piece, column, row);
    return ShadeCell(piece, cell, open, [&](Point point) {
        const Edge rim = cell.NearestSide(point, open);
        return rim.depth < kBezelWidth ? Bezel(rim) : Colour{};
    });
}

// A row for each kind of slot. Then come cracks, settings and pearls, one of each for every orientation.
Image PaintSlots(const Piece& piece, int column, int row)
{
    const CellShape cell = ShapeOf(piece, column, row);
    const int orientations = OrientationCount(LatticeOf(piece));
    if (row < kSlotKinds && column >= orientations)
        return Image(piece.cel.size);
    if (row < kSlotKinds)
        return ShadeCell(piece, cell, 0, [&](Point point) { return EmptySlot(row, cell, point); });
    switch (((row - kSlotKinds) * piece.columns + column) / orientations) {
    case 0:
        return ShadeCell(piece, cell, 0, [&](Point point) { return Crack(cell, point); });
    case 1:
        return Shade(piece.cel.size, [&](Point point, Point) { return PearlSetting(cell, point); });
    case 2:
        return Shade(piece.cel.size, [&](Point point, Point) { return Pearl(cell, point); });
    default:
        return Image(piece.cel.size);
    }
}

// Gold slots have no row, as they never form a bonus group.
Image PaintSlotGlow(const Piece& piece, int column, int row)
{
    if (piece.rows != kSlotKinds - 1)
        piece.line.Fail("this painter needs a row for each kind of gem slot");
    const CellShape cell = ShapeOf(piece, column, row);
    return ShadeCell(piece, cell, 0, [&](Point point) { return SlotGlow(row + 1, cell, point); });
}

Image PaintCellShadow(const Piece& piece, int column, int row)
{
    constexpr Point kFall{1.4, 2.4};
    const CellShape cell = ShapeOf(piece, column, row);
    return ShadeAround(piece, cell, [&](double, Point point) {
        return kShadowPlum * (0.55 * Smooth(2.6, -2, cell.Distance(point - kFall)));
    });
}

// Soot, crazed with veins in which the stone's own colour still glows.
Image PaintCellBurn(const Piece& piece, int column, int row)
{
    const CellShape cell = ShapeOf(piece, column, row);
    return ShadeAround(piece, cell, [&](double distance, Point point) {
        const double soot = std::sin(point.x * 0.8 + 2 * std::sin(point.y * 0.5)) * std::sin(point.y * 0.7 + column);
        const double grain = std::sin(point.x * 0.36 + 1.3 * std::sin(point.y * 0.45) + 2 * column) +
                             std::sin(point.y * 0.4 + 1.2 * std::sin(point.x * 0.52 + column));
        return kShadowPlum * ((0.85 + 0.08 * soot - 0.45 * Bell(grain, 0.2)) * Smooth(2, -2, distance + soot));
    });
}

Image PaintCellGlow(const Piece& piece, int column, int row)
{
    const Colour glow = Rgb(MaterialOfRow(piece, row).glow);
    return ShadeAround(piece, ShapeOf(piece, column, row),
                       [&](double distance, Point) { return glow * (0.8 * Smooth(6, -2, distance)); });
}

// Pale, because the game tints it before adding it to the glow.
Image PaintCellShine(const Piece& piece, int column, int row)
{
    const Colour shine = Mix(Rgb(MaterialOfRow(piece, row).glow), kWhite, 0.7);
    return ShadeAround(piece, ShapeOf(piece, column, row),
                       [&](double distance, Point) { return shine * (0.6 * Smooth(4.5, -2, distance)); });
}

// One lies under every cell on a jewelry's edge: together they make a faint warm aura, and a shadow close in.
Image PaintJewelryGlow(const Piece& piece, int column, int row)
{
    constexpr Point kFall{2, 3.5};
    const CellShape cell = ShapeOf(piece, column, row);
    return ShadeAround(piece, cell, [&](double distance, Point point) {
        const Colour shadow = kShadowPlum * (0.55 * Smooth(4.5, -2.5, cell.Distance(point - kFall)));
        return shadow.Over(Rgb(0xffd890) * (0.06 * Smooth(27, 0, distance)));
    });
}

Image PaintBrushes(const Piece& piece, int column, int row)
{
    const Lattice lattice = LatticeOf(piece);
    const CellShape upright(lattice, lattice == Lattice::Kites ? 1 : 0);
    const Material& material = kMaterials[static_cast<size_t>(row) % kMaterials.size()];
    return ShadeAround(piece, upright, [&](double distance, Point point) {
        if (distance <= 0)
            return Stone(material, upright, point, upright.NearestSide(point));
        return column == 0 ? Colour{} : Rgb(material.glow) * Smooth(7, -2, distance);
    });
}

} // namespace bake
