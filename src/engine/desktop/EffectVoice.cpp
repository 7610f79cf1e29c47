/*
 * Turns a sound file held in memory into a shared stored effect, then lets each playing of it add
 * converted samples to the device's buffer. The load step opens a Vorbis file just to check it and
 * learn its format; each voice later opens its own decoder over the same shared bytes. Mixing
 * pulls fixed-size chunks through an SDL audio stream until one buffer's worth is ready, rewinding
 * at the end when looping. The voice holds the effect by shared pointer, so the bytes outlive its
 * decoder.
 */
#include "engine/desktop/EffectVoice.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Matches AUDIO_S16SYS, so decoded samples come in the machine's own byte order.
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
constexpr int kSampleBytes = 2;
constexpr int kSigned = 1;
// What the decoder hands over at a time: a few hundredths of a second.
constexpr int kFeedBytes = 4096;

std::size_t ReadBytes(void* out, std::size_t size, std::size_t count, void* source)
{
    auto& cursor = *static_cast<ByteCursor*>(source);
    const std::size_t wanted = size * count;
    // SeekBytes keeps the cursor within the file, so the subtraction can't wrap; at the end this
    // gives 0, which the decoder takes as end of file.
    const std::size_t given = std::min(wanted, cursor.bytes.size() - cursor.at);
    std::memcpy(out, cursor.bytes.data() + cursor.at, given);
    cursor.at += given;
    return size == 0 ? 0 : given / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence)
{
    auto& cursor = *static_cast<ByteCursor*>(source);
    const auto size = static_cast<ogg_int64_t>(cursor.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(cursor.at) : size;
    const ogg_int64_t to = base + offset;
    // The end itself is a valid place: in a file of 1000 bytes, SEEK_END with offset 0 lands on
    // 1000, and 1001 is refused with the cursor unmoved.
    if (to < 0 || to > size)
        return -1;
    cursor.at = static_cast<std::size_t>(to);
    return 0;
}

long TellBytes(void* source)
{
    return static_cast<long>(static_cast<ByteCursor*>(source)->at);
}

// Without a close callback, ov_clear leaves the bytes to their owner.
constexpr ov_callbacks kFromMemory{ReadBytes, SeekBytes, nullptr, TellBytes};

bool IsVorbis(std::span<const std::uint8_t> file)
{
    constexpr std::string_view kOggStart = "OggS";
    return file.size() >= kOggStart.size() && std::equal(kOggStart.begin(), kOggStart.end(), file.begin());
}

std::shared_ptr<const StoredEffect> FromVorbis(std::vector<std::uint8_t> file)
{
    OggVorbis_File decoder;
    ByteCursor cursor{file};
    if (ov_open_callbacks(&cursor, &decoder, nullptr, 0, kFromMemory) != 0)
        return nullptr;
    const vorbis_info* info = ov_info(&decoder, -1);
    auto effect = std::make_shared<StoredEffect>();
    effect->spec.freq = int(info->rate);
    effect->spec.channels = Uint8(info->channels);
    effect->spec.format = AUDIO_S16SYS;
    // Done before the file is moved away, while the cursor still views it.
    ov_clear(&decoder);
    effect->vorbis = std::move(file);
    return effect;
}

std::shared_ptr<const StoredEffect> FromWave(std::span<const std::uint8_t> file)
{
    auto effect = std::make_shared<StoredEffect>();
    Uint8* samples = nullptr;
    Uint32 length = 0;
    constexpr int kFreeSource = 1;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), kFreeSource, &effect->spec, &samples,
                        &length))
        return nullptr;
    // SDL owns the buffer it loaded, so the samples are copied before it is freed.
    effect->wave.assign(samples, samples + length);
    SDL_FreeWAV(samples);
    return effect;
}

} // namespace

std::shared_ptr<const StoredEffect> StoredEffect::From(std::vector<std::uint8_t> file)
{
    return IsVorbis(file) ? FromVorbis(std::move(file)) : FromWave(file);
}

EffectVoice::EffectVoice(int id, std::shared_ptr<const StoredEffect> effect, const SDL_AudioSpec& device, bool loop)
    : mId(id), mEffect(std::move(effect)), mDeviceFormat(device.format), mLoop(loop)
{
    const SDL_AudioSpec& from = mEffect->spec;
    mConverter = SDL_NewAudioStream(from.format, from.channels, from.freq, device.format, device.channels, device.freq);
    mFailed = mConverter == nullptr;
}

EffectVoice::~EffectVoice()
{
    if (mDecoder)
        ov_clear(mDecoder.get());
    SDL_FreeAudioStream(mConverter);
}

// On the audio thread, so that starting an effect costs the frame nothing.
bool EffectVoice::Open()
{
    // Set before the attempt, so a failed opening isn't tried again on the next buffer.
    mOpened = true;
    if (mEffect->vorbis.empty())
        return true;
    // The decoder keeps a pointer to this cursor, so it must be a member and the voice must stay
    // where it is.
    mVorbisAt = {mEffect->vorbis};
    auto decoder = std::make_unique<OggVorbis_File>();
    if (ov_open_callbacks(&mVorbisAt, decoder.get(), nullptr, 0, kFromMemory) != 0)
        return false;
    mDecoder = std::move(decoder);
    return true;
}

bool EffectVoice::Feed()
{
    std::uint8_t decoded[kFeedBytes];
    int length = 0;
    if (mDecoder) {
        int section = 0;
        length = int(ov_read(mDecoder.get(), reinterpret_cast<char*>(decoded), kFeedBytes, kBigEndian, kSampleBytes,
                             kSigned, &section));
    } else {
        // The converter takes whole frames only.
        const SDL_AudioSpec& spec = mEffect->spec;
        const int frameBytes = std::max(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels, 1);
        // Six channels of 16 bits make 12-byte frames, so a chunk is 4092 bytes, not 4096.
        length = int(std::min<std::size_t>(kFeedBytes - kFeedBytes % frameBytes, mEffect->wave.size() - mWaveAt));
        std::memcpy(decoded, mEffect->wave.data() + mWaveAt, size_t(length));
        mWaveAt += size_t(length);
    }
    return length > 0 && SDL_AudioStreamPut(mConverter, decoded, length) == 0;
}

bool EffectVoice::Rewind()
{
    mWaveAt = 0;
    // A wave has no decoder, and resetting its offset is enough.
    return !mDecoder || ov_raw_seek(mDecoder.get(), 0) == 0;
}

bool EffectVoice::MixInto(std::span<std::uint8_t> stream, std::vector<std::uint8_t>& scratch, int volume)
{
    if (!mOpened && !Open())
        mFailed = true;
    if (mFailed)
        return false;
    const int wanted = int(stream.size());
    while (!mDrained && SDL_AudioStreamAvailable(mConverter) < wanted) {
        // A loop that yields nothing just after its start is empty, and ends.
        if (!Feed() && !(mLoop && Rewind() && Feed())) {
            mDrained = true;
            // The converter holds back some input while it resamples; flushing releases that tail.
            SDL_AudioStreamFlush(mConverter);
        }
    }
    scratch.resize(stream.size());
    const int got = SDL_AudioStreamGet(mConverter, scratch.data(), wanted);
    if (got > 0)
        SDL_MixAudioFormat(stream.data(), scratch.data(), mDeviceFormat, Uint32(got), volume);
    // With 5000 bytes left after draining and 4096 wanted, this call returns true; the next mixes
    // the last 904 and returns false, leaving the rest of the buffer as it was.
    return !mDrained || SDL_AudioStreamAvailable(mConverter) > 0;
}

} // namespace engine
