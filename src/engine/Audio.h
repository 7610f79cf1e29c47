// Sound files, by their path among the assets. A file that is missing plays as silence.
#pragma once

#include <string>

namespace engine {

class Audio {
public:
    static constexpr int kNoSound = -1;

    virtual ~Audio() = default;

    // Preloaded files are effects, held decoded. Any other file is streamed, and one stream plays at a time. Each
    // Preload is undone by one Uncache, so that a file shared by two effects stays for the one that is left.
    virtual void Preload(const std::string& path) = 0;
    virtual void Uncache(const std::string& path) = 0;

    // Returns an id from 0 up, or kNoSound. The volume runs from 0 to 1. Ids of ended sounds are ignored.
    virtual int Play(const std::string& path, bool loop, float volume) = 0;
    virtual void Stop(int id) = 0;
    virtual void Pause(int id) = 0;
    virtual void Resume(int id) = 0;
    virtual void SetVolume(int id, float volume) = 0;

    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};

} // namespace engine
