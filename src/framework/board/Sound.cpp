// Board's sound statics: the player's two volumes, the music's fade and the active track.
#include "engine/Log.h"
#include "framework/Board.h"
#include "framework/SoundManager.h"
#include "platform/SettingsStore.h"
#include "platform/Utilities.h"

#include <algorithm>

namespace {

constexpr char kMusicKey[] = "musvol";
constexpr char kEffectsKey[] = "sfxvol";
// Volumes are stored as whole thousandths: the default of 800 is read back as 0.8.
constexpr int kStoredFullVolume = 1000;
constexpr int kStoredDefault = 800;

float Clamped(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

float LoadVolume(const char* key, const char* logName)
{
    const bool stored = UDKeyExists(key);
    // The first run stores the default, so the key exists from then on.
    if (!stored)
        UDSetInteger(key, kStoredDefault, true);
    // A stored number outside 0 to 1000 is brought back into range.
    const float volume = Clamped(float(stored ? UDGetInteger(key) : kStoredDefault) / kStoredFullVolume);
    engine::Log("VOLUME %s %s %.2f", stored ? "loaded" : "default", logName, double(volume));
    return volume;
}

} // namespace

void Board::PlaySound(SoundEffect* effect, float volume, float pan, float pitch)
{
    if (effect && !sSoundDisabled)
        effect->Play(sSoundVolume * volume, pan, pitch);
}

void Board::PlaySoundDelayed(SoundEffect* effect, float delay, float volume, float pan, float pitch)
{
    // The player's volume is multiplied in when the effect is requested, so a change during the
    // delay doesn't reach it.
    if (effect && !sSoundDisabled)
        SoundManager::PlaySoundDelayed(effect, delay, sSoundVolume * volume, pan, pitch);
}

void Board::SetSoundVolume(float volume)
{
    sSoundVolume = Clamped(volume);
}

void Board::PlayMusic(const char* path, float fade, bool loop)
{
    // Asking for the active track again changes nothing: it doesn't restart, and the new fade and
    // loop are ignored.
    if (std::string_view(path) == sActiveMusicFile)
        return;
    // The fade is set first, so that the track doesn't start at the volume of the one before.
    SetMusicFade(fade);
    CopyText(sActiveMusicFile, path);
    SoundManager::PlayMusic(path, loop);
    sPlayingMusic = true;
}

void Board::StopMusic()
{
    SoundManager::StopMusic();
    // Forgetting the name lets the same track be started again by PlayMusic.
    sActiveMusicFile[0] = '\0';
    sPlayingMusic = false;
}

void Board::PauseMusic()
{
    // sPlayingMusic stays true during a pause, which is what lets UnpauseMusic resume.
    if (sPlayingMusic)
        SoundManager::PauseMusic();
}

void Board::UnpauseMusic()
{
    if (sPlayingMusic)
        SoundManager::UnpauseMusic();
}

void Board::SetMusicVolume(float volume)
{
    sMusicVolume = Clamped(volume);
    // The player's volume and the fade are kept apart and multiplied: 0.8 with a fade of 0.5 plays
    // at 0.4. Either can change without losing the other.
    SoundManager::SetMusicVolume(sMusicVolume * sMusicFade);
}

void Board::SetMusicFade(float fade)
{
    sMusicFade = Clamped(fade);
    SoundManager::SetMusicVolume(sMusicVolume * sMusicFade);
}

void Board::LoadVolumes()
{
    SetMusicVolume(LoadVolume(kMusicKey, "music"));
    SetSoundVolume(LoadVolume(kEffectsKey, "sfx"));
}

void Board::SaveVolumes()
{
    // Only the player's volume is saved, not the fade, so leaving during a fade doesn't make the
    // music quieter next time.
    UDSetInteger(kMusicKey, int(sMusicVolume * kStoredFullVolume), true);
    UDSetInteger(kEffectsKey, int(sSoundVolume * kStoredFullVolume), true);
}
