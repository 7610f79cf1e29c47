/*
 * Turns scores and sound recipes into jobs that each yield one Ogg file. Sources are parsed while
 * planning, so a mistake in one shows before anything is rendered; rendering and encoding wait
 * inside the job. Both planners give each file its own Attempt and end in OggJob.
 */
#include "bake/audio/AudioJobs.h"

#include "bake/audio/Recipe.h"
#include "bake/audio/Sampler.h"
#include "bake/audio/Score.h"
#include "bake/core/Digest.h"

#include <set>

namespace bake {
namespace {

template <typename Source>
Job OggJob(const std::string& name, const std::string& text, Source source)
{
    // The text stands for the source in the digest, so whatever shapes the sound must be in it, in
    // the code or in the soundfont.
    return {name, Digest({CodeDigest("audio"), SoundfontKey(), text}), [name, source = std::move(source)](const auto&) {
                return Files{{name + ".ogg", source.Render().EncodeOgg()}};
            }};
}

// Every score may use the phrases in shared.txt.
Job PlanTrack(const Path& file)
{
    // The shared lines become part of the text, so a changed phrase there changes the digest of
    // each track.
    std::vector<SourceLine> lines = ReadSourceLines(file.parent_path() / "shared.txt");
    for (SourceLine& line : ReadSourceLines(file))
        lines.push_back(std::move(line));
    Score score = Score::Parse(lines);
    if (score.voices.empty())
        throw SourceError({file}, "nothing is played");

    std::string text;
    for (const SourceLine& line : lines)
        text += line.Text() + "\n";
    return OggJob("music/" + file.stem().string(), text, std::move(score));
}

} // namespace

void PlanMusic(const Path& sources, Plan& plan)
{
    for (const Path& file : ListFiles(sources / "music", ".score"))
        plan.Attempt([&] { plan.jobs.push_back(PlanTrack(file)); });
}

void PlanSounds(const Path& sources, Plan& plan)
{
    // One set serves all the files, so two of them cannot claim the same output name.
    std::set<std::string> names;
    for (const Path& file : ListFiles(sources / "sounds", ".txt")) {
        plan.Attempt([&] {
            for (const Recipe& recipe : Recipe::ParseAll(ReadSourceLines(file))) {
                if (!names.insert(recipe.name).second)
                    throw SourceError(recipe.place, "there is already a sound '" + recipe.name + "'");
                plan.jobs.push_back(OggJob("soundfx/" + recipe.name, recipe.text, recipe));
            }
        });
    }
}

} // namespace bake
