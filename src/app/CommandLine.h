// What the player asked for on the command line.
#pragma once

#include "engine/Engine.h"

#include <optional>
#include <span>
#include <string>

struct CommandLine {
    static const char* const kUsage;

    // The words after the program's name.
    static CommandLine Parse(std::span<const char* const> words);

    std::string dataFolder; // empty for the default
    std::optional<engine::Size> size;
    bool fullscreen = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
    std::string error; // one line; empty when all was understood
};
