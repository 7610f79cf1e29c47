// Paints smooth rounded boxes and text into memory, at the real window's resolution. Lengths are the picture's units.
#pragma once

#include "engine/desktop/Pixels.h"

#include <map>

struct _TTF_Font;

namespace engine {

struct Area {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Area Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Area Moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
};

struct Gradient {
    Color top;
    Color bottom;
};

struct TextStyle {
    float size = 0;
    bool bold = false;
    Color color;
};

class Fonts {
public:
    Fonts(std::string regularFile, std::string boldFile);
    Fonts(const Fonts&) = delete;
    ~Fonts();

    // Null when the file is missing.
    _TTF_Font* Get(const TextStyle& style, float scale);
    float Width(const std::string& text, const TextStyle& style, float scale);

private:
    std::string mRegularFile;
    std::string mBoldFile;
    std::map<std::pair<int, bool>, _TTF_Font*> mOpened;
};

class Canvas {
public:
    Canvas(Area area, float scale, Fonts& fonts);

    // `softness` widens the edge, for shadows.
    void Box(Area area, float radius, Gradient fill, float softness = 0);
    void Line(Point from, Point to, float width, Color color);
    // From x, centred on y, and cut off at the sides of `within`.
    void Text(const std::string& text, const TextStyle& style, Point at, Area within);
    void CentredText(const std::string& text, const TextStyle& style, Area within);
    float TextWidth(const std::string& text, const TextStyle& style) { return mFonts.Width(text, style, mScale); }

    const Pixels& GetPixels() const { return mPixels; }

private:
    template <typename Shade>
    void Paint(Area area, Shade shade);

    Point mOrigin;
    float mScale = 1;
    Fonts& mFonts;
    Pixels mPixels;
};

} // namespace engine
