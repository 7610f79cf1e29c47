/*
 * Plays the story pages inside a running game and checks their texts, their timing and the screen
 * that follows each. Most tests make a saved journey, resume it or ask gGameApp for a story
 * directly, then wait with Await until the wanted screen is on top. ReadPage goes through a page,
 * so the next Await meets whatever the story leads to. The Finale fixture shares one walk through
 * the wedding between a score that enters the high scores and one that misses them.
 */
#include "screens/HiddenJewels.h"
#include "screens/HighScores.h"
#include "screens/ScreenTest.h"
#include "shell/Resources.h"

namespace {

using Tale = ScreenTest;

TEST_F(Tale, AContestIsAnnouncedAndATapShowsThePageAtOnce)
{
    Press(Resume(JourneyAt(24)).mContinueButton);
    Story& story = Await<Story>();
    EXPECT_EQ(story.mIndex, 3);
    Await([&] { return story.mFade > 170; }, "daylight");
    // The scroll must still be closed here, or the tap below would prove nothing.
    ASSERT_FALSE(story.mScrollOpen);

    mGame->TouchDown(50, 50);
    mGame->Frames(60);
    mGame->TouchUp(50, 50);
    EXPECT_GE(story.mUnroll, 412);
    ASSERT_TRUE(mGame->mAudio.Music());
    EXPECT_TRUE(mGame->mAudio.Music()->path.ends_with("royalmail.ogg"));

    ReadPage(story, "announcement");
    EXPECT_EQ(Await<GameBoard>().mLevel, 24);
}

// Left to its time, the mini-game card asks to leave once. Asked again while it dims, it would cover anew a screen that
// has already changed, however quickly the cover comes.
TEST_F(Tale, TheMiniGameCardAsksToLeaveOnceWhenItsTimeIsUp)
{
    const SavedGame journey = JourneyAt(5);
    gPlayerProfile.mMiniGameSeen.fill(false);
    gPlayerProfile.mHints[57] = 0;
    Press(Resume(journey).mContinueButton);
    ASSERT_EQ(Await<Story>().mIndex, STORY_MINI_GAME);
    Transition& transition = *Board::GetTransition();
    std::vector<int> states{transition.GetState()};
    bool coveredAtOnce = false;
    // The frame limit ends the loop even if the jewels never appear; the checks after it then
    // fail.
    for (int frame = 0; frame < 3000 && !(GameDriver::Top<HiddenJewels>() && GameDriver::TransitionIsIdle()); ++frame) {
        mGame->Frame();
        // Exchange gives back the old flag, so only the first fade-out is forced to covered,
        // before the state is recorded. A second request to leave would therefore show up as extra
        // states in the list.
        if (transition.GetState() == TRANSITION_FADE_OUT && !std::exchange(coveredAtOnce, true))
            transition.SetState(TRANSITION_COVERED);
        if (states.back() != transition.GetState())
            states.push_back(transition.GetState());
    }
    EXPECT_NE(GameDriver::Top<HiddenJewels>(), nullptr);
    EXPECT_EQ(states, (std::vector<int>{TRANSITION_IDLE, TRANSITION_COVERED, TRANSITION_FADE_IN, TRANSITION_IDLE}));
}

TEST_F(Tale, EachPageComesFromItsFileWithItsRankAndPrize)
{
    struct Case {
        StoryRequest request;
        const char* file;
        const char* text;
        const char* body;
    };
    // Results use the contest's index plus 7, so index 10 is contest 3. An announced prize is 250
    // times the contest, 750 for the third, but 5000 for the seventh; a loss pays 50 times, 150
    // and 350. Only the first %s of an opening page takes the name, %n stays as text and %%
    // becomes one sign.
    const Case cases[]{
        {{.index = 3, .relaxed = true, .medals = 1},
         "contest_easy3",
         "a\nb\n\nc\n%s %s %d\n",
         "Al Qualified jeweler 750"},
        {{.index = 7, .medals = 99}, "contest7", "a\nb\nc\n%s %s %d\n", "Al Crown jeweler 5000"},
        {{.index = 10, .won = true, .relaxed = true, .medals = 3},
         "contest3_1",
         "%s %s %d\n",
         "Al Skilled jeweler 750"},
        {{.index = 8, .won = true, .medals = 0}, "contest1_1", "%s %s\n", "Al Novice Jeweler"},
        {{.index = 10, .relaxed = true}, "contest_easy3_2", "%s %d\n", "Al 150"},
        {{.index = 14}, "contest7_2", "%s %d\r\n", "Al 350"},
        {{.index = 0, .page = 2}, "story02", "%s %s %n 5%%\n", "Al %s %n 5%"},
    };
    for (Case c : cases) {
        mGame->mFiles.ReplaceAsset(std::string("data/") + c.file + ".dat", c.text);
        c.request.playerName = "Al";
        EXPECT_EQ(ReadStoryText(c.request).body, c.body) << c.file;
    }
}

TEST_F(Tale, WithoutAJourneyItTellsTheOpeningAndGivesBackWhatItTook)
{
    // The finale is asked for, but with no journey resumed the opening is told instead.
    gGameApp->BoardToStory(STORY_FINALE, CONTEST_WON);
    EXPECT_EQ(Await<Story>().mIndex, STORY_OPENING);
    EXPECT_TRUE(BackgroundStoryResources());
    EXPECT_FALSE(WeddingResources());

    gGameApp->MapToMainMenu();
    Await<MainMenu>();
    mGame->Frame();
    EXPECT_FALSE(BackgroundStoryResources() || ScrollResources());
}

TEST_F(Tale, AResultLeadsBackToTheMap)
{
    SavedGame journey = JourneyAt(18);
    journey.mMedals = 2;
    Resume(journey);
    for (const ContestOutcome outcome : {CONTEST_WON, CONTEST_LOST}) {
        // The journey is resumed once; the second outcome starts from the map that the first one
        // led to.
        gGameApp->BoardToStory(9, outcome);
        ReadPage(Await<Story>(), outcome == CONTEST_WON ? "result-won" : "result-lost");
        EXPECT_EQ(Await<GameMap>().mWon, outcome == CONTEST_WON);
    }
}

class Finale : public ScreenTest {
protected:
    void AttendWedding(int score, ContestOutcome outcome)
    {
        // One past the last level stands for a journey with every contest behind it.
        SavedGame journey = JourneyAt(kLevelCount + 1);
        journey.mScore = score;
        journey.mMedals = 7;
        Resume(journey);
        gGameApp->BoardToStory(STORY_FINALE, outcome);

        Story& story = Await<Story>();
        ReadPage(story, "finale");
        Await([&] { return story.mPictureAlpha == 255; }, "the wedding's card");
        Shot("finale-card");
        mGame->Tap(50, 50);
        Await([&] { return story.mPage == 2; }, "the wedding");
        ReadPage(story, "wedding-1");
        // The jewels appear over time, so the page is read only when the last one is fully opaque.
        Await([&] { return story.mJewelries.back().mAlpha == 255; }, "the last jewel");
        ReadPage(story, "wedding-2");
        ReadPage(story, "wedding-3");
    }

