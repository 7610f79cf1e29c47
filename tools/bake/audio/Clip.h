// A stretch of stereo sound in memory, and what a mixing desk does with one. Levels are decibels below full scale.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

inline size_t ToFrames(double seconds)
{
    return size_t(std::lround(seconds * kSampleRate));
}

inline double Gain(double decibels)
{
    return std::pow(10.0, decibels / 20);
}

struct Frame {
    float left = 0;
    float right = 0;
};

struct Clip {
    // Grows to hold the other clip. The pan runs from -1, left, to 1, right.
    void Mix(const Clip& other, size_t offset, double gain, double pan = 0);
    void Scale(double gain);
    // Raises what lies below the frequency against what lies above it.
    void LiftBelow(double hertz, double decibels);

    double Peak() const;
    // Root mean squares: of the loudest tenth of a second, and of all the time in which something is heard.
    double LoudestMoment() const;
    double Loudness() const;
    // As near to the gain as the peak allows without clipping.
    void Master(double gain);

    // Cuts off what is too faint to hear at both ends, and leaves no step at either.
    void Trim();
    // Lays what rings on past the length over the start, so that a loop sounds as if it had always been playing.
    void WrapAt(size_t length);

    std::string EncodeOgg() const;

    std::vector<Frame> frames;
};

} // namespace bake
