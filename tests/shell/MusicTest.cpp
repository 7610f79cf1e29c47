/*
 * Checks the game's music slots through a recording audio device that keeps the current track with
 * its path, volume and loop flag. Two slots are loaded for each test; fades move on only as Frames
 * runs the engine.
 */
#include "shell/ShellTest.h"

namespace {

class Music : public ShellTest {
protected:
    Music()
    {
        Board::SetMusicVolume(1);
        mApp.LoadMusic(MUSIC_MAP, "music/gamemap.ogg");
        mApp.LoadMusic(MUSIC_WIN, "music/win.ogg");
    }

    // Null when no music is playing, so tests assert it before reading the volume.
    const RecordingAudio::Sound* Track() const { return mEngine.mAudio.Music(); }

    GameApp& mApp = *gGameApp;
};

TEST_F(Music, FadesInFromSilenceAsFramesPass)
{
    mApp.PlayMusic(MUSIC_MAP);
    mApp.FadeInMusic(MUSIC_MAP, -1, 0.004f, false);
    EXPECT_EQ(mEngine.mAudio.Count("gamemap"), 2) << "the playing track starts again";
    ASSERT_TRUE(Track());
    EXPECT_TRUE(Track()->loop);
    EXPECT_EQ(Track()->volume, 0);

    // Half volume is 125 steps of 0.004, reached in 75 frames, or five steps to three frames. Full
    // volume needs 250 steps, so 152 frames in all are just enough.
    mEngine.Frames(75);
    EXPECT_NEAR(Track()->volume, 0.5f, 0.01f);
    mEngine.Frames(77);
    EXPECT_EQ(Track()->volume, 1);
    EXPECT_EQ(mApp.mMusicFadeMode, MUSIC_FADE_NONE);
    EXPECT_TRUE(mApp.IsPlaying(MUSIC_MAP));
    EXPECT_FALSE(mApp.IsPlaying(MUSIC_WIN));
}

TEST_F(Music, FadingOutStopsTheTrackOnlyWhenAsked)
{
    mApp.PlayMusic(MUSIC_MAP);
    mApp.FadeOutMusic(MUSIC_MAP, false, 0.012f);
    mEngine.Frames(52);
    ASSERT_TRUE(Track());
    EXPECT_EQ(Track()->volume, 0);
    EXPECT_EQ(mApp.mMusicSlot, MUSIC_MAP);

    mApp.PlayMusic(MUSIC_MAP);
    mApp.FadeOutMusic(MUSIC_MAP, true, 0.012f);
    // At 0.012 a step silence takes 84 steps, about 50 frames: after 48 the track still plays,
    // after 52 it is gone.
    mEngine.Frames(48);
    EXPECT_TRUE(Track());
    mEngine.Frames(4);
    EXPECT_FALSE(Track());
    EXPECT_EQ(mApp.mMusicSlot, MUSIC_NONE);
}

TEST_F(Music, AJingleCancelsARunningFade)
{
    mApp.PlayMusic(MUSIC_MAP);
    mApp.FadeOutMusic(MUSIC_MAP);
    mEngine.Frames(20);
    mApp.PlayMusic(MUSIC_WIN, 0, true);
    // A fade still running would have lowered the jingle's volume by now.
    mEngine.Frames(60);
    ASSERT_TRUE(Track());
    EXPECT_THAT(Track()->path, testing::EndsWith("win.ogg"));
    EXPECT_FALSE(Track()->loop);
    EXPECT_EQ(Track()->volume, 1);
}

TEST_F(Music, EmptyAndUnknownSlotsPlayNothing)
{
    EXPECT_FALSE(mApp.LoadMusic(-1, "music/win.ogg"));
    EXPECT_FALSE(mApp.LoadMusic(kMusicSlotCount, "music/win.ogg"));
    mApp.UnloadMusic(MUSIC_MAP);
    // One slot below the range, one just past it, and one that was valid until unloaded.
    for (const int slot : {-1, kMusicSlotCount, int{MUSIC_MAP}}) {
        mApp.PlayMusic(slot);
        mApp.FadeInMusic(slot);
        EXPECT_FALSE(Track()) << slot;
    }
}

} // namespace
