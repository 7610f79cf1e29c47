/*
 * Tests the text formats for music and for sounds, from parsing to rendered frames. Lines turns a
 * text into numbered source lines for the two parsers; Notes and StrengthAt then reduce a score or
 * a clip to values that are easy to compare. A slip in the text must throw a SourceError whose
 * message begins with the place of the fault.
 */
#include "bake/audio/Recipe.h"
#include "bake/audio/Score.h"

#include <complex>
#include <gmock/gmock.h>
#include <iterator>
#include <numbers>
#include <sstream>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<SourceLine> Lines(const std::string& text)
{
    std::vector<SourceLine> lines;
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) {
        std::istringstream words(row);
        // The number is worked out before the line is added, so the first is 1. A blank row gives
        // an entry without words and still counts, which keeps the numbers in step with the text.
        lines.push_back({{"test", int(lines.size()) + 1}, {std::istream_iterator<std::string>(words), {}}});
    }
    return lines;
}

// Each note as "key@start-end", in quarters of a second.
std::vector<std::string> Notes(const Score& score, const std::string& voice)
{
    // Rounding hides small floating-point errors: a note that starts at 1.5 seconds and lasts 0.75
    // reads as 6-9.
    const auto quarters = [](double seconds) { return std::to_string(std::lround(seconds * 4)); };
    std::vector<std::string> notes;
    for (const Note& note : score.voices.at(voice).notes)
        notes.push_back(std::to_string(note.key) + "@" + quarters(note.start) + "-" +
                        quarters(note.start + note.length));
    return notes;
}

double StrengthAt(const Clip& clip, double hertz)
{
    // This is a single term of a Fourier transform, over the left channel only. The sum grows with
    // the length of the clip, so compare only strengths from the same clip.
    std::complex<double> sum;
    for (size_t i = 0; i < clip.frames.size(); ++i)
        sum += double(clip.frames[i].left) * std::polar(1.0, 2 * std::numbers::pi * hertz * double(i) / kSampleRate);
    return std::abs(sum);
}

const std::string kSetting = "voice lead flute\n"
                             "voice bass cello from=c2\n"
                             "chords two C G/B | Am |\n"
                             "tune call e5 -,f#5 | - . |\n";

TEST(Score, TunesKeepTheirRhythmAndPatternsFollowTheChords)
{
    const Score score = Score::Parse(Lines(kSetting + "loop tempo=120 metre=2\n"
                                                      "pattern held 1 |\n"
                                                      "pattern broken . 8,10 |\n"
                                                      "play two mf lead=call bass=held\n"
                                                      "play two mf lead=call-12 bass=broken transpose=2\n"));
    // At tempo 120 a bar of two beats lasts one second; two bars of chords, played twice, make 4.
    EXPECT_DOUBLE_EQ(score.seconds, 4);
    // The '-' holds e5 for another half beat, so it ends at 3 and not at 2. The second play goes
    // 12 semitones down and 2 up, which turns 76 into 66.
    EXPECT_THAT(Notes(score, "lead"), ElementsAre("76@0-3", "78@3-6", "66@8-11", "68@11-14"));
    // In the last bar Am, raised by 2, is B minor: from its root at 47 the octave is 59 and the
    // tenth 62. The '.' leaves the first beat of the broken pattern silent.
    EXPECT_THAT(Notes(score, "bass"),
                ElementsAre("36@0-2", "47@2-4", "45@4-8", "45@10-11", "49@11-12", "59@14-15", "62@15-16"));
}

TEST(Score, ASlipIsRefusedWithItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"tune x c5 d5", "test:5: the line must end with a bar line"},
        {"tune x c5 | h5 |\nplay two p lead=x", "test:5: 'h5' is not a note"},
        {"tune x c5 | c5 d5 e5 |\nplay two p lead=x", "test:5: a bar of 3 does not fit a metre of 4"},
        {"tune x c5 |\nplay two p lead=x", "test:5: the tune 'x' has 1 bars, but the chords 'two' that line 6"},
        {"chords x C9 |\npattern y 1 |\nplay x p bass=y", "test:5: 'C9' is not a chord"},
        {"pattern x 2 |\nplay two p bass=x", "test:5: a pattern can pick"},
        {"play two p lead=call-24", "test:4: a note is 8 semitones too low for the flute, as line 5 plays it"},
        {"play two loud lead=call", "test:5: 'loud' is not one of"},
        {"play two p oboe=call", "test:5: there is no voice 'oboe'"},
        {"play three p lead=call", "test:5: no chords called 'three'"},
        {"voice x kazoo", "test:5: there is no instrument 'kazoo'"},
        {"loop tempo=0", "test:5: 0 does not lie between"},
        {"voice", "test:5: 'voice' needs 2 words"},
    };
    // The parser is wrapped in a lambda because the matcher makes the call itself and catches what
    // it throws.
    for (const auto& c : cases)
        EXPECT_THAT([&] { Score::Parse(Lines(kSetting + c.first)); }, ThrowsMessage<SourceError>(HasSubstr(c.second)));
}

TEST(Score, ALoopStartsWithTheEchoOfItsEnd)
{
    // The only note falls on the last of four beats, so any sound at the start must have been
    // carried round from the end.
    const Clip clip =
        Score::Parse(Lines("loop tempo=120\nvoice lead flute\nchords c C |\ntune t . . . a5 |\nplay c f lead=t"))
            .Render();
    // A failure has to stop the test here, since the slices below need at least 441 frames.
    ASSERT_EQ(clip.frames.size(), ToFrames(2));
    const Clip start{{clip.frames.begin(), clip.frames.begin() + 441}};
    const Clip end{{clip.frames.end() - 441, clip.frames.end()}};
    // Similar peaks on both sides of the seam mean that the level does not jump when the loop
    // repeats.
    EXPECT_NEAR(start.Peak() / end.Peak(), 1, 0.3);
    EXPECT_LT(clip.Peak(), 1);
}

TEST(Recipe, ASoundStartsAtOnceIsInTuneAndEndsInSilence)
{
    for (const char* layer : {"sine a5 at=0.5 for=1", "flute a5 at=0.5 for=1"}) {
        SCOPED_TRACE(layer);
        const Clip clip = Recipe::ParseAll(Lines(std::string("sound x room=0\n") + layer)).at(0).Render();
        // The peak of the first 2205 frames must exceed a tenth of the whole clip's, which a
        // silent lead-in would fail.
        EXPECT_GT(Clip({{clip.frames.begin(), clip.frames.begin() + 2205}}).Peak(), clip.Peak() / 10);
        EXPECT_NEAR(clip.LoudestMoment(), Gain(-16), 1e-3);
        EXPECT_EQ(clip.frames.back().left, 0);
        // The note a5 is 880 hertz; the others are the octave below it and the semitones on either
        // side.
        for (const double wrong : {440, 831, 932})
            EXPECT_GT(StrengthAt(clip, 880), 10 * StrengthAt(clip, wrong)) << wrong;
    }
}

TEST(Recipe, ASlipIsRefusedWithItsLine)
{
    // No setting comes first here, so lines count from 1. A sound without layers is reported at
    // its own line, not at the one after it. The empty quotes stand for the note missing after
    // '>'.
    const std::pair<const char*, const char*> cases[] = {
        {"sine 440", "test:1: a layer must follow"},
        {"sound x\nsound y\nsine 440", "test:1: the sound has no layers"},
        {"sound x\nsine 440>", "test:2: '' is not a note"},
        {"sound x\nsine 440 rise=2 for=1", "test:2: 2 does not lie between 0 and 1"},
        {"sound x\nharp c4 wobble=1", "test:2: there is no setting 'wobble'"},
        {"sound x\nharp .,-", "test:2: the layer has no notes"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { Recipe::ParseAll(Lines(c.first)); }, ThrowsMessage<SourceError>(HasSubstr(c.second)));
}

} // namespace
} // namespace bake
