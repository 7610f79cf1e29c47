/*
 * Plays a level against each kind of enemy and checks what its defeat, its victory or an amulet
 * leaves behind. Meet prepares a level that can send just one kind, stops the belt, fills part of
 * the jewelry and returns once the enemy is there. The tests then place pieces, tap or wait, and
 * read the board after the enemy has gone. The remaining tests cover a lost level, the number of
 * enemies by mode and the fairy's words.
 */
#include "level/EnemyRemarks.h"
#include "level/LevelTest.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

class Enemies : public LevelTest {
protected:
    // Enters a half-filled level and waits for its enemy.
    void Meet(int kind)
    {
        // The mask has one bit per kind, so a single bit admits only the wanted enemy, while 7
        // admits all three.
        Record(12).mEnemyMask = 1 << kind;
        SetJewelry(12, *Block(GRID_TRIANGLES, 4, 12));
        mJourney.mLevel = 12;
        mJourney.Save();
        Continue();
        StopBelt();
        FillJewelry(24);
        // A failed ASSERT ends only this helper, and the calling test goes on from there.
        ASSERT_TRUE(WaitUntil([&] { return mBoard->mEnemy.mActive; }, 120));
        ASSERT_EQ(mBoard->mEnemy.mKind, kind);
    }

    void WaitUntilGone()
    {
        ASSERT_TRUE(WaitUntil([&] { return !mBoard->mEnemy.mActive; }, 120));
    }
    void WaitForAttack()
    {
        ASSERT_TRUE(WaitUntil([&] { return mBoard->mEnemy.mAttacking; }, 120));
    }
};

class EachEnemy : public Enemies, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Enemies, EachEnemy, testing::Values(ENEMY_THIEF, ENEMY_WITCH, ENEMY_DRAGON));

TEST_P(EachEnemy, IsDrivenOffByPlacingPiecesAndLeavesItsLoot)
{
    const int kind = GetParam();
    Meet(kind);
    for (int placed = 0; placed < 12 && !mBoard->mEnemy.mDefeated; ++placed) {
        ASSERT_TRUE(Place(PutOnBelt(SPECIAL_GEM, GEM_GOLD)));
        mEngine.Frames(20);
    }
    ASSERT_TRUE(mBoard->mEnemy.mDefeated);
    // Read after the last gem has been placed, so that the difference below is the reward alone.
    const int value = mBoard->mPuzzle.mValue;
    WaitUntilGone();
    mEngine.Frames(240);
    EXPECT_EQ(mBoard->mPuzzle.mValue - value, (std::array{100, 250, 500}[kind]));
    // Comparing with the kind checks both ways: each loot must appear for its own enemy and be
    // missing for the other two.
    EXPECT_EQ(mBoard->mPurse.mCoins >= 100, kind == ENEMY_THIEF);
    EXPECT_EQ(mBoard->mFillerUses, kind == ENEMY_WITCH ? 5 : 0);
    EXPECT_EQ(std::ranges::any_of(mBoard->mPieces, IsRiding), kind == ENEMY_DRAGON);
}

TEST_P(EachEnemy, YieldsToItsOwnAmuletOnly)
{
    const int kind = GetParam();
    mJourney.mAmulets = {1, 1, 1};
    Meet(kind);
    // All three amulets are tapped, but only the one whose index equals the kind may be used up.
    for (const AmuletSlot& slot : mBoard->mAmuletSlots)
        Tap(CentreOf(slot.mRect));
    WaitUntilGone();
    EXPECT_TRUE(mBoard->mEnemy.mDefeated);
    for (int amulet = 0; amulet < kEnemyKindCount; ++amulet)
        EXPECT_EQ(mBoard->mAmulets[amulet], amulet != kind);
}

TEST_P(EachEnemy, DoesItsHarmWhenLeftAlone)
{
    const int kind = GetParam();
    mJourney.mCoins = 300;
    Meet(kind);
    const int gems = mBoard->mPuzzle.mGemCount;
    WaitUntilGone();
    // The harm may go on after the enemy has left the board, so the results are read much later.
    mEngine.Frames(60 * 30);
    EXPECT_TRUE(mBoard->mEnemy.mWon);
    EXPECT_EQ(mBoard->mPurse.mCoins, kind == ENEMY_THIEF ? 250 : 300);
    // The gem count from before the attack is the measure: only the witch may leave fewer filled
    // cells than that.
    EXPECT_EQ(mBoard->mPuzzle.FilledCells().Count([](const Cell& cell) { return !cell.IsEmpty(); }) < gems,
              kind == ENEMY_WITCH);
    EXPECT_EQ(mBoard->mPuzzle.FilledCells().Any([](const Cell& cell) { return cell.mBurned; }), kind == ENEMY_DRAGON);
}

