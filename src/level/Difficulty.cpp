/*
 * Turns a level's recorded numbers into those of the chosen game mode. Goals are scaled by a
 * factor looked up by level, or a fixed one in relaxed play, while fit chance, time limit and
 * bonus capacity use one factor per mode. ScaleLevel combines all of this and applies the lower
 * and upper bounds; LevelGoal and GoalMark give the bare scaled goal without its minimum. Contest
 * groups are a separate lookup by level.
 */
#include "level/Difficulty.h"

#include "shell/GameMode.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

constexpr int kLeastGoal = 100;
constexpr int kLeastBonusCapacity = 60;
constexpr float kRelaxedGoalFactor = 0.85f;

// The mark's factor is lower than the goal's in each tier, so the mark never lies above the goal.
struct NormalTier {
    float goal;
    float mark;
    std::initializer_list<int> levels;
};
const NormalTier kNormalTiers[]{
    {1.05f, 1.03f, {14, 58, 59}},
    {1.07f, 1.05f, {15, 16, 17, 18, 19, 23, 25, 27, 32, 42, 47, 70, 73, 74}},
    {1.12f, 1.08f, {22, 28, 30, 34, 35, 41, 54, 55, 67, 69, 72}},
    {1.17f, 1.1f, {31, 33, 39, 40, 43, 53, 71, 75}},
    {1.2f, 1.12f, {44, 45, 61, 63}},
    {1.25f, 1.15f, {48, 49, 50, 51, 52, 56, 57, 60, 64, 65, 66, 68}},
};

struct IntenseTier {
    float goal;
    std::initializer_list<int> levels;
};
const IntenseTier kIntenseTiers[]{
    {1.05f, {24, 76}},
    {1.08f, {58, 59}},
    {1.1f, {1, 2, 3, 10, 20, 21, 26, 29, 36, 37, 38, 46, 62}},
    {1.15f, {7, 11, 12, 13, 32, 42, 47, 70, 73, 74}},
    {1.2f, {4, 5, 6, 8, 9, 14, 15, 17, 19, 23, 25, 27, 30, 34, 35, 41, 54, 55, 67, 69, 72}},
    {1.25f, {16, 18, 22, 28, 53, 71, 75}},
    {1.3f, {43, 61, 63}},
    {1.35f, {40, 49, 60, 65, 66}},
    {1.4f, {31, 33, 48, 50, 57}},
    {1.5f, {39, 44, 51, 64, 68}},
    {1.6f, {45, 52, 56}},
};

struct ModeFactors {
    float fit;
    float time;
    float capacity;
};
// Indexed directly by game mode, so the rows must follow the order of the mode codes.
constexpr std::array<ModeFactors, kGameModeCount> kModeFactors{{
    {1.3f, 1.5f, 0.7f}, // Relaxed
    {1, 1, 0.75f},      // Normal
    {0.85f, 0.6f, 1},   // Intense
}};
constexpr int kFirstHardIntenseLevel = 10;
constexpr float kEarlyIntenseFit = 0.98f;

constexpr std::array<ContestGroup, 7> kContestGroups{{
    {6, 8, 8, 250, 50},
    {15, 17, 9, 500, 100},
    {24, 27, 10, 750, 150},
    {35, 38, 11, 1000, 200},
    {46, 49, 12, 1250, 250},
    {58, 62, 13, 1500, 300},
    {71, 76, 14, 5000, 350},
}};

// Cuts off the fraction instead of rounding.
int Scaled(int value, float factor)
{
    return static_cast<int>(static_cast<float>(value) * factor);
}

// The first tier that lists the level wins, and a level in none of them keeps the recorded goal
// with a factor of 1.
template <class Tier, std::size_t N>
float FactorOf(const Tier (&tiers)[N], float Tier::*column, int level)
{
    for (const Tier& tier : tiers)
        if (std::ranges::count(tier.levels, level) > 0)
            return tier.*column;
    return 1;
}

// Rounds down to hundreds. In normal mode at level 14, a recorded 2500 gives 2625 and so a goal of
// 2600, while the mark's 2575 becomes 2500. The column matters in normal mode only, so elsewhere
// goal and mark are equal.
int ScaledGoal(int recordGoal, int level, int gameMode, float NormalTier::*normalColumn)
{
    float factor = kRelaxedGoalFactor;
    if (gameMode == GAME_MODE_NORMAL)
        factor = FactorOf(kNormalTiers, normalColumn, level);
    else if (gameMode == GAME_MODE_INTENSE)
        factor = FactorOf(kIntenseTiers, &IntenseTier::goal, level);
    return Scaled(recordGoal, factor) / 100 * 100;
}

} // namespace

int LevelGoal(int recordGoal, int level, int gameMode)
{
    return ScaledGoal(recordGoal, level, gameMode, &NormalTier::goal);
}

int GoalMark(int recordGoal, int level, int gameMode)
{
    return ScaledGoal(recordGoal, level, gameMode, &NormalTier::mark);
}

// gameMode must be a valid index, as it is not checked. A fit chance of 80 in relaxed play scales
// to about 104 and is capped at 100.
LevelNumbers ScaleLevel(const LevelRecord& record, int level, int gameMode)
{
    ModeFactors factors = kModeFactors[gameMode];
    // Levels below 10 keep almost the whole recorded fit chance in intense play, 0.98 instead of
    // 0.85.
    if (gameMode == GAME_MODE_INTENSE && level < kFirstHardIntenseLevel)
        factors.fit = kEarlyIntenseFit;
    return {
        .fitPercent = std::clamp(Scaled(record.mFitChance, factors.fit), 0, 100),
        .goal = std::max(LevelGoal(record.mGoal, level, gameMode), kLeastGoal),
        .timeLimit = std::max(Scaled(record.mTimeLimit, factors.time), 0),
        .bonusCapacity = std::max(Scaled(record.mBonusCapacity, factors.capacity), kLeastBonusCapacity),
    };
}

// Both ends of a group belong to it: levels 6 to 8 find the first, and level 9 gives null, which
// callers must expect.
const ContestGroup* FindContestGroup(int level)
{
    for (const ContestGroup& group : kContestGroups)
        if (level >= group.firstLevel && level <= group.lastLevel)
            return &group;
    return nullptr;
}
