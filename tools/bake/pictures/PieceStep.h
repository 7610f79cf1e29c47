// From a manifest's line to the pixels of its piece.
#pragma once

#include "bake/core/Job.h"
#include "bake/pictures/Manifest.h"

namespace bake {

// Checks the piece's source. The step's result is the Image::Bytes of the finished sheet, borders included.
Step PlanPiece(const Piece& piece, ArtFolder& art);

} // namespace bake
