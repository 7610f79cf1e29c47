/*
 * Provides the shared helpers for chance, text, paths, UTF-8 and calendar dates as free functions.
 * Text bound for a caller's span goes through CopyText, which cuts and terminates it. Several
 * searches lean on From, so that a failed find simply becomes an empty text. FormatString and
 * URLEncodedString return pointers into static storage, so use or copy a result before calling the
 * same function again.
 */
#include "platform/Utilities.h"

#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kPathSeparators = "/\\";
constexpr size_t kNowhere = std::string_view::npos;

// substr throws when the position lies beyond the end. Clamping makes npos, the answer of a failed
// find, give an empty view instead.
std::string_view From(std::string_view text, size_t position)
{
    return text.substr(std::min(position, text.size()));
}

std::string_view WithoutLeading(std::string_view text, std::string_view characters)
{
    return From(text, text.find_first_not_of(characters));
}

// 0 for the lead bytes that are refused: those that could begin an overlong form, a surrogate or too high a code.
int SequenceLength(unsigned lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED)
        return 3;
    return lead >= 0xF1 && lead <= 0xF3 ? 4 : 0;
}

struct Date {
    explicit Date(int date) : year(date / 10000), month(date / 100 % 100), day(date % 100) {}
    int Packed() const { return year * 10000 + month * 100 + day; }
    bool HasRealMonth() const { return month >= 1 && month <= 12; }
    int DaysInMonth() const
    {
        constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // The month is tested before it serves as an index; one outside 1 to 12 counts as having
        // 31 days.
        return HasRealMonth() ? kDays[size_t(month - 1)] + (month == 2 && year % 4 == 0) : 31;
    }

    int year = 0;
    int month = 0;
    int day = 0;
};

} // namespace

int Rand(int n)
{
    return n == 0 ? std::rand() : std::rand() % n;
}

float Rand(float x)
{
    constexpr int kSteps = 32000;
    return float(std::rand() % kSteps) * x / kSteps;
}

// Formatted aside first, since an argument may be the previous result. Never cut: a path made from a long folder
// must name a file in that folder, and nowhere else.
char* FormatString(const char* format, ...)
{
    static std::string shared;
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    // The measuring call uses up the first list, so the writing call needs a copy made before it.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    std::string fresh(size_t(std::max(length, 0)), '\0');
    if (length > 0)
        std::vsnprintf(fresh.data(), fresh.size() + 1, format, again);
    va_end(again);
    va_end(arguments);
    shared = std::move(fresh);
    return shared.data();
}

void CopyText(std::span<char> out, std::string_view text)
{
    if (out.empty())
        return;
    const size_t length = std::min(text.size(), out.size() - 1);
    // move, unlike copy, allows the text to overlap the buffer that is being written.
    std::char_traits<char>::move(out.data(), text.data(), length);
    std::fill(out.begin() + std::ptrdiff_t(length), out.end(), '\0');
}

void tsPrint(std::span<char> out, int value, char separator)
{
    constexpr int kGroup = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts the positions still to come. -1234567
    // gets separators at 5 and then at 2; -123 gets none, since position 1 is its first digit.
    for (int at = int(text.size()) - kGroup; separator != 0 && at > firstDigit; at -= kGroup)
        text.insert(size_t(at), 1, separator);
    CopyText(out, text);
}

int numberFlip(int current, int target)
{
    if (current == target)
        return target;
    // One is set aside for the step of 1 that is always taken, and a larger unit is added only if
    // more than twice its size remains, so the step can't overshoot. From 0 to 100 leaves 99: 10
    // is added, 100 is not, and the result is 11.
    std::int64_t distance = std::abs(std::int64_t(target) - current) - 1;
    int step = 1;
    for (int unit = 10; unit <= 1'000'000; unit *= 10) {
        if (distance > 2 * std::int64_t(unit)) {
            step += unit;
            distance -= unit;
        }
    }
    return target > current ? current + step : current - step;
}

int ParseDecimal(std::string_view text)
{
    text = WithoutLeading(text, kWhiteSpace);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    std::int64_t value = 0;
    // Reading stops once the value exceeds INT_MAX, so it is at most one digit too long and can't
    // overflow 64 bits before the clamp.
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && value <= INT_MAX; ++i)
        value = value * 10 + (text[i] - '0');
    return int(std::clamp<std::int64_t>(negative ? -value : value, INT_MIN, INT_MAX));
}

std::string_view TakeWord(std::string_view& text)
{
    text = WithoutLeading(text, kWhiteSpace);
    const std::string_view word = text.substr(0, text.find_first_of(kWhiteSpace));
    text.remove_prefix(word.size());
    return word;
}

