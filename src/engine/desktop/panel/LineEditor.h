// One line of UTF-8 text with a caret.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class LineEditor {
public:
    static constexpr size_t kMaxBytes = 63;

    // Control characters are dropped, and so is whatever doesn't fit; a character is never cut in half.
    void Insert(std::string_view text);
    void Backspace();
    void Delete();
    void Left() { mCaret = Before(mCaret); }
    void Right() { mCaret = After(mCaret); }
    void Home() { mCaret = 0; }
    void End() { mCaret = mText.size(); }

    const std::string& Text() const { return mText; }
    std::string BeforeCaret() const { return mText.substr(0, mCaret); }

private:
    size_t Before(size_t at) const;
    size_t After(size_t at) const;

    std::string mText;
    size_t mCaret = 0;
};

} // namespace engine
