/*
 * Splits the setting words of a line into names and values, which callers then take out by name.
 * What is left over is either refused by Finish or read through Rest, so both belong after the
 * last Take.
 */
#include "bake/audio/Settings.h"

#include <sstream>

namespace bake {

// `firstWord` counts the keyword too: 3 means two words behind it. The line is kept by reference
// and must outlive the settings.
Settings::Settings(const SourceLine& line, size_t firstWord) : mLine(line)
{
    if (line.words.size() < firstWord)
        line.Fail("'" + line.words[0] + "' needs " + std::to_string(firstWord - 1) + " words behind it");
    for (size_t i = firstWord; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        const size_t sign = word.find('=');
        if (sign == word.npos)
            line.Fail("'" + word + "' is not a setting like level=-3");
        if (!mValues.emplace(word.substr(0, sign), word.substr(sign + 1)).second)
            line.Fail("'" + word.substr(0, sign) + "' is set twice");
    }
}

std::optional<std::string> Settings::Take(const std::string& name)
{
    const auto taken = mValues.extract(name);
    return taken ? std::optional(taken.mapped()) : std::nullopt;
}

// The fallback is not held to the bounds.
double Settings::Take(const std::string& name, double fallback, double least, double most)
{
    const auto text = Take(name);
    return text ? NumberBetween(*text, least, most, mLine) : fallback;
}

void Settings::Finish() const
{
    if (!mValues.empty())
        mLine.Fail("there is no setting '" + mValues.begin()->first + "' here");
}

double NumberBetween(std::string_view text, double least, double most, const SourceLine& line)
{
    // The comparison counts as 1 or 0, so "+7" loses its first character and "-7" stays whole.
    const double value = line.Number(text.substr(text.starts_with('+')));
    if (value < least || value > most)
        line.Fail((std::ostringstream() << value << " does not lie between " << least << " and " << most).str());
    return value;
}

} // namespace bake
