/*
 * Checks how coins sent to a purse reach its count. StepsOf records each change of mCoins until
 * nothing is pending or arriving, and the tests compare that list with expected runs or watch the
 * ticks around the landing.
 */
#include "level/CoinCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The steps by which the purse counts `amount` once it has landed, one on every third tick.
std::vector<int> StepsOf(int amount)
{
    // Starting at 100 keeps the count above zero when -30 is sent.
    CoinCounter purse{.mCoins = 100};
    purse.Send(amount, 1);
    std::vector<int> steps;
    for (int tick = 1; tick < 300 && (purse.mCoinsPending != 0 || purse.mCoinsArriving != 0); ++tick) {
        const int before = purse.mCoins;
        purse.Update(tick);
        if (purse.mCoins != before)
            steps.push_back(purse.mCoins - before);
    }
    EXPECT_EQ(purse.mCoins, 100 + amount);
    return steps;
}

std::vector<int> Repeated(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> steps;
    for (const auto& [step, times] : runs)
        steps.insert(steps.end(), times, step);
    return steps;
}

} // namespace

TEST(CoinCounter, CountsInStepsThatShrinkAsTheRestShrinks)
{
    EXPECT_EQ(StepsOf(30), Repeated({{21, 1}, {1, 9}}));
    EXPECT_EQ(StepsOf(26), Repeated({{11, 1}, {1, 15}}));
    // The rest goes 60, 39, 18, 7: at 18 the purse still takes 11, while the 15 left of 26 goes by
    // ones.
    EXPECT_EQ(StepsOf(60), Repeated({{21, 2}, {11, 1}, {1, 7}}));
    EXPECT_EQ(StepsOf(-30), Repeated({{-21, 1}, {-1, 9}}));
}

TEST(CoinCounter, CountsNothingUntilTheCoinsHaveLanded)
{
    CoinCounter purse;
    purse.Send(5, 8);
    for (int tick = 1; tick < 8; ++tick)
        EXPECT_FALSE(purse.Update(tick));
    EXPECT_EQ(purse.mCoins, 0);
    EXPECT_TRUE(purse.Update(8));
    EXPECT_EQ(purse.Total(), 5);
}
