// The one music track, and the effects that wait for their moment.
#pragma once

#include "framework/SoundEffect.h"

class SoundManager {
public:
    static void Init();
    static void Terminate();
    // The caller owns the effect.
    static SoundEffect* LoadSound(const char* name) { return new SoundEffect(name); }

    static void PlayMusic(const char* path, bool loop);
    static void StopMusic();
    static void PauseMusic();
    static void UnpauseMusic();
    static void SetMusicVolume(float volume);
    static bool IsOtherMusicPlaying();

    // The delay counts frame steps.
    static void PlaySoundDelayed(SoundEffect* effect, float delay, float volume, float pan, float pitch);
    static void CancelDelayed(const SoundEffect* effect);
    static void UpdateF(float step);
    // Effects are short, and are left to ring out.
    static void StopAllSounds() {}

    struct DelayedSound {
        SoundEffect* effect = nullptr;
        float volume = 1;
        float pan = 0;
        float pitch = 1;
        float delay = 0;
    };
};
