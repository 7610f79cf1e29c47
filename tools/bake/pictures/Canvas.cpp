/*
 * Wraps a Cairo image surface and its context, so that code can draw with Cairo calls and then
 * take the result as an Image. Cairo keeps premultiplied colours in 32-bit words and Image keeps
 * straight ones, so Draw converts pixels on the way in and ToImage on the way out. Both reach the
 * surface's memory directly and have to tell Cairo: a flush before reading, a dirty mark after
 * writing.
 */
#include "bake/pictures/Canvas.h"

#include "bake/pictures/Typefaces.h"

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

uint32_t* Row(cairo_surface_t* surface, int y)
{
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                       y * cairo_image_surface_get_stride(surface));
}

uint32_t Premultiplied(Pixel pixel)
{
    const auto channel = [&](uint32_t value) { return (value * pixel.a + 127) / 255; };
    return uint32_t{pixel.a} << 24 | channel(pixel.r) << 16 | channel(pixel.g) << 8 | channel(pixel.b);
}

Pixel Straight(uint32_t argb)
{
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // 200 at alpha 128 is stored as 100 and comes back as 199. The cap keeps a channel above
        // its alpha from overflowing the byte.
        return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Canvas::Canvas(Size size)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy),
      mContext(cairo_create(mSurface.get()), cairo_destroy), mSize(size)
{
    // A failed surface hands its error on to the context, so this one check covers both.
    if (const cairo_status_t status = cairo_status(Context()))
        throw std::runtime_error(cairo_status_to_string(status));
    UseOnlyOurTypefaces();
}

void Canvas::Draw(const Image& image, int left, int top)
{
    const Canvas copy(image.Extent());
    for (int y = 0; y < image.Height(); ++y) {
        uint32_t* row = Row(copy.mSurface.get(), y);
        for (int x = 0; x < image.Width(); ++x)
            row[x] = Premultiplied(image.At(x, y));
    }
    cairo_surface_mark_dirty(copy.mSurface.get());
    // Replaces the context's source, so a colour set earlier no longer applies to a later Label.
    cairo_set_source_surface(Context(), copy.mSurface.get(), left, top);
    cairo_paint(Context());
}

void Canvas::Label(const std::string& text, double x, double y)
{
    cairo_select_font_face(Context(), "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Context(), 11);
    cairo_move_to(Context(), x, y);
    cairo_show_text(Context(), text.c_str());
}

Image Canvas::ToImage() const
{
    cairo_surface_flush(mSurface.get());
    Image image(mSize);
    for (int y = 0; y < mSize.height; ++y) {
        const uint32_t* row = Row(mSurface.get(), y);
        for (int x = 0; x < mSize.width; ++x)
            image.At(x, y) = Straight(row[x]);
    }
    return image;
}

} // namespace bake
