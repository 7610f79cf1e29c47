#include "engine/desktop/Tiles.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace engine {

// A premultiplied pixel with no alpha may still add light, so only one that is nothing at all is clear. The pixels are
// taken as words, which a painting of the whole window reads some hundred thousand of: a clear one is zero, and an
// opaque one has all the bits of its alpha.
TileKind KindOfTile(const Pixels& pixels, int x0, int y0, int x1, int y1)
{
    static_assert(sizeof(Color) == sizeof(std::uint32_t));
    constexpr auto kAlpha = std::bit_cast<std::uint32_t>(Color{0, 0, 0, 255});
    std::uint32_t any = 0, every = ~0u;
    for (int y = y0; y < y1; ++y) {
        const Color* row = &pixels.At(x0, y);
        for (int x = 0; x < x1 - x0; ++x) {
            const auto word = std::bit_cast<std::uint32_t>(row[x]);
            any |= word;
            every &= word;
        }
        if (any != 0 && (every & kAlpha) != kAlpha)
            return TileKind::SeeThrough;
    }
    return any == 0 ? TileKind::Clear : (every & kAlpha) == kAlpha ? TileKind::Opaque : TileKind::SeeThrough;
}

void SortInto(TileGrid& grid, const Pixels& pixels, int column, int row)
{
    for (int y = 0; y < pixels.height; y += kTileSide) {
        for (int x = 0; x < pixels.width; x += kTileSide) {
            const int x1 = std::min(x + kTileSide, pixels.width), y1 = std::min(y + kTileSide, pixels.height);
            grid.At(column + x / kTileSide, row + y / kTileSide) = KindOfTile(pixels, x, y, x1, y1);
        }
    }
}

SortedTiles JoinTiles(const TileGrid& grid)
{
    SortedTiles sorted;
    std::vector<std::pair<Box, TileKind>> open, row; // the boxes that reached the last row, and this row's
    const auto close = [&](const std::pair<Box, TileKind>& part) {
        if (part.second != TileKind::Clear)
            (part.second == TileKind::Opaque ? sorted.opaque : sorted.seeThrough).push_back(part.first);
    };
    for (int down = 0; down < grid.down; ++down) {
        const int y = down * kTileSide;
        const int height = std::min(kTileSide, grid.size.height - y);
        row.clear();
        for (int across = 0; across < grid.across; ++across) {
            const int x = across * kTileSide;
            const int width = std::min(kTileSide, grid.size.width - x);
            const TileKind kind = grid.At(across, down);
            if (!row.empty() && row.back().second == kind)
                row.back().first.width += width;
            else
                row.push_back({{x, y, width, height}, kind});
        }
        for (auto& part : row) {
            const auto above = std::ranges::find_if(open, [&](const auto& other) {
                return other.second == part.second && other.first.x == part.first.x &&
                       other.first.width == part.first.width;
            });
            if (above != open.end()) {
                part.first.y = above->first.y;
                part.first.height += above->first.height;
                open.erase(above);
            }
        }
        for (const auto& part : open)
            close(part);
        open = row;
    }
    for (const auto& part : open)
        close(part);
    return sorted;
}

} // namespace engine
