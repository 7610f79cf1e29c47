// A named run of bars in a score: a tune, a row of chords or an accompaniment pattern. All three are written alike.
// The words of a bar share it equally, commas divide a word further, '-' holds what came before and '.' is a rest:
//
//     tune call  e5 - g5 | d5 -,c5 b4,. |
#pragma once

#include "bake/core/Source.h"

namespace bake {

struct Phrase {
    enum Kind { Tune, Chords, Pattern };

    struct Event {
        double start = 0; // in bars
        double end = 0;
        std::string symbol;
        SourceLine line;
    };

    // Adds the bars that follow the line's first two words.
    void Append(const SourceLine& line);
    // Refuses a bar whose words neither divide the beats nor are divided by them, which is nearly always a slip.
    void CheckMetre(int beats) const;
    int Bars() const { return int(mBars.size()); }
    // The line of the last bar: where a phrase of too few or too many bars ends.
    const SourceLine& LastLine() const { return mBars.back().line; }

    Kind kind = Tune;
    std::vector<Event> events;

private:
    struct Bar {
        int words = 0;
        SourceLine line;
    };

    void AppendBar(const std::vector<std::string>& words, const SourceLine& line);

    std::vector<Bar> mBars;
    bool mResting = true;
};

} // namespace bake
