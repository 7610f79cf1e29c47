/*
 * Draws sprites, whole-screen images and text at once instead of collecting them. Sprites that ask
 * for whole units are snapped before the base class draws them. The cropped and word-wrapped text
 * forms both end in WriteString, which aligns a line and puts it on whole units. WriteString and
 * the word-wrapped calls do nothing, or measure 0, while no font is set.
 */
#include "framework/LegacyGraphics.h"

#include "framework/drawing/WordWrap.h"

LegacyGraphics::LegacyGraphics(int width, int height) : DrawContext(width, height)
{
    ResetDraw();
}

void LegacyGraphics::SetDrawMode(int mode)
{
    DrawContext::SetDrawMode(mode);
    ApplyBlend();
}

void LegacyGraphics::DrawSprite(const Sprite& sprite)
{
    Sprite placed = sprite;
    if (placed.wholeUnits)
        SnapToWholeUnits(placed);
    DrawContext::DrawSprite(placed);
}

std::optional<FRect> LegacyGraphics::CelSource(const PCImage& image, int col, int row) const
{
    constexpr float kExtraBorder = 2;
    const auto cel = DrawContext::CelSource(image, col, row);
    // Takes a further 2 off a bordered cel, beyond what the base class returns; an empty result
    // passes through.
    return cel && image.HasCelBorder() ? cel->Inset(kExtraBorder) : cel;
}

void LegacyGraphics::DrawScreen(Image image)
{
    if (!image || !image->GetTexture())
        return;
    const auto width = float(GetWidth());
    const auto height = float(GetHeight());
    DrawQuad(
        *image->GetTexture(),
        {{{{0, 0}, {width, 0}, {width, height}, {0, height}}}, image->SourceRect(), ImageTint(), image->IsHomeMade()});
}

// The unnamed count is ignored: the whole text is drawn.
void LegacyGraphics::WriteString(std::string_view text, int x, int y, int, int align)
{
    if (!mFont)
        return;
    const engine::Point pen = PenAt(float(x), float(y));
    // Pen and shift are cut separately: 10.2 and 3.5 give 10 - 3 = 7, where cutting the difference
    // would give 6.
    WriteGlyphs(text, {std::trunc(pen.x) - std::trunc(AlignShift(text, align)), std::trunc(pen.y)});
}

void LegacyGraphics::WriteStringCropped(std::string_view text, int x, int y, int maxWidth)
{
    WriteString(Crop(text, float(maxWidth)).first, x, y);
}

void LegacyGraphics::WriteStringWordWrapped(std::string_view text, int x, int y, int width, int align)
{
    if (!mFont)
        return;
    WordWrap wrap(*mFont, text, width);
    for (std::string_view line; wrap.NextLine(line); y += mFont->GetHeight())
        WriteString(line, WrapAnchor(x, width, align), y, -1, WrapAlign(align));
}

int LegacyGraphics::WordWrappedHeight(std::string_view text, int width) const
{
    if (!mFont)
        return 0;
    int height = 0;
    WordWrap wrap(*mFont, text, width);
    // Wraps and steps as WriteStringWordWrapped does, so three lines of height 20 measure 60.
    for (std::string_view line; wrap.NextLine(line);)
        height += mFont->GetHeight();
    return height;
}
