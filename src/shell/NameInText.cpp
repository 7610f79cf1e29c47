#include "shell/NameInText.h"

#include "framework/ImageFont.h"
#include "shell/Resources.h"

namespace {

// A little more than "Wilhelmina Montgomery" takes in the texts' font, the longest name the texts were written for.
constexpr int kNameWidth = 170;

} // namespace

std::string NameInText(const std::string& name)
{
    if (!FONT_AURIOL11 || FONT_AURIOL11->StringWidth(name) < kNameWidth)
        return name;
    return CutToWidth(*FONT_AURIOL11, name, kNameWidth);
}

std::string CutToWidth(const ImageFont& font, const std::string& text, int width, const std::string& ending)
{
    const std::string cut = "..." + ending;
    std::string kept = text;
    while (!kept.empty() && font.StringWidth(kept + cut) >= width)
        kept.pop_back();
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept + cut;
}
