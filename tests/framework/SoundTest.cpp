/*
 * Runs Board's volume, effect and music calls on a headless engine and reads the results from
 * mPlayed, the list in which its audio keeps a record for each sound started. The fixture's
 * constructor body points Board at a writable folder once mDevice is built, and mPlayed refers
 * into mDevice, so mDevice has to be declared first.
 */
#include "framework/Board.h"
#include "framework/SoundManager.h"
#include "platform/SettingsStore.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

class Sound : public testing::Test {
protected:
    Sound() { Board::SetDataFolder(mDevice.mFiles.WritableFolder().c_str()); }

    HeadlessEngine mDevice;
    std::vector<RecordingAudio::Sound>& mPlayed = mDevice.mAudio.mPlayed;
};

TEST_F(Sound, VolumesStartAtTheDefaultAndAreStoredInThousandths)
{
    Board::LoadVolumes();
    EXPECT_FLOAT_EQ(Board::GetSoundVolume(), 0.8f);
    EXPECT_EQ(UDGetInteger("musvol"), 800);

    Board::SetSoundVolume(0.25f);
    Board::SaveVolumes();
    // 1500 thousandths would be 1.5, yet it loads as 1.
    UDSetInteger("musvol", 1500);
    Board::SetSoundVolume(1);
    Board::LoadVolumes();
    EXPECT_FLOAT_EQ(Board::GetSoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Board::GetMusicVolume(), 1);
}

TEST_F(Sound, ADelayedEffectPlaysOnceAtTheVolumeItWasQueuedWith)
{
    SoundEffect chime("sounds/chime");
    chime.SetVolume(0.5f);
    Board::SetSoundVolume(0.8f);
    Board::PlaySoundDelayed(&chime, 150, 0.5f);
    Board::SetSoundVolume(0.1f);
    {
        SoundEffect unloaded("sounds/unloaded");
        Board::PlaySoundDelayed(&unloaded, 1);
    }
    // 89 updates make 148.63 and 90 make 150.3, so the effect is due at update 90. Its volume is
    // 0.8 * 0.5 * 0.5 = 0.2.
    for (int update = 1; update <= 100; ++update) {
        SoundManager::UpdateF(1.67f);
        ASSERT_EQ(mPlayed.size(), update < 90 ? 0u : 1u) << "update " << update;
    }
    EXPECT_EQ(mPlayed[0].path, "sounds/chime.ogg");
    EXPECT_FLOAT_EQ(mPlayed[0].volume, 0.2f);
}

TEST_F(Sound, OneTrackPlaysAndIsNotRestartedWhileActive)
{
    Board::SetMusicVolume(0.8f);
    Board::PlayMusic("a.ogg", 0.5f, true);
    // Adds no record, but its volume of 1 replaces 0.5.
    Board::PlayMusic("a.ogg", 1, true);
    ASSERT_EQ(mPlayed.size(), 1u);
    EXPECT_FLOAT_EQ(mPlayed[0].volume, 0.4f);
    Board::SetMusicFade(7);
    EXPECT_FLOAT_EQ(mPlayed[0].volume, 0.8f);

    Board::PlayMusic("b.ogg", 1, false);
    EXPECT_TRUE(mPlayed[0].stopped);
    Board::StopMusic();
    Board::PauseMusic();
    EXPECT_TRUE(mPlayed[1].stopped);
    EXPECT_FALSE(mPlayed[1].paused);
    Board::PlayMusic("b.ogg", 1, false);
    EXPECT_EQ(mPlayed.size(), 3u);
}

} // namespace
