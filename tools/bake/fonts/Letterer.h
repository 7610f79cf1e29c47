// Draws the glyphs of one bitmap font.
#pragma once

#include "bake/fonts/FontStyle.h"
#include "bake/pictures/Image.h"

#include <cairo.h>
#include <memory>
#include <optional>

namespace bake {

struct Glyph {
    int code = 0;
    Image image;
    int left = 0; // of the image, from the pen
    int top = 0;  // of the image, from the baseline
    int advance = 0;
};

class Letterer {
public:
    explicit Letterer(const FontStyle& style);

    // Nothing if the typeface lacks the character.
    std::optional<Glyph> Draw(int code) const;

private:
    unsigned GlyphIndex(int code) const;
    void Ink(cairo_t* context, const cairo_glyph_t& glyph) const;

    const FontStyle& mStyle;
    std::unique_ptr<cairo_scaled_font_t, decltype(&cairo_scaled_font_destroy)> mFont;
};

} // namespace bake
