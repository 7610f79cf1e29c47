/*
 * Paints boxes, lines and text in software, each shape blended over what the pixel buffer already
 * holds, so that later calls lie on top of earlier ones. Box, Line and Text hand Paint a function
 * that gives the colour at a point in the picture's units, and Paint runs it for the pixels
 * concerned. Edges are smooth because the distance to the outline becomes a coverage that thins
 * the alpha. Fonts keeps what it opens until it is destroyed, and a canvas holds only a reference
 * to it, so it must outlive the canvas.
 */
#include "engine/desktop/panel/Canvas.h"

#include "engine/desktop/Surface.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace engine {
namespace {

Color Mix(Color from, Color to, float t)
{
    // Adding 0.5 rounds to the nearest: from 10 to 20 at t = 0.25 gives 13. t must stay within 0
    // to 1, or the result may not fit a byte.
    const auto mix = [t](float a, float b) { return std::uint8_t(a + (b - a) * t + 0.5f); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Color Faded(Color color, float coverage)
{
    // Clamped here, so that callers can pass a coverage straight from a distance.
    color.a = std::uint8_t(float(color.a) * std::clamp(coverage, 0.0f, 1.0f));
    return color;
}

void BlendOver(Color& below, Color above)
{
    // Also keeps the division below from being 0 / 0 when both colours are clear.
    if (above.a == 0)
        return;
    const float alpha = float(above.a) + float(below.a) * float(255 - above.a) / 255;
    // Colours aren't premultiplied, so the upper one weighs by its share of the joint alpha. Over
    // a clear pixel that share is 1 and the upper colour is taken whole.
    below = Mix(below, above, float(above.a) / alpha);
    // Mix has blended the alphas too, which is not their sum as layers, so it is replaced.
    below.a = std::uint8_t(alpha + 0.5f);
}

// Negative inside.
float DistanceToBox(Point p, Area box, float radius)
{
    // By symmetry one corner stands for all four. dx and dy count from the centre of its arc: both
    // positive means the round part, otherwise the nearest straight side decides. For a 100 by 40
    // box with radius 10, the middle of the right side gives dx = 10, dy = -10 and a distance of
    // 0.
    const float dx = std::abs(p.x - box.x - box.width / 2) - box.width / 2 + radius;
    const float dy = std::abs(p.y - box.y - box.height / 2) - box.height / 2 + radius;
    const float outside = dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy);
    return outside - radius;
}

} // namespace

Fonts::Fonts(std::string regularFile, std::string boldFile)
    : mRegularFile(std::move(regularFile)), mBoldFile(std::move(boldFile))
{
    TTF_Init();
}

Fonts::~Fonts()
{
    // Fonts must be closed while the library is still up, so before TTF_Quit.
    for (const auto& [key, font] : mOpened)
        TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Fonts::Get(const TextStyle& style, float scale)
{
    const int pixels = std::max(1, int(std::lround(style.size * scale)));
    // A reference into the map: a new key starts as null, and the font opened below is stored
    // through it. A failed opening leaves null and is tried again at the next call.
    TTF_Font*& font = mOpened[{pixels, style.bold}];
    if (!font && (font = TTF_OpenFont((style.bold ? mBoldFile : mRegularFile).c_str(), pixels)))
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

float Fonts::Width(const std::string& text, const TextStyle& style, float scale)
{
    int width = 0;
    if (TTF_Font* font = Get(style, scale))
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return float(width) / scale;
}

Canvas::Canvas(Area area, float scale, Fonts& fonts)
    : mOrigin{area.x, area.y}, mScale(scale), mFonts(fonts),
      mPixels(int(std::ceil(area.width * scale)), int(std::ceil(area.height * scale)))
{
}

// `shade` gives the colour at the centre of each pixel of the area.
template <typename Shade>
void Canvas::Paint(Area area, Shade shade)
{
    // Clamping cuts off whatever juts out of the buffer, so shapes may lie partly or wholly
    // outside it.
    const auto pixel = [this](float at, int size) { return std::clamp(int(at * mScale), 0, size); };
    const int right = pixel(area.x + area.width - mOrigin.x, mPixels.width);
    const int bottom = pixel(area.y + area.height - mOrigin.y, mPixels.height);
    for (int y = pixel(area.y - mOrigin.y, mPixels.height); y < bottom; ++y) {
        for (int x = pixel(area.x - mOrigin.x, mPixels.width); x < right; ++x) {
            const Point at{mOrigin.x + (float(x) + 0.5f) / mScale, mOrigin.y + (float(y) + 0.5f) / mScale};
            BlendOver(mPixels.At(x, y), shade(at));
        }
    }
}

void Canvas::Box(Area area, float radius, Gradient fill, float softness)
{
    // The width of the band, centred on the outline, in which coverage falls from 1 to 0: one
    // pixel, or more for a soft shadow.
    const float edge = 1 / mScale + softness;
    Paint(area.Inset(-2 * edge), [&](Point p) {
        // Clamped because the painted area reaches above and below the box.
        const Color color = Mix(fill.top, fill.bottom, std::clamp((p.y - area.y) / area.height, 0.0f, 1.0f));
        return Faded(color, 0.5f - DistanceToBox(p, area, radius) / edge);
    });
}

void Canvas::Line(Point from, Point to, float width, Color color)
{
    const Point along{to.x - from.x, to.y - from.y};
    const Area bounds{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(along.x), std::abs(along.y)};
    Paint(bounds.Inset(-width - 1), [&](Point p) {
        const Point offset{p.x - from.x, p.y - from.y};
        // The nearest point of the line, as a fraction of its length. Clamping to its ends makes
        // them round. The two ends must differ, since the squared length is the divisor.
        const float t =
            std::clamp((offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y), 0.0f, 1.0f);
        const float distance = std::hypot(offset.x - t * along.x, offset.y - t * along.y) - width / 2;
        return Faded(color, 0.5f - distance * mScale);
    });
}

void Canvas::Text(const std::string& text, const TextStyle& style, Point at, Area within)
{
    TTF_Font* font = mFonts.Get(style, mScale);
    // Rendered in white because only the alpha is used, as coverage for the style's own colour.
    const Surface rendered =
        AsRgba(Surface(font ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr));
    if (!rendered)
        return;
    const Pixels glyphs = ToPixels(*rendered);
    const float height = float(glyphs.height) / mScale;
    const float top = at.y - height / 2;
    Paint({within.x, top, within.width, height}, [&](Point p) {
        // The nudge keeps a half-pixel start from falling now to one side, now to the other.
        const int x = int(std::floor((p.x - at.x) * mScale + 0.01f));
        const int y = int(std::floor((p.y - top) * mScale + 0.01f));
        const bool inside = x >= 0 && y >= 0 && x < glyphs.width && y < glyphs.height;
        return Faded(style.color, inside ? float(glyphs.At(x, y).a) / 255 : 0);
    });
}

void Canvas::CentredText(const std::string& text, const TextStyle& style, Area within)
{
    // Text wider than the area starts left of it and so loses as much at either side.
    Text(text, style, {within.x + (within.width - TextWidth(text, style)) / 2, within.y + within.height / 2}, within);
}

} // namespace engine
