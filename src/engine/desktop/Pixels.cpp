/*
 * Carries pictures between files, SDL surfaces and Pixels. Loading decodes a file, converts it to
 * RGBA bytes and copies them out row by row, while saving lends the pixel array to SDL without a
 * copy. A failure at any of these steps reaches the caller as an empty optional, a null surface or
 * false.
 */
#include "engine/desktop/Pixels.h"

#include "engine/desktop/Surface.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

std::optional<Size> PictureSize(const std::string& fullPath)
{
    // Opening a pipe would wait for a writer that never comes, and a device would never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(fullPath, error))
        return std::nullopt;
    std::ifstream file(fullPath, std::ios::binary);
    // Big-endian: 0x01 0x40 gives 320. Past the end both bytes read as 255, so the PNG branch
    // tests the stream before returning a size.
    const auto word = [&] {
        const int high = file.get() & 0xFF;
        return high << 8 | (file.get() & 0xFF);
    };
    constexpr int kPngStart = 0x8950, kJpegStart = 0xFFD8, kFirstFrameMarker = 0xFFC0, kLastFrameMarker = 0xFFC2;
    const int start = word();
    if (start == kPngStart) {
        // Each side takes four bytes, from 16 and 20; the low two suffice up to 65535.
        const int width = (file.seekg(18), word());
        const int height = (file.seekg(22), word());
        return file ? std::optional(Size{width, height}) : std::nullopt;
    }
    while (start == kJpegStart && file) {
        const int marker = word();
        const int length = word();
        if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            file.get();
            const int height = word();
            return Size{word(), height};
        }
        // A segment's length counts its own two bytes, so 16 leaves 14 to skip. A length below 2
        // must not seek backwards.
        file.seekg(std::max(length - 2, 0), std::ios::cur);
    }
    return std::nullopt;
}

Surface AsRgba(Surface surface)
{
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32)
        return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Surface LoadRgba(const std::string& fullPath)
{
    return AsRgba(Surface(IMG_Load(fullPath.c_str())));
}

Pixels ToPixels(const SDL_Surface& rgba)
{
    Pixels pixels(rgba.w, rgba.h);
    const auto* row = static_cast<const char*>(rgba.pixels);
    // SDL may pad rows, so the source steps by pitch. A zero width has no first pixel for At to
    // refer to.
    for (int y = 0; y < rgba.h && rgba.w > 0; ++y, row += rgba.pitch)
        std::memcpy(&pixels.At(0, y), row, size_t(rgba.w) * sizeof(Color));
    return pixels;
}

std::optional<Pixels> Pixels::Load(const std::string& fullPath)
{
    const Surface surface = LoadRgba(fullPath);
    if (!surface)
        return std::nullopt;
    return ToPixels(*surface);
}

bool Pixels::Save(const std::string& fullPath) const
{
    constexpr int kJpegQuality = 90;
    // The surface borrows the array, and freeing it leaves the pixels alone.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(data.data()), width, height, 32,
                                                          width * int(sizeof(Color)), SDL_PIXELFORMAT_RGBA32));
    if (!view)
        return false;
    if (fullPath.ends_with(".jpg"))
        return IMG_SaveJPG(view.get(), fullPath.c_str(), kJpegQuality) == 0;
    return IMG_SavePNG(view.get(), fullPath.c_str()) == 0;
}

} // namespace engine
