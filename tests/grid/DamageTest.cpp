/*
 * Checks how attacks damage a jewelry, how sparkles are limited and how fades spread. An attack
 * starts with FindTarget, which picks the cell and sets its damage going; AdvanceDamage then
 * carries it out tick by tick and reports the bonus lost. Cells count from 1, so the first symbol
 * of a row is mCells[1].
 */
#include "grid/Grids.h"

namespace {

using testing::ElementsAre;

// Returns the bonus that was lost.
int RunDamage(Grid& jewelry)
{
    int lost = 0;
    for (int tick = 0; tick < 1000; ++tick)
        lost += jewelry.AdvanceDamage().bonusLost;
    return lost;
}

TEST(Damage, TheWitchShattersOnlyGemsOfUnfinishedGroups)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"GRR"});
    // Either mark alone protects a ruby, and gold is no target for this attack.
    jewelry->mCells[2].mGroupScored = jewelry->mCells[3].mGroupComplete = 1;
    EXPECT_EQ(jewelry->FindTarget(40, 320, ATTACK_CRACK), Grid::kNoTarget);

    jewelry->mCells[3].mGroupComplete = 0;
    // Two numbers share the result, 150 in the upper 32 bits and 231 in the lower. The cast widens
    // 150 before the shift, which an int could not take.
    EXPECT_EQ(jewelry->FindTarget(40, 320, ATTACK_CRACK), std::int64_t(150) << 32 | 231);
    EXPECT_FALSE(jewelry->CheckPuzzleComplete());
    for (int tick = 0; tick < 320; ++tick)
        ASSERT_EQ(jewelry->CheckCracks(), 0);
    EXPECT_EQ(RunDamage(*jewelry), 100 / 2);
    EXPECT_THAT(Each(*jewelry, &Cell::mContent), ElementsAre(GEM_GOLD, GEM_RUBY, SLOT_RUBY));
    EXPECT_EQ(jewelry->mGemCount, 2);
}

TEST(Damage, TheDragonBlackensGoldAndGemsButSparesPearls)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"GRo"});
    EXPECT_EQ(jewelry->CheckFilledJewels(ATTACK_BURN), 3);
    ASSERT_NE(jewelry->FindTarget(80, 0, ATTACK_BURN), Grid::kNoTarget);
    // Gold costs 10 and the ruby 50; the pearl adds nothing.
    EXPECT_EQ(RunDamage(*jewelry), 10 + 50);
    EXPECT_THAT(Each(*jewelry, &Cell::mBurned), ElementsAre(1, 1, 0));
    EXPECT_THAT(Each(*jewelry, &Cell::mCrackTimer), ElementsAre(1, 1, 0));
    EXPECT_TRUE(Piece(GRID_TRIANGLES, 0, GEM_RUBY)->CheckPieceAll(*jewelry));
}

TEST(Sparkles, KeepToTheLimitAndAllEnd)
{
    for (int type : kLattices) {
        const GridPtr piece = Piece(type, Grid::HexagonShape(type), GEM_RUBY);
        piece->mSparkleLimit = 3;
        int most = 0;
        for (int tick = 0; tick < 500; ++tick) {
            piece->Sparkle();
            piece->UpateSparkles();
            most = std::max(most, piece->mSparkleCount);
        }
        EXPECT_EQ(most, 3);
        for (int tick = 0; tick < 30; ++tick)
            piece->UpateSparkles();
        EXPECT_EQ(piece->mSparkleCount, 0);
    }
    Cell cell;
    // One call more than there are slots, and that last one must be refused.
    for (int i = 0; i <= Cell::kSparkleSlots; ++i)
        EXPECT_EQ(cell.Sparkle(0, true, 3), i < Cell::kSparkleSlots);
}

TEST(Fades, RunOutwardsAtTheStartAndInwardsAtALoss)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"======="});
    jewelry->FadeIn();
    // The result counts the cells still fading, so it stays at 7 until it drops to 0.
    for (int tick = 0; tick < 60; ++tick)
        ASSERT_EQ(jewelry->FadeInEffect(), 7);
    EXPECT_GT(jewelry->mCells[4].mAlpha, jewelry->mCells[1].mAlpha);
    for (int tick = 0; tick < 200; ++tick)
        jewelry->FadeInEffect();
    EXPECT_THAT(Each(*jewelry, &Cell::mAlpha), testing::Each(255));
    EXPECT_EQ(jewelry->FadeInEffect(), 0);

    jewelry->FadeOut();
    // At a loss the middle cell waits longer than the edge.
    EXPECT_GT(jewelry->mCells[4].mFadeDelay, jewelry->mCells[1].mFadeDelay);
}

} // namespace
