// Fitting rectangles into one texture.
#pragma once

#include "bake/pictures/Image.h"

#include <optional>

namespace bake {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Overlaps(const Box& other) const
    {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
    bool Holds(const Box& other) const
    {
        return x <= other.x && y <= other.y && Right() >= other.Right() && Bottom() >= other.Bottom();
    }
};

struct Packing {
    Size size;
    std::vector<Box> boxes; // in the order of the sizes given
};

// Each box gets a ring of one pixel to itself. Nothing if they do not all fit into a square of maxSide.
std::optional<Packing> Pack(const std::vector<Size>& sizes, int maxSide);

// The images in their boxes, each with its edge repeated in its ring so that filtering picks up nothing foreign.
Image Assemble(const Packing& packing, const std::vector<Image>& images);

} // namespace bake
