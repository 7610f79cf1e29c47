// The instruments that scores and recipes can name, and the notes that they play. Pitches are MIDI keys: c4 is 60.
#pragma once

#include "bake/core/Source.h"

namespace bake {

struct Instrument {
    enum Manner {
        Held,    // blown or bowed: sounds as long as the note
        Short,   // struck or plucked, and soon over
        Ringing, // struck or plucked, and left to ring
        Drum,    // has one key, `lowest`, whatever note it is given
    };

    // The key to press; refuses a pitch out of range.
    // A pitch out of range fails on `line`, with `context` after the reason.
    int KeyFor(int pitch, const SourceLine& line, const std::string& context = "") const;

    std::string_view name;
    int program = 0; // General MIDI's, from 0
    Manner manner = Held;
    int lowest = 0;
    int highest = 0;
    // Halvings of the time that a note rings on once it is let go, for samples that would blur the next chord.
    int damping = 0;
};

struct Note {
    double start = 0; // seconds
    double length = 0;
    int key = 0;
    int velocity = 0;
};

constexpr int kOctave = 12;

const Instrument& FindInstrument(std::string_view name, const SourceLine& line);

// Takes a letter and any '#' or 'b' off the front of the text: semitones above c, or -1 when no letter stands there.
int TakePitchClass(std::string_view& text);
// "c4", "f#5", "bb3".
int ParsePitch(std::string_view text, const SourceLine& line);

std::vector<std::string> Split(std::string_view text, char separator);

} // namespace bake
