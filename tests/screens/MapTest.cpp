/*
 * Follows a journey across the map: naming and story, level dots and replay, New Game, score
 * counting, chapters and the salesman. Most tests build a saved journey, open the map on it with
 * Resume, then press buttons and await the next screen. The saved game and the global player
 * profile are the state shared between screens, so tests prepare them before the map opens and
 * look at them again afterwards. One test builds the map itself and ticks it by hand.
 */
#include "screens/GameModeDialog.h"
#include "screens/JewelStore.h"
#include "screens/MenuDialog.h"
#include "screens/ScreenTest.h"
#include "screens/map/MapDots.h"

namespace {

class Map : public ScreenTest {
protected:
    void TouchDot(int level) { mGame->Tap(DotOf(level).middleX, DotOf(level).middleY); }

    // The caller names the mode by a pointer to the dialog's box member. The box is pressed twice
    // because a second press must leave it checked, not clear it.
    GameBoard& Play(GameMap& map, AlphaButton* GameModeDialog::*box)
    {
        Press(map.mPlayButton);
        GameModeDialog& modes = Await<GameModeDialog>();
        Press(modes.*box);
        Press(modes.*box);
        EXPECT_TRUE((modes.*box)->checked());
        Shot("game-mode");
        Press(modes.mContinueButton);
        return Await<GameBoard>();
    }
};

TEST_F(Map, AFirstStartLeadsThroughNamingAndTheStoryIntoLevelOne)
{
    MainMenu& menu = Await<MainMenu>();
    Press(menu.mJourneyButton);
    // The first press must not leave the title: the player gets a name there, and the second press
    // starts the story.
    mGame->Frames(200);
    ASSERT_EQ(GameDriver::Top<MainMenu>(), &menu);
    EXPECT_STREQ(gPlayerProfile.mName, "Robin");
    Shot("title");
    Press(menu.mJourneyButton);

    Story& story = Await<Story>();
    EXPECT_NE(story.mBody.find("Robin"), std::string::npos);
    for (const char* page : {"opening-1", "opening-2", "opening-3"})
        ReadPage(story, page);
    // Page 4 is waited out, not read with a tap like the others: once its picture is fully shown,
    // it must turn to page 5 without help.
    Await([&] { return story.mPage == 4 && story.mPictureAlpha == 255; }, "the lettering");
    Shot("opening-4");
    Await([&] { return story.mPage == 5; }, "the page to turn by itself");
    ReadPage(story, "opening-5");

    GameMap& map = Await<GameMap>();
    // With no journey begun there is nothing to continue, so the button is not even made.
    EXPECT_EQ(map.mContinueButton, nullptr);
    Shot("map-new");
    const GameBoard& board = Play(map, &GameModeDialog::mIntenseBox);
    EXPECT_EQ(board.mLevel, 1);
    EXPECT_EQ(board.mGameMode, GAME_MODE_INTENSE);
    EXPECT_TRUE(gPlayerProfile.mJourneyStarted);
}

TEST_F(Map, ATouchOnTheWelcomeLineIsNoPressOfTheJourneyButtonBelowIt)
{
    const SavedGame journey = JourneyAt(5);
    ASSERT_TRUE(journey.Save());
    MainMenu& menu = Await<MainMenu>();
    const int x = menu.mJourneyButton->mX + menu.mJourneyButton->mWidth / 2;
    constexpr int kNameLine = 252; // the welcome's second line, inside the top of the button's picture
    ASSERT_LT(menu.mJourneyButton->mY, kNameLine);

    mGame->Tap(x, kNameLine);
    mGame->Frames(120);
    EXPECT_EQ(GameDriver::Top<MainMenu>(), &menu);
    // 25 pixels lower, at 277, the same column is a press, which shows that the first tap failed
    // because of its height alone.
    mGame->Tap(x, kNameLine + 25);
    Await<GameMap>();
}

TEST_F(Map, OnlyAPlayedLevelCanBeReplayed)
{
    SavedGame journey = JourneyAt(30);
    // Every level gets a best score, even those not yet reached, so level 45 must be refused
    // because the journey stands at 30 and not for want of a score.
    journey.mLevelBest.fill(90'000);
    journey.mMedals = 3;
    journey.mScore = 234'567;
    GameMap& map = Resume(journey);

    TouchDot(45);
    EXPECT_FALSE(map.mReplayButton->mHitEnabled);
    TouchDot(12);
    Shot("map-replay");
    Press(map.mReplayButton);

    const GameBoard& board = Await<GameBoard>();
    EXPECT_EQ(board.mLevel, 12);
    EXPECT_EQ(board.mReplayLevel, 12);
}

TEST_F(Map, EveryDotsPanelLiesOnTheCanvasClearOfTheDotWithReplayAtItsFoot)
{
    // One past the last level, so that every dot counts as played and offers a replay.
    GameMap& map = Resume(JourneyAt(kLevelCount + 1));
    for (int level = 1; level <= kLevelCount; ++level) {
        mGame->Tap(790, 590); // away from every dot, so that no Replay button lies where the next tap goes
        TouchDot(level);
        ASSERT_EQ(map.mHoverLevel, level);
        const MapDot dot = DotOf(level);
        const DotPanel panel = PanelOf(dot);
        EXPECT_GE(panel.left, 0) << level;
        EXPECT_LE(panel.left + panel.width, VirtualCanvas::kWidth) << level;
        EXPECT_GE(panel.top, 0) << level;
        EXPECT_LE(panel.top + panel.height, VirtualCanvas::kHeight) << level;
        // The dot's middle may not lie in the rows the panel covers, even where the panel is off
        // to one side. With a panel from 100 to 220, a middle of 100 or 220 still passes.
        EXPECT_FALSE(dot.middleY > panel.top && dot.middleY < panel.top + panel.height) << level;

        const AlphaButton& replay = *map.mReplayButton;
        EXPECT_GE(replay.mX, panel.left) << level;
        EXPECT_LE(replay.mX + replay.mWidth, panel.left + panel.width) << level;
        EXPECT_GE(replay.mY, panel.top) << level;
        EXPECT_LE(replay.mY + replay.mHeight, panel.top + panel.height) << level;
    }
}

TEST_F(Map, NewGameCostsTheOldJourneyNothingUntilPlay)
{
    const SavedGame journey = JourneyAt(30);
    gPlayerProfile.mCarriedCoins = 70;
    GameMap& map = Resume(journey);
    TouchDot(12);
    const AlphaButton* replay = map.mReplayButton;
    // Noted before New Game is confirmed, as the tap further down aims at the place where the
    // button was.
    const int replayX = replay->mX + replay->mWidth / 2;
    const int replayY = replay->mY + replay->mHeight / 2;

    Press(map.mNewGameButton);
    Answer(true);
    mGame->Tap(replayX, replayY);
    EXPECT_TRUE(GameDriver::TransitionIsIdle()) << "the old Replay button still works";
    EXPECT_EQ(map.mLevel, 1);
    EXPECT_EQ(map.mStoreIndex, 0);
    // After the confirmation the map shows level 1, but the coins and the seen mini-games still
    // belong to the old journey. They change only when Play starts the new one.
    EXPECT_EQ(gPlayerProfile.mCarriedCoins, 70);
    EXPECT_TRUE(gPlayerProfile.mMiniGameSeen[0]);

    EXPECT_EQ(Play(map, &GameModeDialog::mRelaxedBox).mLevel, 1);
    EXPECT_FALSE(gPlayerProfile.mMiniGameSeen[0]);
}

// Coins won in a mini-game are carried by the profile until a journey holds them. Where no saved game can be read, the
// journey that Play starts takes them in; a confirmed New Game gives the old journey up with its coins.
TEST_F(Map, ANewJourneyTakesTheCarriedCoinsWhereNoSavedGameCanBeRead)
{
    gPlayerProfile.mCarriedCoins = 45;
    Resume(JourneyAt(30));
    // Removed only after Resume has used it, so that the way from the main menu to the map finds
    // no saved game.
    std::remove(SavedGame::Path().c_str());
    gGameApp->MainMenuToMap();
    EXPECT_EQ(Play(Await<GameMap>(), &GameModeDialog::mRelaxedBox).mPurse.mCoins, 45);
}

TEST_F(Map, ANewGameGivesTheOldJourneyUpWithItsCarriedCoins)
{
    gPlayerProfile.mCarriedCoins = 45;
    GameMap& map = Resume(JourneyAt(30));
    Press(map.mNewGameButton);
    Answer(true);
    EXPECT_EQ(Play(map, &GameModeDialog::mRelaxedBox).mPurse.mCoins, 0);
}

TEST_F(Map, CountsTheLevelJustWonIntoTheScore)
{
    struct Case {
        int level, score, replay, countsFrom;
    };
    // Level n has a best of 100 times n. Without a replay, counting starts at the score less the
    // best of the level before: at level 10, 5000 - 900 = 4100. It never starts below 0, as with
    // 500 - 900, and at level 1 there is nothing to take off.
    for (const Case& c : {Case{10, 5000, 0, 4100}, Case{10, 5000, 3, 4820}, Case{77, 50'000, 0, 42'400},
                          Case{10, 500, 0, 0}, Case{1, 500, 0, 500}}) {
        SavedGame journey = JourneyAt(c.level);
        journey.mScore = c.score;
        for (int level = 1; level <= kLevelCount; ++level)
            journey.mLevelBest[level - 1] = 100 * level;
        ASSERT_TRUE(journey.Save());

        GameMap map(gGameApp, MAP_MODE_RETURNING, true, 0, c.replay);
        EXPECT_EQ(map.mScore, c.countsFrom) << "level " << c.level;
        // Enough ticks for the largest gap, 50,000 - 42,400 = 7600, to be counted up. The total
        // must be met exactly, not passed.
        for (int tick = 0; tick < 500; ++tick)
            map.Update();
        EXPECT_EQ(map.mScore, c.score);
    }
}

// A contest level left unpassed right after its chapter is played again at once.
TEST_F(Map, AChapterIsToldOnTheFirstContinueAtItsLevelAndNotOnTheNext)
{
    Press(Resume(JourneyAt(6)).mContinueButton);
    Story& story = Await<Story>();
    EXPECT_EQ(story.mIndex, 1);
    ReadPage(story, "announcement-1");
    GameBoard& board = Await<GameBoard>();
    Await([&] { return board.mIntroPhase == INTRO_OVER; }, "play");
    // Leaves level 6 unpassed, so the map still stands there and the next Continue meets the same
    // chapter's level.
    Press(board.mMenuButton);
    Press(Await<MenuDialog>().mExitButton);

    Press(Await<GameMap>().mContinueButton);
    EXPECT_EQ(Await<GameBoard>().mLevel, 6);
    // Awaiting the board shows that the chapter was skipped, and the 0 that none is left pending.
    EXPECT_EQ(gGameApp->mContestStory, 0);
}

TEST_F(Map, TheSalesmanIntroducesHimselfAndLeadsIntoHisStore)
{
    const SavedGame journey = JourneyAt(4);
    // Marks the introduction as not yet given, before the map opens and decides whether to show
    // the balloon.
    gPlayerProfile.mHints[32] = 0;
    GameMap& map = Resume(journey);
    ASSERT_TRUE(map.mBalloon);
    EXPECT_TRUE(map.mBalloon->mPages[0].starts_with("Robin"));
    mGame->Frames(150);
    Shot("map-salesman");
    Answer(*map.mBalloon, BALLOON_YES);

    Await<JewelStore>();
    mGame->PressKey(engine::KEY_BACK);
    // Having been answered, the salesman must not introduce himself again on the way back from the
    // store.
    EXPECT_FALSE(Await<GameMap>().mBalloon);
}

} // namespace
