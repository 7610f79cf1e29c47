// A sound effect as the mixer keeps it, and one playing of it. An Ogg Vorbis effect is kept as its file and decoded
// while it plays, on the audio thread: decoded at once, the game's effects would take some 20 MB. A wave of any other
// kind that SDL reads is kept as its samples. Either is converted to the device's format as it plays.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct OggVorbis_File;

namespace engine {

// A place in a file held in memory, for the decoder to read from.
struct ByteCursor {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

struct StoredEffect {
    // Null for a file that is neither Ogg Vorbis nor a wave that SDL reads.
    static std::shared_ptr<const StoredEffect> From(std::vector<std::uint8_t> file);

    std::vector<std::uint8_t> vorbis; // the whole file, for Ogg Vorbis
    std::vector<std::uint8_t> wave;   // otherwise the samples
    SDL_AudioSpec spec{};             // of the samples, as decoded
};

class EffectVoice {
public:
    EffectVoice(int id, std::shared_ptr<const StoredEffect> effect, const SDL_AudioSpec& device, bool loop);
    ~EffectVoice();
    EffectVoice(const EffectVoice&) = delete;
    EffectVoice& operator=(const EffectVoice&) = delete;

    // Adds the next stretch of the effect to the device's buffer at the voice's volume, 0 to 128. Returns false once
    // the effect has ended, or when it can't be decoded.
    bool MixInto(std::span<std::uint8_t> stream, std::vector<std::uint8_t>& scratch, int volume);

    int mId = 0;
    float mVolume = 1;
    bool mPaused = false; // by the game, so that coming back from the background leaves it paused

private:
    bool Open();
    // Into the converter; false at the end of the effect.
    bool Feed();
    bool Rewind();

    std::shared_ptr<const StoredEffect> mEffect;
    SDL_AudioFormat mDeviceFormat = AUDIO_S16SYS;
    bool mLoop = false;
    bool mOpened = false;
    bool mFailed = false;
    bool mDrained = false;
    std::size_t mWaveAt = 0;
    ByteCursor mVorbisAt;
    std::unique_ptr<OggVorbis_File> mDecoder;
    SDL_AudioStream* mConverter = nullptr;
};

} // namespace engine
