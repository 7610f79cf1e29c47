// The asset folder keeps a list of the files that the last whole bake put there, so that the next one can remove those
// whose sources are gone. A file that no bake put there is left alone.
#pragma once

#include "bake/core/Job.h"

#include <set>

namespace bake {

inline constexpr const char* kBakedList = ".baked"; // installs skip names that start with a dot

// Removes the files of the last list that are no longer delivered, and the folders that this leaves empty, then lists
// what is delivered now. Without a list, a folder that is the baker's own counts each file in it as baked before.
// Returns the names removed.
std::vector<std::string> RemoveLeftovers(const Path& folder, const std::set<std::string>& delivered, bool ownsFolder);

} // namespace bake
