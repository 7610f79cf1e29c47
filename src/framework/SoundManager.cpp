/*
 * Keeps one piece of music and a queue of delayed sounds in file-wide state. The music calls act
 * on the id that PlayMusic stored and do nothing without one; UpdateF counts the queue down and
 * plays what is due.
 */
#include "framework/SoundManager.h"

#include "engine/Engine.h"
#include "platform/InertServices.h"

namespace {

int sMusicId = engine::Audio::kNoSound;
float sMusicVolume = 1;
std::vector<SoundManager::DelayedSound> sDelayed;

engine::Audio& Audio()
{
    return engine::Get().GetAudio();
}

bool HasMusic()
{
    return sMusicId != engine::Audio::kNoSound;
}

} // namespace

void SoundManager::Init()
{
    sDelayed.clear();
}

void SoundManager::Terminate()
{
    sDelayed.clear();
}

void SoundManager::PlayMusic(const char* path, bool loop)
{
    // Stopping first matters, because the old id is overwritten and its music could no longer be
    // reached.
    StopMusic();
    sMusicId = Audio().Play(path, loop, sMusicVolume);
}

void SoundManager::StopMusic()
{
    if (HasMusic())
        Audio().Stop(sMusicId);
    sMusicId = engine::Audio::kNoSound;
}

void SoundManager::PauseMusic()
{
    if (HasMusic())
        Audio().Pause(sMusicId);
}

void SoundManager::UnpauseMusic()
{
    if (HasMusic())
        Audio().Resume(sMusicId);
}

void SoundManager::SetMusicVolume(float volume)
{
    // Remembered even in silence, for the next PlayMusic.
    sMusicVolume = volume;
    if (HasMusic())
        Audio().SetVolume(sMusicId, volume);
}

bool SoundManager::IsOtherMusicPlaying()
{
    return isOtherMusicPlaying();
}

void SoundManager::PlaySoundDelayed(SoundEffect* effect, float delay, float volume, float pan, float pitch)
{
    // The effect isn't owned; its destructor calls CancelDelayed. The delay is in the same unit as
    // UpdateF's step.
    sDelayed.push_back({effect, volume, pan, pitch, delay});
}

void SoundManager::CancelDelayed(const SoundEffect* effect)
{
    std::erase_if(sDelayed, [effect](const DelayedSound& sound) { return sound.effect == effect; });
}

void SoundManager::UpdateF(float step)
{
    for (DelayedSound& sound : sDelayed) {
        sound.delay -= step;
        if (sound.delay <= 0)
            sound.effect->Play(sound.volume, sound.pan, sound.pitch);
    }
    // Removal waits until the loop is over, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(sDelayed, [](const DelayedSound& sound) { return sound.delay <= 0; });
}
