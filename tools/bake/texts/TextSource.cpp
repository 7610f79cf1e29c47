/*
 * Parses a text file line by line into entries and turns their bodies into format strings.
 * ReadTextEntries strips and checks each line, then AddLine puts it with the last entry's headings
 * or body. While a body is joined, bodyLines keeps where each source line began, so that FailAt
 * can name the right line for a fault that BodyWith finds later.
 */
#include "bake/texts/TextSource.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

void AddBodyLine(TextEntry& entry, std::string line, int number)
{
    std::string& body = entry.body;
    if (line.empty()) {
        // After a backslash break, one more newline completes the paragraph gap. Further empty
        // lines add nothing, nor do those before the body.
        if (!body.empty() && !body.ends_with("\n\n"))
            body += body.ends_with('\n') ? "\n" : "\n\n";
        return;
    }
    if (line.ends_with('\\'))
        line.back() = '\n';
    if (!body.empty() && !body.ends_with('\n'))
        body += ' ';
    entry.bodyLines.emplace_back(body.size(), number);
    body += line;
}

void AddLine(TextEntry& entry, const std::string& line, int number)
{
    if (line.starts_with("= "))
        entry.headings.push_back(line.substr(2));
    else if (line.starts_with(' ') && entry.body.empty() && !entry.headings.empty())
        entry.headings.back() += ' ' + line.substr(line.find_first_not_of(' '));
    else
        AddBodyLine(entry, line, number);
}

} // namespace

void TextEntry::FailAt(size_t offset, const std::string& reason) const
{
    Place at = place;
    for (const auto& [start, number] : bodyLines) {
        // The starts ascend, so the last one at or before the offset wins.
        if (start <= offset)
            at.line = number;
    }
    throw SourceError(at, "[" + name + "] " + reason);
}

std::string TextEntry::BodyWith(std::span<const std::string_view> arguments) const
{
    std::string text;
    // Taken before the loop uses the arguments up. Only a text with arguments has its percent
    // signs doubled: "Hail {name}, 100%" becomes "Hail %s, 100%%".
    const bool isFilled = !arguments.empty();
    for (size_t at = 0; at < body.size(); ++at) {
        if (body[at] != '{') {
            text.append(isFilled && body[at] == '%' ? 2 : 1, body[at]);
            continue;
        }
        const std::string placeholder = body.substr(at + 1, body.find('}', at) - at - 1);
        if (arguments.empty())
            FailAt(at, "has no argument left for {" + placeholder + "}");
        if (placeholder != arguments.front())
            FailAt(at, "needs {" + std::string(arguments.front()) + "} before {" + placeholder + "}");
        text += placeholder == "prize" ? "%d" : "%s";
        arguments = arguments.subspan(1);
        // Lands on the closing brace, which the loop then steps over.
        at += placeholder.size() + 1;
    }
    return text;
}

std::vector<TextEntry> ReadTextEntries(const Path& file)
{
    std::vector<TextEntry> entries;
    std::istringstream lines(ReadFile(file));
    Place place{file};
    for (std::string line; ++place.line, std::getline(lines, line);) {
        // For a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line
        // goes.
        line.erase(line.find_last_not_of(" \r") + 1);
        // Comments are skipped before the ASCII check, so they may hold other characters.
        if (line.starts_with('#'))
            continue;
        if (std::any_of(line.begin(), line.end(), [](char c) { return c < ' ' || c > '~'; }))
            throw SourceError(place, "texts are written in plain ASCII");
        if (line.starts_with('[') && line.ends_with(']'))
            entries.push_back({place, line.substr(1, line.size() - 2)});
        else if (!entries.empty())
            AddLine(entries.back(), line, place.line);
        else if (!line.empty())
            throw SourceError(place, "text before the first [name]");
    }
    for (TextEntry& entry : entries)
        entry.body.erase(entry.body.find_last_not_of('\n') + 1);
    return entries;
}

} // namespace bake
