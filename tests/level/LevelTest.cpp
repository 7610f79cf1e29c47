/*
 * Arranges small levels on the headless engine and plays them through simulated touches. Entering
 * a level stores its jewelry as the level's asset, saves the journey and lets the game open it;
 * mBoard then points at the live board, which the arranging and playing helpers work on, so one of
 * the entering methods must run first. A placement is a grab, a search for a fitting finger
 * position, a move and a lift, with mFinger carrying the last touch point between them. The
 * leaving methods return the journey as read back from its file, and mBoard is stale after them.
 */
#include "level/LevelTest.h"

#include "framework/AlphaButton.h"
#include "framework/AppDelegate.h"
#include "level/LevelFile.h"
#include "platform/Utilities.h"
#include "shell/OMTransition.h"
#include "support/Staging.h"

void LevelTest::SetUp()
{
    ASSERT_TRUE(mEngine.Launch<AppDelegate>());
    gPlayerProfile.mShowTutorials = false;
    gPlayerProfile.mJourneyStarted = true;
    gPlayerProfile.mHints.fill(1);
    // Assigning a whole record puts the fields not named here back to their defaults. Tests change
    // single fields afterwards, before they enter the level.
    for (int level = 1; level <= kLevelCount; ++level) {
        Record(level) = {.mFitChance = 100, .mGoal = 100, .mBonusCapacity = 100000, .mAllowedKinds = 0xF};
        Record(level).mEnemyX.fill(200);
        Record(level).mEnemyY.fill(250);
        CopyText(Record(level).mName1, "Test Brooch");
    }
}

// With the default 2 rows and 6 columns this fills rows 3 and 4, columns 7 to 12: gold in 7 to 9,
// any gem in 10 to 12. Zero rows give a jewelry without slots.
std::unique_ptr<Grid> LevelTest::Block(int gridType, int rows, int cols)
{
    auto jewelry = std::make_unique<Grid>();
    jewelry->CreateGrid(gridType, gridType == GRID_DIAMONDS ? 33 : 37, 13, FILL_EMPTY);
    for (Cell& cell : std::span(jewelry->mCells).subspan(1, jewelry->mCellCount)) {
        cell.mFilled = cell.mRow > 2 && cell.mRow <= 2 + rows && cell.mCol > 6 && cell.mCol <= 6 + cols;
        cell.mContent = cell.mCol > 6 + cols / 2 ? SLOT_ANY_GEM : SLOT_GOLD;
        jewelry->mFilledCount += cell.mFilled;
    }
    jewelry->mActive = true;
    return jewelry;
}

void LevelTest::SetJewelry(int level, const Grid& jewelry)
{
    mEngine.mFiles.ReplaceAsset(LevelFile::ShippedName(level), LevelFile::Write(jewelry));
}

void LevelTest::Enter(int level, int gridType)
{
    SetJewelry(level, *Block(gridType));
    mJourney.mLevel = level;
    ASSERT_TRUE(mJourney.Save());
    Continue();
}

void LevelTest::Continue(int replayLevel)
{
    gGameApp->MapToBoard(false, replayLevel, GAME_MODE_NORMAL);
    WaitForPlay();
}

void LevelTest::WaitForPlay()
{
    mBoard = dynamic_cast<GameBoard*>(Board::GetTopBoard());
    ASSERT_NE(mBoard, nullptr);
    ASSERT_TRUE(
        WaitUntil([&] { return mBoard->mIntroPhase == INTRO_OVER && mBoard->mTransitionState == TRANSITION_IDLE; }));
}

// Only pieces on the conveyor are released. With the long feed period the test then chooses its
// own pieces with PutOnBelt.
void LevelTest::StopBelt()
{
    for (Grid& piece : mBoard->mPieces)
        if (piece.mConveyorState != CONVEYOR_OFF)
            Release(piece);
    mBoard->mFeedPeriod = 1000000;
    mBoard->mFeedCounter = 1;
    mBoard->mFeedCatchUp = true;
}

Grid& LevelTest::PutOnBelt(int specialType, int kind, int shape)
{
    // Riders are counted before the new piece joins them, so the first lands at x 500, the second
    // at 350 and the third at 200. An inactive grid must be free.
    const int riders = std::ranges::count_if(mBoard->mPieces, IsRiding);
    Grid& piece = *std::ranges::find(mBoard->mPieces, 0, &Grid::mActive);
    piece.SetSpecialPiece(specialType, kind, shape);
    piece.mActive = true;
    piece.mConveyorState = CONVEYOR_ON;
    piece.mPosX = 500 - 150 * riders;
    mEngine.Frame();
    return piece;
}

void LevelTest::PackInJourney(int place, int specialType, int kind, int shape, int gridType)
{
    Carry(mJourney, place, specialType, kind, shape, gridType);
}

// The first slotsLeft slots stay open. Contents are written directly, so borders and value have to
// be recalculated afterwards.
void LevelTest::FillJewelry(int slotsLeft)
{
    for (Cell& cell : mBoard->mPuzzle.FilledCells())
        if (slotsLeft-- <= 0)
            cell.mContent = cell.mContent == SLOT_GOLD ? GEM_GOLD : GEM_EMERALD;
    mBoard->mPuzzle.SetBorders();
    mBoard->mPuzzle.CalcValue();
}

