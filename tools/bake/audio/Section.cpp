/*
 * Turns the phrases of one play line into notes with times, keys and velocities. PlayTune and
 * PlayPattern work out pitches and spans in bars, and Sound turns these into seconds through
 * TimeOf, adding stress and unevenness. The random generator is shared with the other sections, so
 * the order of the calls affects the result.
 */
#include "bake/audio/Section.h"

#include "bake/audio/Chord.h"

#include <algorithm>

namespace bake {
namespace {

constexpr double kSlowing = 0.3; // by this share the last bar is longer
constexpr double kLateness = 0.012;
constexpr double kVelocitySpread = 6;
constexpr double kFirstBeatStress = 5;
constexpr double kOffBeatStress = -5;
constexpr double kStressPerSemitone = 0.6; // a tune swells as it rises
constexpr double kLegatoOverlap = 0.015;
constexpr double kTuneRing = 0.35;
constexpr double kRollPerNote = 0.02;

// Positions in bars may be fractions such as thirds, which do not add up to exact whole numbers.
bool IsWhole(double value)
{
    return std::abs(value - std::round(value)) < 1e-6;
}

} // namespace

// The delay grows with the square of the way into the last bar, so the tempo eases off without a
// jump. With 4 bars of 2 seconds, bar 3.5 falls at (3.5 + 0.3 * 0.25) * 2 = 7.15 seconds and the
// end at 8.6.
double Section::TimeOf(double bar) const
{
    const double intoLast = slowsDown ? std::max(bar - (chords.Bars() - 1), 0.0) : 0;
    return start + (bar + kSlowing * intoLast * intoLast) * barSeconds;
}

void Section::PlayTune(Voice& voice, const Phrase& tune, int shift)
{
    // A tune is neither repeated nor cut to fit, unlike a pattern.
    if (tune.Bars() != chords.Bars())
        tune.LastLine().Fail("the tune '" + tune.LastLine().words[1] + "' has " + std::to_string(tune.Bars()) +
                             " bars, but the chords '" + line.words[1] + "' that line " +
                             std::to_string(line.place.line) + " plays it over have " + std::to_string(chords.Bars()));
    const int middle = ParsePitch("e5", line);
    // Spans are in bars, so the seconds are converted: 0.35 in a bar of 2.4 seconds is about
    // 0.146.
    const double ring = voice.instrument->manner == Instrument::Ringing ? kTuneRing / barSeconds : 0;
    for (const Phrase::Event& event : tune.events) {
        std::vector<int> pitches;
        for (const std::string& note : Split(event.symbol, '+'))
            pitches.push_back(ParsePitch(note, event.line) + transposition + shift);
        // Transposition and shift are taken out again, so that a tune keeps its dynamics wherever
        // it is moved.
        const double stress = (pitches.back() - transposition - shift - middle) * kStressPerSemitone;
        Sound(voice, pitches, {event.start, event.end + ring}, stress, event.line);
    }
}

void Section::PlayPattern(Voice& voice, const Phrase& pattern, int shift)
{
    const bool rings = voice.instrument->manner == Instrument::Ringing;
    const bool holds = voice.instrument->manner == Instrument::Held;
    for (const Phrase::Event& harmony : chords.events) {
        const Chord chord(harmony.symbol, transposition, harmony.line);
        // The pattern is counted from the section's first bar for every chord, and does not start
        // afresh when the chord changes. For a chord over bars 3 to 4, a pattern of 2 bars is
        // tried at 0 and 2, and only its second bar is heard.
        for (int bar = 0; bar < harmony.end; bar += pattern.Bars()) {
            for (const Phrase::Event& event : pattern.events) {
                // A held note follows the chord when that changes under it.
                const double from = holds ? std::max(bar + event.start, harmony.start) : bar + event.start;
                const double to = std::min(bar + event.end, harmony.end);
                // Skips what starts before this chord, and what has no length left inside it.
                if (from < harmony.start - 1e-6 || to < from + 1e-6)
                    continue;
                std::vector<int> pitches;
                for (const std::string& pick : Split(event.symbol, '+')) {
                    for (const int pitch : chord.Pitches(pick, voice.floor + shift, event.line))
                        pitches.push_back(pitch);
                }
                Sound(voice, pitches, {from, rings ? harmony.end : to}, 0, event.line);
            }
        }
    }
}

void Section::Sound(Voice& voice, std::vector<int> pitches, std::pair<double, double> span, double stress,
                    const SourceLine& noteLine)
{
    const auto [from, to] = span;
    const Instrument& instrument = *voice.instrument;
    // With 4 beats, bar 1 is stressed, 1.25 is a plain beat (5) and 1.125 is off the beat (4.5).
    stress += IsWhole(from) ? kFirstBeatStress : IsWhole(from * beats) ? 0 : kOffBeatStress;
    const double velocity = std::lerp(firstVelocity, lastVelocity, from / chords.Bars()) + stress;
    // The next note may start up to `kLateness` late, so ending later than that leaves no gap
    // between them.
    const double end = TimeOf(to) + kLateness + kLegatoOverlap;
    double time = TimeOf(from) + Unevenness(kLateness);
    // Lowest first, as a ringing instrument rolls its chords upwards.
    std::sort(pitches.begin(), pitches.end());
    for (const int pitch : pitches) {
        // The notes of a chord share their end, so a later one in the roll is shorter, but never
        // below `kRollPerNote`. Velocity stops at 1, because 0 would release the key.
        voice.notes.push_back({time, std::max(end - time, kRollPerNote), instrument.KeyFor(pitch, noteLine, PlayedBy()),
                               std::clamp(int(velocity + Unevenness(kVelocitySpread)), 1, 127)});
        time += instrument.manner == Instrument::Ringing ? kRollPerNote : 0;
    }
}

// Added to complaints about a phrase's line, since the play line may be what moved the note out of
// range.
std::string Section::PlayedBy() const
{
    return ", as line " + std::to_string(line.place.line) + " plays it";
}

// From just above 0 up to `most`, so notes come late but never early.
double Section::Unevenness(double most)
{
    return most * double(chance()) / double(std::minstd_rand::max());
}

} // namespace bake
