/*
 * Computes sounds sample by sample from a gesture. FindGenerator gives the function for a name,
 * and each such function hands Shape a wave, which Shape calls for every frame in order and
 * multiplies by an envelope. The waves keep phases and filter states between calls, so they cannot
 * be called out of turn. Randomness comes from the caller's generator.
 */
#include "bake/audio/Synthesis.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHertz = 15000;
constexpr double kShortestRise = 0.0015; // anything quicker clicks

// How sharply a sound dies away: what is struck falls fast at first, what is blown holds on.
constexpr double kStruck = 4;
constexpr double kBlown = 2;
constexpr double kSung = 0.7;

struct Moment {
    double hertz = 0;
    double progress = 0; // 0 to 1
};

// Glides between neighbouring points by equal ratios, so the pitch moves evenly to the ear. For
// 800, 400 and 100 hertz at progress 0.75, `along` is 1.5, and halfway from 400 to 100 lies 200.
// The glide needs at least one point, and all must be above 0.
Moment MomentAt(const Gesture& gesture, double time)
{
    const double progress = time / gesture.seconds;
    const double along = progress * double(gesture.glide.size() - 1);
    const double from = gesture.glide[size_t(along)];
    // The last point, or a single one, has no successor and is paired with itself.
    const double to = gesture.glide[std::min(size_t(along) + 1, gesture.glide.size() - 1)];
    // Twelve semitones double the frequency; a wobble of 1 swings between about 0.944 and 1.059
    // times the pitch.
    const double vibrato = std::exp2(gesture.wobble / 12 * std::sin(kTurn * gesture.rate * time));
    return {std::min(from * std::pow(to / from, along - std::floor(along)) * vibrato, kHighestHertz), progress};
}

template <typename Wave>
Clip Shape(const Gesture& gesture, double decay, Wave wave)
{
    const double rise = std::max(gesture.rise, kShortestRise);
    Clip clip;
    clip.frames.resize(ToFrames(gesture.seconds));
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        const double time = double(i) / kSampleRate;
        // Swells along a squared sine from 0 to 1, then falls to 0 at the gesture's end. Halfway
        // down, a struck sound is at 0.06, a blown one at 0.25 and a sung one at 0.62.
        const double envelope = time < rise ? std::pow(std::sin(time / rise * kTurn / 4), 2)
                                            : std::pow((gesture.seconds - time) / (gesture.seconds - rise), decay);
        const auto sample = float(envelope * wave(MomentAt(gesture, time)));
        clip.frames[i] = {sample, sample};
    }
    return clip;
}

// A state-variable filter, which stays calm while its centre moves.
class BandPass {
public:
    double Pass(double sample, double hertz, double focus)
    {
        // The frequency must stay below half the sample rate, where the tangent has no bound.
        const double g = std::tan(kTurn / 2 * hertz / kSampleRate);
        const double band = (mBand + g * (sample - mLow)) / (1 + g * (g + 1 / focus));
        mLow += 2 * g * band;
        mBand = 2 * band - mBand;
        // The division keeps the gain at the centre at 1, however narrow the band is.
        return band / focus;
    }

private:
    double mBand = 0;
    double mLow = 0;
};

// A struck thing rings at several frequencies at once, and the higher ones are over sooner.
struct Mode {
    double ratio = 1;
    double strength = 0;
};
using Body = std::array<Mode, 5>;
// The four modes not given have strength 0, and Strike passes over them.
constexpr Body kPure{{{1, 1}}};
constexpr Body kWood{{{1, 1}, {1.58, 0.5}, {2.57, 0.45}, {4.1, 0.25}, {6.3, 0.12}}};
// The two lowest modes lie so close that they beat: 1000 and 1004 hertz pulse four times a second.
constexpr Body kGlass{{{1, 1}, {1.004, 0.4}, {2.32, 0.35}, {4.25, 0.12}, {6.63, 0.04}}};
constexpr Body kMetal{{{1, 1}, {1.47, 0.7}, {1.74, 0.55}, {2.33, 0.5}, {3.12, 0.3}}};

