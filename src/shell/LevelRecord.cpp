#include "shell/LevelRecord.h"

#include "framework/GameFile.h"
#include "platform/Utilities.h"
#include "shell/TextLine.h"

#include <initializer_list>

namespace {

constexpr int kTimeLimitScale = 100;

void ReadInts(GameFile* file, std::initializer_list<int*> fields)
{
    for (int* field : fields)
        GameFileReadInt(field, file);
}

} // namespace

void LevelRecord::load(GameFile* file)
{
    *this = {};
    ReadInts(file, {&mNumber});
    CopyText(mName1, ReadTextLine(file, sizeof mName1 - 1, EmptyLine::SkipOne));
    CopyText(mName2, ReadTextLine(file, sizeof mName2 - 1, EmptyLine::Counts));

    ReadInts(file, {&mFitChance, &mGoal, &mUnused1, &mDefaultBest, &mUnused2, &mGridType, &mTimeLimit});
    mTimeLimit *= kTimeLimitScale;
    ReadInts(file, {&mBonusCapacity, &mAllowedKinds, &mCrownJewelRange});
    for (int& mask : mPieceMasks)
        ReadInts(file, {&mask});
    ReadInts(file, {&mEnemyMask, &mOffsetX, &mOffsetY});
    for (std::size_t enemy = 0; enemy < mEnemyX.size(); ++enemy)
        ReadInts(file, {&mEnemyX[enemy], &mEnemyY[enemy]});

    char separator[64];
    GameFileReadString(separator, sizeof separator, file);
}
