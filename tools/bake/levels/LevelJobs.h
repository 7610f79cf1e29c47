// Bakes assets/levels into data/levels.dat and a layout file for each level.
#pragma once

#include "bake/core/Job.h"

namespace bake {

struct BakedLevel {
    std::string record; // its part of data/levels.dat
    std::string layout;
    std::string outline; // equal for two levels that have the same slots in the same places
};

BakedLevel BakeLevel(const Path& file, int number);

void PlanLevels(const Path& sources, Plan& plan);

} // namespace bake
