// Sound through SDL_mixer, which streams the music. The effects are mixed here, into what SDL_mixer has mixed: each is
// read and checked on a thread of its own, so that the first frame doesn't wait for them, and decoded while it plays
// (EffectVoice). Without an audio device everything plays as silence.
#pragma once

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/desktop/EffectVoice.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MixerAudio : public Audio {
public:
    explicit MixerAudio(const Files& files);
    ~MixerAudio() override;

    bool HasDevice() const { return mOpen; }

    void Preload(const std::string& path) override;
    void Uncache(const std::string& path) override;
    int Play(const std::string& path, bool loop, float volume) override;
    void Stop(int id) override;
    void Pause(int id) override;
    void Resume(int id) override;
    void SetVolume(int id, float volume) override;
    void PauseAll() override;
    void ResumeAll() override;

private:
    static constexpr int kMostVoices = 48;

    struct StreamVoice {
        int id = kNoSound;
        bool paused = false; // by the game, so ResumeAll leaves it alone
    };
    struct Stream;
    using Effect = std::shared_ptr<const StoredEffect>;

    int PlayEffect(const Effect& effect, bool loop, float volume);
    int PlayStream(const std::string& path, bool loop, float volume);
    EffectVoice* VoiceOf(int id);
    bool IsStream(int id) const { return id != kNoSound && id == mStreamVoice.id; }
    void ReadUntilClosed();
    // SDL_mixer's hook for what it has mixed, on the audio thread.
    static void MixEffects(int channel, void* stream, int bytes, void* self);

    const Files& mFiles;
    bool mOpen = false;
    SDL_AudioSpec mDevice{};
    int mNextId = 0;
    // Two sound effects of the game may share a file: it stays cached until the last of them lets it go.
    struct CachedEffect {
        std::shared_future<Effect> effect;
        int holders = 0;
    };
    std::map<std::string, CachedEffect> mEffects;
    std::unique_ptr<Stream> mStream;
    StreamVoice mStreamVoice;

    // Shared with the audio thread.
    std::mutex mVoicesMutex;
    std::vector<std::unique_ptr<EffectVoice>> mVoices;
    bool mInBackground = false;
    std::vector<std::uint8_t> mScratch; // the audio thread's alone

    std::mutex mReadMutex;
    std::condition_variable mReadSignal;
    std::deque<std::packaged_task<Effect()>> mReadQueue;
    bool mClosing = false;
    std::thread mReader;
};

} // namespace engine
