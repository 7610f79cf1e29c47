// Breaks a text into lines that stay narrower than a width. A line keeps the blank or line feed that ended it.
// A word too long for any line, such as a player's name typed without a blank, is broken after its last letter that
// still fits, so that no line runs out of its box.
#pragma once

#include "framework/ImageFont.h"

class WordWrap {
public:
    static constexpr std::string_view kBlanksAndLineFeeds = " \n";
    static constexpr std::string_view kBlanksOnly = " ";

    WordWrap(const ImageFont& font, std::string_view text, int width, std::string_view breaks = kBlanksAndLineFeeds)
        : mFont(font), mRest(text), mWidth(width), mBreaks(breaks)
    {
    }

    // False once the text is used up.
    bool NextLine(std::string_view& line);

private:
    // The length of the longest start of the rest that is narrower than the width: at least one letter, so that the
    // text always moves on.
    size_t FittingPart() const;

    const ImageFont& mFont;
    std::string_view mRest;
    int mWidth = 0;
    std::string_view mBreaks;
    bool mDone = false;
};
