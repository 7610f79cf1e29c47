// A picture in memory: straight RGBA, top row first.
#pragma once

#include "engine/Engine.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// From a PNG's or JPEG's header, which is far quicker than decoding it. None for anything but a plain file.
std::optional<Size> PictureSize(const std::string& fullPath);

struct Pixels {
    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), data(size_t(w) * size_t(h), Color{0, 0, 0, 0}) {}

    static std::optional<Pixels> Load(const std::string& fullPath);
    // A JPEG when the name ends in ".jpg", else a PNG.
    bool Save(const std::string& fullPath) const;

    Color& At(int x, int y) { return data[size_t(y) * size_t(width) + size_t(x)]; }
    const Color& At(int x, int y) const { return data[size_t(y) * size_t(width) + size_t(x)]; }

    int width = 0;
    int height = 0;
    std::vector<Color> data;
};

} // namespace engine
