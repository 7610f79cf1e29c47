/*
 * Plays sounds along two paths that draw their ids from one counter. A preloaded path becomes a
 * voice, mixed in a hook after SDL_mixer's own mixing; another path is streamed as the single
 * music. Preload queues a file read for the reader thread and keeps its future, and Play waits on
 * that future when the read isn't done yet. The voices and the background flag are shared with the
 * audio thread under one mutex, the read queue with the reader under another. The cache, the ids
 * and the stream have no lock, so the public methods count on a single calling thread.
 */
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

// Mix_FreeMusic halts a music that is playing before it frees it, so resetting this pointer is
// also how the stream is stopped.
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
    // The device may have opened with another rate, format or channel count than was asked for.
    // Voices are built from what it reports, so this must be filled in before the first of them.
    int channels = 0;
    Mix_QuerySpec(&mDevice.freq, &mDevice.format, &channels);
    mDevice.channels = Uint8(channels);
    Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerAudio::MixEffects, nullptr, this);
    mReader = std::thread(&MixerAudio::ReadUntilClosed, this);
}

// The order matters: the reader is joined while the members it uses still exist, the hook is
// removed before the voices go, and the music is freed while the mixer is still open. Left to the
// member's own destruction, it would be freed only after Mix_CloseAudio.
MixerAudio::~MixerAudio()
{
    if (!mOpen)
        return;
    {
        const std::lock_guard lock(mReadMutex);
        mClosing = true;
    }
    mReadSignal.notify_one();
    mReader.join();

    Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixerAudio::MixEffects);
    mStream.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::ReadUntilClosed()
{
    for (;;) {
        std::unique_lock lock(mReadMutex);
        mReadSignal.wait(lock, [this] { return mClosing || !mReadQueue.empty(); });
        // Closing alone doesn't end the loop: reads that are already queued are finished first, so
        // the destructor waits for them too.
        if (mReadQueue.empty())
            break;
        auto read = std::move(mReadQueue.front());
        mReadQueue.pop_front();
        // The file is read without the lock, so that Preload can queue more meanwhile.
        lock.unlock();
        read();
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads that it started.
    SDL_TLSCleanup();
}

void MixerAudio::MixEffects(int, void* stream, int bytes, void* self)
{
    auto& audio = *static_cast<MixerAudio*>(self);
    const std::lock_guard lock(audio.mVoicesMutex);
    // Returning before the voices are touched keeps their positions, so they go on from there
    // after ResumeAll.
    if (audio.mInBackground)
        return;
    const std::span buffer(static_cast<std::uint8_t*>(stream), size_t(bytes));
    // A paused voice is kept without being mixed, and one whose MixInto returns false is dropped
    // here, on the audio thread.
    std::erase_if(audio.mVoices, [&](const std::unique_ptr<EffectVoice>& voice) {
        return !voice->mPaused && !voice->MixInto(buffer, audio.mScratch, MixerVolume(voice->mVolume));
    });
}

void MixerAudio::Preload(const std::string& path)
{
    if (!mOpen)
        return;
    // Each further Preload of a path only adds a holder, and needs an Uncache of its own.
    if (const auto cached = mEffects.find(path); cached != mEffects.end()) {
        ++cached->second.holders;
        return;
    }
    // The task runs later on the reader thread, so it holds its own copy of the path. A file that
    // can't be read gives a null effect, which PlayEffect turns into kNoSound.
    std::packaged_task<Effect()> read([&files = mFiles, path]() -> Effect {
        auto file = files.Read(path);
        return file ? StoredEffect::From(std::move(*file)) : nullptr;
    });
    // The future must be taken before the task is moved into the queue.
    mEffects.emplace(path, CachedEffect{read.get_future(), 1});
    {
        const std::lock_guard lock(mReadMutex);
        mReadQueue.push_back(std::move(read));
    }
    mReadSignal.notify_one();
}

// A voice that is playing keeps its own hold on the effect.
void MixerAudio::Uncache(const std::string& path)
{
    const auto cached = mEffects.find(path);
    if (cached != mEffects.end() && --cached->second.holders == 0)
        mEffects.erase(cached);
}

int MixerAudio::Play(const std::string& path, bool loop, float volume)
{
    Log("AUDIO play %s", path.c_str());
    if (!mOpen)
        return kNoSound;
    const auto effect = mEffects.find(path);
    return effect != mEffects.end() ? PlayEffect(effect->second.effect.get(), loop, volume)
                                    : PlayStream(path, loop, volume);
}

int MixerAudio::PlayEffect(const Effect& effect, bool loop, float volume)
{
    if (!effect)
        return kNoSound;
    // Built before the lock is taken, so that the audio thread isn't held up by it. When the
    // voices are full it is dropped, and the id isn't used up.
    auto voice = std::make_unique<EffectVoice>(mNextId, effect, mDevice, loop);
    voice->mVolume = volume;
    const std::lock_guard lock(mVoicesMutex);
    if (mVoices.size() >= kMostVoices)
        return kNoSound;
    mVoices.push_back(std::move(voice));
    return mNextId++;
}

int MixerAudio::PlayStream(const std::string& path, bool loop, float volume)
{
    // There is one stream at a time. With none playing the id is kNoSound, and Stop then finds
    // nothing to do.
    Stop(mStreamVoice.id);
    mStream->music.reset(Mix_LoadMUS(mFiles.FullPath(path).c_str()));
    if (!mStream->music) {
        Log("AUDIO could not load %s", path.c_str());
        return kNoSound;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(mStream->music.get(), loop ? kForever : 1);
    // This also clears the paused flag that the last stream may have left.
    mStreamVoice = {mNextId};
    return mNextId++;
}

// Needs the voices' lock.
EffectVoice* MixerAudio::VoiceOf(int id)
{
    const auto voice = std::find_if(mVoices.begin(), mVoices.end(), [id](const auto& v) { return v->mId == id; });
    return id == kNoSound || voice == mVoices.end() ? nullptr : voice->get();
}

void MixerAudio::Stop(int id)
{
    if (IsStream(id)) {
        mStream->music.reset();
        mStreamVoice = {};
        return;
    }
    std::unique_ptr<EffectVoice> stopped; // freed outside the lock
    const std::lock_guard lock(mVoicesMutex);
    if (EffectVoice* voice = VoiceOf(id)) {
        const auto place = std::find_if(mVoices.begin(), mVoices.end(), [voice](auto& v) { return v.get() == voice; });
        stopped = std::move(*place);
        mVoices.erase(place);
    }
}

void MixerAudio::Pause(int id)
{
    if (IsStream(id)) {
        mStreamVoice.paused = true;
        Mix_PauseMusic();
        return;
    }
    const std::lock_guard lock(mVoicesMutex);
    if (EffectVoice* voice = VoiceOf(id))
        voice->mPaused = true;
}

void MixerAudio::Resume(int id)
{
    if (IsStream(id)) {
        mStreamVoice.paused = false;
        Mix_ResumeMusic();
        return;
    }
    const std::lock_guard lock(mVoicesMutex);
    if (EffectVoice* voice = VoiceOf(id))
        voice->mPaused = false;
}

void MixerAudio::SetVolume(int id, float volume)
{
    if (IsStream(id)) {
        Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    const std::lock_guard lock(mVoicesMutex);
    if (EffectVoice* voice = VoiceOf(id))
        voice->mVolume = volume;
}

void MixerAudio::PauseAll()
{
    if (!mOpen)
        return;
    Mix_PauseMusic();
    // A flag of our own: SDL_mixer marks a paused channel with the time, which reads as not paused in its first ms.
    const std::lock_guard lock(mVoicesMutex);
    mInBackground = true;
}

void MixerAudio::ResumeAll()
{
    if (!mOpen)
        return;
    // PauseAll leaves the stream's flag alone, so a flag set here means that the game itself
    // paused it.
    if (!mStreamVoice.paused)
        Resume(mStreamVoice.id);
    const std::lock_guard lock(mVoicesMutex);
    mInBackground = false;
}

} // namespace engine
