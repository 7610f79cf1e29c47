// The painters of glints, dust and splinters.
#pragma once

#include "bake/pictures/Manifest.h"

namespace bake {

// A point of light. Its words are a motion, a number of rays, and one or more colours that the cels take in turn.
// Through the cels it can "swell" from nothing and back, "grow" from half its size, "dwindle" and dim, "flicker" in
// a loop, or stay "still".
Image PaintTwinkle(const Piece& piece, int column, int row);

// Splinters of a broken cell: a row for each material.
Image PaintShards(const Piece& piece, int column, int row);

} // namespace bake
