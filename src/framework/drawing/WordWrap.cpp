#include "framework/drawing/WordWrap.h"

#include <algorithm>

bool WordWrap::NextLine(std::string_view& line)
{
    if (mDone)
        return false;
    size_t accepted = 0;
    for (bool lineGoesOn = true; lineGoesOn;) {
        const size_t wordEnd = std::min(mRest.find_first_of(mBreaks, accepted), mRest.size());
        if (!mRest.empty() && mFont.StringWidth(mRest.substr(0, wordEnd)) >= mWidth)
            break;
        accepted = std::min(wordEnd + 1, mRest.size());
        mDone = wordEnd == mRest.size();
        lineGoesOn = !mDone && mRest[wordEnd] == ' ';
    }

    const bool broken = accepted == 0 && !mDone;
    line = mRest.substr(0, broken ? FittingPart() : accepted);
    mRest.remove_prefix(line.size());
    mDone = mDone || (broken && mRest.empty());
    return true;
}

size_t WordWrap::FittingPart() const
{
    size_t length = 1;
    while (length < mRest.size() && mFont.StringWidth(mRest.substr(0, length + 1)) < mWidth)
        ++length;
    return length;
}
