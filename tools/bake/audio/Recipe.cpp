/*
 * Parses sound effects and renders them to clips. ParseAll gives each line to ParseHeading or
 * Layer::Parse, which settle names, notes and settings, so that rendering has no text left to
 * interpret. Layer::Render then makes one layer by itself, and Recipe::Render places the layers,
 * adds the room and sets the final loudness.
 */
#include "bake/audio/Recipe.h"

#include "bake/audio/Reverb.h"
#include "bake/audio/Sampler.h"
#include "bake/audio/Settings.h"

#include <algorithm>
#include <cctype>

namespace bake {
namespace {

constexpr double kSoundLoudness = -16;
constexpr double kLongest = 10;
constexpr int kVelocity = 92;

// Hertz, or a note.
double ParseHertz(const std::string& text, const SourceLine& line)
{
    constexpr int kConcertA = 69;
    // Notes begin with a letter, so a digit is enough to tell the two apart.
    if (std::isdigit(text[0] & 0xFF))
        return NumberBetween(text, 20, 15000, line);
    // Twelve semitones double the frequency: a4 is key 69 and gives 440, a5 is 81 and gives 880.
    return 440 * std::exp2(double(ParsePitch(text, line) - kConcertA) / kOctave);
}

// Steps between commas: notes joined by '+', '-' to hold the step before, or '.' for a rest.
std::vector<Note> ParseNotes(const Layer& layer, const SourceLine& line)
{
    const std::vector<std::string> steps = Split(line.words[1], ',');
    std::vector<Note> notes;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == "." || steps[i] == "-")
            continue;
        // With `for` at 0.3 and `every` at 0.08, the c4 of "c4,-,-,e4" lasts 0.3 + 2 * 0.08 = 0.46
        // seconds, and e4 starts at 0.24.
        double length = layer.gesture.seconds;
        for (size_t next = i + 1; next < steps.size() && steps[next] == "-"; ++next)
            length += layer.every;
        // Loudness goes with the square of the velocity.
        const double velocity = kVelocity * Gain(layer.fade / 2 * double(i) / double(steps.size()));
        for (const std::string& note : Split(steps[i], '+')) {
            // MIDI takes a velocity of 0 as the end of a note, so a deep fade stops at 1.
            notes.push_back({double(i) * layer.every, length, layer.instrument->KeyFor(ParsePitch(note, line), line),
                             std::clamp(int(velocity), 1, 127)});
        }
    }
    if (notes.empty())
        line.Fail("the layer has no notes");
    return notes;
}

void ParseGesture(Layer& layer, Settings& settings, const SourceLine& line)
{
    for (const std::string& point : Split(line.words[1], '>'))
        layer.gesture.glide.push_back(ParseHertz(point, line));
    // The length bounds the rise, so `gesture.seconds` must be set before this is called.
    layer.gesture.rise = settings.Take("rise", 0, 0, layer.gesture.seconds);
    layer.gesture.focus = settings.Take("focus", 1, 0.3, 50);
    layer.gesture.wobble = settings.Take("wobble", 0, 0, kOctave);
    layer.gesture.rate = settings.Take("rate", layer.gesture.rate, 0.1, 200);
    layer.times = int(settings.Take("times", 1, 1, 200));
    layer.climb = settings.Take("climb", 0, -4 * kOctave, 4 * kOctave);
    layer.scatter = settings.Take("scatter", 0, 0, 2 * kOctave);
}

Recipe ParseHeading(const SourceLine& line)
{
    Settings settings(line, 2);
    Recipe recipe{.name = line.words[1],
                  .place = line.place,
                  .level = settings.Take("level", 0, -30, 10),
                  .room = settings.Take("room", 0.3, 0, 4)};
    settings.Finish();
    return recipe;
}

} // namespace

