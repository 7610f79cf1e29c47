#include "framework/MissingAsset.h"

#include "engine/Engine.h"

#include <cstdio>
#include <filesystem>
#include <set>

void ReportMissingAsset(const std::string& path, const char* kind)
{
    static std::set<std::string> told;
    const std::filesystem::path file = engine::Get().GetFiles().FullPath(path);
    std::error_code error;
    const std::filesystem::path folder = file.parent_path();
    if (!std::filesystem::is_directory(folder, error)) {
        if (told.insert(folder).second)
            std::fprintf(stderr, "ormalis: the folder '%s' is missing\n", folder.c_str());
    } else if (told.insert(file).second) {
        std::fprintf(stderr, "ormalis: the %s '%s' is missing or damaged\n", kind, file.c_str());
    }
}
