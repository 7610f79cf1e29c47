// A Cairo surface with its context, and the way between it and an Image.
#pragma once

#include "bake/pictures/Image.h"

#include <cairo.h>
#include <memory>

namespace bake {

class Canvas {
public:
    explicit Canvas(Size size);

    cairo_t* Context() const { return mContext.get(); }
    void Draw(const Image& image, int left, int top);
    // Small plain lettering in the current colour, with its baseline at y.
    void Label(const std::string& text, double x, double y);
    Image ToImage() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mContext;
    Size mSize;
};

} // namespace bake
