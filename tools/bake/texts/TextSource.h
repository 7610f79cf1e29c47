// A source of texts: entries that each begin with "[name]".
//
// Lines flow together into paragraphs. An empty line parts two paragraphs, and a backslash at a line's end breaks the
// line there. "= " opens a heading, which goes on in the indented lines below it. "#" at a line's start is a comment.
#pragma once

#include "bake/core/Source.h"

#include <span>

namespace bake {

struct TextEntry {
    [[noreturn]] void Fail(const std::string& reason) const { throw SourceError(place, "[" + name + "] " + reason); }
    // Names the line of the source that the body's character at `offset` came from.
    [[noreturn]] void FailAt(size_t offset, const std::string& reason) const;

    // The body as the game's text filler wants it. It takes its arguments by position, so the placeholders must be
    // the first of `arguments` ("name", "rank", "prize"), in that order.
    std::string BodyWith(std::span<const std::string_view> arguments) const;

    Place place;
    std::string name;
    std::vector<std::string> headings;
    std::string body;
    std::vector<std::pair<size_t, int>> bodyLines; // where each line of the source starts in the body, and its number
};

std::vector<TextEntry> ReadTextEntries(const Path& file);

} // namespace bake
