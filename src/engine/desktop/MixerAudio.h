// Sound through SDL_mixer. Effects are decoded on a thread of their own, so that the first frame doesn't wait for
// them. Without an audio device everything plays as silence.
#pragma once

#include "engine/Audio.h"
#include "engine/Files.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

struct Mix_Chunk;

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
    static constexpr int kChannels = 48;
    static constexpr int kNoChannel = -1;

    struct Voice {
        int id = kNoSound;
        bool paused = false; // by the game, so ResumeAll leaves it alone
    };
    struct Stream;

    int PlayEffect(Mix_Chunk* chunk, bool loop, float volume);
    int PlayStream(const std::string& path, bool loop, float volume);
    int ChannelOf(int id) const;
    bool IsStream(int id) const { return id != kNoSound && id == mStreamVoice.id; }
    void DecodeUntilClosed();

    const Files& mFiles;
    bool mOpen = false;
    int mNextId = 0;
    std::map<std::string, std::shared_future<Mix_Chunk*>> mEffects;
    std::array<Voice, kChannels> mVoices{};
    std::unique_ptr<Stream> mStream;
    Voice mStreamVoice;

    std::mutex mDecodeMutex;
    std::condition_variable mDecodeSignal;
    std::deque<std::packaged_task<Mix_Chunk*()>> mDecodeQueue;
    bool mClosing = false;
    std::thread mDecoder;
};

} // namespace engine
