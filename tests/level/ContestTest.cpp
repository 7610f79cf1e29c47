/*
 * Checks how level records scale by mode, then plays contest levels on a real board. SetUp gives a
 * time limit to the levels that FindContestGroup knows and good results to two earlier ones, so
 * completing level 8 settles the contest. LeaveByEndSign returns the saved game, whose level,
 * medals and coins show whether it was won. The later tests read the board itself: its clock,
 * locked tools and burster uses.
 */
#include "level/LevelTest.h"

#include "level/Difficulty.h"
#include "screens/Story.h"

namespace {

TEST(Difficulty, ScalesARecordByModeAndLevel)
{
    const LevelRecord record{.mFitChance = 80, .mGoal = 10000, .mTimeLimit = 3000, .mBonusCapacity = 1000};
    const struct {
        int level;
        int mode;
        std::array<int, 4> numbers;
        // The mark need not equal the goal: at level 48 in Normal the goal is 12500 but the mark
        // 11500.
        int mark;
    } cases[]{
        {1, GAME_MODE_RELAXED, {100, 8500, 4500, 700}, 8500},    {13, GAME_MODE_NORMAL, {80, 10000, 3000, 750}, 10000},
        {48, GAME_MODE_NORMAL, {80, 12500, 3000, 750}, 11500},   {9, GAME_MODE_INTENSE, {78, 12000, 1800, 1000}, 12000},
        {45, GAME_MODE_INTENSE, {68, 16000, 1800, 1000}, 16000},
    };
    for (const auto& row : cases) {
        const LevelNumbers got = ScaleLevel(record, row.level, row.mode);
        EXPECT_EQ((std::array{got.fitPercent, got.goal, got.timeLimit, got.bonusCapacity}), row.numbers) << row.level;
        EXPECT_EQ(GoalMark(record.mGoal, row.level, row.mode), row.mark) << row.level;
    }
}

class Contest : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        for (int level = 1; level <= kLevelCount; ++level)
            Record(level).mTimeLimit = FindContestGroup(level) ? 9000 : 0;
        // The index is the level minus one, so levels 6 and 7 already have a result of 100 and
        // level 8 is left to decide.
        mJourney.mLevelBest[5] = mJourney.mLevelBest[6] = 100;
    }

    // The cast gives null for another kind of board and for no board at all, so both read as
    // false.
    static bool ShowsStory() { return dynamic_cast<Story*>(Board::GetTopBoard()) != nullptr; }
};

TEST_F(Contest, WinningEveryLevelEarnsTheMedalAndPaysForTheTimeLeft)
{
    Record(8).mBonusCapacity = 0; // the unused meter counts as nearly full
    Enter(8);
    mBoard->mBonusMeter = mBoard->mBonusCapacity - 1;
    FillJewelry(1);
    PlayUntilComplete();
    // A tenth of the time left is added to the jewelry's value: finishing at 3000 of 9000 would
    // add 600.
    const int value = mBoard->mPuzzle.mValue + (9000 - mBoard->mTimeElapsed) / 10;
    const SavedGame saved = LeaveByEndSign();
    EXPECT_TRUE(ShowsStory());
    EXPECT_EQ((std::array{saved.mLevel, saved.mMedals, saved.mCoins, saved.mLevelBest[7]}),
              (std::array{9, 1, 250, value}));
}

TEST_F(Contest, OneLevelBelowItsMarkLosesIt)
{
    // One point less on level 7 costs the medal and 200 coins: 50 are saved instead of 250.
    mJourney.mLevelBest[6] = 99;
    Enter(8);
    FillJewelry(1);
    PlayUntilComplete();
    const SavedGame saved = LeaveByEndSign();
    EXPECT_TRUE(ShowsStory());
    EXPECT_EQ((std::array{saved.mLevel, saved.mMedals, saved.mCoins}), (std::array{9, 0, 50}));
}

TEST_F(Contest, RunningOutOfTimeCostsNoLifeAndAReplayCanStillWinIt)
{
    Enter(8);
    StopBelt();
    // A piece is in hand when the time runs out, so the check below shows that the board takes it
    // away.
    Grab(PutOnBelt(SPECIAL_GEM, GEM_GOLD));
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mTimeUp; }, 110));
    EXPECT_EQ(mBoard->HeldPiece(), nullptr);
    Lift();
    SavedGame saved = LeaveByEndSign();
    EXPECT_EQ((std::array{saved.mLevel, saved.mLives, saved.mMedals, saved.mCoins}), (std::array{9, 5, 0, 50}));

    Continue(8);
    FillJewelry(1);
    PlayUntilComplete();
    saved = LeaveByEndSign();
    // The replay adds the full 250 to the 50 saved after the lost try.
    EXPECT_EQ((std::array{saved.mLevel, saved.mMedals, saved.mCoins}), (std::array{9, 1, 300}));
}

TEST_F(Contest, ATimeScrollWorksOnlyUnderTheHourglass)
{
    PackInJourney(0, SPECIAL_SCROLL, SCROLL_TIME);
    Enter(9);
    Tap(CasePlace(0));
    EXPECT_NE(mBoard->PieceInCase(0), nullptr);

    Enter(8);
    StopBelt();
    // The scroll from the case and the one on the belt together take 6000 off, and the 400 frames
    // are reckoned at 600, so about 1600 must remain.
    mBoard->mTimeElapsed = 7000;
    Tap(CasePlace(0));
    Tap(CentreOf(BoxOf(PutOnBelt(SPECIAL_SCROLL, SCROLL_TIME))));
    mEngine.Frames(400);
    EXPECT_NEAR(mBoard->mTimeElapsed, 7000 - 6000 + 600, 15);
}

TEST_F(Contest, EachHasItsOwnRestrictions)
{
    const struct {
        int level;
        int mode;
        std::array<bool, 4> locked; // polisher, carver, filler, amulets
        int bursterUses;
    } cases[]{
        {2, GAME_MODE_NORMAL, {true, true, true, false}, 100000},
        {7, GAME_MODE_NORMAL, {false, true, false, false}, 100000},
        {25, GAME_MODE_INTENSE, {false, true, false, false}, 100000},
        {36, GAME_MODE_RELAXED, {true, false, false, false}, 100000},
        {36, GAME_MODE_NORMAL, {false, false, false, true}, 100000},
        {47, GAME_MODE_NORMAL, {false, false, false, false}, 5},
        {72, GAME_MODE_RELAXED, {false, false, true, false}, 3},
    };
    // With a use in stock, the tap on the filler button must pick up the tool wherever the filler
    // is not locked.
    mJourney.mFillerUses = 1;
    for (const auto& row : cases) {
        mJourney.mGameMode = row.mode;
        Enter(row.level);
        EXPECT_EQ(
            (std::array{mBoard->mPolisherLocked, mBoard->mCarverLocked, mBoard->mFillerLocked, mBoard->mAmuletsLocked}),
            row.locked)
            << row.level;
        EXPECT_EQ(mBoard->mBursterUses, row.bursterUses) << row.level;
        Tap(kFillerButton);
        EXPECT_EQ(mBoard->mMagicTool == TOOL_FILLER, !row.locked[2]) << row.level;
    }
}

} // namespace
