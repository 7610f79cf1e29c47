// A player's name inside the running text of a balloon or a letter. The player may type any name, even one long word,
// and the texts are written with room for a long name of a few words. A name wider than that is cut short with "...",
// so that the sentence around it keeps to the lines its box has room for.
#pragma once

#include "platform/TextFiller.h"

#include <initializer_list>
#include <string>
#include <string_view>

class ImageFont;

// `name` is in the fonts' 8-bit letters.
std::string NameInText(const std::string& name);
// `text` with the name, as NameInText gives it, in its first placeholder and `others` in the next ones (see FillText).
// A name that ends in a full stop, as a cut one does, takes the place of the full stop after it: a sentence that ends
// on a cut name ends with its three dots.
std::string FillWithName(std::string_view text, const std::string& name,
                         std::initializer_list<TextArgument> others = {});
// `text` cut short with "..." so that, with `ending` after it, it is narrower than `width`.
std::string CutToWidth(const ImageFont& font, const std::string& text, int width, const std::string& ending = "");
