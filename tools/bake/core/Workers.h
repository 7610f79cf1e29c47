// How many workers a bake starts: as many as the build that runs it may run jobs at a time. Make tells its children in
// MAKEFLAGS; Ninja tells them nothing, so its command line is read, from the nearest ninja among the baker's parents.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// From ORMALIS_BAKE_JOBS, then Make's MAKEFLAGS, then a parent ninja's -j, then CMAKE_BUILD_PARALLEL_LEVEL; else one
// for each core.
int BuildWorkers();

// "-j6" or "-j 6" among MAKEFLAGS' words; a bare -j, which sets no limit, gives nothing.
std::optional<int> WorkersFromMakeFlags(std::string_view flags);
// The -j of a ninja command line.
std::optional<int> WorkersFromNinja(const std::vector<std::string>& arguments);

} // namespace bake
