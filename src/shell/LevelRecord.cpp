#include "shell/LevelRecord.h"

#include "framework/GameFile.h"
#include "platform/Utilities.h"
#include "shell/PlayerProfile.h"
#include "shell/TextLine.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kTimeLimitScale = 100;
// Far beyond any level's goal, time or position, and small enough that the game's scalings and sums of them stay
// within an int.
constexpr int kLargestNumber = 1'000'000;

// Masks are taken bit by bit, so they stand as the file gives them.
void ReadMasks(GameFile* file, std::initializer_list<int*> fields)
{
    for (int* field : fields)
        GameFileReadInt(field, file);
}

void ReadNumbers(GameFile* file, std::initializer_list<int*> fields)
{
    for (int* field : fields) {
        GameFileReadInt(field, file);
        *field = std::clamp(*field, -kLargestNumber, kLargestNumber);
    }
}

} // namespace

void LevelRecord::load(GameFile* file)
{
    *this = {};
    ReadNumbers(file, {&mNumber});
    CopyText(mName1, ReadTextLine(file, sizeof mName1 - 1, EmptyLine::SkipOne));
    CopyText(mName2, ReadTextLine(file, sizeof mName2 - 1, EmptyLine::Counts));

    ReadNumbers(file, {&mFitChance, &mGoal, &mUnused1, &mDefaultBest, &mUnused2, &mGridType, &mTimeLimit});
    mTimeLimit *= kTimeLimitScale;
    ReadNumbers(file, {&mBonusCapacity});
    ReadMasks(file, {&mAllowedKinds});
    ReadNumbers(file, {&mCrownJewelRange});
    // The level can offer no crown jewel that the profile could not count as unlocked.
    mCrownJewelRange = std::min(mCrownJewelRange, PlayerProfile::kCrownJewelCount);
    for (int& mask : mPieceMasks)
        ReadMasks(file, {&mask});
    ReadMasks(file, {&mEnemyMask});
    ReadNumbers(file, {&mOffsetX, &mOffsetY});
    for (std::size_t enemy = 0; enemy < mEnemyX.size(); ++enemy)
        ReadNumbers(file, {&mEnemyX[enemy], &mEnemyY[enemy]});

    char separator[64];
    GameFileReadString(separator, sizeof separator, file);
}
