// A level from its intro to the next screen.
#include "level/LevelTest.h"

#include "grid/Grids.h"

#include "level/LevelFile.h"
#include "platform/AdManager.h"
#include "platform/FullscreenAdBoard.h"
#include "screens/GameMap.h"
#include "screens/HighScores.h"
#include "screens/MenuDialog.h"

#include <algorithm>
#include <numeric>

namespace {

// Needs no arguments, so it also serves directly as a condition for WaitUntil.
template <class Screen>
bool Shows()
{
    return dynamic_cast<Screen*>(Board::GetTopBoard()) != nullptr;
}

// Each TEST_P of this suite runs twice, once on triangles and once on diamonds.
class OnEachLattice : public LevelTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Play, OnEachLattice, testing::Values(GRID_TRIANGLES, GRID_DIAMONDS));

// SetUp's goal of 100 is low enough for the finished block to win. Best values are indexed from 0,
// so level 3 has its own in mLevelBest[2].
TEST_P(OnEachLattice, AWonLevelMovesTheJourneyOn)
{
    mJourney.mScore = 1000;
    Enter(3, GetParam());
    PlayUntilComplete();
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mEndSignTicks > 40; }));
    EXPECT_EQ(mBoard->mSign->mKind, SIGN_JEWELRY_COMPLETED);
    // Read while the board is still up, because leaving by the sign takes the board away.
    const int value = mBoard->mPuzzle.mValue;

    const SavedGame saved = LeaveByEndSign();
    EXPECT_TRUE(Shows<GameMap>());
    EXPECT_EQ(saved.mLevel, 4);
    EXPECT_EQ(saved.mScore, 1000 + value);
    EXPECT_EQ(saved.mLevelBest[2], value);
    EXPECT_EQ(saved.mLives, 5);
}

// The small block can't reach 90000. The journey stays at level 3, goes from 5 lives to 4, and
// gets nothing of the jewelry's value added to its score.
TEST_P(OnEachLattice, AJewelryBelowTheGoalCostsALife)
{
    Record(3).mGoal = 90000;
    Enter(3, GetParam());
    PlayUntilComplete();
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mEndSignTicks > 0; }));
    EXPECT_EQ(mBoard->mSign->mKind, SIGN_LEVEL_FAILED);

    const SavedGame saved = LeaveByEndSign();
    EXPECT_EQ(saved.mLevel, 3);
    EXPECT_EQ(saved.mLives, 4);
    EXPECT_EQ(saved.mScore, 0);
}

using Play = LevelTest;

TEST_F(Play, TheEndSignsStayOnTheClothAndPimsRemarksBesideHer)
{
    // The cloth shows between the frame's posts; a sign wobbles up to 14 either way. The pictures of the bad news
    // have wide clear margins, so only the good news is measured by its picture.
    constexpr int kClothLeft = 130, kClothRight = 640, kWobbleReach = 14;
    Enter(3);
    for (const int kind : {SIGN_JEWELRY_COMPLETED, SIGN_GAME_COMPLETED}) {
        // The signs are built directly, without playing to an end. With the wobble taken off both
        // sides, a picture has to lie between x 144 and 626.
        const GameSign sign(mBoard, kind, &mBoard->mDragonAnim, false);
        EXPECT_GE(sign.mX - kWobbleReach, kClothLeft) << "sign " << kind;
        EXPECT_LE(sign.mX + float(sign.mImage->GetWidth()) + kWobbleReach, kClothRight) << "sign " << kind;
    }

    const int pimsLeft = mBoard->mFairy.mX + 60; // her wings and skirt, below her shoulders
    const int pimsTop = mBoard->mFairy.mY;       // her hair
    // The lengths run from a short remark to a long one, as the balloon's size depends on its
    // text. Being clear of her on one side is enough: wholly to her left or wholly above her.
    for (const std::size_t length : {10, 40, 100, 150}) {
        mBoard->AddFairyBalloon(std::string(length, 'a').c_str(), 0, BALLOON_BELOW_LEFT, true);
        const Balloon& remark = *mBoard->mBalloon;
        const bool beside = remark.mBalloonX + remark.mImage->GetWidth() <= pimsLeft;
        const bool above = remark.mBalloonY + remark.mImage->GetHeight() <= pimsTop;
        EXPECT_TRUE(beside || above) << "size " << remark.mSize;
    }

    // At the end a remark keeps clear of the sign. The words and scrolls of the signs end above this line, though
    // their pictures reach lower with their glow.
    constexpr int kSignWordsBottom = 340;
    // Setting the state by hand makes the board place remarks as it does at a level's end, without
    // a level having been lost.
    mBoard->mLevelEndState = LEVEL_LOSE_SIGN;
    for (const std::size_t length : {10, 40, 100, 150}) {
        mBoard->AddFairyBalloon(std::string(length, 'a').c_str(), 0, BALLOON_BELOW_LEFT, true);
        EXPECT_GE(mBoard->mBalloon->mBalloonY, kSignWordsBottom) << "size " << mBoard->mBalloon->mSize;
    }
}

