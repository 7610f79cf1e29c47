// The three tools, the items on the belt, and the jewel case with its scrolls.
#include "level/LevelTest.h"
#include "level/PowerUp.h"
#include "shell/Resources.h"
#include "shell/particles/ParticleManager.h"
#include "support/Staging.h"

#include <algorithm>

namespace {

class Tools : public LevelTest {
protected:
    void Begin()
    {
        mJourney.mPolisherUses = mJourney.mCarverUses = mJourney.mFillerUses = 2;
        Enter(12);
        StopBelt();
    }
};

TEST_F(Tools, ThePolisherRaisesAPiecesValueOnce)
{
    Begin();
    Grid& piece = PutOnBelt(SPECIAL_GEM, GEM_RUBY, 2);
    piece.CalcValue();
    const int value = piece.mValue;
    for (int press = 0; press < 2; ++press) {
        Tap(kPolisherButton);
        Tap(CentreOf(BoxOf(piece)));
        EXPECT_EQ(piece.mValue, value * 3 / 2);
        EXPECT_EQ(mBoard->mPolisherUses, 1);
        EXPECT_EQ(mBoard->mMagicTool, TOOL_POINTER);
        EXPECT_TRUE(IsRiding(piece));
    }
}

TEST_F(Tools, CarvingAMisfitIntoShapeEarnsABonus)
{
    Begin();
    FillJewelry(1);
    Grid& piece = PutOnBelt(SPECIAL_GEM, GEM_GOLD, 1);
    ASSERT_EQ(piece.mFilledCount, 2);
    Tap(kCarverButton);
    Tap(CentreOf(BoxOf(piece, *piece.FilledCells().begin())));
    EXPECT_EQ(piece.mFilledCount, 1);
    EXPECT_EQ(mBoard->mCarverUses, 1);

    Tap({400, 150});
    EXPECT_EQ(mBoard->mMagicTool, TOOL_POINTER) << "a press on nothing puts the tool away";
    ASSERT_TRUE(Place(piece));
    EXPECT_EQ(mBoard->mPuzzle.mBonusValue, 100);
}

TEST_F(Tools, TheFillerAndTheCarverRefuseWhatDoesNotSuitThem)
{
    Begin();
    Cell& slot = FirstSlot(SLOT_GOLD);
    for (const auto& [button, content] : {std::pair<Point, int>{kFillerButton, GEM_GOLD}, {kCarverButton, SLOT_GOLD}}) {
        Tap(button);
        Tap(PointOn(slot));
        Tap(PointOn(slot));
        EXPECT_EQ(slot.mContent, content);
        EXPECT_NE(mBoard->mMagicTool, TOOL_POINTER);
    }
    EXPECT_EQ(mBoard->mFillerUses, 1);
    EXPECT_EQ(mBoard->mCarverUses, 1);
}

TEST_F(Tools, AnOpalTakesItsNeighboursColourUnlessItIsCarvedFirst)
{
    Begin();
    FillJewelry(4);
    Cell& slot = FirstSlot(SLOT_ANY_GEM);
    Tap(kFillerButton);
    Tap(PointOn(slot));
    ASSERT_EQ(slot.mContent, GEM_OPAL);
    Tap(kCarverButton);
    ASSERT_GT(slot.mOpalGroup, 2);
    Tap(PointOn(slot));
    mEngine.Frames(300);
    EXPECT_EQ(slot.mContent, SLOT_ANY_GEM);

    Tap(kFillerButton);
    Tap(PointOn(slot));
    EXPECT_EQ(mBoard->mMagicTool, TOOL_POINTER) << "that was its last use";
    mEngine.Frames(300);
    EXPECT_EQ(slot.mContent, GEM_EMERALD);
}

TEST_F(Tools, ItemsOnTheBeltArriveAfterTheirFlight)
{
    Begin();
    const struct {
        int special;
        int kind;
        const int& counter;
        int gain;
    } items[]{
        {SPECIAL_SCROLL, SCROLL_FILLER, mBoard->mFillerUses, 2},
        {SPECIAL_SCROLL, SCROLL_CARVER, mBoard->mCarverUses, 3},
        {SPECIAL_SCROLL, SCROLL_POLISHER, mBoard->mPolisherUses, 1},
        {SPECIAL_AMULET, AMULET_WITCH, mBoard->mAmulets[ENEMY_WITCH], 1},
        {SPECIAL_GOLD_COIN, 60, mBoard->mPurse.mCoins, 30},
    };
    for (const auto& item : items) {
        const int before = item.counter;
        Grid& piece = PutOnBelt(item.special, item.kind);
        Tap(CentreOf(BoxOf(piece)));
        EXPECT_FALSE(piece.mActive);
        EXPECT_EQ(item.counter, before);
        mEngine.Frames(180);
        EXPECT_EQ(item.counter, before + item.gain) << item.kind;
    }
}

TEST_F(Tools, TheCloverBringsPolishedPieces)
{
    PackInJourney(0, SPECIAL_SCROLL, SCROLL_LUCKY);
    Begin();
    Tap(CentreOf(BoxOf(PutOnBelt(SPECIAL_SCROLL, SCROLL_LUCKY))));
    const auto gifts = [&] {
        return std::ranges::count_if(mBoard->mPieces,
                                     [](const Grid& piece) { return IsRiding(piece) && piece.mPolished; });
    };
    mEngine.Frames(180);
    EXPECT_EQ(gifts(), 5);
    Tap(CasePlace(0));
    mEngine.Frames(240);
    EXPECT_EQ(gifts(), 10);
    EXPECT_EQ(mBoard->PieceInCase(0), nullptr);
}

TEST_F(Tools, AnEggOpensIntoTheHand)
{
    PackInJourney(7, SPECIAL_FABERGE_EGG, 2);
    Begin();
    for (const Grid* egg : {&PutOnBelt(SPECIAL_FABERGE_EGG, 1), mBoard->PieceInCase(7)}) {
        Grab(*egg);
        ASSERT_TRUE(mBoard->mPieceHeld);
        EXPECT_FALSE(mBoard->HeldPiece()->IsItem());
        MoveFinger({700, 300});
        Lift();
        EXPECT_TRUE(mBoard->mPieceHeld) << "it has no place to go back to";
        Tap(kBurster);
        EXPECT_FALSE(mBoard->mPieceHeld);
        WaitUntil([&] { return mBoard->mGemBursterState == 0; });
    }
}

TEST_F(Tools, APieceWaitsInTheCaseUntilItIsNeeded)
{
    Begin();
    Grid& piece = PutOnBelt(SPECIAL_GEM, GEM_GOLD, 1);
    Grab(piece);
    MoveFinger({CasePlace(6).x, CasePlace(6).y + 30});
    Lift();
    ASSERT_EQ(mBoard->PieceInCase(6), &piece);
    mEngine.Frames(60);
    EXPECT_EQ(std::ranges::count_if(mBoard->mPieces, IsRiding), 0) << "the gap on the belt has closed";

    ASSERT_TRUE(Place(piece));
    EXPECT_EQ(mBoard->PieceInCase(6), nullptr);
    EXPECT_EQ(mBoard->mPuzzle.mGemCount, 2);
}

TEST_F(Tools, TheMagicPolisherSweepsTheBeltInTwoWaves)
{
    PackInJourney(2, SPECIAL_SCROLL, SCROLL_MAGIC_POLISHER);
    Begin();
    Grid& right = PutOnBelt(SPECIAL_GEM, GEM_RUBY);
    Grid& left = PutOnBelt(SPECIAL_GEM, GEM_RUBY);
    left.mPosX = -100;
    Tap(CasePlace(2));
    ASSERT_TRUE(WaitUntil([&] { return right.mPolished; }, 4));
    EXPECT_FALSE(left.mPolished);
    EXPECT_TRUE(WaitUntil([&] { return left.mPolished; }, 2));
}

TEST_F(Tools, TheGoldenEyeShowsAPlaceUntilItIsUsedUp)
{
    PackInJourney(0, SPECIAL_SCROLL, SCROLL_GOLDEN_EYE, 0, GRID_DIAMONDS);
    PackInJourney(1, SPECIAL_SCROLL, SCROLL_GOLDEN_EYE);
    Begin();
    const auto hinted = [&] {
        return mBoard->mPuzzle.FilledCells().Count([](const Cell& cell) { return cell.mHint; });
    };
    Tap(CasePlace(0));
    Tap(CasePlace(1));
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mGoldenEyeTicks > 0; }, 5));
    EXPECT_EQ(mBoard->mJewelCase[1].mEffect, CASE_EFFECT_NONE) << "one eye at a time";

    Grab(PutOnBelt(SPECIAL_GEM, GEM_GOLD, 1));
    mBoard->mGoldenEyeTicks = 5;
    mEngine.Frames(20);
    EXPECT_EQ(hinted(), 2) << "it stays open for the piece in the hand";
    Lift();
    EXPECT_EQ(hinted(), 0);
    EXPECT_EQ(mBoard->PieceInCase(0), nullptr);
    EXPECT_NE(mBoard->PieceInCase(1), nullptr);
}

