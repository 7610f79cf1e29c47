/*
 * Walks the words once from left to right and gathers what they ask for in one result, where an
 * option with a value also takes the word after it. Sizes pass through two helpers that give
 * nullopt for whatever doesn't fit, which the walk turns into its error text. Nothing is printed
 * here.
 */
#include "app/CommandLine.h"

#include <charconv>

const char* const CommandLine::kUsage = R"(Usage: ormalis [options]

  --data-dir DIR  keep the profile and the saved game in DIR
                  (default: $XDG_DATA_HOME/ormalis, or ~/.local/share/ormalis)
  --size WxH      the window's size, from 400x300 to 16384x16384
  --fullscreen    fill the screen (F11 or Alt+Enter switches while playing)
  --verbose       print the engine's log
  --help          print this text
  --version       print the version

Drag pieces with the left button. Turn the held piece with the right button, the wheel or Space.
Escape pauses, or goes back.
)";

namespace {

std::optional<int> ParseLength(std::string_view text, int least)
{
    // The usage text and the --size error repeat this limit and the two least lengths, so they
    // must change together.
    constexpr int kMost = 16384;
    int length = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), length);
    // Parsing stops quietly at the first character that is no digit, so "900px" gives 900 and only
    // the end pointer shows the rest.
    const bool whole = result.ec == std::errc() && result.ptr == text.data() + text.size();
    return whole && length >= least && length <= kMost ? std::optional(length) : std::nullopt;
}

std::optional<engine::Size> ParseSize(std::string_view text)
{
    // Splits at the first x: "800x600x2" leaves "600x2" as the height, which ParseLength refuses.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseLength(text.substr(0, cross), 400);
    const auto height = ParseLength(text.substr(cross + 1), 300);
    return width && height ? std::optional(engine::Size{*width, *height}) : std::nullopt;
}

} // namespace

CommandLine CommandLine::Parse(std::span<const char* const> words)
{
    CommandLine line;
    // Stops at the first error, so a later word can't replace its message.
    for (size_t i = 0; i < words.size() && line.error.empty(); ++i) {
        const std::string word = words[i];
        // Moves i onto the value so that the loop doesn't read it as an option; call it once per
        // option.
        const auto value = [&] { return ++i < words.size() ? words[i] : ""; };
        if (word == "--fullscreen") {
            line.fullscreen = true;
        } else if (word == "--verbose") {
            line.verbose = true;
        } else if (word == "--help") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (word == "--data-dir") {
            line.dataFolder = value();
            if (line.dataFolder.empty())
                line.error = "--data-dir needs a folder";
        } else if (word == "--size") {
            line.size = ParseSize(value());
            if (!line.size)
                line.error = "--size needs a size like 1200x900, from 400x300 to 16384x16384";
        } else {
            line.error = "unknown option '" + word + "'; try --help";
        }
    }
    return line;
}
