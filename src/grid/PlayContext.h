// What the grid's rules need to know of the screen that owns the grid. Grid::Context gathers it from the owner, and a
// test fills one in by hand.
#pragma once

#include "grid/Codes.h"

#include <array>
#include <span>

class Grid;

struct PlayContext {
    int level = 1;
    int gameMode = 0;
    int fitPercent = 0; // the chance that a new piece must have a place in the jewelry
    int carverUses = 0;
    int levelsPerPicture = 4; // a picture made to order has one more motif to choose from every so many levels
    std::array<bool, kAmuletKindCount> hasAmulet{};
    const Grid* jewelry = nullptr;
    std::span<const Grid> pieces; // the pool, free grids included
};
