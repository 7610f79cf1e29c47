// The one room that all music and sounds are heard in.
#pragma once

#include "bake/audio/Clip.h"

namespace bake {

// The clip grows by `seconds`, in which the echo falls by 60 dB. At an amount of 1 it is about as loud as the sound.
void AddReverb(Clip& clip, double seconds, double amount);

} // namespace bake
