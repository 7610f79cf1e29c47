/*
 * Mixes, measures and finishes stereo clips in place. The measuring methods share Powers, which
 * yields mean squares, so their callers take the root at the end. Master and Trim set their limits
 * from Peak, so they depend on what was mixed before them.
 */
#include "bake/audio/Clip.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace bake {
namespace {

constexpr double kCeiling = -2; // leaves room for the overshoot of lossy coding
// This and the next two are relative: the gate to the loudest window, the others to the clip's own
// peak.
constexpr double kGate = -20;
constexpr double kOnset = -50;
constexpr double kInaudible = -54;

float Magnitude(Frame frame)
{
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

// Mean squares of windows that overlap by half.
std::vector<double> Powers(const std::vector<Frame>& frames, double seconds)
{
    const size_t window = ToFrames(seconds);
    std::vector<double> powers;
    // An empty clip still gets one window, of power 0, so callers can take a maximum. The window
    // must be at least two frames long, or the loop would not advance.
    for (size_t start = 0; start == 0 || start < frames.size(); start += window / 2) {
        double sum = 0;
        for (size_t i = start; i < std::min(start + window, frames.size()); ++i)
            sum += frames[i].left * frames[i].left + frames[i].right * frames[i].right;
        // A window that runs past the end is divided by its full length too, as if silence
        // followed.
        powers.push_back(sum / double(2 * window));
    }
    return powers;
}

template <typename Iterator>
void FadeFrom(Iterator frame, size_t length)
{
    for (size_t i = 0; i < length; ++i, ++frame) {
        const float gain = float(i) / float(length);
        *frame = {frame->left * gain, frame->right * gain};
    }
}

} // namespace

void Clip::Mix(const Clip& other, size_t offset, double gain, double pan)
{
    // The squares of both gains add up to the same sum at any pan. The centre leaves a clip as it
    // is; at either edge one side gets 1.41 times the gain and the other nothing.
    const auto left = float(gain * std::sqrt(1 - pan));
    const auto right = float(gain * std::sqrt(1 + pan));
    frames.resize(std::max(frames.size(), offset + other.frames.size()));
    for (const Frame& frame : other.frames) {
        frames[offset].left += frame.left * left;
        frames[offset++].right += frame.right * right;
    }
}

void Clip::Scale(double gain)
{
    for (Frame& frame : frames)
        frame = {float(frame.left * gain), float(frame.right * gain)};
}

void Clip::LiftBelow(double hertz, double decibels)
{
    // `low` trails the signal as a one-pole low-pass filter, and a share of it is added back. At 6
    // dB the lift is about 1, so the lows are doubled.
    const double follow = 1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate);
    const double lift = Gain(decibels) - 1;
    for (float Frame::*side : {&Frame::left, &Frame::right}) {
        double low = 0;
        for (Frame& frame : frames) {
            low += follow * (frame.*side - low);
            frame.*side += float(lift * low);
        }
    }
}

double Clip::Peak() const
{
    float peak = 0;
    for (const Frame& frame : frames)
        peak = std::max(peak, Magnitude(frame));
    return peak;
}

double Clip::LoudestMoment() const
{
    const std::vector<double> powers = Powers(frames, 0.1);
    return std::sqrt(*std::max_element(powers.begin(), powers.end()));
}

double Clip::Loudness() const
{
    std::vector<double> powers = Powers(frames, 0.4);
    // Powers are squares, so the gain counts twice: -20 dB means a hundredth of the loudest power.
    // The loudest window is never below the gate, so at least one remains to divide by.
    const double gate = *std::max_element(powers.begin(), powers.end()) * Gain(kGate) * Gain(kGate);
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / double(powers.size()));
}

void Clip::Master(double gain)
{
    // With a peak of 0.5 the gain can be 1.59 at most, as the ceiling is 0.794.
    Scale(std::min(gain, Gain(kCeiling) / Peak()));
}

void Clip::Trim()
{
    // The peak is taken once, before anything is cut. In a silent clip no frame exceeds 0, so all
    // of it goes.
    const auto above = [peak = Peak()](double level) {
        return [least = peak * Gain(level)](Frame frame) { return Magnitude(frame) > least; };
    };
    frames.erase(std::find_if(frames.rbegin(), frames.rend(), above(kInaudible)).base(), frames.end());
    frames.erase(frames.begin(), std::find_if(frames.begin(), frames.end(), above(kOnset)));
    FadeFrom(frames.begin(), std::min(ToFrames(0.001), frames.size()));
    // Going backwards, the same fade runs out to zero over the last fifth.
    FadeFrom(frames.rbegin(), frames.size() / 5);
}

void Clip::WrapAt(size_t length)
{
    // The remainder lets a tail go round more than once: with a length of 100, frame 250 lands on
    // 50. The length must be above 0.
    for (size_t i = length; i < frames.size(); ++i) {
        frames[i % length].left += frames[i].left;
        frames[i % length].right += frames[i].right;
    }
    frames.resize(length);
}

} // namespace bake
