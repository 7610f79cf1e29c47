/*
 * Edits text by whole UTF-8 characters, though the caret is a byte offset. Left, Right, Backspace
 * and Delete find their way with Before and After, which skip continuation bytes, so the caret
 * rests where a character starts or at the end.
 */
#include "engine/desktop/panel/LineEditor.h"

namespace engine {
namespace {

bool Continues(char byte)
{
    // In é, bytes C3 A9, only A9 has the top bits 10.
    return (byte & 0xC0) == 0x80;
}

size_t EndOfCharacter(std::string_view text, size_t at)
{
    do
        ++at;
    while (at < text.size() && Continues(text[at]));
    return at;
}

} // namespace

void LineEditor::Insert(std::string_view text)
{
    while (!text.empty()) {
        const std::string_view character = text.substr(0, EndOfCharacter(text, 0));
        text.remove_prefix(character.size());
        if (mText.size() + character.size() > kMaxBytes)
            return;
        if (static_cast<unsigned char>(character[0]) < ' ' || character[0] == '\x7F')
            continue;
        mText.insert(mCaret, character);
        mCaret += character.size();
    }
}

void LineEditor::Backspace()
{
    const size_t end = mCaret;
    // At the start the caret stays put, so nothing is erased.
    Left();
    mText.erase(mCaret, end - mCaret);
}

void LineEditor::Delete()
{
    mText.erase(mCaret, After(mCaret) - mCaret);
}

size_t LineEditor::Before(size_t at) const
{
    while (at > 0 && Continues(mText[--at])) {
    }
    return at;
}

size_t LineEditor::After(size_t at) const
{
    return at < mText.size() ? EndOfCharacter(mText, at) : at;
}

} // namespace engine
