// The `name=value` words that end a line of a score or a recipe.
#pragma once

#include "bake/core/Source.h"

#include <map>
#include <optional>

namespace bake {

class Settings {
public:
    Settings(const SourceLine& line, size_t firstWord);

    // Each takes its setting away.
    std::optional<std::string> Take(const std::string& name);
    double Take(const std::string& name, double fallback, double least, double most);
    // Refuses whatever was not taken.
    void Finish() const;

    const std::map<std::string, std::string>& Rest() const { return mValues; }

private:
    const SourceLine& mLine;
    std::map<std::string, std::string> mValues;
};

// A number that must lie between the bounds. It may have a plus sign.
double NumberBetween(std::string_view text, double least, double most, const SourceLine& line);

} // namespace bake
