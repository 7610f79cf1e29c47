// One global cursor over a text in memory, which must stay alive while it is read. The CP_ functions skip everything
// that is no letter or digit, and comments between two '#'; the CP2_ functions skip only white space. All return false
// at the end of the text. What doesn't fit the caller's buffer is cut off, and numbers saturate.
#pragma once

#include <span>

// A length of 0 means up to the terminator.
void CP_InitWithChars(const char* text, int length);
// The position behind the comment that starts there, and behind the separators and comments that follow it.
int CP_DisposeComment(int position);

// Where no digit stands, the number is 0.
bool CP_ParseInt(int* out);
bool CP_SkipInt();
bool CP_ParseLine(std::span<char> out);
bool CP_SkipLine();

// False where no digit stands.
bool CP2_ParseInt(int* out);
bool CP2_ParseString(std::span<char> out, bool withBlanks);
bool CP2_ParseLine(std::span<char> out);
// Whether characters remain.
bool CP2_SkipLine();
