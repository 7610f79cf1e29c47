#include "app/Folders.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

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

std::size_t LongestDataFolder()
{
    // The longest of the game's names, a design's picture with its number and the ending of a file on its way to disk,
    // is under half of this.
    constexpr std::size_t kRoomForNames = 64;
    return std::size_t(PATH_MAX) - 1 - kRoomForNames;
}

bool DataFolderFits(const std::string& folder)
{
    std::error_code error;
    const std::string whole = (fs::absolute(folder, error) / "").string();
    return !error && whole.size() <= LongestDataFolder();
}

// Only writing proves it: permissions say nothing of a read-only disk. The probe is a file of a name that nothing else
// has, made afresh: whatever already lies in the folder, a pipe or a link to a file elsewhere, is never opened.
bool PrepareDataFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    std::string probe = (fs::path(folder) / "write-test.XXXXXX").string();
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return false;
    close(descriptor);
    unlink(probe.c_str());
    return true;
}
