// The level board shows its backdrop, the jewelry and the jewel case from pictures that it keeps while they stay the
// same. Whatever changes during play, a frame must look as it would if it were drawn afresh.
#include "grid/CellPainter.h"
#include "level/GameBoard.h"
#include "level/JewelCase.h"
#include "support/PixelCompare.h"
#include "support/Staging.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

namespace {

class StillLayers : public testing::Test {
protected:
    StillLayers()
    {
        mGame.Start();
        mBoard = &StageLevel(kLevel, GAME_MODE_NORMAL);
        FillShare(mBoard->mPuzzle, 0.3f);
        mGame.Frames(5 * HeadlessEngine::kFramesPerSecond);
    }

    // The frame as the board's layers show it, and then drawn through layers that have kept nothing.
    std::pair<engine::Pixels, engine::Pixels> ShownAndAfresh()
    {
        mGame.Draw();
        engine::Pixels shown = mGame.ReadPixels();
        engine::Layer jewelry, jewelCase, backdrop;
        const auto swapLayers = [&] {
            std::swap(mBoard->mJewelryLayer.kept, jewelry.kept);
            std::swap(mBoard->mCaseLayer.kept, jewelCase.kept);
            std::swap(mBoard->mBackdropLayer.kept, backdrop.kept);
        };
        swapLayers();
        mGame.Draw();
        engine::Pixels afresh = mGame.ReadPixels();
        swapLayers();
        return {std::move(shown), std::move(afresh)};
    }

    void ExpectFramesAsDrawnAfresh(int frames, const char* what)
    {
        for (int frame = 0; frame < frames; ++frame) {
            mGame.Frame();
            const auto [shown, afresh] = ShownAndAfresh();
            ASSERT_EQ(CountDifferences(shown, afresh), 0) << what << ", frame " << frame;
        }
    }

    static constexpr int kLevel = 12;
    GameDriver mGame{{.drawEveryFrame = false, .realGl = true}};
    GameBoard* mBoard = nullptr;
};

TEST_F(StillLayers, EveryFrameLooksAsDrawnAfreshWhileTheJewelryAndTheCaseChange)
{
    ExpectFramesAsDrawnAfresh(30, "play");

    // A gem set into an empty slot, as a placement would.
    Cell* slot = mBoard->mPuzzle.FilledCells().Find([](const Cell& cell) { return cell.IsEmpty() && !cell.mSlot; });
    ASSERT_NE(slot, nullptr);
    slot->mContent = GEM_GOLD;
    mBoard->mPuzzle.SetBorders();
    ExpectFramesAsDrawnAfresh(5, "a new gem");

    // A place of the case painted again with other gems: the same draws, from a picture that has changed.
    const int place = 0;
    Grid* piece = mBoard->PieceInCase(place);
    ASSERT_NE(piece, nullptr);
    ExpectFramesAsDrawnAfresh(3, "before the case changes");
    const engine::Pixels unchanged = ShownAndAfresh().first;
    for (Cell& cell : piece->FilledCells())
        cell.mContent = cell.mContent == GEM_RUBY ? GEM_EMERALD : GEM_RUBY;
    const JewelCaseSlot before = mBoard->mJewelCase[place];
    RecordSlotPicture(*piece, CaseScale(*piece), place, mBoard->mJewelCase[place], mBoard->mCasePieceImage,
                      mBoard->mCaseSlotImages[place]);
    ASSERT_EQ(mBoard->mJewelCase[place].mOffsetX, before.mOffsetX);
    EXPECT_GT(CountDifferences(unchanged, ShownAndAfresh().second), 0);
    ExpectFramesAsDrawnAfresh(5, "a repainted case place");
}

// The fairy's glows, her body and her breath are drawn only in the bands of their pictures that show anything: as the
// pulse brightens and dims, in either pose, at each breath and wherever she hovers, the level must look as it does with
// them drawn whole.
TEST_F(StillLayers, TheFairyLooksAsDrawnWhole)
{
    struct Moment {
        int x, y, glow;
        bool pose;
        int breathFrame; // 0: not breathing
    };
    Fairy& fairy = mBoard->mFairy;
    const auto drawn = [&](bool whole) {
        fairy.mDrawWhole = whole;
        mGame.Draw();
        return mGame.ReadPixels();
    };
    for (const Moment& moment : {Moment{fairy.mX, fairy.mY, 128, false, 0},
                                 {fairy.mX, fairy.mY, 200, true, 0},
                                 {300, 200, 165, false, 3},
                                 {300, 200, 200, false, 5},
                                 {300, 200, 128, true, 0}}) {
        fairy.mX = moment.x;
        fairy.mY = moment.y;
        fairy.mGlow = moment.glow;
        fairy.mPose = moment.pose;
        fairy.mBreath = moment.breathFrame != 0;
        fairy.mBreathFrame = moment.breathFrame;
        const engine::Pixels inBands = drawn(false);
        ASSERT_EQ(CountDifferences(inBands, drawn(true)), 0)
            << "at " << moment.x << "," << moment.y << ", glow " << moment.glow << ", pose " << moment.pose
            << ", breath " << moment.breathFrame;
    }
}

// A kite's halo and its shadow are drawn only where their cels show anything: while a bonus group pulses on the largest
// level and pieces ride the belt, the level must look as it does with every cel drawn whole.
TEST(KiteCels, LookAsDrawnWhole)
{
    GameDriver game{{.drawEveryFrame = false, .realGl = true}};
    ASSERT_TRUE(game.Start());
    GameBoard& board = StageLevel(69, GAME_MODE_RELAXED);
    FillShare(board.mPuzzle, 0.5f);
    game.RunUntil([&] { return board.mIntroPhase == INTRO_OVER; });
    game.Frames(3 * HeadlessEngine::kFramesPerSecond);
    ASSERT_TRUE(board.mPuzzle.CheckBonusGroupExist() || board.mPuzzle.StartBonusGroup(GAME_MODE_RELAXED));
    for (int check = 0; check < 12; ++check) {
        game.Frames(7);
        const auto drawn = [&](bool whole) {
            CellPainter::sWholeCels = whole;
            game.Draw();
            return game.ReadPixels();
        };
        const engine::Pixels shown = drawn(false);
        ASSERT_EQ(CountDifferences(shown, drawn(true)), 0) << "check " << check;
    }
}

} // namespace
