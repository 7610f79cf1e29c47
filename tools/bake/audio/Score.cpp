/*
 * Reads a score line by line into timed notes for each voice, then renders those notes into one
 * finished clip. Headings set the tempo, metre and transposition for the play lines after them,
 * and phrases and voices must come before the play line that uses them. Each play line adds notes
 * to its voices through a Section and moves the score's `seconds` on to its own end, where the
 * next one starts.
 */
#include "bake/audio/Score.h"

#include "bake/audio/Reverb.h"
#include "bake/audio/Sampler.h"
#include "bake/audio/Section.h"
#include "bake/audio/Settings.h"

namespace bake {
namespace {

// In decibels; a score's own level is added, so a level of -3 aims at -24.
constexpr double kMusicLoudness = -21;
constexpr double kHallSeconds = 2.2;
constexpr double kHallAmount = 0.5;
// The soundfont is thin in the bass, and its reeds are too keen to be heard for hours.
constexpr std::pair<double, double> kWarmth[] = {{140, 6}, {1400, 4}};
constexpr int kWidestShift = 3 * kOctave;

// Key velocities, on the scale of 1 to 127 that Section clamps to.
const std::map<std::string, int> kDynamics{{"pp", 46}, {"p", 56}, {"mp", 65}, {"mf", 74}, {"f", 85}, {"ff", 98}};
const std::map<std::string, Phrase::Kind> kPhraseKinds{
    {"tune", Phrase::Tune}, {"chords", Phrase::Chords}, {"pattern", Phrase::Pattern}};

int Velocity(const std::string& dynamic, const SourceLine& line)
{
    if (!kDynamics.contains(dynamic))
        line.Fail("'" + dynamic + "' is not one of pp, p, mp, mf, f and ff");
    return kDynamics.at(dynamic);
}

// Carries what earlier lines have set over to later ones, so the lines must be read in the order
// of the score.
class ScoreReader {
public:
    void Read(const SourceLine& line)
    {
        const std::string& keyword = line.words[0];
        if (kPhraseKinds.contains(keyword))
            ReadPhrase(kPhraseKinds.at(keyword), line);
        else if (keyword == "loop" || keyword == "once")
            ReadHeading(line);
        else if (keyword == "voice")
            ReadVoice(line);
        else if (keyword == "play")
            ReadSection(line);
        else
            line.Fail("a line starts with loop, once, voice, tune, chords, pattern or play, not '" + keyword + "'");
    }

    Score mScore;

private:
    void ReadPhrase(Phrase::Kind kind, const SourceLine& line)
    {
        if (line.words.size() < 3)
            line.Fail("a name and some bars must follow");
        // Chords have a map of their own and may share a name with a tune. Tunes and patterns
        // share one, because a play line gives only the name. A first mention creates an empty
        // phrase, and later lines with the same name extend it.
        Phrase& phrase = (kind == Phrase::Chords ? mChords : mParts)[line.words[1]];
        // A phrase without bars was created just now, and its kind means nothing yet.
        if (phrase.Bars() > 0 && phrase.kind != kind)
            line.Fail("'" + line.words[1] + "' cannot be both a tune and a pattern");
        phrase.kind = kind;
        phrase.Append(line);
    }

    // A second heading keeps the tempo and metre it does not mention, but level and transposition
    // go back to 0.
    void ReadHeading(const SourceLine& line)
    {
        Settings settings(line, 1);
        mScore.loops = line.words[0] == "loop";
        mScore.level = settings.Take("level", 0, -30, 10);
        mTempo = settings.Take("tempo", mTempo, 20, 400);
        mBeats = int(settings.Take("metre", mBeats, 1, 12));
        mTransposition = int(settings.Take("transpose", 0, -kOctave, kOctave));
        settings.Finish();
    }

    void ReadVoice(const SourceLine& line)
    {
        // This comes before `words[2]` is read, because it checks that the line has three words.
        Settings settings(line, 3);
        const Voice voice{.instrument = &FindInstrument(line.words[2], line),
                          .level = settings.Take("level", 0, -40, 10),
                          .pan = settings.Take("pan", 0, -1, 1),
                          .floor = ParsePitch(settings.Take("from").value_or("c3"), line)};
        settings.Finish();
        if (!mScore.voices.emplace(line.words[1], voice).second)
            line.Fail("there is already a voice '" + line.words[1] + "'");
    }

