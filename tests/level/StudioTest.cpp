#include "level/LevelTest.h"

#include "framework/AlphaButton.h"
#include "framework/GameFile.h"
#include "level/Layout.h"
#include "level/LevelFile.h"
#include "screens/MainMenu.h"
#include "shell/StandardDialog.h"

namespace {

class Studio : public LevelTest {
protected:
    void Open()
    {
        gPlayerProfile.mBrushUnlocked.fill(1);
        gPlayerProfile.mPicturesUnlocked = gPlayerProfile.mCrownJewelsUnlocked = 3;
        gGameApp->MainMenuToBoard();
        WaitForPlay();
    }

    void ChooseBrush(int index) { Tap({mDesignBrushX[index], mDesignBrushY[index]}); }
    void Press(const AlphaButton* button) { Tap({button->mX + button->mWidth / 2, button->mY + button->mHeight / 2}); }

    void Stroke(int fromX, int toX)
    {
        mEngine.TouchDown(fromX, 300);
        for (int x = fromX; x <= toX; x += 4)
            MoveFinger({x, 300});
        Lift();
    }

    // Drags a place of the open window over the design, and lets it go where it first fits.
    void DragFromWindow(int place, int x)
    {
        mFinger = CentreOf(mBoard->mWindowSlots[place].mRect);
        mEngine.TouchDown(mFinger.x, mFinger.y);
        mEngine.Frame();
        ASSERT_TRUE(mBoard->mPieceHeld);
        for (int step = 0; step < 100 && (step == 0 || !mBoard->HeldPiece()->mFits); ++step)
            MoveFinger({x + step % 10 * 3, 200 + step / 10 * 3});
        Lift();
    }

    int CountCells(int Cell::*field, int value)
    {
        return mBoard->mPuzzle.FilledCells().Count([&](const Cell& cell) { return cell.*field == value; });
    }
};

TEST_F(Studio, BrushesPaintAndTheCarverErasesAlongTheFinger)
{
    gPlayerProfile.mHints = {};
    Open();
    AnswerBalloon();
    Stroke(300, 400);
    const int painted = CountCells(&Cell::mContent, GEM_GOLD);
    EXPECT_GE(painted, 6);
    ChooseBrush(4);
    Stroke(300, 400);
    EXPECT_EQ(CountCells(&Cell::mContent, GEM_RUBY), painted);
    EXPECT_GT(mBoard->mPuzzle.mValue, 0);
    ChooseBrush(kPearlBrush);
    Tap({350, 300});
    EXPECT_EQ(CountCells(&Cell::mPearlSet, 1), 1);

    Press(mBoard->mCarverButton);
    Stroke(300, 400);
    EXPECT_EQ(mBoard->mPuzzle.mFilledCount, 0);

    Press(mBoard->mMenuButton);
    EXPECT_TRUE(WaitUntil([] { return dynamic_cast<MainMenu*>(Board::GetTopBoard()); }, 10));
    EXPECT_FALSE(SavedGame::Load());
}

TEST_F(Studio, TheSaveButtonOnlyDropsTheBrush)
{
    Open();
    ChooseBrush(4);
    ASSERT_NE(mBoard->mDesignBrush, 0);
    ASSERT_EQ(mBoard->mDesignWindow, DESIGN_WINDOW_NONE);
    Press(mBoard->mSaveButton);
    EXPECT_EQ(mBoard->mDesignBrush, 0);
    EXPECT_FALSE(mBoard->mDialogOpen);
    Stroke(300, 400);
    EXPECT_EQ(mBoard->mPuzzle.mFilledCount, 0) << "no brush paints";
}

TEST_F(Studio, PicturesAndCrownJewelsAreSetAndPaintedOverWhole)
{
    Open();
    ChooseBrush(kPictureBrush);
    DragFromWindow(2, 250);
    ChooseBrush(kCrownJewelBrush);
    DragFromWindow(1, 400);
    EXPECT_EQ(
        (std::array{CountCells(&Cell::mSlot, 101), CountCells(&Cell::mSlot, 1), CountCells(&Cell::mPicture, 3),
                    CountCells(&Cell::mSlot, 302), CountCells(&Cell::mSlot, 202), CountCells(&Cell::mPicture, 102)}),
        (std::array{1, 5, 1, 1, 5, 1}));

    ChooseBrush(0);
    Tap(PointOn(*mBoard->mPuzzle.FilledCells().Find([](const Cell& cell) { return cell.mSlot == 1; })));
    EXPECT_EQ(mBoard->mPuzzle.mFilledCount, 7);

    ChooseBrush(kCrownJewelBrush);
    Tap({300, 300});
    EXPECT_EQ(mBoard->mDesignWindow, DESIGN_WINDOW_NONE);
    EXPECT_EQ(mBoard->mPuzzle.mFilledCount, 7);
}

TEST_F(Studio, OpensTheLastStoredDesignAndStartsNewOnesInEmptySlots)
{
    gPlayerProfile.mDesignUsed = {true, false, true};
    WriteWholeFile(Board::GetDataFolder() + std::string("designjewelrykzt12.dat"),
                   LevelFile::Write(*Block(GRID_TRIANGLES)));
    Open();
    EXPECT_EQ(mBoard->mPuzzle.mFilledCount, 12);
    Tap({mDesignJewelriesX[0], mDesignJewelriesY[0]});
    EXPECT_EQ(mBoard->mPuzzle.mFilledCount, 0) << "its file is missing";

    Tap({mDesignJewelriesX[1], mDesignJewelriesY[1]});
    auto* dialog = dynamic_cast<StandardDialog*>(Board::GetTopBoard());
    ASSERT_NE(dialog, nullptr);
    dialog->mListener->standardDialogClosed(dialog, 1);
    Board::PopBoard(0, true);
    mEngine.Frames(2);
    Tap({400, 300});
    EXPECT_EQ(mBoard->mDesignSlot, 2);
    EXPECT_EQ(CountCells(&Cell::mType, GRID_DIAMONDS), 1);

    ASSERT_TRUE(mBoard->SaveLevel());
    ASSERT_TRUE(mBoard->LoadLevel());
    EXPECT_EQ(CountCells(&Cell::mType, GRID_DIAMONDS), 1);
}

} // namespace
