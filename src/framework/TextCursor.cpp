/*
 * Reads tokens by moving a position through a text that it doesn't copy. The Take helpers cut a
 * piece from the position on and step behind it; the CP_ readers wrap them in ReadToken, while the
 * CP2_ readers call them directly and then skip separators themselves. The state is shared, so a
 * new CP_InitWithChars ends the reading of the text before.
 */
#include "framework/TextCursor.h"

#include "platform/Utilities.h"

#include <algorithm>

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kWhiteSpace = " \t\r\n";

const char* sChars = nullptr;
size_t sCharPos = 0;
size_t sLength = 0;

std::string_view Text()
{
    return {sChars, sLength};
}

// The searches return npos when nothing is found; substr then cuts at the end of the text, and
// advancing by the size taken keeps sCharPos within sLength.
std::string_view TakeTo(size_t end)
{
    const std::string_view taken = Text().substr(sCharPos, end - sCharPos);
    sCharPos += taken.size();
    return taken;
}

std::string_view TakeWhile(std::string_view characters)
{
    return TakeTo(Text().find_first_not_of(characters, sCharPos));
}

std::string_view TakeUntil(std::string_view characters)
{
    return TakeTo(Text().find_first_of(characters, sCharPos));
}

// A comment without its closing '#' runs to the end: find gives npos, min makes that the last
// character, and the increment lands on sLength.
size_t NextAlphanumeric(size_t position)
{
    while (position < sLength && !IsAlphanumeric(sChars[position])) {
        if (sChars[position] == '#')
            position = std::min(Text().find('#', position + 1), sLength - 1);
        ++position;
    }
    return position;
}

// Brackets a CP_ read.
template <typename Read>
bool ReadToken(Read read)
{
    const auto start = size_t(CP_DisposeComment(int(sCharPos)));
    if (start >= sLength)
        return false;
    sCharPos = start;
    read();
    sCharPos = NextAlphanumeric(sCharPos);
    return true;
}

} // namespace

void CP_InitWithChars(const char* text, int length)
{
    sChars = text;
    sCharPos = 0;
    // A null text or a negative length gives an empty text, on which every read fails.
    sLength = !text || length < 0 ? 0 : length > 0 ? size_t(length) : std::string_view(text).size();
}

int CP_DisposeComment(int position)
{
    // A negative position turns into a huge unsigned one, and so counts as the end too.
    if (size_t(position) >= sLength)
        return int(sLength);
    return sChars[position] == '#' ? int(NextAlphanumeric(size_t(position))) : position;
}

bool CP_ParseInt(int* out)
{
    // From "12, 7" this takes 12 and leaves the cursor on the 7. On a letter it takes nothing and
    // the cursor stays.
    return ReadToken([out] { *out = ParseDecimal(TakeWhile(kDigits)); });
}

bool CP_SkipInt()
{
    return ReadToken([] { TakeWhile(kDigits); });
}

bool CP_ParseLine(std::span<char> out)
{
    return ReadToken([out] { CopyText(out, TakeUntil(kLineEnds)); });
}

bool CP_SkipLine()
{
    return ReadToken([] { TakeUntil(kLineEnds); });
}

bool CP2_ParseInt(int* out)
{
    const std::string_view digits = TakeWhile(kDigits);
    if (digits.empty())
        return false;
    *out = ParseDecimal(digits);
    TakeWhile(kWhiteSpace);
    return true;
}

bool CP2_ParseString(std::span<char> out, bool withBlanks)
{
    // Leading white space isn't skipped here, so a cursor standing on it finds an empty word.
    const std::string_view word = TakeUntil(withBlanks ? "\t\r\n" : kWhiteSpace);
    if (word.empty())
        return false;
    CopyText(out, word);
    TakeWhile(kWhiteSpace);
    return true;
}

bool CP2_ParseLine(std::span<char> out)
{
    if (sCharPos >= sLength)
        return false;
    CopyText(out, TakeUntil(kLineEnds));
    // Takes a whole run of line ends, so blank lines after this one are passed over.
    TakeWhile(kLineEnds);
    return true;
}

bool CP2_SkipLine()
{
    TakeUntil(kLineEnds);
    TakeWhile(kWhiteSpace);
    return sCharPos < sLength;
}
