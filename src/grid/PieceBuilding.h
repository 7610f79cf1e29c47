// The steps from which conveyor pieces, pieces made to order and converted pieces are all built.
#pragma once

#include "grid/Grid.h"

namespace piece {

inline constexpr const char* kMixedGemName = "Mixed Gem";
inline constexpr const char* kPictureName = "Picture";

// An empty lattice of the piece's type, with its kind and state cleared.
void Begin(Grid& piece);
// Fills the cells of a shape with one colour, and names the piece after it.
void Cut(Grid& piece, int shape, int color);
// The belt's pearls are gold underneath; a converted pearl keeps what it was.
void MakePearl(Grid& piece, int color = GEM_GOLD);
void MakePicture(Grid& piece, int pieceType, int number);
// Recolours the first cell.
void Mix(Grid& piece, int color);
// Whether a piece is of the size that the belt mixes.
bool IsMixable(const Grid& piece);

void MakeEgg(Grid& piece, int kind);
void MakeScroll(Grid& piece, int kind);
void MakeAmulet(Grid& piece, int kind);
void MakeCoin(Grid& piece, int amount);

// For a piece whose size is up to date.
void Polish(Grid& piece, int level);

// Leaves the name as it is for anything but a GemColor.
void NameAfterColor(Grid& piece, int color);

} // namespace piece
