/*
 * Holds the table of instruments and the small parsers for notes that chords, phrases and recipes
 * share. ParsePitch builds on TakePitchClass, which eats the front of its text and leaves the rest
 * to the caller. KeyFor then checks a pitch against the range of the chosen instrument.
 */
#include "bake/audio/Instruments.h"

#include <cctype>

namespace bake {
namespace {

using enum Instrument::Manner;

// The drums' program is their kit.
constexpr Instrument kInstruments[] = {
    {"harp", 46, Ringing, 28, 103, 2},
    {"celesta", 8, Ringing, 53, 108},
    {"musicbox", 10, Ringing, 55, 103},
    {"glockenspiel", 9, Ringing, 67, 108},
    {"vibraphone", 11, Ringing, 53, 96},
    {"bells", 14, Ringing, 55, 84, 1},
    {"guitar", 24, Ringing, 40, 84},
    {"dulcimer", 15, Ringing, 48, 91},
    {"harpsichord", 6, Short, 36, 89},
    {"marimba", 12, Short, 45, 96},
    {"xylophone", 13, Short, 60, 108},
    {"pizzicato", 45, Short, 31, 91},
    {"timpani", 47, Short, 36, 57},
    {"flute", 73, Held, 60, 96},
    {"recorder", 74, Held, 60, 96},
    {"oboe", 68, Held, 58, 89},
    {"coranglais", 69, Held, 52, 81},
    {"clarinet", 71, Held, 50, 89},
    {"bassoon", 70, Held, 34, 74},
    {"horn", 60, Held, 41, 77},
    {"trumpet", 56, Held, 54, 86},
    {"violin", 40, Held, 55, 96},
    {"cello", 42, Held, 36, 76},
    {"strings", 48, Held, 31, 96},
    {"softstrings", 49, Held, 31, 96},
    {"choir", 52, Held, 48, 81},
    {"tambourine", 0, Drum, 54},
    {"triangle", 0, Drum, 81},
    {"shaker", 0, Drum, 82},
};

} // namespace

int Instrument::KeyFor(int pitch, const SourceLine& line, const std::string& context) const
{
    // This must come before the range check, since the drums in the table leave `highest` at 0.
    if (manner == Drum)
        return lowest;
    if (pitch < lowest || pitch > highest) {
        // The harp starts at 28, so a pitch of 26 is reported as 2 semitones too low.
        const int excess = pitch < lowest ? lowest - pitch : pitch - highest;
        line.Fail("a note is " + std::to_string(excess) + " semitones too " + (pitch < lowest ? "low" : "high") +
                  " for the " + std::string(name) + context);
    }
    return pitch;
}

const Instrument& FindInstrument(std::string_view name, const SourceLine& line)
{
    for (const Instrument& instrument : kInstruments) {
        if (instrument.name == name)
            return instrument;
    }
    // There is nothing to return here, so this relies on Fail not coming back.
    line.Fail("there is no instrument '" + std::string(name) + "'");
}

int TakePitchClass(std::string_view& text)
{
    // A letter's position is its number of semitones above c, and the spaces stand for the black
    // keys: f is at 5, a at 9.
    constexpr std::string_view kScale = "c d ef g a b";
    const size_t letter = text.empty() ? kScale.npos : kScale.find(char(std::tolower(text[0] & 0xFF)));
    if (letter == kScale.npos)
        return -1;
    // Only the second character counts as an accidental, so "bb3" is the letter b with a flat,
    // leaving "3". The text has at least one character by now, as substr(1) requires.
    const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
    text.remove_prefix(accidental != 0 ? 2 : 1);
    // Adding an octave keeps the flat of c from going negative: it becomes 11, and b# becomes 0.
    return (int(letter) + accidental + kOctave) % kOctave;
}

int ParsePitch(std::string_view text, const SourceLine& line)
{
    std::string_view octave = text;
    const int pitchClass = TakePitchClass(octave);
    if (pitchClass < 0 || octave.size() != 1 || !std::isdigit(octave[0] & 0xFF))
        line.Fail("'" + std::string(text) + "' is not a note like f#5");
    // f#5 gives (5 + 1) * 12 + 6 = 78.
    return (line.Integer(octave) + 1) * kOctave + pitchClass;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // There is at least one part, even for an empty text, so callers may use front() and back() or
    // divide by the count. Neighbouring separators give empty parts.
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator)
            parts.emplace_back();
        else
            parts.back() += character;
    }
    return parts;
}

} // namespace bake
