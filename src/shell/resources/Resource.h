#pragma once

// The kinds of entry in a resource group's list. Each names the global that it fills and says how to build its object.

#include <string>
#include <variant>

class ImageFont;
class PCImage;
class SoundEffect;

struct AtlasResource {
    PCImage** global = nullptr;
    const char* file = nullptr; // without its ending
    bool smooth = false;        // asks for linear filtering, whatever the texture came with

    std::string pictureFile() const;
    std::string pieceListFile() const;
};

struct PieceResource {
    PCImage** global = nullptr;
    const char* globalName = nullptr;
    const char* name = nullptr; // only where the atlas does not call the piece after its global
    int cols = 1;
    int rows = 1;
    bool border = false; // each cel has a one-pixel border

    // IMAGE_COIN_SMALL is "coin_small", unless a name is given.
    std::string nameInAtlas() const;
};

struct PictureResource {
    PCImage** global = nullptr;
    const char* file = nullptr;
};

struct FontResource {
    ImageFont** global = nullptr;
    const char* file = nullptr;
    int charSpacing = 0;
    int offsetY = 0; // 0 keeps the font's own, as for the height
    int height = 0;
    float scale = 1;
};

struct SoundResource {
    SoundEffect** global = nullptr;
    const char* globalName = nullptr;
    float volume = 1;

    // SOUND_MOUSE_CLICK is "soundfx/mouse_click"; the sound manager adds the ending.
    std::string path() const;
};

using Resource = std::variant<AtlasResource, PieceResource, PictureResource, FontResource, SoundResource>;
