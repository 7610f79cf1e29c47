/*
 * Takes words from the front of the remaining text while they fit, and cuts them off as one line
 * per call.
 */
#include "framework/drawing/WordWrap.h"

#include <algorithm>

bool WordWrap::NextLine(std::string_view& line)
{
    if (mDone)
        return false;
    size_t accepted = 0;
    size_t withNextWord = 0;
    for (bool lineGoesOn = true; lineGoesOn;) {
        const size_t wordEnd = std::min(mRest.find_first_of(mBreaks, accepted), mRest.size());
        withNextWord = std::min(wordEnd + 1, mRest.size());
        if (!mRest.empty() && mFont.StringWidth(mRest.substr(0, wordEnd)) >= mWidth)
            break;
        accepted = withNextWord;
        mDone = wordEnd == mRest.size();
        lineGoesOn = !mDone && mRest[wordEnd] == ' ';
    }

    // An overlong word first yields an empty line, unless the line before was not forced; the next
    // call then forces it out.
    const bool forced = accepted == 0 && mMayForce;
    mMayForce = !forced;
    line = mRest.substr(0, forced ? withNextWord : accepted);
    mRest.remove_prefix(line.size());
    return true;
}
