#include "shell/NameInText.h"

#include "framework/ImageFont.h"
#include "shell/Resources.h"

#include <vector>

namespace {

// Where FillText puts its first argument: the first "%s" or "%d" that is not part of a "%%".
std::size_t FirstPlaceholder(std::string_view text)
{
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        if (text.substr(at, 2) == "%s" || text.substr(at, 2) == "%d")
            return at;
        if (text.substr(at, 2) == "%%")
            ++at;
    }
    return std::string_view::npos;
}

// A little more than "Wilhelmina Montgomery" takes in the texts' font, the longest name the texts were written for.
constexpr int kNameWidth = 170;

} // namespace

std::string NameInText(const std::string& name)
{
    if (!FONT_AURIOL11 || FONT_AURIOL11->StringWidth(name) < kNameWidth)
        return name;
    return CutToWidth(*FONT_AURIOL11, name, kNameWidth);
}

std::string FillWithName(std::string_view text, const std::string& name, std::initializer_list<TextArgument> others)
{
    const std::string shown = NameInText(name);
    std::string around(text);
    const std::size_t at = FirstPlaceholder(around);
    if (at != std::string::npos && around.compare(at, 2, "%s") == 0 && shown.ends_with('.')) {
        const std::size_t after = at + 2;
        around.erase(after, around.find_first_not_of('.', after) - after);
    }
    std::vector<TextArgument> arguments{std::string_view(shown)};
    arguments.insert(arguments.end(), others);
    return FillText(around, arguments);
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
