/*
 * Coins pass from arriving to pending to counted, and Total stays the same on the way.
 */
#include "level/CoinCounter.h"

#include <cstdlib>
#include <utility>

int NextCountingStep(int left, std::span<const CountingStep> steps)
{
    const int sign = (left > 0) - (left < 0);
    for (const CountingStep& row : steps)
        if (std::abs(left) >= row.from)
            return sign * row.step;
    return sign;
}

bool CoinCounter::Update(int tick)
{
    if (tick % 3 == 0) {
        // With 30 pending, one step counts 21 and the remaining 9 go one by one.
        const int step = NextCountingStep(mCoinsPending, kCoinSteps);
        mCoins += step;
        mCoinsPending -= step;
    }
    if (mCoinsArrivalDelay <= 0 || --mCoinsArrivalDelay > 0)
        return false;
    mCoinsPending += std::exchange(mCoinsArriving, 0);
    return true;
}

void CoinCounter::Send(int amount, int flightTicks)
{
    mCoinsArriving += amount;
    // A new delivery restarts the wait for coins already in flight.
    mCoinsArrivalDelay = flightTicks;
}
