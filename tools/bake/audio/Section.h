// One `play` line of a score: a row of chords, and what each voice does over it. It plays as people would, leaning on
// the first beat and never quite on time, but the same way at every bake.
#pragma once

#include "bake/audio/Phrase.h"
#include "bake/audio/Score.h"

#include <random>

namespace bake {

struct Section {
    void PlayTune(Voice& voice, const Phrase& tune, int shift);
    // Over and over until the chords end.
    void PlayPattern(Voice& voice, const Phrase& pattern, int shift);
    double TimeOf(double bar) const;

    const SourceLine& line;
    const Phrase& chords;
    std::minstd_rand& chance;
    double start = 0; // seconds
    double barSeconds = 0;
    int beats = 0;
    int transposition = 0;
    int firstVelocity = 0;
    int lastVelocity = 0;
    bool slowsDown = false;

private:
    // `span` is in bars; a note out of the instrument's range fails on `noteLine`, the line that wrote it.
    void Sound(Voice& voice, std::vector<int> pitches, std::pair<double, double> span, double stress,
               const SourceLine& noteLine);
    std::string PlayedBy() const;
    double Unevenness(double most);
};

} // namespace bake