// Losing with one life left leads to the high scores instead of the map. Score and medals go back
// to 0 and the lives to 5, but the journey stays at level 9.
TEST_F(Play, TheLastLifeEndsTheScoreButNotTheJourney)
{
    Record(9).mGoal = 90000;
    mJourney.mLives = 1;
    mJourney.mScore = 9000000;
    mJourney.mMedals = 1;
    Enter(9);
    // One open slot remains, so a single placement ends the level below its goal.
    FillJewelry(1);
    PlayUntilComplete();
    const SavedGame saved = LeaveByEndSign();
    EXPECT_TRUE(Shows<HighScores>());
    EXPECT_EQ((std::array{saved.mLevel, saved.mLives, saved.mScore, saved.mMedals}), (std::array{9, 5, 0, 0}));
}

// The old best of 110 is already part of the 5000, so only the difference may be added: a new
// value of 400 would make the score 5290. The journey must also stay at level 12 although level 3
// was played.
TEST_F(Play, AReplayAddsOnlyItsImprovement)
{
    // Enter would save the journey at the level it opens. A replay needs the journey further on,
    // so the jewelry and the save are arranged separately here.
    SetJewelry(3, *Block(GRID_TRIANGLES));
    mJourney.mLevel = 12;
    mJourney.mScore = 5000;
    mJourney.mLevelBest[2] = 110;
    mJourney.Save();
    Continue(3);
    EXPECT_FALSE(mBoard->mCarverLocked);
    PlayUntilComplete();
    const SavedGame saved = LeaveByEndSign();
    EXPECT_EQ(saved.mLevel, 12);
    EXPECT_GT(saved.mLevelBest[2], 110);
    EXPECT_EQ(saved.mScore, 5000 - 110 + saved.mLevelBest[2]);
}

TEST_F(Play, TheBeltQueuesUpAtItsEndAndClearsItself)
{
    Enter(3);
    mEngine.Frames(60 * 12);
    std::vector<const Grid*> riders;
    for (const Grid& piece : mBoard->mPieces)
        if (IsRiding(piece))
            riders.push_back(&piece);
    // The order of the pieces in mPieces says nothing about their order on the belt, so they are
    // sorted by position before neighbours are compared.
    std::ranges::sort(riders, {}, &Grid::mPosX);
    ASSERT_GE(riders.size(), 5u);
    // The foremost piece stops with its right edge at 755, and the others queue behind it with
    // gaps of 36. The limit of 35.99 leaves room for float rounding.
    EXPECT_FLOAT_EQ(riders.back()->mPosX + riders.back()->mWidth, 755);
    for (std::size_t i = 1; i < riders.size(); ++i)
        EXPECT_GE(riders[i]->mPosX - riders[i - 1]->mPosX - riders[i - 1]->mWidth, 35.99f);
    EXPECT_TRUE(WaitUntil([&] { return mEngine.mAudio.Count("piece_dissepear") > 0; }, 300));
}

TEST_F(Play, TheFeedButtonFillsTheBeltAtOnce)
{
    Enter(3);
    Tap(kFeedButton);
    mEngine.Frames(10);
    EXPECT_EQ(std::ranges::count_if(mBoard->mPieces, [](const Grid& piece) { return piece.mActive; }), 8);
}

