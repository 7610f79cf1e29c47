// Clip's encoding as Ogg Vorbis.
#include "bake/audio/Clip.h"

#include <algorithm>
#include <memory>
#include <sndfile.h>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kQuality = 0.5;
// The encoder keeps a whole write on the stack, and a long one overflows it.
constexpr size_t kFramesPerWrite = 4096;

// An Ogg stream is written from start to end, so the file can be a string that is only ever appended to.
SF_VIRTUAL_IO AppendToString()
{
    constexpr auto kSize = [](void* bytes) { return sf_count_t(static_cast<std::string*>(bytes)->size()); };
    return {.get_filelen = kSize,
            .seek = [](sf_count_t, int, void*) { return sf_count_t{0}; },
            .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
            .write =
                [](const void* data, sf_count_t count, void* bytes) {
                    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size_t(count));
                    return count;
                },
            .tell = kSize};
}

} // namespace

std::string Clip::EncodeOgg() const
{
    std::string bytes;
    SF_VIRTUAL_IO io = AppendToString();
    SF_INFO format{.samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &format, &bytes), &sf_close);
    if (!file)
        throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(nullptr));
    double quality = kQuality;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (size_t done = 0; done < frames.size(); done += kFramesPerWrite) {
        const auto count = sf_count_t(std::min(kFramesPerWrite, frames.size() - done));
        if (sf_writef_float(file.get(), &frames[done].left, count) != count)
            throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(file.get()));
    }
    file.reset();
    return bytes;
}

} // namespace bake
