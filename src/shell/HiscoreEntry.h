#pragma once

#include <array>

// One place of a high-score table. GameApp keeps a table for each game mode, best first.
struct HiscoreEntry {
    char mName[64]{};
    int mRanking = 0; // 1 to 7, shown as medal mRanking - 1; 0 or less has no medal
    int mLevel = 0;
    int mScore = 0;
};

inline constexpr int kHiscorePlaces = 10;
using HiscoreTable = std::array<HiscoreEntry, kHiscorePlaces>;

inline constexpr int kJewelerRankCount = 7;
inline constexpr std::array<const char*, kJewelerRankCount> mJewelerRankings{
    "Novice Jeweler",    "Qualified jeweler", "Skilled jeweler", "Prominent jeweler",
    "Brilliant jeweler", "Master jeweler",    "Crown jeweler"};
