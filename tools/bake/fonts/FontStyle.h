// One line of fonts/fonts.txt: how a bitmap font is made from a typeface. All lengths are in font pixels.
#pragma once

#include "bake/core/Source.h"

namespace bake {

struct FontStyle {
    static FontStyle Parse(const SourceLine& line);

    std::string name;
    Path typeface;
    double size = 0;     // of the em
    double spacing = 0;  // what the game adds to every advance
    double baseline = 0; // below the top of the line
    double height = 0;   // of the line; 0 leaves it to the game
    double tracking = 0; // extra room beside each letter
    double space = 0;    // extra room between words
    double weight = 0;   // thickens the strokes on each side
    double outline = 0;
    double shadow = 0;        // how far it falls
    unsigned fade = 0xffffff; // the colour at the letters' feet; their heads are white
    std::string figures;      // the ending of the digits' glyph names, for a typeface with several sets
};

} // namespace bake
