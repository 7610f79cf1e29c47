/*
 * Finds the folder of pages relative to the running program, not to the working directory, and
 * gives the first candidate that holds terms.html.
 */
#include "app/Pages.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string FindPageFolder()
{
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* relative : {"pages", ORMALIS_INSTALLED_PAGES}) {
        const fs::path folder = (programFolder / relative).lexically_normal();
        // One page stands for the whole set; the error argument keeps a failed lookup from
        // throwing.
        if (fs::exists(folder / "terms.html", error))
            return folder;
    }
    return "";
}
