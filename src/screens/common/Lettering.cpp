#include "screens/common/Lettering.h"

#include "framework/ImageFont.h"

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

std::string ShortenedToFit(const ImageFont& font, const std::string& text, const std::string& ending, int width)
{
    if (font.StringWidth(text + ending) < width)
        return text + ending;
    const std::string cut = "..." + ending;
    std::string kept = text;
    while (!kept.empty() && font.StringWidth(kept + cut) >= width)
        kept.pop_back();
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept + cut;
}

void WriteFitted(Graphics* g, ImageFont* font, const std::string& text, int x, int y, int width, int align)
{
    const int natural = font->StringWidth(text.c_str(), false);
    const bool tooWide = natural > width;
    if (tooWide)
        font->SetTemporaryScale(static_cast<float>(width) / natural);
    g->SetFont(font);
    Write(g, text, x, y, align);
    if (tooWide)
        font->RestoreScale();
}
