// Reading sources, and refusing them. Unlike the game, the baker throws: a bad source abandons its own job from
// whatever depth it is noticed at, and the other jobs go on.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

// Line 0 stands for the file as a whole.
struct Place {
    Path file;
    int line = 0;
};

// Reads "file:line: reason", the form that editors jump to.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& reason);
};

// A line of a source that is written as words between blanks.
struct SourceLine {
    Place place;
    std::vector<std::string> words;

    [[noreturn]] void Fail(const std::string& reason) const;
    int Integer(std::string_view text) const;
    double Number(std::string_view text) const;
    unsigned Colour(std::string_view text) const; // six hexadecimal digits, as 0xRRGGBB
    std::string Text() const;                     // the words with single blanks between them
};

// The lines that hold any words. A '#' at the start of a word opens a comment.
std::vector<SourceLine> ReadSourceLines(const Path& file);

std::string ReadFile(const Path& file);

// Makes the folders on the way. Other processes see the old file or the new one, never a part of it.
void WriteFile(const Path& file, std::string_view bytes);

// The files directly in a folder that have the extension (".atlas"), sorted; none if the folder is missing.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

} // namespace bake
