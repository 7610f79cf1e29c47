// A feedback delay network: eight echoes of unrelated lengths that are stirred into each other on every pass.
#include "bake/audio/Reverb.h"

#include <array>

namespace bake {
namespace {

constexpr std::array<size_t, 8> kEchoLengths{1123, 1373, 1621, 1931, 2239, 2591, 2969, 3413};
constexpr std::array<size_t, 4> kDiffuserLengths{113, 163, 337, 443};
constexpr float kDiffusion = 0.65f;
constexpr float kBrightness = 0.6f; // the share of the highest tones that survives a pass
constexpr float kRumbleCut = 0.02f; // keeps what lies below about 140 Hz out of the room
// Far below hearing, but it keeps a dying echo from sinking into the slow, denormal numbers.
constexpr float kFloor = 1e-18f;

class Delay {
public:
    explicit Delay(size_t length) : mSamples(length) {}

    float Oldest() const { return mSamples[mAt]; }
    void Push(float sample)
    {
        mSamples[mAt] = sample + kFloor;
        mAt = mAt + 1 == mSamples.size() ? 0 : mAt + 1;
    }
    // Smears a sample in time without colouring it.
    float Diffuse(float sample)
    {
        const float delayed = Oldest();
        const float fed = sample + kDiffusion * delayed;
        Push(fed);
        return delayed - kDiffusion * fed;
    }

private:
    std::vector<float> mSamples;
    size_t mAt = 0;
};

using Taps = std::array<float, kEchoLengths.size()>;

// The Hadamard transform, which makes every tap the square root of eight times as strong.
void Stir(Taps& taps)
{
    for (size_t span = 1; span < taps.size(); span *= 2) {
        for (size_t i = 0; i < taps.size(); ++i) {
            if (i & span)
                continue;
            const float other = taps[i + span];
            taps[i + span] = taps[i] - other;
            taps[i] += other;
        }
    }
}

} // namespace

void AddReverb(Clip& clip, double seconds, double amount)
{
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Delay> echoes(kEchoLengths.begin(), kEchoLengths.end());
    Taps decay{};
    for (size_t i = 0; i < decay.size(); ++i)
        decay[i] = float(Gain(-60 * double(kEchoLengths[i]) / (seconds * kSampleRate)) / std::sqrt(decay.size()));
    const auto wet = float(amount / std::sqrt(4 * double(decay.size()) * seconds) * 1.5);

    clip.frames.resize(clip.frames.size() + ToFrames(seconds));
    Taps dulled{};
    float rumble = 0;
    for (Frame& frame : clip.frames) {
        float input = (frame.left + frame.right) / 2;
        rumble += kRumbleCut * (input + kFloor - rumble);
        input -= rumble;
        for (Delay& diffuser : diffusers)
            input = diffuser.Diffuse(input);

        Taps taps{};
        for (size_t i = 0; i < taps.size(); ++i) {
            dulled[i] += kBrightness * (echoes[i].Oldest() - dulled[i]);
            (i % 2 ? frame.left : frame.right) += wet * dulled[i];
            taps[i] = dulled[i] * decay[i];
        }
        Stir(taps);
        for (size_t i = 0; i < taps.size(); ++i)
            echoes[i].Push(taps[i] + input);
    }
}

} // namespace bake
