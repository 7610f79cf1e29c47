/*
 * Remembers the last touch, smooths the tilt, keeps the screen's measures and draws an input line.
 * The three touch methods share one path through TouchBegan(). Scramble() and Unscramble() turn
 * the same ring in opposite directions, so each undoes the other when given the same key.
 */
#include "framework/Board.h"

#include "framework/Graphics.h"

#include <cstring>
#include <utility>

namespace {

// Turns each byte round the ring 1..255, so that none becomes a terminator.
void Rotate(char* text, const char* key, int direction)
{
    constexpr int kRing = 255;
    const size_t keyLength = std::strlen(key);
    for (size_t i = 0; keyLength > 0 && text[i] != '\0'; ++i) {
        const int turn = direction * static_cast<unsigned char>(key[i % keyLength]);
        // Adding kRing keeps the sum from falling below 0 when turning back. Turning 255 by 1
        // gives 510 % 255 + 1 = 1, and turning 1 back by 1 gives 254 % 255 + 1 = 255.
        text[i] = char((static_cast<unsigned char>(text[i]) - 1 + turn + kRing) % kRing + 1);
    }
}

} // namespace

void Board::TouchBegan(int x, int y, TouchID)
{
    mTouchDown = true;
    mLastTouchX = x;
    mLastTouchY = y;
}

void Board::TouchMoved(int x, int y, TouchID touchId)
{
    Board::TouchBegan(x, y, touchId);
}

void Board::TouchEnded(int x, int y, TouchID touchId)
{
    Board::TouchBegan(x, y, touchId);
    // Has to follow the call, which sets it to true.
    mTouchDown = false;
}

void Board::Tilt(float x, float y, float z)
{
    const std::array tilt{x, y, z};
    // A weighted mean of new and old: with a filter of 0.25, a jump from 0 to 1 gives 0.25, then
    // 0.4375.
    for (size_t axis = 0; axis < tilt.size(); ++axis)
        mTilt[axis] = tilt[axis] * mTiltFilter + mTilt[axis] * (1 - mTiltFilter);
}

void Board::InputEnded()
{
    InputEnded(mInputId);
    mInputId = 0;
}

void Board::SetSize(int width, int height)
{
    sWidth = width;
    sHeight = height;
    sScreenAspect = float(height) / float(width);
}

void Board::SetRealSize(int width, int height)
{
    sRealWidth = width;
    sRealHeight = height;
}

void Board::SetResToVirtual(float x, float y)
{
    sResToVirtualX = x;
    sResToVirtualY = y;
}

void Board::SetInsets(int top, int bottom)
{
    sInsetTop = top;
    sInsetBottom = bottom;
}

void Board::Scramble(char* text, const char* key)
{
    Rotate(text, key, 1);
}

void Board::Unscramble(char* text, const char* key)
{
    Rotate(text, key, -1);
}

int Board::WriteInputString(Graphics* g, const char* text, ImageFont* font, int x, int y, int width)
{
    if (!text || !font)
        return x;
    g->SetFont(font);
    g->SetClipRect(x, 0, width, GetHeight());
    const int textWidth = font->StringWidth(text);
    // Text that is too long is aligned right, so the clip cuts its start and its end stays in
    // view.
    if (textWidth > width)
        g->WriteString(text, x + width, y, -1, ALIGN_RIGHT);
    else
        g->WriteString(text, x, y);
    g->ClearClipRect();
    // The right edge of the visible text: 300 wide at x 10 in a width of 200 gives 210.
    return x + std::min(textWidth, width);
}

int Board::WriteInputString(Graphics* g, ImageFont* font, int x, int y, int width)
{
    return WriteInputString(g, GetInputString(), font, x, y, width);
}