void LevelTest::Tap(Point point)
{
    mEngine.Tap(point.x, point.y);
}

void LevelTest::Grab(const Grid& piece)
{
    mFinger = CentreOf(BoxOf(piece));
    mEngine.TouchDown(mFinger.x, mFinger.y);
    mEngine.Frame();
}

void LevelTest::MoveFinger(Point point)
{
    mFinger = point;
    mEngine.TouchMove(point.x, point.y);
    mEngine.Frame();
}

void LevelTest::Lift()
{
    mEngine.TouchUp(mFinger.x, mFinger.y);
    mEngine.Frame();
}

void LevelTest::TurnPiece()
{
    mEngine.Tap(10, 300, 1);
    mEngine.Frames(4);
}

// Lays a copy of the piece with its first filled cell on each slot in turn, in its present
// orientation only. A held piece hangs above the finger, hence the 48 below its lower edge.
std::optional<Point> LevelTest::FingerFor(const Grid& piece)
{
    Grid& jewelry = mBoard->mPuzzle;
    const auto probe = std::make_unique<Grid>(piece);
    const Cell& first = *probe->FilledCells().begin();
    for (const Cell& slot : jewelry.FilledCells()) {
        probe->SetPosition(jewelry.ScreenX(slot) - first.mX + piece.mMinX,
                           jewelry.ScreenY(slot) - first.mY + piece.mMinY);
        if (probe->CheckPiece(jewelry, false, 0, true))
            return Point{probe->mX + piece.mWidth / 2, probe->mY + piece.mHeight + 48};
    }
    return std::nullopt;
}

// Tries up to six orientations, searching anew after each turn.
bool LevelTest::PlaceHeldPiece()
{
    for (int turn = 0; turn < 6 && mBoard->HeldPiece(); ++turn) {
        if (const auto finger = FingerFor(*mBoard->HeldPiece())) {
            MoveFinger(*finger);
            Lift();
            return true;
        }
        TurnPiece();
    }
    return false;
}

bool LevelTest::Place(Grid& piece)
{
    Grab(piece);
    return PlaceHeldPiece();
}

// Each pass answers a balloon, lets the belt run for 10 frames or tries one piece. A piece that
// finds no place is let go, since it would otherwise stay in the hand. The limit on passes ends a
// level that gets stuck.
void LevelTest::PlayUntilComplete()
{
    for (int moves = 0; moves < 20000 && !mBoard->HasEnded(); ++moves) {
        const auto piece = std::ranges::find_if(mBoard->mPieces, [&](Grid& candidate) {
            return IsRiding(candidate) && !IsPlaceholder(candidate) && candidate.mX > 100 && !candidate.IsItem() &&
                   candidate.CheckPieceAll(mBoard->mPuzzle);
        });
        if (mBoard->HasBlockingBalloon())
            AnswerBalloon();
        else if (piece == mBoard->mPieces.end())
            mEngine.Frames(10);
        else if (!Place(*piece))
            Lift();
    }
    ASSERT_TRUE(mBoard->mJewelryComplete);
}

SavedGame LevelTest::LeaveByEndSign()
{
    // EXPECT is used because a fatal assertion can't stand in a method that returns a value.
    EXPECT_TRUE(WaitUntil([&] { return mBoard->mEndSignTicks > 60; }));
    Tap({400, 300});
    EXPECT_TRUE(WaitUntil([&] { return Board::GetTopBoard() != mBoard; }, 10));
    return SavedGame::Load().value();
}

SavedGame LevelTest::Quit()
{
    mBoard->StartTransitionOut();
    EXPECT_TRUE(WaitUntil([&] { return Board::GetTopBoard() != mBoard; }, 10));
    return SavedGame::Load().value();
}

void LevelTest::AnswerBalloon()
{
    // The button is tapped only once the balloon is fully opaque. Another balloon may follow at
    // once, so the last wait ends either with none or with a new one fading in.
    ASSERT_TRUE(WaitUntil([&] { return mBoard->mBalloon && mBoard->mBalloon->mAlpha == 255; }, 10));
    const AlphaButton& ok = *Balloon::m_YesButton;
    Tap({ok.mX + ok.mWidth / 2, ok.mY + ok.mHeight / 2});
    ASSERT_TRUE(!mBoard->mBalloon || !mBoard->mBalloon->mFadingIn);
    WaitUntil([&] { return !mBoard->mBalloon || mBoard->mBalloon->mFadingIn; });
}

Point LevelTest::PointOn(const Cell& cell) const
{
    const Point centre = CentreOf(BoxOf(mBoard->mPuzzle, cell));
    return {centre.x, centre.y + cell.CentroidDrop()};
}

// The jewelry must still have a slot of this content, as the result of the search is dereferenced
// unchecked.
Cell& LevelTest::FirstSlot(int content)
{
    return *mBoard->mPuzzle.FilledCells().Find([content](const Cell& cell) { return cell.mContent == content; });
}
