/*
 * Draws single characters as pictures with cairo. Draw looks up the glyph, settles its advance and
 * the box it needs, and has Ink paint it there; Ink lays shadow, outline and face over each other
 * with Stamp. Coordinates have the baseline at 0 and grow downwards, so a letter's top is usually
 * negative.
 */
#include "bake/fonts/Letterer.h"

#include "bake/pictures/Canvas.h"

#include <cairo-ft.h>
#include <cmath>

namespace bake {
namespace {

constexpr const char* kDigitNames[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr int kNoBreakSpace = 0xa0;
constexpr double kShadowSlant = 0.55;

// Unhinted, since the game scales the glyphs and sets them between pixels.
cairo_scaled_font_t* OpenFont(const FontStyle& style)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FILE, FcTypeString, style.typeface.c_str(), nullptr);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, style.size, style.size);
    cairo_matrix_init_identity(&identity);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
    // The scaled font holds its own references to what it needs.
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    FcPatternDestroy(pattern);
    return font;
}

// The glyph in the current colour, swollen on each side.
void Stamp(cairo_t* context, const cairo_glyph_t& glyph, double swelling)
{
    cairo_glyph_path(context, &glyph, 1);
    // Half of a stroke falls inside the letter's edge, so a swelling of 1.5 needs a width of 3.
    cairo_set_line_width(context, 2 * swelling);
    cairo_stroke_preserve(context);
    cairo_fill(context);
}

} // namespace

Letterer::Letterer(const FontStyle& style) : mStyle(style), mFont(OpenFont(style), cairo_scaled_font_destroy)
{
    // cairo returns an object in an error state rather than null, so the status has to be asked
    // for.
    if (const cairo_status_t status = cairo_scaled_font_status(mFont.get()))
        throw SourceError({style.typeface}, cairo_status_to_string(status));
}

unsigned Letterer::GlyphIndex(int code) const
{
    FT_Face face = cairo_ft_scaled_font_lock_face(mFont.get());
    const bool namedDigit = code >= '0' && code <= '9' && !mStyle.figures.empty();
    // With figures ".alt" the digit 3 is looked up as "three.alt". Either lookup gives 0 for a
    // missing glyph, and Draw then returns nothing.
    const unsigned index = namedDigit ? FT_Get_Name_Index(face, (kDigitNames[code - '0'] + mStyle.figures).c_str())
                                      : FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    cairo_ft_scaled_font_unlock_face(mFont.get());
    return index;
}

std::optional<Glyph> Letterer::Draw(int code) const
{
    const bool blank = code == ' ' || code == kNoBreakSpace;
    // A no-break space borrows the space's glyph but keeps its own code.
    cairo_glyph_t glyph{GlyphIndex(blank ? ' ' : code), 0, 0};
    if (glyph.index == 0)
        return std::nullopt;
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(mFont.get(), &glyph, 1, &ink);

    // Advances are whole pixels, so the letter is centred in what it gets.
    const int advance = static_cast<int>(std::lround(ink.x_advance + mStyle.tracking + (blank ? mStyle.space : 0)));
    // A natural advance of 20.4 with tracking 1 rounds to 21, which leaves 0.3 on each side.
    glyph.x = (advance - ink.x_advance) / 2;

    // The box must hold the strokes swollen by weight and outline, with a pixel to spare. The
    // shadow adds room only to the right and below, where it falls.
    const double margin = mStyle.weight + mStyle.outline + 1;
    const int left = static_cast<int>(std::floor(glyph.x + ink.x_bearing - margin));
    const int top = static_cast<int>(std::floor(ink.y_bearing - margin));
    const int right = static_cast<int>(std::ceil(glyph.x + ink.x_bearing + ink.width + margin + mStyle.shadow));
    const int bottom = static_cast<int>(std::ceil(ink.y_bearing + ink.height + margin + mStyle.shadow));

    const Canvas canvas({right - left, bottom - top});
    cairo_translate(canvas.Context(), -left, -top);
    Ink(canvas.Context(), glyph);
    Image image = canvas.ToImage();
    image.Bleed();
    return Glyph{code, image, left, top, advance};
}

void Letterer::Ink(cairo_t* context, const cairo_glyph_t& glyph) const
{
    cairo_set_scaled_font(context, mFont.get());
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    if (mStyle.shadow > 0) {
        // Stroke and fill overlap, so painting each at 0.4 would darken the overlap; the group is
        // drawn opaque and faded once.
        cairo_push_group(context);
        cairo_set_source_rgb(context, 0.08, 0.02, 0.1);
        Stamp(context, {glyph.index, glyph.x + mStyle.shadow * kShadowSlant, mStyle.shadow},
              mStyle.weight + mStyle.outline);
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, 0.4);
    }
    if (mStyle.outline > 0) {
        cairo_set_source_rgb(context, 0.23, 0.06, 0.13);
        Stamp(context, glyph, mStyle.weight + mStyle.outline);
    }
    // With ffdc60, shift 8 picks out dc, which is 220, and gives about 0.86.
    const auto channel = [&](int shift) { return (mStyle.fade >> shift & 0xff) / 255.0; };
    // For a size of 40 the colour runs from white at y -20 to the fade at 0. Beyond its ends the
    // gradient keeps its end colours, so what hangs below the baseline has the plain fade.
    cairo_pattern_t* face = cairo_pattern_create_linear(0, -0.5 * mStyle.size, 0, 0);
    cairo_pattern_add_color_stop_rgb(face, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(face, 1, channel(16), channel(8), channel(0));
    cairo_set_source(context, face);
    cairo_pattern_destroy(face);
    Stamp(context, glyph, mStyle.weight);
}

} // namespace bake
