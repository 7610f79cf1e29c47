// A kept picture is sorted in square tiles by what they let through, so that the clear ones need not be shown and the
// opaque ones need no blending.
#pragma once

#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/desktop/Pixels.h"

#include <vector>

namespace engine {

// Tiles of a painted picture, of this many pixels a side, are sorted by what they let through.
constexpr int kTileSide = 16;

enum class TileKind { Clear, SeeThrough, Opaque };

// Of the pixels from (x0, y0) up to but not including (x1, y1).
TileKind KindOfTile(const Pixels& pixels, int x0, int y0, int x1, int y1);

// The kinds of a picture's tiles, row by row from its bottom left, kept so that a painting of part of the picture
// sorts only the tiles that it reached.
struct TileGrid {
    explicit TileGrid(Size picture = {})
        : size(picture), across((picture.width + kTileSide - 1) / kTileSide),
          down((picture.height + kTileSide - 1) / kTileSide), kinds(size_t(across) * size_t(down), TileKind::Clear)
    {
    }
    TileKind& At(int column, int row) { return kinds[size_t(row) * size_t(across) + size_t(column)]; }
    TileKind At(int column, int row) const { return kinds[size_t(row) * size_t(across) + size_t(column)]; }

    Size size;
    int across, down;
    std::vector<TileKind> kinds;
};

// The pixels begin at the corner of the tile in this column and row, and end at a tile's edge or the picture's.
void SortInto(TileGrid& grid, const Pixels& pixels, int column, int row);

// The tiles of one kind, as few boxes: a row's neighbours join, and a box grows down while the next row has the same.
// The boxes lie where the pixels lie, from the picture's bottom left.
struct SortedTiles {
    std::vector<Box> opaque;
    std::vector<Box> seeThrough;
};

SortedTiles JoinTiles(const TileGrid& grid);

} // namespace engine
