/*
 * Deletes what an earlier bake put in a folder and the present one no longer delivers, then
 * rewrites the list. The candidates come from the list, or from a walk of the folder if there is
 * no list and the folder is the baker's own. The list is written last, so a run that stops midway
 * leaves the old one for the next run to work from.
 */
#include "bake/core/Leftovers.h"

#include <fstream>

namespace bake {
namespace {

namespace fs = std::filesystem;

// A damaged list must not reach out of the folder.
bool IsInside(const std::string& name)
{
    const Path path(name);
    // An absolute name would replace the folder when joined to it. The test for an empty part
    // below refuses a trailing slash, as in "fonts/".
    if (name.empty() || path.is_absolute() || name == kBakedList)
        return false;
    for (const Path& part : path) {
        if (part == ".." || part == "." || part.empty())
            return false;
    }
    return true;
}

std::set<std::string> BakedBefore(const Path& folder, bool ownsFolder)
{
    std::set<std::string> names;
    std::error_code error;
    if (fs::exists(folder / kBakedList, error)) {
        std::ifstream lines(folder / kBakedList);
        for (std::string line; std::getline(lines, line);) {
            if (IsInside(line))
                names.insert(line);
        }
    } else if (ownsFolder) {
        for (auto entry = fs::recursive_directory_iterator(folder, error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->is_regular_file(error))
                names.insert(entry->path().lexically_relative(folder).generic_string());
        }
    }
    std::erase_if(names, [](const std::string& name) { return !IsInside(name); });
    return names;
}

void RemoveWithEmptyFolders(const Path& folder, const std::string& name)
{
    std::error_code error;
    fs::remove(folder / name, error);
    // After "fonts/old/a.png" this tries "fonts/old", then "fonts", and stops at the first that
    // still holds something. The parent of "fonts" is empty, so the asset folder itself stays.
    for (Path inner = Path(name).parent_path(); !inner.empty(); inner = inner.parent_path()) {
        if (!fs::is_empty(folder / inner, error) || error || !fs::remove(folder / inner, error))
            break;
    }
}

} // namespace

std::vector<std::string> RemoveLeftovers(const Path& folder, const std::set<std::string>& delivered, bool ownsFolder)
{
    std::vector<std::string> removed;
    for (const std::string& name : BakedBefore(folder, ownsFolder)) {
        if (delivered.contains(name))
            continue;
        RemoveWithEmptyFolders(folder, name);
        removed.push_back(name);
    }
    std::string list;
    for (const std::string& name : delivered)
        list += name + '\n';
    WriteFile(folder / kBakedList, list);
    return removed;
}

} // namespace bake