TEST_F(Enemies, AStolenGoldenEyeLeavesNoForeignGridInThePool)
{
    // The scroll carries a diamond grid into a triangle level. Once it is stolen, the next piece
    // fed into the first place of the pool must be a triangle again.
    PackInJourney(0, SPECIAL_SCROLL, SCROLL_GOLDEN_EYE, 0, GRID_DIAMONDS);
    Meet(ENEMY_THIEF);
    WaitUntilGone();
    ASSERT_EQ(mBoard->PieceInCase(0), nullptr);
    Tap(kFeedButton);
    mEngine.Frames(10);
    EXPECT_TRUE(mBoard->mPieces[0].mActive);
    EXPECT_EQ(mBoard->mPieces[0].mType, GRID_TRIANGLES);
}

TEST_F(Enemies, AGoldenEyeSetToWorkInTimeIsNotStolen)
{
    PackInJourney(0, SPECIAL_SCROLL, SCROLL_GOLDEN_EYE);
    Meet(ENEMY_THIEF);
    WaitForAttack();
    // The tap comes after the thief has set out but before he has taken anything, and the running
    // ticks prove that the scroll was at work.
    Tap(CasePlace(0));
    WaitUntilGone();
    EXPECT_NE(mBoard->PieceInCase(0), nullptr);
    EXPECT_GT(mBoard->mGoldenEyeTicks, 0);
}

TEST_F(Enemies, ALateRewardDoesNotWinALostLevel)
{
    Record(3).mGoal = 90000;
    Enter(3);
    PlayUntilComplete();
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mLevelEndState != LEVEL_PLAYING; }));
    // The level has already ended below its goal. Now the goal lies only 100 above the value, so
    // the dragon's reward of 500 would pass it, yet the saved level must stay 3.
    mBoard->mGoalValue = mBoard->mPuzzle.mValue + 100;
    mBoard->BringEnemy(ENEMY_DRAGON);
    mBoard->EnemyDefeated(ENEMY_DRAGON);
    EXPECT_EQ(LeaveByEndSign().mLevel, 3);
}

TEST_F(Enemies, NoneComesInRelaxed)
{
    Record(12).mEnemyMask = 7;
    mJourney.mGameMode = GAME_MODE_RELAXED;
    Enter(12);
    FillJewelry(6);
    EXPECT_FALSE(WaitUntil([&] { return mBoard->mEnemy.mActive; }, 120));
}

TEST_F(Enemies, HowManyMayComeGrowsWithTheLevelInIntenseOnly)
{
    struct Case {
        int level, gameMode, enemies;
    };
    // From level 20 on, the Intense rows match the level divided by 5, rounded down: 24 gives 4
    // and 76 gives 15. The Normal rows stop at 2.
    constexpr Case kCases[]{
        {19, GAME_MODE_INTENSE, 1}, {20, GAME_MODE_INTENSE, 4},  {24, GAME_MODE_INTENSE, 4},
        {25, GAME_MODE_INTENSE, 5}, {76, GAME_MODE_INTENSE, 15}, {19, GAME_MODE_NORMAL, 1},
        {20, GAME_MODE_NORMAL, 2},  {76, GAME_MODE_NORMAL, 2},   {5, GAME_MODE_NORMAL, 1},
    };
    for (const auto& [level, gameMode, enemies] : kCases) {
        mJourney.mGameMode = gameMode;
        Enter(level);
        EXPECT_EQ(mBoard->mEnemiesLeft, enemies) << "level " << level << " in mode " << gameMode;
    }
}

// The fairy's words are the game's own, spelling and all.
TEST(EnemyRemarks, TheCheersAtABeatenThiefAreTheGamesOwnTexts)
{
    std::set<std::string> said;
    for (int draw = 0; draw < 400; ++draw)
        said.insert(ReliefAt(ENEMY_THIEF, draw % 2 ? 100 : 2500).text);
    // Comparing whole sets fails on an unexpected text as well as on one that never came up in the
    // 400 draws.
    EXPECT_EQ(said, (std::set<std::string>{"Phew, that was close! Nicely done!", "Awesome, you succeded!",
                                           "Good work! I hope that one never tries to steal from us again!"}));
}

} // namespace
