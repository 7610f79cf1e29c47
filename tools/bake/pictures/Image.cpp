/*
 * Does the pixel work on an Image: raw bytes in and out, pasting, repeating edges, enlarging, and
 * encoding to PNG and JPEG. It relies on Pixel being four bytes in the order r, g, b, a, because
 * memcpy, libpng and libjpeg work straight on mPixels. Paste and Bleed change the picture in
 * place, while Extruded and Enlarged return new ones.
 */
#include "bake/pictures/Image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kJpegQuality = 94;

// Averages the colours around a clear pixel, weighted by their alpha: 200 at alpha 255 and 100 at
// alpha 85 give (51000 + 8500) / 340 = 175. The alpha stays 0.
Pixel ClearLikeNeighbours(const Image& image, int x, int y)
{
    int r = 0, g = 0, b = 0, weight = 0;
    for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (!image.Contains(nx, ny))
                continue;
            const Pixel& neighbour = image.At(nx, ny);
            r += neighbour.r * neighbour.a;
            g += neighbour.g * neighbour.a;
            b += neighbour.b * neighbour.a;
            weight += neighbour.a;
        }
    }
    if (weight == 0)
        return {};
    return {static_cast<uint8_t>(r / weight), static_cast<uint8_t>(g / weight), static_cast<uint8_t>(b / weight), 0};
}

} // namespace

Image::Image(Size size, const std::string& bytes) : Image(size)
{
    if (bytes.size() != mPixels.size() * sizeof(Pixel))
        throw std::logic_error("the pixels do not match the picture's size");
    std::memcpy(mPixels.data(), bytes.data(), bytes.size());
}

std::string Image::Bytes() const
{
    return {reinterpret_cast<const char*>(mPixels.data()), mPixels.size() * sizeof(Pixel)};
}

void Image::Paste(const Image& other, int left, int top)
{
    for (int y = 0; y < other.Height(); ++y) {
        for (int x = 0; x < other.Width(); ++x) {
            if (Contains(left + x, top + y))
                At(left + x, top + y) = other.At(x, y);
        }
    }
}

Image Image::Extruded() const
{
    Image result({Width() + 2, Height() + 2});
    for (int y = 0; y < result.Height(); ++y) {
        // Clamping repeats the edge: for a width of 3, columns 0 to 4 take 0, 0, 1, 2, 2. The
        // picture needs at least one pixel, or clamp has no valid range.
        for (int x = 0; x < result.Width(); ++x)
            result.At(x, y) = At(std::clamp(x - 1, 0, Width() - 1), std::clamp(y - 1, 0, Height() - 1));
    }
    return result;
}

Image Image::Enlarged(int zoom) const
{
    Image result({Width() * zoom, Height() * zoom});
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x)
            result.At(x, y) = At(x / zoom, y / zoom);
    }
    return result;
}

void Image::Bleed()
{
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            // Working in place does not disturb the result: a filled pixel keeps alpha 0, so it
            // has no weight for the next ones and the colour spreads by one pixel only.
            if (At(x, y).a == 0)
                At(x, y) = ClearLikeNeighbours(*this, x, y);
        }
    }
}

std::string Image::EncodePng() const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(Width());
    png.height = static_cast<png_uint_32>(Height());
    png.format = PNG_FORMAT_RGBA;
    // Unfiltered rows make larger files, which the game decodes in half the time.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write below sets size to the bytes really used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, mPixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    bytes.resize(size);
    return bytes;
}

std::string Image::EncodeJpeg() const
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = static_cast<JDIMENSION>(Width());
    jpeg.image_height = static_cast<JDIMENSION>(Height());
    jpeg.input_components = sizeof(Pixel);
    // The fourth byte is skipped, so alpha is lost and clear pixels show their stored colour. This
    // must be set before jpeg_set_defaults, which derives the file's settings from it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Colour at full resolution: thin gold lines on velvet smear without it.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < Height(); ++y) {
        JSAMPROW row = const_cast<uint8_t*>(&At(0, y).r);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    // libjpeg allocated the buffer with malloc because it was given none, and leaves it to the
    // caller.
    std::free(buffer);
    return bytes;
}

} // namespace bake
