// One file of assets/levels as it is written. docs/assets.md describes the format.
#pragma once

#include "bake/core/Source.h"

#include <map>

namespace bake {

struct LevelSource {
    // Refuses unknown, repeated, missing and out-of-range settings.
    static LevelSource Read(const Path& file, int number);

    // The line of a setting, or the file as a whole where it is left out.
    Place PlaceOf(const std::string& setting) const;

    Path file;
    int number = 0;
    std::map<std::string, Place> places;

    std::string name1;
    std::string name2;
    int gridType = 0;
    int fit = 0;
    int goalPercent = 0;
    int time = 0;
    int capacity = 0;
    int kinds = 0;
    int crownJewels = 0;
    int eggs = 0;
    int scrolls = 0;
    int amulets = 0;
    int coins = 0;
    int enemies = 0;
    int offsetX = 0;
    int offsetY = 0;
    int perchX = 0; // where an enemy appears
    int perchY = 0;
    std::vector<SourceLine> rows;
};

} // namespace bake
