// Breaks a text into lines that stay narrower than a width. A line keeps the blank or line feed that ended it.
// A word that is too long for any line stands alone, after an empty line if it would come first.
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
    const ImageFont& mFont;
    std::string_view mRest;
    int mWidth = 0;
    std::string_view mBreaks;
    bool mMayForce = false;
    bool mDone = false;
};
