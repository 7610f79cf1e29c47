/*
 * Reads a chord symbol into a root, a bass and intervals, and picks pitches from them. Transposing
 * may push root and bass outside 0 to 11, which Fold makes good at each use. Named picks come from
 * the folded chord, numbered ones from Degree.
 */
#include "bake/audio/Chord.h"

#include <algorithm>
#include <map>

namespace bake {
namespace {

const std::map<std::string_view, std::vector<int>> kQualities{
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},      {"dim", {0, 3, 6}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

// The lowest pitch of that class from `floor` up.
int Fold(int pitch, int floor)
{
    // The second remainder serves pitches below the floor: Fold(40, 48) has -8 after the first, 4
    // after the second, and gives 52.
    return floor + ((pitch - floor) % kOctave + kOctave) % kOctave;
}

} // namespace

Chord::Chord(std::string_view symbol, int transposition, const SourceLine& line)
{
    // Without a slash, front and back are the same part: the root is the bass too, and a quality
    // left in `afterBass` is no error.
    const std::vector<std::string> parts = Split(symbol, '/');
    std::string_view quality = parts.front();
    std::string_view afterBass = parts.back();
    const int root = TakePitchClass(quality);
    const int bass = TakePitchClass(afterBass);
    if (root < 0 || bass < 0 || !kQualities.contains(quality) || (parts.size() > 1 && !afterBass.empty()))
        line.Fail("'" + std::string(symbol) + "' is not a chord like Am, G7 or C/E");
    mRoot = root + transposition;
    mBass = bass + transposition;
    mIntervals = kQualities.at(quality);
}

std::vector<int> Chord::Pitches(std::string_view pick, int floor, const SourceLine& line) const
{
    std::vector<int> folded;
    for (const int interval : mIntervals)
        folded.push_back(Fold(mRoot + interval, floor));
    // Folded, a seventh would rub against its root, which the bass has anyway.
    if (folded.size() > 3)
        folded.erase(folded.begin());
    std::sort(folded.begin(), folded.end());

    if (pick == "all")
        return folded;
    if (pick == "low" || pick == "mid" || pick == "top")
        return {folded[pick == "low" ? 0 : pick == "mid" ? 1 : 2]};
    return {Degree(line.Integer(pick), floor, line)};
}

int Chord::Degree(int degree, int floor, const SourceLine& line) const
{
    constexpr int kSteps = 7;
    const int step = (degree - 1) % kSteps;
    if (degree < 1 || (step != 0 && step != 2 && step != 4))
        line.Fail("a pattern can pick the degrees 1, 3, 5, 8, 10, 12 and so on, but not " + std::to_string(degree));
    const int bass = Fold(mBass, floor);
    if (degree == 1)
        return bass;
    // The root goes at or just below the bass, and a pitch not above the bass then moves up an
    // octave. For C/E from 48 the bass is 52 and the root 48: degree 3 lands on 52 and becomes 64,
    // degree 5 stays at 55.
    const int root = Fold(mRoot, bass - kOctave + 1);
    const int pitch = root + mIntervals[size_t(step / 2)] + (degree - 1) / kSteps * kOctave;
    return pitch > bass ? pitch : pitch + kOctave;
}

} // namespace bake
