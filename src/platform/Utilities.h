// Small functions that every layer uses. Texts written into a caller's buffer are cut to fit and always terminated.
#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

// The game's one source of chance: 0..n-1, and [0, x) in 32000 steps. Rand(0) is the generator's raw value.
int Rand(int n);
float Rand(float x);
inline float Rand(double x)
{
    return Rand(float(x));
}

// Into one shared buffer, which is valid until the next call.
[[gnu::format(printf, 1, 2)]] char* FormatString(const char* format, ...);
// The one way into a fixed buffer. The rest of the buffer is zeroed, so a stored field holds nothing stale.
void CopyText(std::span<char> out, std::string_view text);
// With a separator other than 0 between groups of three digits.
void tsPrint(std::span<char> out, int value, char separator);
// One step of a counter that rolls towards its target, faster the further it has to go.
int numberFlip(int current, int target);

// The number at the start of a text, after any blanks; 0 when there is none, and saturated when it is too large.
int ParseDecimal(std::string_view text);
// The first word; `text` keeps what follows it.
std::string_view TakeWord(std::string_view& text);
constexpr bool IsAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// Whether the word occurs with white space, '=' or the end behind it.
bool ContainsString(std::string_view text, std::string_view word);
// The value behind `name=`: between double quotes, or else up to the next blank. Without it `out` is left alone.
bool GetValueByName(std::string_view line, std::string_view name, std::span<char> out, bool quoted);
void RemoveChar(char* text, char character);
bool AllDelimiters(const char* text);
// Into a shared buffer of its own. All but letters and digits is percent-encoded.
char* URLEncodedString(const char* text);
inline const char* no_debug_print(const char* text)
{
    return text;
}

void RemoveFileEnding(char* name);
void GetFileEnding(std::span<char> out, std::string_view name);
void GetPath(std::span<char> out, std::string_view path);
void GetFilename(std::span<char> out, std::string_view path);

// Decodes one UTF-8 character and steps past it. For a sequence that it refuses it returns 0 and stays.
unsigned readNextChar(const char*& text);
// UTF-8 to the fonts' ISO 8859-1. Characters that they lack are dropped; a refused sequence ends the text.
std::string UTF8ToExtendedASCII(const char* text);
void UTF8ToExtendedASCII(const char* text, std::span<char> out);

constexpr float ToRadians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}
// In radians.
float VectorToAngle(float x, float y);
void RotateVector(float* x, float* y, float angle);

// Dates are YYYYMMDD.
int DayBefore(int date);
int DayAfter(int date);
std::int64_t GetGlobalTimeMS_();