Layer Layer::Parse(const SourceLine& line)
{
    Settings settings(line, 2);
    // Both kinds of layer need `every`, `fade` and the gesture's seconds, ParseNotes included, so
    // they are read before the kinds part ways.
    Layer layer{.at = settings.Take("at", 0, 0, kLongest),
                .level = settings.Take("level", 0, -60, 20),
                .pan = settings.Take("pan", 0, -1, 1),
                .generator = FindGenerator(line.words[0]),
                .gesture = {.seconds = settings.Take("for", 0.3, 0.005, kLongest)},
                .every = settings.Take("every", 0.08, 0.001, kLongest),
                .fade = settings.Take("fade", 0, -40, 40)};
    // A first word that names no generator is looked up as an instrument.
    if (layer.generator) {
        ParseGesture(layer, settings, line);
    } else {
        layer.instrument = &FindInstrument(line.words[0], line);
        layer.notes = ParseNotes(layer, line);
    }
    // This waits until the branch above has taken the settings that only a gesture has.
    settings.Finish();
    return layer;
}

Clip Layer::Render() const
{
    if (instrument)
        return PlayNotes(*instrument, notes);

    constexpr double kStrayInTime = 0.4;
    constexpr double kStrayInPlace = 0.5;
    // The seed comes from the recipe, so the same draws come up at each render. The draws below
    // share one sequence: adding or reordering one changes the sounds that exist already.
    std::minstd_rand chance(unsigned(gesture.glide[0]) * unsigned(times));
    chance.discard(1); // the first number of a small seed is small
    Clip clip;
    for (int i = 0; i < times; ++i) {
        // A single time counts as progress 0 instead of dividing by zero.
        const double progress = times > 1 ? double(i) / (times - 1) : 0;
        const bool strays = scatter > 0 && i > 0;
        // With a climb of 12 and no scatter, the third of five times is 6 semitones up, a factor
        // of 1.41. The first time may stray in pitch, but not in time or place.
        const double transposition = std::exp2((climb * progress + scatter * Spread(chance)) / kOctave);
        const double time = every * (i + (strays ? kStrayInTime * Spread(chance) : 0));
        const double place = strays ? kStrayInPlace * Spread(chance) : 0;
        Gesture moved = gesture;
        for (double& hertz : moved.glide)
            hertz *= transposition;
        clip.Mix(generator(moved, chance), ToFrames(time), Gain(fade * progress), place);
    }
    return clip;
}

std::vector<Recipe> Recipe::ParseAll(const std::vector<SourceLine>& lines)
{
    std::vector<Recipe> recipes;
    for (const SourceLine& line : lines) {
        if (line.words[0] == "sound")
            recipes.push_back(ParseHeading(line));
        else if (recipes.empty())
            line.Fail("a layer must follow a 'sound' line");
        else
            recipes.back().layers.push_back(Layer::Parse(line));
        // The heading goes into the text as well, so that a changed level or room changes the
        // job's digest.
        recipes.back().text += line.Text() + "\n";
    }
    // Only after the last line is it known which sounds stayed without layers.
    for (const Recipe& recipe : recipes) {
        if (recipe.layers.empty())
            throw SourceError(recipe.place, "the sound has no layers");
    }
    return recipes;
}

// Each layer is measured and set to its level, and then the whole, so that all sounds start out equally loud.
Clip Recipe::Render() const
{
    constexpr double kRoomAmount = 0.35;
    Clip mix;
    for (const Layer& layer : layers) {
        const Clip alone = layer.Render();
        // Dividing by the loudest moment makes layers comparable however strong their source is.
        // The final gain evens out the total, so a layer's level matters only against the other
        // layers.
        mix.Mix(alone, ToFrames(layer.at), Gain(layer.level) / alone.LoudestMoment(), layer.pan);
    }
    // The room comes after the mix, so that all layers share it, and before the trim, which cuts
    // the tail where it gets too faint.
    if (room > 0)
        AddReverb(mix, room, kRoomAmount);
    mix.Trim();
    // Measured after the trim, because its fades can lower the loudest moment. At level 0 the
    // target is 0.158, unless the peak forces less.
    mix.Master(Gain(kSoundLoudness + level) / mix.LoudestMoment());
    return mix;
}

} // namespace bake
