// A sound effect: a few layers, each an instrument's notes or a synthesised gesture. docs/audio.md describes the
// language.
#pragma once

#include "bake/audio/Instruments.h"
#include "bake/audio/Synthesis.h"

namespace bake {

struct Layer {
    static Layer Parse(const SourceLine& line);

    Clip Render() const;

    double at = 0;
    double level = 0;
    double pan = 0;

    // Either notes...
    const Instrument* instrument = nullptr;
    std::vector<Note> notes;

    // ...or a gesture, perhaps repeated.
    Generator generator = nullptr;
    Gesture gesture;
    int times = 1;
    double every = 0;
    double climb = 0;   // semitones from the first time to the last
    double fade = 0;    // decibels from the first time to the last
    double scatter = 0; // semitones by which each may stray; it then strays in time and place too
};

struct Recipe {
    // Each `sound` line opens a recipe.
    static std::vector<Recipe> ParseAll(const std::vector<SourceLine>& lines);

    Clip Render() const;

    std::string name;
    Place place;
    std::string text; // as written, without comments
    double level = 0;
    double room = 0;
    std::vector<Layer> layers;
};

} // namespace bake