// The belt may move a little during the grab, so the position is compared with a tolerance of 10.
// The count of one rider shows that the piece went back itself and left no second one behind.
TEST_F(Play, APieceLetGoInTheAirReturnsToItsPlace)
{
    Enter(3);
    StopBelt();
    Grid& piece = PutOnBelt(SPECIAL_GEM, GEM_GOLD, 2);
    const int x = piece.mX;
    Grab(piece);
    MoveFinger({700, 300});
    ASSERT_EQ(mBoard->HeldPiece(), &piece);
    Lift();
    EXPECT_TRUE(IsRiding(piece));
    EXPECT_NEAR(piece.mX, x, 10);
    EXPECT_EQ(std::ranges::count_if(mBoard->mPieces, IsRiding), 1);
    EXPECT_EQ(mEngine.mAudio.Count("put_piece_error"), 1);
}

TEST_F(Play, ASecondFingerTurnsThePieceBothWays)
{
    Enter(3);
    StopBelt();
    Grid& piece = PutOnBelt(SPECIAL_GEM, GEM_GOLD, 2);
    // The indices of the filled cells describe the orientation alone, wherever the piece is on the
    // screen.
    const auto shape = [&] {
        std::vector<int> cells;
        for (const Cell& cell : piece.FilledCells())
            cells.push_back(piece.IndexOf(cell));
        return cells;
    };
    const auto start = shape();
    Grab(piece);
    TurnPiece();
    TurnPiece();
    EXPECT_NE(shape(), start);

    // While the first finger holds the piece, the second slides up from 300 to 240 in two steps of
    // 30. That has to undo both turns made by the taps.
    mEngine.TouchDown(10, 300, 1);
    for (const int y : {270, 240})
        mEngine.TouchMove(10, y, 1);
    mEngine.TouchUp(10, 240, 1);
    mEngine.Frames(5);
    EXPECT_EQ(shape(), start);
}

TEST_F(Play, APieceCanBeTakenWhileEveryGridIsInUse)
{
    Enter(3);
    StopBelt();
    Grid& piece = PutOnBelt(SPECIAL_GEM, GEM_GOLD);
    // With every grid marked active, picking up a piece can't rely on finding a spare one.
    for (Grid& other : mBoard->mPieces)
        other.mActive = true;
    EXPECT_TRUE(Place(piece));
    EXPECT_EQ(mBoard->mPuzzle.mGemCount, 1);
}

TEST_F(Play, FiveQuickPlacementsEarnABonus)
{
    Enter(3);
    StopBelt();
    for (int placed = 0; placed < 5; ++placed) {
        // Checked before each placement, so the bonus must still be 0 after four pieces. The fifth
        // brings 100 and exactly one award text.
        EXPECT_EQ(mBoard->mPuzzle.mBonusValue, 0);
        ASSERT_TRUE(Place(PutOnBelt(SPECIAL_GEM, GEM_GOLD)));
        mEngine.Frames(10);
    }
    EXPECT_EQ(mBoard->mPuzzle.mBonusValue, 100);
    EXPECT_EQ(std::ranges::count(mBoard->mFlyingTexts, AWARD_FAST_FORGING, &FlyingText::mAward), 1);
}

// Awards that rise at one place are stacked, each clear of the last by the lowered-box test, however many come.
TEST_F(Play, AwardsAtOnePlaceAreStackedClearOfEachOther)
{
    Enter(3);
    for (int award = 0; award < 6; ++award)
        ASSERT_TRUE(mBoard->ShowGroupAward(800, 300, 200));
    std::vector<const FlyingText*> awards;
    for (const FlyingText& text : mBoard->mFlyingTexts)
        if (!text.mDone && text.mAward != AWARD_NONE)
            awards.push_back(&text);
    ASSERT_EQ(awards.size(), 6u);
    for (size_t i = 1; i < awards.size(); ++i) {
        BRRect lowered = awards[i]->box();
        // Moving the box down by half the previous award's height allows some overlap: below an
        // award 40 high, the next may cover up to 20 of it. The limit on mY keeps it from landing
        // further down than directly beneath.
        lowered.y += awards[i - 1]->mHeight / 2;
        EXPECT_GT(awards[i]->mY, awards[i - 1]->mY);
        EXPECT_LE(awards[i]->mY, awards[i - 1]->mY + awards[i - 1]->mHeight) << "stacked, not pushed far away";
        EXPECT_FALSE(lowered.Intersects(awards[i - 1]->box())) << i;
    }
}

