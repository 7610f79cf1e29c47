// The baker's unit of work. Each kind of asset has a planner, which reads its sources and adds jobs to the plan.
#pragma once

#include "bake/core/Source.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

// Bytes by path under the asset folder.
using Files = std::map<std::string, std::string>;

// A costly share of a job that is cached on its own, such as one piece of an atlas.
struct Step {
    std::string name;
    std::string key;
    std::function<std::string()> make;
};

struct Job {
    std::string name;
    // A Digest of everything that the result depends on, CodeDigest included. The name and the keys of the steps
    // count without being mentioned.
    std::string key;
    // Runs in any worker process with the results of the steps, unless the cache has the files. Throws to refuse a
    // source.
    std::function<Files(const std::vector<std::string>& steps)> make;
    std::vector<Step> steps;
};

struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> errors;

    // Notes what the action throws, so that one bad source does not keep the others from being planned.
    void Attempt(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const std::exception& error) {
            errors.emplace_back(error.what());
        }
    }
};

} // namespace bake