TEST_F(Tools, APlayerWhoHesitatesIsShownAPlace)
{
    Begin();
    Grab(PutOnBelt(SPECIAL_GEM, GEM_GOLD));
    mEngine.Frames(340);
    EXPECT_TRUE(mBoard->mPuzzle.FilledCells().Any([](const Cell& cell) { return cell.mHint; }));
    Lift();
    EXPECT_EQ(mBoard->mGoldenEyeTicks, 0);
}

// A case scroll's eye that opens while the idle tip runs is the scroll's: letting go of the piece must not close it.
TEST_F(Tools, AScrollsEyeThatOpensDuringTheIdleTipOutlivesIt)
{
    PackInJourney(0, SPECIAL_SCROLL, SCROLL_GOLDEN_EYE);
    Begin();
    Tap(CasePlace(0));
    mBoard->mJewelCase[0].mEffectTicks = 750; // the flight now lands while the tip is showing its place
    Grab(PutOnBelt(SPECIAL_GEM, GEM_GOLD));
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mGoldenEyeTicks > 0; }, 10));
    ASSERT_GT(mBoard->mJewelCase[0].mEffectTicks, 0) << "the tip comes first";
    ASSERT_LE(mBoard->mGoldenEyeTicks, 500);
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mGoldenEyeTicks > 500; }, 10));
    Lift();
    mEngine.Frames(2);
    EXPECT_GT(mBoard->mGoldenEyeTicks, 500);

    mBoard->mGoldenEyeTicks = 5;
    mEngine.Frames(20);
    EXPECT_EQ(mBoard->PieceInCase(0), nullptr) << "the scroll is used up when its eye closes";
    EXPECT_EQ(mBoard->mJewelCase[0].mEffect, CASE_EFFECT_NONE);
}

// A host may start the game anew in the same process, and the pictures of the last one are gone then.
TEST(PowerUps, AGameStartedAnewDrawsItsFinaleFromItsOwnPictures)
{
    for (int start = 0; start < 2; ++start) {
        GameDriver game;
        game.Start();
        GameBoard& board = StageLevel(12);
        ParticleManager particles;
        const BRAnimation trail;
        PowerUp eye(&board, POWERUP_GOLDEN_EYE, 400, 300, &trail, &particles, 0, nullptr, 0);
        eye.FinaleAddParticle(4);
        EXPECT_EQ(PowerUp::mParticleAnimationFinale.image(), IMAGE_PARTICLE_BLUE_STAR);
        EXPECT_EQ(PowerUp::mGoldDustAddParticleAnimation.image(), IMAGE_PARTICLE_GOLDDUST);
    }
}

} // namespace
