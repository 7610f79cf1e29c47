#include "bake/core/Cache.h"

#include <fstream>

namespace bake {

// An entry is the number of files on a line, then for each file a line "size name" and its bytes.
std::optional<Files> Cache::Find(const std::string& key) const
{
    std::ifstream in(mFolder / key, std::ios::binary);
    Files files;
    size_t count = 0;
    for (in >> count; in && count > 0; --count) {
        size_t size = 0;
        std::string name;
        if (!std::getline((in >> size).ignore(), name))
            break;
        std::string& bytes = files[name];
        bytes.resize(size);
        in.read(bytes.data(), static_cast<std::streamsize>(size));
    }
    return in ? std::optional(std::move(files)) : std::nullopt;
}

void Cache::Store(const std::string& key, const Files& files) const
{
    std::string entry = std::to_string(files.size()) + "\n";
    for (const auto& [name, bytes] : files)
        entry += std::to_string(bytes.size()) + " " + name + "\n" + bytes;
    WriteFile(mFolder / key, entry);
}

} // namespace bake