    static int TenthScore() { return gGameApp->mHiscores[GAME_MODE_NORMAL].back().mScore; }
};

TEST_F(Finale, AScoreEqualToTheTenthIsEnteredAndStoredAtOnce)
{
    AttendWedding(TenthScore(), CONTEST_WON);
    HighScores& scores = Await<HighScores>();
    EXPECT_EQ(scores.mNewPlace, 9);
    Await([&] { return scores.mButtons.IsEnabled(); }, "the buttons");
    Shot("high-scores-entered");

    // No button is pressed before the restart, so the entry must have been stored when the screen
    // opened.
    Restart();
    const HiscoreEntry& entry = gGameApp->mHiscores[GAME_MODE_NORMAL].back();
    EXPECT_STREQ(entry.mName, "Robin");
    // The journey stood at kLevelCount + 1, yet the entry names the last real level.
    EXPECT_EQ(entry.mLevel, kLevelCount);
    EXPECT_EQ(entry.mRanking, 7);
}

TEST_F(Finale, ALostLastContestStillEndsInTheWeddingAndALowScoreOnTheMap)
{
    // One point below the last entry misses the table, so the map follows instead of the high
    // scores.
    AttendWedding(TenthScore() - 1, CONTEST_LOST);
    const GameMap& map = Await<GameMap>();
    Shot("map-finished");
    EXPECT_EQ(map.mContinueButton, nullptr);
    EXPECT_NE(map.mNewGameButton, nullptr);
    EXPECT_FALSE(ScrollResources() || WeddingResources());
}

} // namespace
