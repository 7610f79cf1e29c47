// The outline of a jewelry as it is stored: a shipped level, or a design of the studio. Nothing here needs a device, so
// the baker writes with the same field list that the game reads with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Grid;

struct LevelFile {
    static constexpr std::size_t kSize = 24 + 482 * 102;

    // "data/level07.dat", relative to the assets.
    static std::string ShippedName(int level);

    // Reads into a fresh grid. False when the bytes are no sound jewelry; the grid is then not to be used.
    static bool Read(std::span<const std::uint8_t> bytes, Grid& jewelry);
    // A slot's required kind is stored as its mContent.
    static std::vector<std::uint8_t> Write(const Grid& jewelry);
};
