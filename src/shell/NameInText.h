// A player's name inside the running text of a balloon or a letter. The player may type any name, even one long word,
// and the texts are written with room for a long name of a few words. A name wider than that is cut short with "...",
// so that the sentence around it keeps to the lines its box has room for.
#pragma once

#include <string>

class ImageFont;

// `name` is in the fonts' 8-bit letters.
std::string NameInText(const std::string& name);
// `text` cut short with "..." so that, with `ending` after it, it is narrower than `width`.
std::string CutToWidth(const ImageFont& font, const std::string& text, int width, const std::string& ending = "");
