// The whole game on the headless engine, with a Java side that accepts the terms and gives a name when asked.
#pragma once

#include "framework/Board.h"
#include "support/HeadlessEngine.h"

class GameDriver : public HeadlessEngine {
public:
    // Nothing runs yet, so that a test can first put files in place or change the Java side.
    explicit GameDriver(const HeadlessOptions& options = {});

    // Launches the game and waits until the title screen takes touches.
    bool Start();

    // The current board, if it is of that kind.
    template <typename Screen>
    static Screen* Top()
    {
        return dynamic_cast<Screen*>(Board::GetTopBoard());
    }
    // Runs until such a board is current and the transition is over; null when that doesn't happen.
    template <typename Screen>
    Screen* WaitFor(int maxFrames = 60 * kFramesPerSecond)
    {
        return RunUntil([] { return Top<Screen>() && TransitionIsIdle(); }, maxFrames) ? Top<Screen>() : nullptr;
    }
    static bool TransitionIsIdle();

    std::string mPlayerName = "Robin"; // UTF-8
};
