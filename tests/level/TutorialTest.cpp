#include "level/LevelTest.h"

#include "level/TutorialSteps.h"

#include <algorithm>

namespace {

class Tutorial : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        gPlayerProfile.mShowTutorials = true;
        gPlayerProfile.mHints = {};
        for (int i = 0; i < GameApp::kTutorialTextCount; ++i)
            gGameApp->mTutorialText[i] = "Text " + std::to_string(i);
    }

    // What the fairy says next, once it can be read.
    std::string NextSpeech()
    {
        const bool shows = WaitUntil(
            [&] { return mBoard->mBalloon && mBoard->mBalloon->mFadingIn && mBoard->mBalloon->mAlpha == 255; }, 20);
        return shows ? mBoard->mBalloon->mPages[0] : "";
    }

    void WaitOutSpeech()
    {
        WaitUntil([&] { return !mBoard->mBalloon->mFadingIn; });
    }
};

TEST_F(Tutorial, TheFirstLevelTeachesStepByStep)
{
    gGameApp->mTutorialText[0] = "Hello %s, %n %s 100%%";
    gPlayerProfile.setName("Zo\xC3\xAB");
    SetJewelry(1, *Block(GRID_TRIANGLES, 4, 12)); // level 1 starts with a run of gold
    gGameApp->MapToBoard(true, 0, GAME_MODE_NORMAL);
    WaitForPlay();

    EXPECT_EQ(NextSpeech(), "Hello Zo\xEB, %n %s 100%");
    Tap({100, 400});
    EXPECT_TRUE(mBoard->mBalloon->mFadingIn) << "only its button closes it";
    AnswerBalloon();
    EXPECT_EQ(NextSpeech(), "Text 1");
    AnswerBalloon();
    EXPECT_EQ(NextSpeech(), "Text 2");
    EXPECT_TRUE(mBoard->mBalloon2 && mBoard->mBalloon3);
    Tap({100, 400});
    EXPECT_EQ(NextSpeech(), "Text 3");
    EXPECT_FALSE(mBoard->mBalloon2);
    Tap({100, 400});
    EXPECT_EQ(NextSpeech(), "Text 4");
    WaitOutSpeech();

    StopBelt();
    ASSERT_TRUE(Place(PutOnBelt(SPECIAL_GEM, GEM_GOLD)));
    EXPECT_EQ(NextSpeech(), "Text 5");
    mEngine.Frames(500);
    Grab(PutOnBelt(SPECIAL_GEM, GEM_GOLD));
    EXPECT_EQ(NextSpeech(), "Text 6");
    EXPECT_EQ(mBoard->mTutorialPointerStep, STEP_BURSTER);
    ASSERT_TRUE(PlaceHeldPiece());

    mBoard->mFeedPeriod = 40;
    mBoard->mFeedCounter = 1;
    PlayUntilComplete();
    EXPECT_EQ(LeaveByEndSign().mLevel, 2);
    EXPECT_EQ(gPlayerProfile.mHints[STEP_WELCOME], 1);
}

TEST_F(Tutorial, ALessonPointsAtItsPieceAndComesAgainAfterAnUnfinishedLevel)
{
    gPlayerProfile.mHints.fill(1);
    gPlayerProfile.mHints[STEP_EGG] = 0;
    Enter(9);
    StopBelt();
    const Grid& egg = PutOnBelt(SPECIAL_FABERGE_EGG, 1);
    EXPECT_EQ(NextSpeech(), "Text 12");
    EXPECT_EQ(mBoard->mTutorialPointerX, egg.mX + egg.mWidth / 2);
    Tap(CentreOf(BoxOf(egg)));
    EXPECT_FALSE(mBoard->mPieceHeld) << "play waits for the answer";
    AnswerBalloon();
    EXPECT_EQ(NextSpeech(), "");
    Quit();
    EXPECT_EQ(gPlayerProfile.mHints[STEP_EGG], 0);
}

TEST_F(Tutorial, SwitchedOffItStillTellsAContestsRules)
{
    gPlayerProfile.mShowTutorials = false;
    Enter(24);
    EXPECT_EQ(NextSpeech(), "Text 41");
    EXPECT_EQ(gPlayerProfile.mHints[STEP_BONUS_METER], 1);
}

TEST(Fairy, EveryMoveEndsFromAnyState)
{
    Fairy fairy;
    fairy.mSparkleDown = fairy.mWings = fairy.mTalk = fairy.mBlink = true;
    for (int tick = 1; tick < 99; ++tick)
        fairy.Update(tick, true, true);
    EXPECT_FALSE(fairy.IsBursting()) << "a burst that falls from level 0";
    EXPECT_FALSE(fairy.mWings || fairy.mBlink);
    EXPECT_EQ(fairy.mWingsFrame + fairy.mBlinkFrame, 0);
}

} // namespace
