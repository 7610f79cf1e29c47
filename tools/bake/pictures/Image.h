// A picture in memory, with straight (not premultiplied) alpha as the game's textures have it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

class Image {
public:
    explicit Image(Size size) : mSize(size), mPixels(static_cast<size_t>(size.width * size.height)) {}
    // The reverse of Bytes.
    Image(Size size, const std::string& bytes);

    Size Extent() const { return mSize; }
    int Width() const { return mSize.width; }
    int Height() const { return mSize.height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    Pixel& At(int x, int y) { return mPixels[static_cast<size_t>(y * Width() + x)]; }
    const Pixel& At(int x, int y) const { return mPixels[static_cast<size_t>(y * Width() + x)]; }
    std::string Bytes() const;

    // Replaces the pixels under the other image, as far as they lie in this one.
    void Paste(const Image& other, int left, int top);
    // One pixel larger on each side, with the edge repeated outwards.
    Image Extruded() const;
    Image Enlarged(int zoom) const;
    // Gives clear pixels the colour of the visible ones beside them, so that filtering leaves no dark fringe.
    void Bleed();

    std::string EncodePng() const;
    std::string EncodeJpeg() const;

private:
    Size mSize;
    std::vector<Pixel> mPixels;
};

} // namespace bake
