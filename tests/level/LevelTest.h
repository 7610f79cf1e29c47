// The game on the headless engine, with small levels of the test's own and a player who only touches.
#pragma once

#include "level/GameBoard.h"
#include "level/Jewels.h"
#include "level/SavedGame.h"
#include "shell/GameApp.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

class LevelTest : public testing::Test {
protected:
    static constexpr Point kBurster{71, 140};
    static constexpr Point kPolisherButton{150, 455};
    static constexpr Point kCarverButton{215, 465};
    static constexpr Point kFillerButton{630, 455};
    static constexpr Point kFeedButton{50, 530};

    // Launches the game with its tutorials off. Every level is a plain one of gold and gems with a low goal.
    void SetUp() override;

    // A block of slots: gold on the left, any gem on the right.
    static std::unique_ptr<Grid> Block(int gridType, int rows = 2, int cols = 6);
    void SetJewelry(int level, const Grid& jewelry);
    static LevelRecord& Record(int level) { return gGameApp->mLevelRecords[level - 1]; }

    // Saves mJourney at that level, continues it, and waits until play has begun.
    void Enter(int level, int gridType = GRID_TRIANGLES);
    void Continue(int replayLevel = 0);
    void WaitForPlay();
    bool WaitUntil(const std::function<bool()>& done, int seconds = 60) { return mEngine.RunUntil(done, 60 * seconds); }

    // Arranging the board.
    void StopBelt();
    Grid& PutOnBelt(int specialType, int kind, int shape = 0);
    void PackInJourney(int place, int specialType, int kind, int shape = 0, int gridType = GRID_TRIANGLES);
    // Fills all slots but the first few.
    void FillJewelry(int slotsLeft);

    // Playing.
    void Tap(Point point);
    void Grab(const Grid& piece);
    void MoveFinger(Point point);
    void Lift();
    void TurnPiece();
    // Turns the held piece until it fits, and lets it go there. False, with the piece still held, when it fits nowhere.
    bool PlaceHeldPiece();
    bool Place(Grid& piece);
    void PlayUntilComplete();
    // Taps the end sign away and returns what the level has left of the journey.
    SavedGame LeaveByEndSign();
    SavedGame Quit();
    void AnswerBalloon();

    Point CasePlace(int place) const { return CentreOf(mBoard->mJewelCase[place].mRect); }
    Point PointOn(const Cell& cell) const;
    Cell& FirstSlot(int content);

    HeadlessEngine mEngine;
    SavedGame mJourney;
    GameBoard* mBoard = nullptr;
    Point mFinger;

private:
    std::optional<Point> FingerFor(const Grid& piece);
};
