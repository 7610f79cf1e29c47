/*
 * Hashes inputs with SHA-1, and looks up the digests of code folders compiled into the program.
 */
#include "bake/core/Digest.h"

#include <glib.h>
#include <map>

namespace bake {

std::string Digest(std::initializer_list<std::string_view> inputs)
{
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA1);
    const auto add = [sum](std::string_view bytes) {
        g_checksum_update(sum, reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
    };
    for (std::string_view input : inputs) {
        // The length keeps the borders apart: "ab", "c" becomes "2:ab1:c", but "a", "bc" becomes
        // "1:a2:bc".
        add(std::to_string(input.size()) + ":");
        add(input);
    }
    // The checksum owns this text, so it is copied before the free.
    std::string digits = g_checksum_get_string(sum);
    g_checksum_free(sum);
    return digits;
}

std::string CodeDigest(std::string_view folder)
{
    static const std::map<std::string_view, std::string_view> kFolders{
#include "CodeDigests.inc"
    };
    return Digest({kFolders.at("core"), kFolders.at(folder)});
}

} // namespace bake
