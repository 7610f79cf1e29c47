#include "app/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::optional<std::string> FindAssetFolder()
{
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* relative : {"assets", ORMALIS_INSTALLED_ASSETS}) {
        const fs::path folder = programFolder / relative;
        if (fs::exists(folder / "permanent_atlas.png", error))
            return folder;
    }
    return std::nullopt;
}

std::string DefaultDataFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return fs::path(dataHome) / "ormalis";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return fs::path(home) / ".local/share/ormalis";
    return "";
}

// Only writing proves it: permissions say nothing of a read-only disk.
bool PrepareDataFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path probe = fs::path(folder) / "write-test.tmp";
    const bool writable = std::ofstream(probe).good();
    fs::remove(probe, error);
    return writable;
}
