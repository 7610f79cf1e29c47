/*
 * Counts the frames that the screen transition spends in a state and looks at what it draws and
 * plays. FramesIn sets the state and steps the engine until the transition leaves it by itself, so
 * mState then holds the state that followed.
 */
#include "shell/OMTransition.h"
#include "shell/ShellTest.h"

namespace {

class ScreenTransition : public ShellTest {
protected:
    // The frames that pass until the transition leaves the state.
    int FramesIn(int state, float seconds = 1.0f / 60)
    {
        mTransition.SetState(state);
        int frames = 0;
        // The limit ends the loop if the state never changes.
        for (; mTransition.mState == state && frames < 1000; ++frames)
            mEngine.Frame(seconds);
        return frames;
    }

    OMTransition& mTransition = *gGameApp->mTransition;
};

TEST_F(ScreenTransition, TheBlackFadeCountsFramesWhateverTheirLength)
{
    for (const float seconds : {1.0f / 60, 1.0f / 20}) {
        EXPECT_EQ(FramesIn(TRANSITION_FADE_IN, seconds), 128);
        EXPECT_EQ(mTransition.mState, TRANSITION_IDLE);
        EXPECT_TRUE(Draws().empty());

        EXPECT_EQ(FramesIn(TRANSITION_FADE_OUT, seconds), 85);
        EXPECT_EQ(mTransition.mState, TRANSITION_COVERED);
        ASSERT_EQ(Draws().size(), 1u);
        EXPECT_EQ(Draws()[0].texture, "");
    }
    EXPECT_EQ(mEngine.mAudio.Count("transition"), 0);
}

TEST_F(ScreenTransition, TheGlitterCoversByItsZoomAndFliesOnOverTheNextScreen)
{
    FramesIn(TRANSITION_FADE_IN);
    mTransition.mGlitter = true;
    EXPECT_EQ(FramesIn(TRANSITION_FADE_OUT), 73);
    EXPECT_EQ(mTransition.mState, TRANSITION_COVERED);
    EXPECT_NEAR(mTransition.mAlpha, 168, 1);
    EXPECT_EQ(mEngine.mAudio.Count("transition"), 1);

    mTransition.SetState(TRANSITION_IDLE);
    // The glitter is still in flight although the state is idle, and has gone 120 frames later.
    EXPECT_FALSE(Draws().empty());
    mEngine.Frames(120);
    EXPECT_TRUE(Draws().empty());

    mTransition.mSilent = true;
    // Longer frames cover the screen in fewer steps, 42 instead of 73, unlike the black fade.
    EXPECT_EQ(FramesIn(TRANSITION_FADE_OUT, 1.0f / 20), 42);
    EXPECT_EQ(mEngine.mAudio.Count("transition"), 1);
}

} // namespace
