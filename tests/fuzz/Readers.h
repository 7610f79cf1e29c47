// Every reader of outside bytes, each with a use of what it read. The fuzzer feeds them; a test replays the inputs in
// regressions/, which are named "<reader>-<anything>".
#pragma once

#include "support/GameDriver.h"

struct Reader {
    const char* name;
    // A sound input to start from.
    std::vector<std::uint8_t> (*sample)();
    // More sound inputs for the fuzzer to start from, so that it gets past the first checks: files that the game ships,
    // or writes as it is played.
    std::vector<std::vector<std::uint8_t>> (*seeds)(GameDriver& game);
    // The game has been started, and is left on some screen.
    void (*readAndUse)(GameDriver& game, std::span<const std::uint8_t> bytes);
};

std::span<const Reader> EveryReader();
// By its name, alone or at the start of a regression's file name; null when it names none.
const Reader* FindReader(std::string_view name);
