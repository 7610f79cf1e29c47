/*
 * Reads sources into words with their places, turns words into values, and reads and writes whole
 * files. ReadSourceLines gives each line its file and number, so that Integer, Number and Colour
 * can refuse a word through Fail and say where it stands. Failures to read or write a whole file
 * carry no line number.
 */
#include "bake/core/Source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

namespace bake {
namespace {

// The text must be used up to its last character: "12x" stops at the x and is refused, as are an
// empty text and a number too big for T.
template <typename T>
bool ParseWhole(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

SourceError::SourceError(const Place& place, const std::string& reason)
    : std::runtime_error(place.file.string() + (place.line > 0 ? ":" + std::to_string(place.line) : "") + ": " + reason)
{
}

void SourceLine::Fail(const std::string& reason) const
{
    throw SourceError(place, reason);
}

int SourceLine::Integer(std::string_view text) const
{
    int value = 0;
    if (!ParseWhole(text, value))
        Fail("'" + std::string(text) + "' is not a whole number");
    return value;
}

double SourceLine::Number(std::string_view text) const
{
    double value = 0;
    // from_chars also accepts "inf" and "nan", hence the second test.
    if (!ParseWhole(text, value) || !std::isfinite(value))
        Fail("'" + std::string(text) + "' is not a number");
    return value;
}

unsigned SourceLine::Colour(std::string_view text) const
{
    // Checked first, because stoul would accept a sign, leading blanks or "0x" and stop quietly at
    // a stray letter.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        Fail("'" + std::string(text) + "' is not a colour like ffdc60");
    return static_cast<unsigned>(std::stoul(std::string(text), nullptr, 16));
}

std::string SourceLine::Text() const
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

std::vector<SourceLine> ReadSourceLines(const Path& file)
{
    std::vector<SourceLine> lines;
    std::istringstream text(ReadFile(file));
    int number = 0;
    for (std::string row; std::getline(text, row);) {
        // Rows without words are counted too, so the number matches what an editor shows.
        SourceLine line{{file, ++number}, {}};
        std::istringstream words(row);
        for (std::string word; words >> word && word[0] != '#';)
            line.words.push_back(word);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string ReadFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw SourceError({file}, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // The draft lies beside the target, so that the rename can replace the old file in one go. The
    // random ending keeps two writers of the same file apart.
    const Path draft = file.string() + ".part" + std::to_string(std::random_device()());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so an error such as a full disk may show only now.
    out.close();
    if (!out) {
        std::filesystem::remove(draft);
        throw SourceError({file}, "cannot be written");
    }
    std::filesystem::rename(draft, file);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes it the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace bake
