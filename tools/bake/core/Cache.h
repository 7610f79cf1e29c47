// A folder of baked results, each named after its key. Several bakers may share one, and deleting it is always safe.
#pragma once

#include "bake/core/Job.h"

#include <optional>

namespace bake {

class Cache {
public:
    explicit Cache(Path folder) : mFolder(std::move(folder)) {}

    // Nothing for an entry that is missing or cut short.
    std::optional<Files> Find(const std::string& key) const;
    void Store(const std::string& key, const Files& files) const;

private:
    Path mFolder;
};

} // namespace bake
