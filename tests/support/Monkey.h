// Plays at random with two fingers, keys, backgrounding and uneven frame times. It leans towards buttons, pieces and
// slots, or it would hardly ever get anywhere. A frame that takes more than a minute is a hang: the monkey then says
// so and aborts, rather than leave it to the test's timeout.
#pragma once

#include "support/GameDriver.h"

#include <atomic>
#include <random>

class Monkey {
public:
    Monkey(GameDriver& game, unsigned seed) : mGame(game), mRandom(seed), mSeed(seed) {}

    void Play(int frames);
    int Below(int n) { return int(mRandom() % unsigned(n)); }
    std::string OddName();

private:
    struct Spot {
        int x = 0;
        int y = 0;
    };

    void PlayFrames(int frames);
    void Act();
    void UseFinger(unsigned id);
    Spot Target(bool carrying);

    GameDriver& mGame;
    std::mt19937 mRandom;
    unsigned mSeed;
    std::atomic<int> mFramesPlayed{0};
    std::array<bool, 2> mDown{};
    std::array<Spot, 2> mAt{};
};