template <const Body& kBody>
Clip Strike(const Gesture& gesture, std::minstd_rand&)
{
    double phase = 0;
    return Shape(gesture, kStruck, [&](Moment now) {
        // Added up step by step, so that a gliding pitch does not make the wave jump. It is not
        // wrapped at a full turn, because modes with fractional ratios would jump there.
        phase += kTurn * now.hertz / kSampleRate;
        double sum = 0;
        for (const Mode& mode : kBody) {
            // At 3000 hertz, the wood's mode at 6.3 would reach 18900 and is left out. The others
            // fade faster the higher their ratio.
            if (mode.strength > 0 && mode.ratio * now.hertz <= kHighestHertz)
                sum += mode.strength * std::exp(-2 * (mode.ratio - 1) * now.progress) * std::sin(phase * mode.ratio);
        }
        return sum;
    });
}

Clip Noise(const Gesture& gesture, std::minstd_rand& chance)
{
    // Two filters in a row cut off more steeply than one.
    BandPass first;
    BandPass second;
    return Shape(gesture, kBlown, [&](Moment now) {
        // A higher band is wider, and would be louder.
        const double hiss = Spread(chance) / std::sqrt(now.hertz);
        return second.Pass(first.Pass(hiss, now.hertz, gesture.focus), now.hertz, gesture.focus);
    });
}

// The three resonances of the mouth, in hertz.
using Vowel = std::array<double, 3>;
constexpr Vowel kAh{850, 1250, 2800};
constexpr Vowel kEh{620, 2050, 2900};
constexpr Vowel kOo{380, 800, 2500};

// A buzzing, slightly unsteady throat behind a mouth; it starts on a breath, as "ha" does.
template <const Vowel& kVowel>
Clip Sing(const Gesture& gesture, std::minstd_rand& chance)
{
    constexpr double kMouthFocus = 7;
    constexpr double kUnsteadiness = 0.025;
    constexpr int kMostHarmonics = 40;
    constexpr std::array kStrengths{1.0, 0.8, 0.4};
    std::array<BandPass, 3> mouth;
    double phase = 0;
    double drift = 1;
    return Shape(gesture, kSung, [&](Moment now) {
        phase += kTurn * now.hertz * drift / kSampleRate;
        // Wrapping is harmless here, as the harmonics are whole multiples. The pitch drifts by up
        // to 2.5 percent, and changes only between periods.
        if (phase >= kTurn) {
            phase -= kTurn;
            drift = 1 + kUnsteadiness * Spread(chance);
        }
        // Falls from 1 to about 0.14 in the first quarter, while noise gives way to the harmonics.
        const double breath = std::exp(-8 * now.progress);
        double throat = (0.25 + 2 * breath) * Spread(chance);
        // At 400 hertz this stops after 37 harmonics, at 14800.
        for (int n = 1; n <= kMostHarmonics && n * now.hertz < kHighestHertz; ++n)
            throat += (1 - breath) * std::sin(n * phase) / n;
        double sum = 0;
        // The resonances stay put while the pitch moves, which keeps the vowel recognizable.
        for (size_t i = 0; i < mouth.size(); ++i)
            sum += kStrengths[i] * mouth[i].Pass(throat, kVowel[i], kMouthFocus);
        return sum;
    });
}

constexpr std::pair<std::string_view, Generator> kGenerators[] = {
    {"sine", Strike<kPure>}, {"wood", Strike<kWood>}, {"glass", Strike<kGlass>}, {"metal", Strike<kMetal>},
    {"noise", Noise},        {"ah", Sing<kAh>},       {"eh", Sing<kEh>},         {"oo", Sing<kOo>},
};

} // namespace

Generator FindGenerator(std::string_view name)
{
    for (const auto& [known, generator] : kGenerators) {
        if (known == name)
            return generator;
    }
    return nullptr;
}

// Each call advances the generator, so one more or one fewer changes all that is drawn afterwards.
double Spread(std::minstd_rand& chance)
{
    return 2 * double(chance()) / double(std::minstd_rand::max()) - 1;
}

} // namespace bake
