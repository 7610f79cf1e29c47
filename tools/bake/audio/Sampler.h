// Plays notes on the soundfont's instruments, dry, through FluidSynth.
#pragma once

#include "bake/audio/Clip.h"
#include "bake/audio/Instruments.h"

namespace bake {

// Changes when the soundfont does; refuses when it is not installed.
std::string SoundfontKey();

// The clip starts at time 0 and lasts until the last note has died away.
Clip PlayNotes(const Instrument& instrument, std::vector<Note> notes);

} // namespace bake