    void ReadSection(const SourceLine& line)
    {
        Settings settings(line, 3);
        // "p>f" goes from velocity 56 to 85; a lone "p" is both front and back, and stays at 56.
        const std::vector<std::string> dynamics = Split(line.words[2], '>');
        const auto ending = settings.Take("end");
        if (ending && ending != "slow")
            line.Fail("the only ending is end=slow");
        // At tempo 100 with 4 beats, a bar lasts 60 / 100 * 4 = 2.4 seconds. The line's
        // transposition is added to the heading's.
        Section section{.line = line,
                        .chords = Find(mChords, line.words[1], "chords", line),
                        .chance = mChance,
                        .start = mScore.seconds,
                        .barSeconds = 60 / mTempo * mBeats,
                        .beats = mBeats,
                        .transposition = mTransposition + int(settings.Take("transpose", 0, -kOctave, kOctave)),
                        .firstVelocity = Velocity(dynamics.front(), line),
                        .lastVelocity = Velocity(dynamics.back(), line),
                        .slowsDown = ending.has_value()};
        // The named settings have been taken by now, so whatever is left must be a voice and its
        // part. They come in order of the voices' names, which also fixes the order in which
        // chance is drawn.
        for (const auto& [voice, part] : settings.Rest())
            Play(section, voice, part);
        mScore.seconds = section.TimeOf(section.chords.Bars());
    }

    // A part is a phrase's name, perhaps with semitones to shift it by: "theme-12".
    void Play(Section& section, const std::string& voiceName, const std::string& part)
    {
        const auto voice = mScore.voices.find(voiceName);
        if (voice == mScore.voices.end())
            section.line.Fail("there is no voice '" + voiceName + "'");
        // "theme-12" splits into "theme" and "-12", so a part whose name holds a plus or minus
        // sign cannot be played. Without a sign, the substring below is the whole word.
        const size_t sign = part.find_first_of("+-");
        const int shift =
            sign == part.npos ? 0 : int(NumberBetween(part.substr(sign), -kWidestShift, kWidestShift, section.line));
        const Phrase& phrase = Find(mParts, part.substr(0, sign), "tune or pattern", section.line);
        if (phrase.kind == Phrase::Tune)
            section.PlayTune(voice->second, phrase, shift);
        else
            section.PlayPattern(voice->second, phrase, shift);
    }

    // The reference stays valid while later phrases are added, since a map does not move its
    // elements.
    const Phrase& Find(const std::map<std::string, Phrase>& phrases, const std::string& name, const std::string& what,
                       const SourceLine& line) const
    {
        const auto found = phrases.find(name);
        if (found == phrases.end())
            line.Fail("no " + what + " called '" + name + "' came before this line");
        // Checked at each use, because a heading may have changed the metre since the phrase was
        // read.
        found->second.CheckMetre(mBeats);
        return found->second;
    }

    std::map<std::string, Phrase> mChords;
    std::map<std::string, Phrase> mParts;
    double mTempo = 100;
    int mBeats = 4;
    int mTransposition = 0;
    // Never seeded from outside, so a score gives the same notes each time. All sections draw from
    // it in turn, and a change to one play line can alter the unevenness of those after it.
    std::minstd_rand mChance;
};

} // namespace

Score Score::Parse(const std::vector<SourceLine>& lines)
{
    ScoreReader reader;
    for (const SourceLine& line : lines)
        reader.Read(line);
    // A voice that never plays would give Render an empty clip, with no loudness to divide by.
    std::erase_if(reader.mScore.voices, [](const auto& named) { return named.second.notes.empty(); });
    return reader.mScore;
}

// Each voice is measured and set to its level, so that a balance holds whichever instruments are put in it.
Clip Score::Render() const
{
    Clip mix;
    for (const auto& [name, voice] : voices) {
        const Clip alone = PlayNotes(*voice.instrument, voice.notes);
        mix.Mix(alone, 0, Gain(voice.level) / alone.Loudness(), voice.pan);
    }
    for (const auto& [hertz, decibels] : kWarmth)
        mix.LiftBelow(hertz, decibels);
    // The echo makes the clip longer than `seconds`, so it has to be there before a loop is
    // wrapped or an ending trimmed.
    AddReverb(mix, kHallSeconds, kHallAmount);
    if (loops)
        mix.WrapAt(ToFrames(seconds));
    else
        mix.Trim();
    // Measured last, since every step above changes the loudness.
    mix.Master(Gain(kMusicLoudness + level) / mix.Loudness());
    return mix;
}

} // namespace bake
