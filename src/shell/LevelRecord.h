#pragma once

#include <array>

class GameFile;

inline constexpr int kLevelCount = 76;

// The name and the numbers of one level, as data/levels.dat gives them. GameApp keeps them all, at index level - 1.
struct LevelRecord {
    // Reads the file's next record. What the file lacks stays zero. Numbers beyond a million either way are cut back to
    // it, and the crown-jewel range to the profile's count of crown jewels; masks stand as they are.
    void load(GameFile* file);

    int mNumber = 0;
    char mName1[64]{};
    char mName2[64]{};  // empty for a name of one line
    int mFitChance = 0; // percentage of the conveyor's pieces that fit the jewelry
    int mGoal = 0;
    int mUnused1 = 0;
    int mDefaultBest = 0;
    int mUnused2 = 0;
    int mGridType = 0;
    int mTimeLimit = 0; // the file's value times 100; 0 is no limit
    int mBonusCapacity = 0;
    int mAllowedKinds = 0;
    int mCrownJewelRange = 0;
    std::array<int, 4> mPieceMasks{}; // the eggs, scrolls, amulets and coins that the conveyor may bring
    int mEnemyMask = 0;               // 1 thief, 2 witch, 4 dragon
    int mOffsetX = 0;                 // of the jewelry from the canvas centre
    int mOffsetY = 0;
    std::array<int, 3> mEnemyX{}; // where the thief, the witch and the dragon start
    std::array<int, 3> mEnemyY{};
};
