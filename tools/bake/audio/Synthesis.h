// The sounds that no instrument makes: knocks, clinks, whooshes, rumbles and voices.
#pragma once

#include "bake/audio/Clip.h"

#include <random>
#include <string_view>

namespace bake {

struct Gesture {
    std::vector<double> glide; // hertz, passed through at even times
    double seconds = 0;
    double rise = 0;   // seconds to swell in; it dies away over the rest
    double focus = 1;  // of noise: how narrow its band is
    double wobble = 0; // semitones of vibrato
    double rate = 6;   // of the vibrato, in hertz
};

using Generator = Clip (*)(const Gesture& gesture, std::minstd_rand& chance);

// Null when the name is none of sine, wood, glass, metal, noise, ah, eh and oo.
Generator FindGenerator(std::string_view name);

// From -1 to 1.
double Spread(std::minstd_rand& chance);

} // namespace bake
