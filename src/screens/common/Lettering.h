// Writing on the screens.
#pragma once

#include "framework/Graphics.h"
#include "shell/Tint.h"

#include <string>

inline constexpr Tint kWhite{255, 255, 255};

void SetInk(Graphics* g, Tint color, int alpha = 255);
// One line, with its baseline near y.
void Write(Graphics* g, const std::string& text, int x, int y, int align = ALIGN_LEFT);
// A block, with its top at y.
void WriteWrapped(Graphics* g, const std::string& text, int x, int y, int width, int align = ALIGN_LEFT);
// A player's name, with `ending` after it, as one line narrower than `width`: made smaller where it must be, though
// never so small that it can't be read, and past that cut short with "...". `scale` is for `font`.
struct FittedName {
    std::string text;
    float scale = 1;
};
FittedName FitName(ImageFont& font, const std::string& name, int width, const std::string& ending = "");
void WriteName(Graphics* g, ImageFont* font, const std::string& name, int x, int y, int width, int align);
// One line, made smaller if it is wider than `width`.
void WriteFitted(Graphics* g, ImageFont* font, const std::string& text, int x, int y, int width, int align);
