// A preloaded sound with a volume of its own. Screens play one through Board::PlaySound.
#pragma once

#include <string>

class SoundEffect {
public:
    SoundEffect() = default;
    // The name is the asset's path without ".ogg".
    explicit SoundEffect(const char* name);
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;
    ~SoundEffect();

    void SetVolume(float volume) { mVolume = volume; }
    float GetVolume() const { return mVolume; }
    const std::string& Path() const { return mPath; }
    void Play(float volume, float pan = 0, float pitch = 1) const;

private:
    float mVolume = 1;
    std::string mPath;
};
