/*
 * Turns a line of the font list into a FontStyle, or refuses it with the line's place. The first
 * two words are the name and the typeface; the rest are options in any order, and a repeated one
 * overrides the earlier.
 */
#include "bake/fonts/FontStyle.h"

#include "bake/pictures/Typefaces.h"

#include <map>

namespace bake {

FontStyle FontStyle::Parse(const SourceLine& line)
{
    // A new option that is a length needs only its field and an entry here.
    static const std::map<std::string, double FontStyle::*> kLengths{
        {"size", &FontStyle::size},     {"spacing", &FontStyle::spacing},   {"baseline", &FontStyle::baseline},
        {"height", &FontStyle::height}, {"tracking", &FontStyle::tracking}, {"space", &FontStyle::space},
        {"weight", &FontStyle::weight}, {"outline", &FontStyle::outline},   {"shadow", &FontStyle::shadow},
    };
    if (line.words.size() < 2)
        line.Fail("a font needs a name and a typeface");
    const auto typeface = FindTypeface(line.words[1]);
    if (!typeface)
        line.Fail(line.words[1] + " is not one of the project's typefaces");

    FontStyle style{line.words[0], *typeface};
    for (size_t i = 2; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        // "size=24" splits at the first '=' into "size" and "24".
        const std::string key = word.substr(0, word.find('='));
        const std::string value = word.substr(word.find('=') + 1);
        if (kLengths.contains(key))
            style.*kLengths.at(key) = line.Number(value);
        else if (key == "fade")
            style.fade = line.Colour(value);
        else if (key == "figures")
            style.figures = value;
        else
            line.Fail("unknown option '" + word + "'");
    }
    // Size starts at 0, so this also catches a line without one.
    if (style.size <= 0)
        line.Fail("a font needs a size");
    return style;
}

} // namespace bake
