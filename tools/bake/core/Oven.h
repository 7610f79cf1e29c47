// Runs a plan: makes in parallel whatever the cache lacks, and brings the asset folder up to date.
#pragma once

#include "bake/core/Cache.h"

#include <set>

namespace bake {

struct Report {
    std::set<std::string> made;      // the jobs and steps that had to be run
    std::set<std::string> written;   // the files that changed in the asset folder
    std::set<std::string> delivered; // every file of the plan that is now in the asset folder
    std::set<std::string> errors;
};

// A job that fails leaves its old files as they are. A worker that dies fails the bake, naming what it left undone.
Report Bake(const Plan& plan, const Cache& cache, const Path& assetFolder, int workers);

} // namespace bake
