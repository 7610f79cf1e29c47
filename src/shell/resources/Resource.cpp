/*
 * Derives file and piece names from resource entries: atlas files only gain an ending, while
 * pieces and sounds are named after their global, without its prefix and in lower case.
 */
#include "shell/resources/Resource.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

std::string AssetName(std::string_view globalName, std::string_view prefix)
{
    // A name that lacks the prefix is kept whole.
    if (globalName.starts_with(prefix))
        globalName.remove_prefix(prefix.size());
    std::string name(globalName);
    // The parameter is unsigned because tolower is undefined for most negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

std::string AtlasResource::pictureFile() const
{
    return std::string(file) + ".png";
}

std::string AtlasResource::pieceListFile() const
{
    return std::string(file) + ".xml";
}

std::string PieceResource::nameInAtlas() const
{
    // A given name is used as it stands, capitals included.
    return name ? name : AssetName(globalName, "IMAGE_");
}

std::string SoundResource::path() const
{
    return "soundfx/" + AssetName(globalName, "SOUND_");
}
