/*
 * Notes become press and release events in time order, and the synthesizer is rendered up to each
 * event's frame before the event is applied. The length of the clip serves as the clock. After the
 * last release, rendering goes on until the voices fall silent or a limit is reached.
 */
#include "bake/audio/Sampler.h"

#include <algorithm>
#include <fluidsynth.h>
#include <map>
#include <memory>

namespace bake {
namespace {

constexpr char kSoundfont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kChannel = 0;
constexpr int kDrumBank = 128;
constexpr double kLongestRelease = 8;
constexpr float kCentsPerHalving = 1200;

class Synth {
public:
    explicit Synth(const Instrument& instrument)
    {
        mSettings.reset(new_fluid_settings());
        fluid_settings_setnum(mSettings.get(), "synth.sample-rate", kSampleRate);
        for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(mSettings.get(), feature, 0);
        // The samples are compressed, and unpacking all of them takes many seconds.
        fluid_settings_setint(mSettings.get(), "synth.dynamic-sample-loading", 1);
        mSynth.reset(new_fluid_synth(mSettings.get()));

        const int font = fluid_synth_sfload(mSynth.get(), kSoundfont, 0);
        const int bank = instrument.manner == Instrument::Drum ? kDrumBank : 0;
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(mSynth.get(), kChannel, font, bank, instrument.program) == FLUID_FAILED)
            throw SourceError({kSoundfont}, "cannot play the " + std::string(instrument.name));
        // The generator takes an offset in timecents, of which 1200 fewer halve the time: a
        // damping of 2 gives -2400, a quarter of the release.
        fluid_synth_set_gen(mSynth.get(), kChannel, GEN_VOLENVRELEASE, -kCentsPerHalving * float(instrument.damping));
    }

    // A velocity of 0 lets the key go.
    void Press(int key, int velocity) { fluid_synth_noteon(mSynth.get(), kChannel, key, velocity); }
    bool IsSounding() const { return fluid_synth_get_active_voice_count(mSynth.get()) > 0; }

    void RenderUntil(Clip& clip, size_t end)
    {
        const size_t start = clip.frames.size();
        if (end <= start)
            return;
        clip.frames.resize(end);
        float* samples = &clip.frames[start].left;
        // Both channels go into one buffer, left at offset 0 and right at offset 1 in steps of 2,
        // so a frame must be exactly two floats, left first.
        fluid_synth_write_float(mSynth.get(), int(end - start), samples, 0, 2, samples, 1, 2);
    }

private:
    // Declared before the synth, and so destroyed after it, because the synth needs its settings
    // until it is deleted.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> mSettings{nullptr, &delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> mSynth{nullptr, &delete_fluid_synth};
};

// The order of the fields is the sort order: within one frame, velocity 0 sorts first, which puts
// releases ahead of presses.
struct KeyEvent {
    size_t frame = 0;
    int velocity = 0;
    int key = 0;
    // NOLINTNEXTLINE(modernize-use-nullptr): it mistakes the comparison with 0 that the compiler writes.
    auto operator<=>(const KeyEvent&) const = default;
};

// A key is let go before it is pressed again, or the earlier note's end would cut the later one short.
std::vector<KeyEvent> KeyEvents(std::vector<Note> notes)
{
    // Going from the latest note back, `nextPress` holds the key's following press. With key 60
    // pressed at 0 s for 2 s and again at 1 s, the first note's release moves to 1 s.
    std::sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.start > b.start; });
    std::map<int, size_t> nextPress;
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        const size_t start = ToFrames(note.start);
        size_t& next = nextPress.try_emplace(note.key, SIZE_MAX).first->second;
        // Of two notes that press a key in the same frame, one is kept. This also ensures that
        // `next` is at least `start + 1`, as the clamp below requires.
        if (next == start)
            continue;
        events.push_back({start, note.velocity, note.key});
        events.push_back({std::clamp(ToFrames(note.start + note.length), start + 1, next), 0, note.key});
        next = start;
    }
    std::sort(events.begin(), events.end());
    return events;
}

} // namespace

std::string SoundfontKey()
{
    std::error_code error;
    const auto size = std::filesystem::file_size(kSoundfont, error);
    if (error)
        throw SourceError({kSoundfont}, "is missing; install musescore-general-soundfont-small");
    return std::to_string(size);
}

Clip PlayNotes(const Instrument& instrument, std::vector<Note> notes)
{
    Synth synth(instrument);
    Clip clip;
    for (const KeyEvent& event : KeyEvents(std::move(notes))) {
        synth.RenderUntil(clip, event.frame);
        synth.Press(event.key, event.velocity);
    }
    // Every key has been released by now, so this bounds only the dying away. Without notes no
    // voice sounds, and the clip stays empty.
    const size_t limit = clip.frames.size() + ToFrames(kLongestRelease);
    while (synth.IsSounding() && clip.frames.size() < limit)
        synth.RenderUntil(clip, clip.frames.size() + ToFrames(0.1));
    return clip;
}

} // namespace bake
