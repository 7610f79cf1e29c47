// Reads a text file of `key=value` lines, as atlas lists and glyph files are.
#pragma once

#include "framework/GameFile.h"
#include "platform/Utilities.h"

#include <algorithm>

class LineAttributes {
public:
    enum Style { Bare, Quoted };

    explicit LineAttributes(Style style) : mQuoted(style == Quoted) {}

    bool ReadFrom(GameFile& file) { return file.ReadLine(mLine, sizeof mLine); }
    bool Contains(const char* word) const { return ContainsString(mLine, word); }

    // A key that the line lacks repeats the value read last.
    const char* Text(const char* key)
    {
        GetValueByName(mLine, key, mValue, mQuoted);
        return mValue;
    }
    int Number(const char* key) { return ParseDecimal(Text(key)); }
    int Pixels(const char* key) { return AsPixels(Number(key)); }

    // Bounded far beyond any picture, so that sums of damaged values can't overflow.
    static int AsPixels(int value) { return std::clamp(value, -kMostPixels, kMostPixels); }

private:
    static constexpr int kMostPixels = 16384;

    bool mQuoted = false;
    char mLine[255]{};
    char mValue[255]{};
};