// A finished jewel group pays its bonus even when every flying text is in use, only without an award to show.
TEST_F(Play, AJewelGroupPaysWhenNoFlyingTextIsFree)
{
    Enter(3);
    StopBelt();
    // The first pass has every text free, the second has every text in use. The pending bonus is
    // cleared in each pass, so that the second counts only its own.
    for (const bool poolIsFull : {false, true}) {
        for (FlyingText& text : mBoard->mFlyingTexts) {
            text.mDone = !poolIsFull;
            text.mAward = AWARD_NONE;
        }
        mBoard->mBonusPending = {};
        // The ninth diamond, set by Place, completes the group. The leading :: is needed because
        // the fixture has a method of the same name that would hide the free function.
        const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"DDDDDDDDd"});
        jewelry->mBoard = mBoard;
        ::Place(*jewelry, 9, GEM_DIAMOND);
        jewelry->CheckJewelGroup();
        // Two of the nine diamonds count 140 and seven count 210, which makes 1750. The bonus is a
        // tenth of that, 175.
        const int value = 2 * 140 + 7 * 210;
        EXPECT_EQ(jewelry->mBonusValue, value / 10) << poolIsFull;
        EXPECT_EQ(std::accumulate(mBoard->mBonusPending.begin(), mBoard->mBonusPending.end(), 0), value / 10)
            << poolIsFull;
        const auto isAward = [](const FlyingText& text) { return !text.mDone && text.mAward != AWARD_NONE; };
        EXPECT_EQ(std::ranges::count_if(mBoard->mFlyingTexts, isAward), poolIsFull ? 0 : 1);
    }
    // Frees the texts again, as the second pass marked them all as in use.
    for (FlyingText& text : mBoard->mFlyingTexts)
        text.mDone = true;
}

TEST_F(Play, TheBursterChargesMoreForAPieceThatWouldHaveFitted)
{
    Enter(3);
    StopBelt();
    FillJewelry(1);
    // The one open slot takes gold, so the gold gem would have fitted and costs 100; the picture
    // would not and costs 30. The kind is written as int{GEM_GOLD} so that the tuple holds an int,
    // which the second row's plain 1 needs.
    for (const auto& [special, kind, cost] : {std::tuple{SPECIAL_GEM, int{GEM_GOLD}, 100}, {SPECIAL_PICTURE, 1, 30}}) {
        const int value = mBoard->mPuzzle.mValue;
        Grid& piece = PutOnBelt(special, kind);
        Grab(piece);
        MoveFinger(kBurster);
        Lift();
        EXPECT_EQ(mBoard->mPuzzle.mValue, value - cost);
        // The next round has to wait until the burster is idle again; only then is the piece's
        // grid expected to be free.
        EXPECT_TRUE(WaitUntil([&] { return mBoard->mGemBursterState == 0; }));
        EXPECT_FALSE(piece.mActive);
    }
}

TEST_F(Play, ANearlyFullMeterIsToppedUpAndPolishesTheJewelry)
{
    // Set before Enter, since the board takes its values from the record when the level opens.
    Record(3).mBonusCapacity = 4000;
    Enter(3);
    StopBelt();
    FillJewelry(1);
    // At a capacity of 4000 this starts the meter at 3680, so that the last gem leaves it nearly
    // full without the test having to earn the bonus.
    mBoard->mBonusMeter = mBoard->mBonusCapacity * 92 / 100;
    ASSERT_TRUE(Place(PutOnBelt(SPECIAL_GEM, GEM_GOLD)));
    // Taken right after the last placement, so whatever mValueSeen has beyond it was added by the
    // polishing.
    const int value = mBoard->mPuzzle.mValue;
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mLevelEndState != LEVEL_PLAYING; }));
    EXPECT_EQ(mEngine.mAudio.Count("bonus_glitter_explosion"), 3);
    EXPECT_GT(mBoard->mValueSeen, value);
}

TEST_F(Play, AnOpalThatGetsNoColourDoesNotHoldUpTheEnd)
{
    Enter(3);
    StopBelt();
    for (Cell& cell : mBoard->mPuzzle.FilledCells())
        cell.mContent = GEM_OPAL;
    // The condition holds for any cell, so this reopens the first one. The opal placed there has
    // only other opals around it.
    mBoard->mPuzzle.FilledCells().Find([](const Cell&) { return true; })->mContent = SLOT_GOLD;
    ASSERT_TRUE(Place(PutOnBelt(SPECIAL_GEM, GEM_OPAL)));
    EXPECT_TRUE(WaitUntil([&] { return mBoard->mLevelEndState != LEVEL_PLAYING; }));
}

