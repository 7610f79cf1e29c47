// A piece of music, read from a score and worked out into every voice's notes. docs/audio.md describes the language.
#pragma once

#include "bake/audio/Clip.h"
#include "bake/audio/Instruments.h"

#include <map>

namespace bake {

struct Voice {
    const Instrument* instrument = nullptr;
    double level = 0; // decibels, while it plays, against the other voices
    double pan = 0;
    int floor = 48; // where its patterns start
    std::vector<Note> notes;
};

struct Score {
    static Score Parse(const std::vector<SourceLine>& lines);

    Clip Render() const;

    std::map<std::string, Voice> voices;
    double seconds = 0;
    double level = 0;
    bool loops = true;
};

} // namespace bake