bool ContainsString(std::string_view text, std::string_view word)
{
    // A hit with the wrong character behind it doesn't end the search: "sound" in "soundtrack
    // sound" is passed over once and then accepted.
    for (size_t at = text.find(word); at != kNowhere; at = text.find(word, at + 1)) {
        const std::string_view rest = text.substr(at + word.size());
        if (rest.empty() || rest[0] == '=' || kWhiteSpace.find(rest[0]) != kNowhere)
            return true;
    }
    return false;
}

bool GetValueByName(std::string_view line, std::string_view name, std::span<char> out, bool quoted)
{
    for (size_t at = line.find(name); at != kNowhere; at = line.find(name, at + 1)) {
        std::string_view value = WithoutLeading(line.substr(at + name.size()), kBlanks);
        if (!value.starts_with('='))
            continue;
        // With quoted set and no quote in the line, both From calls give an empty view, so out is
        // cleared and the result is still true.
        value = quoted ? From(From(value, value.find('"')), 1) : WithoutLeading(value.substr(1), kBlanks);
        CopyText(out, value.substr(0, value.find_first_of(quoted ? "\"" : kBlanks)));
        return true;
    }
    return false;
}

void RemoveChar(char* text, char character)
{
    if (text)
        *std::remove(text, text + std::strlen(text), character) = '\0';
}

bool AllDelimiters(const char* text)
{
    return !text || WithoutLeading(text, kWhiteSpace).empty();
}

char* URLEncodedString(const char* text)
{
    static char shared[512];
    std::string encoded;
    for (const char character : std::string_view(text)) {
        char piece[4] = {character};
        if (!IsAlphanumeric(character))
            std::snprintf(piece, sizeof piece, "%%%.2X", static_cast<unsigned char>(character));
        // A piece goes in whole or not at all, so an escape such as %20 is never split. The >=
        // keeps room for the terminator.
        if (encoded.size() + std::strlen(piece) >= sizeof shared)
            break;
        encoded += piece;
    }
    CopyText(shared, encoded);
    return shared;
}

void RemoveFileEnding(char* name)
{
    if (char* dot = std::strrchr(name, '.'))
        *dot = '\0';
}

void GetFileEnding(std::span<char> out, std::string_view name)
{
    CopyText(out, From(name, name.rfind('.')));
}

// Without a separator, npos + 1 is 0.
void GetPath(std::span<char> out, std::string_view path)
{
    CopyText(out, path.substr(0, path.find_last_of(kPathSeparators) + 1));
}

void GetFilename(std::span<char> out, std::string_view path)
{
    CopyText(out, path.substr(path.find_last_of(kPathSeparators) + 1));
}

unsigned readNextChar(const char*& text)
{
    const auto byte = [&](int i) -> unsigned { return static_cast<unsigned char>(text[i]); };
    // The terminator takes this path too: it returns 0 but is stepped past, unlike a refused
    // sequence.
    if (byte(0) < 0x80)
        return static_cast<unsigned char>(*text++);
    const int length = SequenceLength(byte(0));
    if (length == 0)
        return 0;
    // The mask keeps the lead byte's payload bits. For C3 A9 it is 0x1F, which leaves 3, and the
    // loop then makes 3 * 64 + 0x29 = 0xE9.
    unsigned code = byte(0) & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The terminator is no continuation byte, so a sequence cut short by the end of the text
        // is refused before anything behind it is read.
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    text += length;
    return code;
}

std::string UTF8ToExtendedASCII(const char* text)
{
    std::string converted;
    while (const unsigned code = readNextChar(text)) {
        if (code >= ' ' && code <= 0xFF)
            converted += char(code);
    }
    return converted;
}

void UTF8ToExtendedASCII(const char* text, std::span<char> out)
{
    CopyText(out, UTF8ToExtendedASCII(text));
}

float VectorToAngle(float x, float y)
{
    return std::atan2(y, x);
}

void RotateVector(float* x, float* y, float angle)
{
    // Both coordinates are read before either is overwritten, since each result depends on both.
    const engine::Point turned = engine::Matrix::Rotation(angle).Apply({*x, *y});
    *x = turned.x;
    *y = turned.y;
}

int DayBefore(int date)
{
    Date day(date);
    if (day.day > 1)
        return date - 1;
    // 20240101 reaches month 0 and becomes 20231231. The day is set last because its month and
    // year decide it: 20240301 becomes 20240229.
    if (--day.month == 0) {
        day.month = 12;
        --day.year;
    }
    day.day = day.DaysInMonth();
    return day.Packed();
}

int DayAfter(int date)
{
    Date day(date);
    // A month outside 1 to 12 has no end to roll over at, so the number just goes up by one.
    if (!day.HasRealMonth() || day.day < day.DaysInMonth())
        return date + 1;
    day.day = 1;
    if (++day.month > 12) {
        day.month = 1;
        ++day.year;
    }
    return day.Packed();
}

std::int64_t GetGlobalTimeMS_()
{
    return engine::Get().WallClockMs();
}
