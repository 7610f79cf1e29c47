// The lists that say where each picture comes from and how large it is. docs/assets.md gives their syntax.
#pragma once

#include "bake/pictures/Drawing.h"

namespace bake {

constexpr int kMaxTextureSide = 2048;

// One line of a manifest.
struct Piece {
    SourceLine line;
    std::string name;
    std::string source;
    View cel;
    int columns = 1;
    int rows = 1;
    bool border = false;
    bool sparse = false;
    std::vector<std::string> painterWords;

    // A cel with its border.
    Size Pitch() const { return {cel.size.width + 2 * border, cel.size.height + 2 * border}; }
    Size SheetSize() const { return {Pitch().width * columns, Pitch().height * rows}; }
};

std::vector<Piece> ReadManifest(const Path& file);

} // namespace bake
