// Art that code paints, because it is too systematic to draw by hand. A manifest asks for it with `paint:NAME`.
#pragma once

#include "bake/pictures/Manifest.h"

namespace bake {

// Paints one cel, without its border.
using Painter = Image (*)(const Piece& piece, int column, int row);

// Null for an unknown name.
Painter FindPainter(const std::string& name);

} // namespace bake
