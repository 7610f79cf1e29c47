// A bitmap font of 256 glyphs: a picture, a glyph file in the BMFont text format and an optional settings file.
// Texts are 8-bit, one byte a glyph.
#pragma once

#include "framework/PCImage.h"

#include <array>
#include <cstdint>
#include <map>

class ImageFont {
public:
    struct Glyph {
        // A character whose glyph doesn't advance is skipped altogether.
        bool IsDrawable() const { return advance > 0; }

        FRect source;
        int offsetX = 0;
        int offsetY = 0;
        int advance = 0;
    };

    ImageFont(const char* name, bool withResExt);
    // With the picture named apart; reads no kerning.
    ImageFont(const char* name, const char* pictureName, bool withResExt);

    void SetCharSpacing(int spacing) { mCharSpacing = spacing; }
    void SetDrawOffset(int dx, int dy)
    {
        mDrawOffsetX = dx;
        mDrawOffsetY = dy;
    }
    void SetHeight(int height) { mLineHeight = height; }
    int GetHeight() const;

    void SetScale(float scale);
    float GetScale() const { return mScale; }
    // A pair round one text, to squeeze it into a fixed width.
    void SetTemporaryScale(float factor);
    void RestoreScale();

    // In canvas units, with the spacing after the last glyph. StringWidth_ is in the font's own pixels.
    int StringWidth(std::string_view text, bool sevenBitOnly = false) const;
    int StringWidth_(std::string_view text, bool sevenBitOnly = false) const;
    int CharWidth(char character) const;
    int CharOffsetX(char character) const;

    const PCImage& Picture() const { return *mPicture; }
    const Glyph& GlyphOf(char character) const { return mGlyphs[static_cast<unsigned char>(character)]; }
    int CharSpacing() const { return mCharSpacing; }
    int DrawOffsetX() const { return mDrawOffsetX; }
    int DrawOffsetY() const { return mDrawOffsetY; }
    // As the glyph file gives it; drawing does not apply it.
    int Kerning(char first, char second) const;

private:
    ImageFont(const char* name, const char* pictureName, bool withResExt, bool withKerning);
    void ReadGlyphs(const std::string& path, bool withKerning);
    void ReadSettings(const std::string& path);

    std::unique_ptr<PCImage> mPicture;
    std::array<Glyph, 256> mGlyphs{};
    std::map<std::pair<char, char>, std::int8_t> mKerning;
    int mLineHeight = 0;
    int mCharSpacing = 0;
    int mDrawOffsetX = 0;
    int mDrawOffsetY = 0;
    float mScale = 1;
    float mBaseScale = 1;
    bool mScaled = false; // widths follow the scale only while this is set
    bool mSavedScaled = false;
};
