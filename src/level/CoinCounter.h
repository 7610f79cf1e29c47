// Numbers that roll towards their real value instead of jumping to it.
#pragma once

#include <array>
#include <span>

// While at least `from` is left to count, one step counts `step`. Tables run from the largest step down.
struct CountingStep {
    int from;
    int step;
};

inline constexpr std::array<CountingStep, 2> kCoinSteps{{{27, 21}, {17, 11}}};

// The next step for what is left to count, with its sign: 1 below the table's last row, 0 when nothing is left.
int NextCountingStep(int left, std::span<const CountingStep> steps);

// The player's purse as a screen shows it. Coins fly in, wait to be counted, and are then counted.
struct CoinCounter {
    // One tick; counts on every third. True when flying coins have just landed.
    bool Update(int tick);
    // A negative amount is a theft.
    void Send(int amount, int flightTicks);
    int Total() const { return mCoins + mCoinsPending + mCoinsArriving; }

    int mCoins = 0;
    int mCoinsPending = 0;
    int mCoinsArriving = 0;
    int mCoinsArrivalDelay = 0;
};
