/*
 * Sets ink and writes text, shrinking a line through the font's temporary scale where it is too
 * wide. That scale belongs to the shared font, so each function that sets it restores it before
 * returning.
 */
#include "screens/common/Lettering.h"

#include "framework/ImageFont.h"
#include "shell/NameInText.h"

#include <algorithm>

void SetInk(Graphics* g, Tint color, int alpha)
{
    g->SetColor(color.r, color.g, color.b, alpha);
}

void Write(Graphics* g, const std::string& text, int x, int y, int align)
{
    g->WriteString(text.c_str(), x, y, -1, align);
}

void WriteWrapped(Graphics* g, const std::string& text, int x, int y, int width, int align)
{
    g->WriteStringWordWrapped(text.c_str(), x, y, width, align, -1);
}

namespace {

constexpr float kSmallestNameScale = 0.8f;

} // namespace

FittedName FitName(ImageFont& font, const std::string& name, int width, const std::string& ending)
{
    const std::string whole = name + ending;
    const int natural = font.StringWidth(whole);
    if (natural < width)
        return {whole};
    // A wrapped line is kept only while it is narrower than its width, so the shrunk line aims a unit under it.
    const float shrink = static_cast<float>(width - 1) / static_cast<float>(natural);
    // For a width of 200, a natural 220 gives 199 / 220 = 0.90 and fits whole. A natural 300 would
    // need 0.66, stays at 0.8, measures about 240 and is cut.
    FittedName fitted{.scale = std::max(kSmallestNameScale, shrink)};
    font.SetTemporaryScale(fitted.scale);
    // Measured and cut while the temporary scale is set, so the widths are those of the shrunk
    // text.
    fitted.text = font.StringWidth(whole) < width ? whole : CutToWidth(font, name, width, ending);
    font.RestoreScale();
    return fitted;
}

void WriteName(Graphics* g, ImageFont* font, const std::string& name, int x, int y, int width, int align)
{
    const FittedName fitted = FitName(*font, name, width);
    // FitName has restored the font, so its scale must be set again for the drawing.
    font->SetTemporaryScale(fitted.scale);
    g->SetFont(font);
    Write(g, fitted.text, x, y, align);
    font->RestoreScale();
}

void WriteFitted(Graphics* g, ImageFont* font, const std::string& text, int x, int y, int width, int align)
{
    const int natural = font->StringWidth(text.c_str(), false);
    const bool tooWide = natural > width;
    // No lower limit here, unlike FitName: 112 on a width of 56 is halved.
    if (tooWide)
        font->SetTemporaryScale(static_cast<float>(width) / natural);
    g->SetFont(font);
    Write(g, text, x, y, align);
    if (tooWide)
        font->RestoreScale();
}
