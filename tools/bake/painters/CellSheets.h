// The painters of the cell sheets, which know where the game looks for each cel. The first word after the size names
// the lattice ("triangles" or "kites"); stones and corners take their material as a second.
#pragma once

#include "bake/pictures/Manifest.h"

namespace bake {

Image PaintStones(const Piece& piece, int column, int row);
Image PaintCorners(const Piece& piece, int column, int row);
Image PaintFrame(const Piece& piece, int column, int row);
Image PaintSlots(const Piece& piece, int column, int row);
Image PaintSlotGlow(const Piece& piece, int column, int row);

// These reach beyond the cell, whose box lies at minus the piece's `at`.
Image PaintCellShadow(const Piece& piece, int column, int row);
Image PaintCellBurn(const Piece& piece, int column, int row);
Image PaintCellGlow(const Piece& piece, int column, int row);
Image PaintCellShine(const Piece& piece, int column, int row);
Image PaintJewelryGlow(const Piece& piece, int column, int row);
// The studio's brushes: one stone in each row, plain and then glowing.
Image PaintBrushes(const Piece& piece, int column, int row);

} // namespace bake
