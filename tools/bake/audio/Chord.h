// A chord symbol such as Am, G7 or C/E, and the notes that an accompaniment pattern picks from it.
#pragma once

#include "bake/audio/Instruments.h"

namespace bake {

class Chord {
public:
    Chord(std::string_view symbol, int transposition, const SourceLine& line);

    // `pick` is a degree (1 for the bass, then 3, 5, 8, 10, 12, 15, 17) counted from a bass within the octave above
    // `floor`; or `all`, `low`, `mid` or `top` of the chord folded into that octave, which moves least between chords.
    std::vector<int> Pitches(std::string_view pick, int floor, const SourceLine& line) const;

private:
    int Degree(int degree, int floor, const SourceLine& line) const;

    int mRoot = 0;
    int mBass = 0;
    std::vector<int> mIntervals; // root, third, fifth and perhaps seventh
};

} // namespace bake
