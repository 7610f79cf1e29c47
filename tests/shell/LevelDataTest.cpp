/*
 * Feeds made-up data files to the game's loaders and checks the records and texts they produce.
 * Each test replaces a file under data/ before it calls the loader, then reads the results from
 * gGameApp. The cases cover both kinds of line ending, files that break off, overlong names and
 * texts, and numbers outside their limits.
 */
#include "shell/ShellTest.h"

namespace {

using LevelData = ShellTest;
using testing::ElementsAre;

TEST_F(LevelData, RecordsAreReadUntilTheFileEnds)
{
    const std::string numbers = "80 1500 3 1200 5 1 35\n40 255 9 1 2 3 4 7 -10 20\n11 12 21 22 31 32\n\n-----\n";
    // The second record has an overlong first name and an empty second one; the third breaks off
    // after its goal.
    mEngine.mFiles.ReplaceAsset("data/levels.dat", "1\r\nThe First\r\nRing\r\n" + numbers +               //
                                                       "2\n" + std::string(100, 'n') + "\n\n" + numbers + //
                                                       "3\nCut\nShort\n60 900");
    GameApp& app = *gGameApp;
    // The first level has no best value yet and the second has one.
    app.mBestValue = {0, 5000};
    app.LoadLevelData();

    const LevelRecord& first = app.mLevelRecords[0];
    EXPECT_STREQ(first.mName1, "The First");
    EXPECT_STREQ(first.mName2, "Ring");
    // The time is stored a hundredfold: 35 in the file becomes 3500.
    EXPECT_THAT(
        (std::array{first.mFitChance, first.mGoal, first.mGridType, first.mTimeLimit, first.mBonusCapacity,
                    first.mAllowedKinds, first.mCrownJewelRange, first.mEnemyMask, first.mOffsetX, first.mOffsetY}),
        ElementsAre(80, 1500, 1, 3500, 40, 255, 9, 7, -10, 20));
    EXPECT_THAT(first.mPieceMasks, ElementsAre(1, 2, 3, 4));
    // The last six numbers are pairs of x and y, so 11 12 21 22 31 32 gives x 11, 21, 31.
    EXPECT_THAT(first.mEnemyX, ElementsAre(11, 21, 31));
    EXPECT_THAT(first.mEnemyY, ElementsAre(12, 22, 32));

    const LevelRecord& second = app.mLevelRecords[1];
    EXPECT_EQ(second.mName1, std::string(63, 'n'));
    EXPECT_STREQ(second.mName2, "");
    // The part of the name beyond 63 letters is skipped, and the numbers after it still land in
    // their fields.
    EXPECT_EQ(second.mGoal, 1500);

    EXPECT_EQ(app.mLevelRecords[2].mGoal, 900);
    // Fields that the file never reached stay zero.
    EXPECT_EQ(app.mLevelRecords[2].mTimeLimit, 0);
    EXPECT_STREQ(app.mLevelRecords[3].mName1, "");

    // The file's best value fills only an empty place.
    EXPECT_EQ(app.mBestValue[0], 1200);
    EXPECT_EQ(app.mBestValue[1], 5000) << "the player's own best stays";
}

// A goal or time near the int's limit would overflow as the level scales it, and a crown jewel beyond the profile's
// count could not be drawn or saved; masks are only taken bit by bit.
TEST_F(LevelData, NumbersFarBeyondAnyLevelAreCutBack)
{
    // Makes a record with the same number in all 23 fields, so each field can be held against one
    // expected value.
    const auto record = [](const char* number) {
        std::string text = "9\nFar\n\n";
        for (int field = 0; field < 23; ++field)
            text += std::string(number) + " ";
        return text + "\n-----\n";
    };
    mEngine.mFiles.ReplaceAsset("data/levels.dat", record("2147483647") + record("-99999999999") + record("31"));
    GameApp& app = *gGameApp;
    app.LoadLevelData();

    constexpr int kMax = INT_MAX, kMin = INT_MIN;
    // Plain numbers are held to a million either way, which times 100 still fits an int. Crown
    // jewels stop at 30, so 31 becomes 30, but have no lower limit of their own. Masks keep the
    // int's whole range.
    for (const auto& [index, number, timeLimit, crownJewels, mask] : {std::tuple{0, 1'000'000, 100'000'000, 30, kMax},
                                                                      {1, -1'000'000, -100'000'000, -1'000'000, kMin},
                                                                      {2, 31, 3100, 30, 31}}) {
        const LevelRecord& level = app.mLevelRecords[index];
        EXPECT_THAT((std::array{level.mFitChance, level.mGoal, level.mDefaultBest, level.mBonusCapacity, level.mOffsetX,
                                level.mOffsetY, level.mEnemyX[2], level.mEnemyY[2]}),
                    testing::Each(number))
            << index;
        EXPECT_EQ(level.mTimeLimit, timeLimit) << index;
        EXPECT_EQ(level.mCrownJewelRange, crownJewels) << index;
        EXPECT_THAT((std::array{level.mAllowedKinds, level.mPieceMasks[0], level.mPieceMasks[3], level.mEnemyMask}),
                    testing::Each(mask))
            << index;
    }
}

TEST_F(LevelData, TutorialTextsMayHaveOneEmptyLineBetweenThem)
{
    mEngine.mFiles.ReplaceAsset("data/tutorial.dat",
                                "caf\xe9\r\n\r\ntwo\n\n\nfour\n" + std::string(600, 'x') + "\nlast, 100%n");
    gGameApp->LoadTutorial();
    // After "caf" the one empty line is skipped. Of the two after "two", the first separates and
    // the second counts as an empty text. The last text needs no line end, and its percent sign is
    // left alone.
    EXPECT_THAT(std::span(gGameApp->mTutorialText).first(7),
                ElementsAre("caf\xe9", "two", "", "four", std::string(511, 'x'), "last, 100%n", ""));
}

} // namespace
