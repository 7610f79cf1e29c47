// DrawContext's text layout.
#include "framework/drawing/DrawContext.h"

#include "engine/Engine.h"
#include "framework/drawing/WordWrap.h"
#include "platform/Utilities.h"

#include <utility>

// A font without a valid picture counts as no font, so the other methods need only test mFont.
// PenAt, AlignShift and AdvanceOf do not test it and rely on their callers.
void DrawContext::SetFont(ImageFont* font)
{
    mFont = font && font->Picture().IsValid() ? font : nullptr;
}

engine::Point DrawContext::PenAt(float x, float y) const
{
    const float scale = mFont->GetScale();
    return {x + scale * float(mFont->DrawOffsetX()) / mCoordinateScale.x,
            y + scale * float(mFont->DrawOffsetY()) / mCoordinateScale.y};
}

// How far the text moves left from x: with a width of 80, 40 when centred and 80 when
// right-aligned. Other values count as left.
float DrawContext::AlignShift(std::string_view text, int align) const
{
    if (align != ALIGN_CENTER && align != ALIGN_RIGHT)
        return 0;
    return float(mFont->StringWidth(text)) * (align == ALIGN_CENTER ? 0.5f : 1.0f);
}

float DrawContext::AdvanceOf(const ImageFont::Glyph& glyph) const
{
    return mFont->GetScale() * float(glyph.advance + mFont->CharSpacing()) / mCoordinateScale.x;
}

void DrawContext::WriteGlyphs(std::string_view text, engine::Point pen, int limit, int* counter)
{
    // Images take the colour only while colourising, and glyphs are drawn as images. The caller's
    // setting is put back after the loop, so leave the loop with break, not return.
    const bool wasColorizing = std::exchange(mState.colorize, true);
    const float scale = mFont->GetScale();
    for (const char character : text) {
        const ImageFont::Glyph& glyph = mFont->GlyphOf(character);
        // Such a glyph is neither counted nor does it move the pen.
        if (!glyph.IsDrawable())
            continue;
        if (counter && (*counter)++ > limit)
            break;
        DrawImageScaledTLF(&mFont->Picture(), pen.x + scale * float(glyph.offsetX) / mCoordinateScale.x,
                           pen.y + scale * float(glyph.offsetY) / mCoordinateScale.y, scale, scale, glyph.source);
        pen.x += AdvanceOf(glyph);
    }
    mState.colorize = wasColorizing;
}

void DrawContext::WriteStringF(std::string_view text, float x, float y, int, int align)
{
    if (mFont)
        WriteGlyphs(text, PenAt(x - AlignShift(text, align), y));
}

// Gives the longest start of the text that fits, and its width. With advances of 10 and a maxWidth
// of 25, two characters fit and the width is 20. Without a font the result is empty.
std::pair<std::string_view, float> DrawContext::Crop(std::string_view text, float maxWidth) const
{
    float width = 0;
    size_t length = 0;
    for (; mFont && length < text.size(); ++length) {
        const ImageFont::Glyph& glyph = mFont->GlyphOf(text[length]);
        if (width + AdvanceOf(glyph) > maxWidth)
            break;
        width += glyph.IsDrawable() ? AdvanceOf(glyph) : 0;
    }
    return {text.substr(0, length), width};
}

void DrawContext::WriteStringCroppedF(std::string_view text, float x, float y, float maxWidth)
{
    WriteStringF(Crop(text, maxWidth).first, x, y);
}

void DrawContext::WriteStringRotated(std::string_view text, float x, float y, float degrees)
{
    using engine::Matrix;
    if (!mFont)
        return;
    // Quads that already wait must be drawn before the matrix changes, or they would turn too. The
    // second Flush draws the text while the rotation still holds.
    Flush();
    engine::Renderer& renderer = engine::Get().GetRenderer();
    const engine::Point pivot = ToOutput(x + float(mFont->DrawOffsetX()), y + float(mFont->DrawOffsetY()));
    renderer.PushMatrix();
    // Read from the right: moves the pivot to the origin, turns, and moves it back.
    renderer.MultiplyMatrix(Matrix::Translation(pivot.x, pivot.y) * Matrix::Rotation(ToRadians(degrees)) *
                            Matrix::Translation(-pivot.x, -pivot.y));
    WriteStringF(text, x, y, -1, ALIGN_CENTER);
    Flush();
    renderer.PopMatrix();
}

// With x 10 and width 101, centred text is anchored at 60 and right-aligned text at 111.
int DrawContext::WrapAnchor(int x, int width, int align)
{
    if (align == ALIGN_LEFT)
        return x;
    return align == ALIGN_CENTER ? x + width / 2 : x + width;
}

// Runs the same breaking as a draw would and only counts. An empty text gives one line, and line
// feeds do not end a line here.
int DrawContext::WordWrappedLines(std::string_view text, int width) const
{
    if (!mFont)
        return 0;
    int lines = 0;
    WordWrap wrap(*mFont, text, width, WordWrap::kBlanksOnly);
    for (std::string_view line; wrap.NextLine(line);)
        ++lines;
    return lines;
}
