/*
 * Resolves a path and reports the file on standard error, or its folder if that is missing, and
 * remembers each path told so that repeats stay silent.
 */
#include "framework/MissingAsset.h"

#include "engine/Engine.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace {

std::set<std::string> sTold;

} // namespace

void ForgetReportedAssets()
{
    sTold.clear();
}

void ReportMissingAsset(const std::string& path, const char* kind)
{
    const std::filesystem::path file = engine::Get().GetFiles().FullPath(path);
    std::error_code error;
    const std::filesystem::path folder = file.parent_path();
    if (!std::filesystem::is_directory(folder, error)) {
        // The file itself isn't recorded here, so it can still be reported once the folder exists.
        if (sTold.insert(folder).second)
            std::fprintf(stderr, "ormalis: the folder '%s' is missing\n", folder.c_str());
    } else if (sTold.insert(file).second) {
        std::fprintf(stderr, "ormalis: the %s '%s' is missing or damaged\n", kind, file.c_str());
    }
}