TEST_F(Play, TheMenuButtonAndTheBackKeyPause)
{
    Enter(3);
    Tap({760, 130});
    ASSERT_TRUE(Shows<MenuDialog>());
    // A tick count that stands still for 60 frames shows that the board is paused beneath the
    // dialog.
    const int tick = mBoard->mTickCount;
    mEngine.Frames(60);
    EXPECT_EQ(mBoard->mTickCount, tick);
    Board::PopBoard(0, true);
    mBoard->BackButtonPressed();
    EXPECT_TRUE(Shows<MenuDialog>());
}

TEST_F(Play, AnAdComesBetweenTheLevelAndTheMap)
{
    AdManager::Init("app");
    // Whether the ad comes in a frame's first tick depends on the frame, so try both kinds.
    for (const int delay : {0, 1, 0, 1}) {
        AdManager::InvalidateInterstitial();
        Enter(3);
        // The ad library's callbacks are called by hand: this one makes an ad available before the
        // level is left, and the closing one below lets the map come up.
        admobInterstitialLoaded();
        mEngine.Frames(delay);
        Quit();
        mEngine.Frames(10);
        ASSERT_TRUE(Shows<FullscreenAdBoard>());
        admobInterstitialClosed();
        mEngine.Frames(3);
        ASSERT_TRUE(Shows<GameMap>());
        EXPECT_FALSE(Board::BoardExists(mBoard));
    }
}

TEST_F(Play, ADamagedLevelLeadsBackToTheMapWithoutSaving)
{
    const std::vector<std::uint8_t> sound = LevelFile::Write(*Block(GRID_TRIANGLES));
    // The offsets below depend on this layout: 49188 is 24 + 482 * 102, and 482 is 37 * 13 + 1. So
    // 24 + 102 is the start of the second run of 102 bytes.
    ASSERT_EQ(sound.size(), 49188u);
    const auto with = [&](std::size_t offset, std::uint8_t byte) {
        auto bytes = sound;
        bytes[offset] = byte;
        return bytes;
    };
    // An empty file, one a byte too short, six with a single byte changed, and one that is well
    // formed but has no slots. In the pearl's case 0xB5 goes into the highest byte of a
    // little-endian word, which makes it negative.
    const std::vector<std::uint8_t> damaged[]{
        {},
        {sound.begin(), sound.end() - 1},
        with(4, 2),
        with(9, 9),
        with(12, 0),
        with(24 + 102 + 40, 7),
        with(24 + 102 + 56, 2),
        with(24 + 102 + 60 + 3, 0xB5), // a pearl counted -1258291200 times
        LevelFile::Write(*Block(GRID_TRIANGLES, 0)),
    };
    mJourney.mLevel = 3;
    mJourney.Save();
    // These coins would be paid into the journey if a damaged level saved it. The comparison of
    // the bytes at the end would then fail.
    gPlayerProfile.mCarriedCoins = 40;
    testing::internal::CaptureStderr();
    for (const auto& bytes : damaged) {
        mEngine.mFiles.ReplaceAsset("data/level03.dat", bytes);
        gGameApp->MapToBoard(false, 0, GAME_MODE_NORMAL);
        EXPECT_TRUE(WaitUntil(Shows<GameMap>, 5));
    }
    // The player is told once, however often the same file fails, while the log gets an entry for
    // each attempt.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ormalis: the level file '" + mEngine.mFiles.FullPath("data/level03.dat") + "' is missing or damaged\n");
    EXPECT_EQ(mEngine.LogCount("level03.dat is missing or damaged"), std::ssize(damaged));
    EXPECT_EQ(SavedGame::Load()->ToBytes(), mJourney.ToBytes());
}

TEST_F(Play, ARecordOfZerosAndStrayBitsStillPlays)
{
    // Replaces the whole record from SetUp, so goal, bonus capacity and enemy positions fall back
    // to their defaults. The one bit in the enemy mask must not bring out an enemy.
    Record(20) = {.mFitChance = 900, .mAllowedKinds = 0xF, .mEnemyMask = 8};
    Enter(20);
    // Six open slots keep the level from ending while the 2000 frames pass.
    FillJewelry(6);
    mEngine.Frames(2000);
    EXPECT_FALSE(mBoard->mEnemy.mActive);
    PlayUntilComplete();
    EXPECT_EQ(LeaveByEndSign().mLevel, 21);
}

} // namespace
