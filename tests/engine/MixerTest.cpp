#include "engine/desktop/MixerAudio.h"
#include "framework/ByteStream.h"
#include "support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <gtest/gtest.h>

namespace {

constexpr int kLevel = 16000;

// A second of one constant sample, so that every buffer of the mix shows the volume. The channels come in pairs.
std::vector<std::uint8_t> FlatWave(int channels = 2)
{
    constexpr int kRate = 44100;
    const int frameBytes = 2 * channels, bytes = kRate * frameBytes;
    ByteWriter wave;
    const auto tag = [&](std::string_view name) { wave.Text(name); };
    tag("RIFF");
    wave.Int32(36 + bytes);
    tag("WAVEfmt ");
    for (const int word : {16, channels << 16 | 1, kRate, kRate * frameBytes, 16 << 16 | frameBytes})
        wave.Int32(word);
    tag("data");
    wave.Int32(bytes);
    for (int pair = 0; pair < kRate * channels / 2; ++pair)
        wave.Int32(kLevel << 16 | kLevel);
    return wave.Bytes();
}

class Mixer : public testing::Test {
protected:
    void SetUp() override
    {
        mFiles.ReplaceAsset("effect.wav", FlatWave());
        mFiles.ReplaceAsset("track.wav", FlatWave());
        Open("dummy");
        ASSERT_TRUE(mAudio->HasDevice());
        Mix_SetPostMix(Listen, this);
    }

    // The mixer outlives the fixture, and the next test's device would otherwise call into this freed one.
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    void Open(const char* driver)
    {
        mAudio.reset();
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        mAudio = std::make_unique<engine::MixerAudio>(mFiles);
    }

    // Of a buffer that was mixed wholly after this call.
    double Heard()
    {
        for (const int first = mBuffers; mBuffers < first + 3;)
            SDL_Delay(1);
        return double(mPeak) / kLevel;
    }

    // The loudest of the buffers mixed over a stretch of time.
    double LoudestOver(int milliseconds)
    {
        double loudest = 0;
        for (const Uint32 end = SDL_GetTicks() + Uint32(milliseconds); SDL_GetTicks() < end;)
            loudest = std::max(loudest, Heard());
        return loudest;
    }

    static void Listen(void* user, Uint8* stream, int bytes)
    {
        auto* self = static_cast<Mixer*>(user);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        self->mPeak = *std::max_element(samples, samples + bytes / 2);
        ++self->mBuffers;
    }

    std::atomic<int> mPeak = 0;
    std::atomic<int> mBuffers = 0;
    TempFolder mFolder;
    FaultyFiles mFiles{BakedAssetFolder(), mFolder.Path()};
    std::unique_ptr<engine::MixerAudio> mAudio;
};

TEST_F(Mixer, PlaysAnEffectAndATrackAtTheVolumesAsked)
{
    mAudio->Preload("effect.wav");
    const int effect = mAudio->Play("effect.wav", true, 0.25f);
    EXPECT_NEAR(Heard(), 0.25, 0.01);
    const int track = mAudio->Play("track.wav", true, 0.5f);
    EXPECT_NEAR(Heard(), 0.75, 0.01);
    mAudio->Stop(effect);
    mAudio->SetVolume(track, 0.1f);
    EXPECT_NEAR(Heard(), 0.1, 0.01);
}

TEST_F(Mixer, ComingBackFromTheBackgroundLeavesAPausedTrackPaused)
{
    mAudio->Preload("effect.wav");
    mAudio->Play("effect.wav", true, 0.25f);
    mAudio->Pause(mAudio->Play("track.wav", true, 0.5f));
    mAudio->PauseAll();
    EXPECT_EQ(Heard(), 0);
    mAudio->ResumeAll();
    EXPECT_NEAR(Heard(), 0.25, 0.01);
}

// The effects of the game are kept compressed, and decoded as they play.
TEST_F(Mixer, DecodesACompressedEffectAsItPlaysOnceOrLooped)
{
    const std::string click = "soundfx/mouse_click.ogg"; // a fifth of a second
    mAudio->Preload(click);
    mAudio->Play(click, false, 1);
    EXPECT_GT(LoudestOver(100), 0.01);
    SDL_Delay(200);
    EXPECT_EQ(LoudestOver(200), 0);

    const int looped = mAudio->Play(click, true, 1);
    SDL_Delay(500);
    EXPECT_GT(LoudestOver(250), 0.01);
    mAudio->Uncache(click);
    EXPECT_GT(LoudestOver(250), 0.01);
    mAudio->Stop(looped);
    EXPECT_EQ(Heard(), 0);
}

// Two effects of the game may be made from one file; letting one of them go leaves the other an effect, not a stream.
TEST_F(Mixer, AFileSharedByTwoEffectsStaysCachedUntilBothLetItGo)
{
    mAudio->Preload("effect.wav");
    mAudio->Preload("effect.wav");
    mAudio->Uncache("effect.wav");
    const int effect = mAudio->Play("effect.wav", true, 0.25f);
    EXPECT_NEAR(Heard(), 0.25, 0.01);
    mAudio->Play("track.wav", true, 0.5f);
    EXPECT_NEAR(Heard(), 0.75, 0.01) << "the track plays beside the effect";

    mAudio->Stop(effect);
    mAudio->Uncache("effect.wav");
    mAudio->Play("effect.wav", true, 0.25f);
    EXPECT_NEAR(Heard(), 0.25, 0.01) << "now it is streamed in the track's place";
}

// A frame of six channels doesn't divide the stretches that the decoder hands over.
TEST_F(Mixer, PlaysAWaveOfSixChannels)
{
    mFiles.ReplaceAsset("surround.wav", FlatWave(6));
    mAudio->Preload("surround.wav");
    mAudio->Play("surround.wav", true, 1);
    EXPECT_GT(Heard(), 0.1);
}

TEST_F(Mixer, AMissingFileOrDeviceIsSilence)
{
    mAudio->Preload("missing.ogg");
    EXPECT_EQ(mAudio->Play("missing.ogg", false, 1), engine::Audio::kNoSound);
    EXPECT_EQ(mAudio->Play("also missing.ogg", true, 1), engine::Audio::kNoSound);

    Open("no such driver");
    mAudio->Preload("effect.wav");
    EXPECT_EQ(mAudio->Play("effect.wav", false, 1), engine::Audio::kNoSound);
    mAudio->PauseAll();
    mAudio->ResumeAll();
}

} // namespace
