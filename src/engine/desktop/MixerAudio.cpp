#include "engine/desktop/MixerAudio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

int MixerVolume(float volume)
{
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

struct MixerAudio::Stream {
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, &Mix_FreeMusic};
};

MixerAudio::MixerAudio(const Files& files) : mFiles(files), mStream(std::make_unique<Stream>())
{
    mOpen = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (!mOpen) {
        Log("AUDIO no device, playing in silence: %s", Mix_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    mDecoder = std::thread(&MixerAudio::DecodeUntilClosed, this);
}

MixerAudio::~MixerAudio()
{
    if (!mOpen)
        return;
    {
        const std::lock_guard lock(mDecodeMutex);
        mClosing = true;
    }
    mDecodeSignal.notify_one();
    mDecoder.join();

    mStream.reset();
    for (const auto& [path, chunk] : mEffects)
        Mix_FreeChunk(chunk.get());
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::DecodeUntilClosed()
{
    for (;;) {
        std::unique_lock lock(mDecodeMutex);
        mDecodeSignal.wait(lock, [this] { return mClosing || !mDecodeQueue.empty(); });
        if (mDecodeQueue.empty())
            break;
        auto decode = std::move(mDecodeQueue.front());
        mDecodeQueue.pop_front();
        lock.unlock();
        decode();
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads that it started.
    SDL_TLSCleanup();
}

void MixerAudio::Preload(const std::string& path)
{
    if (!mOpen || mEffects.contains(path))
        return;
    std::packaged_task<Mix_Chunk*()> decode([file = mFiles.FullPath(path)] { return Mix_LoadWAV(file.c_str()); });
    mEffects.emplace(path, decode.get_future());
    {
        const std::lock_guard lock(mDecodeMutex);
        mDecodeQueue.push_back(std::move(decode));
    }
    mDecodeSignal.notify_one();
}

void MixerAudio::Uncache(const std::string& path)
{
    if (const auto effect = mEffects.extract(path))
        Mix_FreeChunk(effect.mapped().get());
}

int MixerAudio::Play(const std::string& path, bool loop, float volume)
{
    Log("AUDIO play %s", path.c_str());
    if (!mOpen)
        return kNoSound;
    const auto effect = mEffects.find(path);
    return effect != mEffects.end() ? PlayEffect(effect->second.get(), loop, volume) : PlayStream(path, loop, volume);
}

int MixerAudio::PlayEffect(Mix_Chunk* chunk, bool loop, float volume)
{
    constexpr int kAnyGroup = -1;
    const int channel = Mix_GroupAvailable(kAnyGroup);
    if (!chunk || channel == kNoChannel)
        return kNoSound;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
    mVoices[size_t(channel)] = {mNextId};
    return mNextId++;
}

int MixerAudio::PlayStream(const std::string& path, bool loop, float volume)
{
    Stop(mStreamVoice.id);
    mStream->music.reset(Mix_LoadMUS(mFiles.FullPath(path).c_str()));
    if (!mStream->music) {
        Log("AUDIO could not load %s", path.c_str());
        return kNoSound;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(mStream->music.get(), loop ? kForever : 1);
    mStreamVoice = {mNextId};
    return mNextId++;
}

int MixerAudio::ChannelOf(int id) const
{
    const auto voice = std::find_if(mVoices.begin(), mVoices.end(), [id](const Voice& v) { return v.id == id; });
    return id == kNoSound || voice == mVoices.end() ? kNoChannel : int(voice - mVoices.begin());
}

void MixerAudio::Stop(int id)
{
    if (IsStream(id)) {
        mStream->music.reset();
        mStreamVoice = {};
    } else if (const int channel = ChannelOf(id); channel != kNoChannel) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudio::Pause(int id)
{
    if (IsStream(id)) {
        mStreamVoice.paused = true;
        Mix_PauseMusic();
    } else if (const int channel = ChannelOf(id); channel != kNoChannel) {
        mVoices[size_t(channel)].paused = true;
        Mix_Pause(channel);
    }
}

void MixerAudio::Resume(int id)
{
    if (IsStream(id)) {
        mStreamVoice.paused = false;
        Mix_ResumeMusic();
    } else if (const int channel = ChannelOf(id); channel != kNoChannel) {
        mVoices[size_t(channel)].paused = false;
        Mix_Resume(channel);
    }
}

void MixerAudio::SetVolume(int id, float volume)
{
    if (IsStream(id))
        Mix_VolumeMusic(MixerVolume(volume));
    else if (const int channel = ChannelOf(id); channel != kNoChannel)
        Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudio::PauseAll()
{
    constexpr int kEveryChannel = -1;
    if (!mOpen)
        return;
    Mix_Pause(kEveryChannel);
    Mix_PauseMusic();
}

void MixerAudio::ResumeAll()
{
    if (!mStreamVoice.paused)
        Resume(mStreamVoice.id);
    for (const Voice& voice : mVoices) {
        if (!voice.paused)
            Resume(voice.id);
    }
}

} // namespace engine
