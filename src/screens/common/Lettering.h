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
// `text` and then `ending`, with the end of `text` cut off and "..." in its place where that is needed for the whole to
// stay one line when it is wrapped at `width`.
std::string ShortenedToFit(const ImageFont& font, const std::string& text, const std::string& ending, int width);
// One line, made smaller if it is wider than `width`.
void WriteFitted(Graphics* g, ImageFont* font, const std::string& text, int x, int y, int width, int align);
