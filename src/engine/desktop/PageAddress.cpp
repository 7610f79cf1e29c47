/*
 * Turns a page's address into one that a browser can open. An address with a scheme passes through
 * unchanged, while a plain name is looked up in the page folder and becomes a percent-encoded file
 * address. An empty result means that there is no such page to open.
 */
#include "engine/desktop/PageAddress.h"

#include <filesystem>
#include <string_view>

namespace engine {
namespace {

// Letters, digits and the few marks that a path may keep as they are in an address.
bool StaysAsItIs(unsigned char byte)
{
    constexpr std::string_view kMarks = "/-._~";
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           kMarks.find(char(byte)) != std::string_view::npos;
}

std::string FileAddress(const std::string& path)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string address = "file://";
    // The bytes are taken as unsigned so that those above 127 index the digits rightly. A space,
    // 32, gives 32 / 16 = 2 and 32 % 16 = 0, so "%20".
    for (const unsigned char byte : path) {
        if (StaysAsItIs(byte))
            address += char(byte);
        else
            address += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
    return address;
}

} // namespace

bool IsShippedPage(const std::string& address)
{
    // A colon marks a scheme only when no slash, question mark or hash comes before it: "mailto:x"
    // has one, "a.html?t=1:2" doesn't.
    const size_t colon = address.find(':');
    return !address.empty() && (colon == std::string::npos || address.find_first_of("/?#") < colon);
}

std::string BrowserAddress(const std::string& address, const std::string& pageFolder)
{
    if (!IsShippedPage(address))
        return address;
    // "help.html#top" is split into "help.html", which is looked up and encoded, and "#top", which
    // is put back as it was.
    const size_t end = address.find_first_of("?#");
    const std::string name = address.substr(0, end);
    const std::string fragment = end != std::string::npos && address[end] == '#' ? address.substr(end) : "";
    if (pageFolder.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return "";
    std::error_code error;
    const std::filesystem::path page = std::filesystem::absolute(std::filesystem::path(pageFolder) / name, error);
    // For "#top" alone the name is empty and the path is the folder itself, which isn't a regular
    // file, so that gives "" too.
    if (error || !std::filesystem::is_regular_file(page, error))
        return "";
    return FileAddress(page.lexically_normal().string()) + fragment;
}

} // namespace engine
