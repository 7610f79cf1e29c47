/*
 * Checks and writes the texts of the story and the tutorial at planning time; the jobs it adds
 * just hand over the finished files. For the story, a table of forms says what each entry must
 * hold, and entries are struck off it as they come. The tutorial's entries go by number into a
 * fixed array of lines. Both have their placeholders turned into format marks by
 * TextEntry::BodyWith.
 */
#include "bake/texts/TextJobs.h"

#include "bake/core/Digest.h"
#include "bake/texts/TextSource.h"

#include <array>

namespace bake {
namespace {

constexpr size_t kTutorialTexts = 86;
constexpr size_t kLongestLine = 511;
constexpr size_t kLongestBody = 1759 - 63 - 17; // with room for the longest name and rank
constexpr int kContests = 7;

using Arguments = std::vector<std::string_view>;

struct StoryForm {
    size_t headings = 0;
    Arguments arguments;
    bool hasBody = true;
};

// Gives 40 forms: five single pages and five for each of the seven contests. For contest 1 these
// are contest1, contest1_1, contest1_2, contest_easy1 and contest_easy1_2.
std::map<std::string, StoryForm> StoryForms()
{
    std::map<std::string, StoryForm> forms{{"story01", {1, {"name"}}}, {"wedding", {5, {}, false}}};
    for (const char* page : {"story02", "story03", "story05"})
        forms[page] = {0, {"name"}};
    for (int contest = 1; contest <= kContests; ++contest) {
        const std::string number = std::to_string(contest);
        forms["contest" + number + "_1"] = {0, {"name", "rank", "prize"}};
        for (const std::string& name : {"contest" + number, "contest_easy" + number}) {
            forms[name] = {3, {"name", "rank", "prize"}};
            forms[name + "_2"] = {0, {"name", "prize"}};
        }
    }
    return forms;
}

std::string StoryFile(const TextEntry& entry, const StoryForm& form)
{
    if (entry.headings.size() != form.headings)
        entry.Fail("needs " + std::to_string(form.headings) + " heading(s)");
    if (entry.body.empty() == form.hasBody)
        entry.Fail(form.hasBody ? "needs a text" : "takes only headings");
    if (entry.body.size() > kLongestBody)
        entry.Fail("is too long");
    std::string file;
    for (const std::string& heading : entry.headings) {
        // Headings are written as they stand, without BodyWith, so a placeholder would stay in the
        // file in its braces.
        if (heading.size() > kLongestLine || heading.find('{') != std::string::npos)
            entry.Fail("has a heading that is too long or holds a placeholder");
        file += heading + '\n';
    }
    return form.hasBody ? file + entry.BodyWith(form.arguments) + '\n' : file;
}

Files MakeStory(const Path& folder)
{
    auto forms = StoryForms();
    Files files;
    for (const Path& source : ListFiles(folder, ".txt")) {
        for (const TextEntry& entry : ReadTextEntries(source)) {
            // Taking the form out makes a second entry of the same name fail like an unknown one,
            // even from another file. Whatever is left at the end is missing.
            const auto form = forms.extract(entry.name);
            if (!form)
                entry.Fail("is no page of the story, or is written twice");
            files["data/" + entry.name + ".dat"] = StoryFile(entry, form.mapped());
        }
    }
    if (!forms.empty())
        throw SourceError({folder}, "[" + forms.begin()->first + "] is missing");
    return files;
}

std::string TutorialLine(const TextEntry& entry, size_t number)
{
    const bool greets = number == 0 || number == 32;
    // The game joins these two to the end of another text.
    const bool isSequel = number == 48 || number == 49;
    std::string line = (isSequel ? " " : "") + entry.BodyWith(greets ? Arguments{"name"} : Arguments{});
    // The body is tested for emptiness rather than the line, as a sequel's line holds at least its
    // leading space. That space counts towards the limit, and so do doubled percent signs.
    if (entry.body.empty() || !entry.headings.empty() || line.find('\n') != std::string::npos ||
        line.size() > kLongestLine)
        entry.Fail("must be one paragraph of at most " + std::to_string(kLongestLine) + " characters");
    return line;
}

Files MakeTutorial(const Path& source)
{
    std::array<std::string, kTutorialTexts> lines;
    for (const TextEntry& entry : ReadTextEntries(source)) {
        const auto number = size_t(SourceLine{entry.place}.Integer(entry.name));
        // A negative number becomes huge in the cast and fails the range check. TutorialLine never
        // returns an empty line, so an empty one means that its number is still free.
        if (number >= lines.size() || !lines[number].empty())
            entry.Fail("is out of range, or is written twice");
        lines[number] = TutorialLine(entry, number);
    }
    // An empty line would shift the numbers after it.
    std::string file;
    for (const std::string& line : lines)
        file += (line.empty() ? "unused" : line) + '\n';
    return {{"data/tutorial.dat", file}};
}

// Texts are so quick to make that the result itself serves as the key.
Job Finished(const std::string& name, const Files& files)
{
    // Each round takes in the key so far, so the final key depends on every path and its bytes.
    std::string key;
    for (const auto& [path, bytes] : files)
        key = Digest({key, path, bytes});
    return {name, key, [files](const auto&) { return files; }};
}

} // namespace

void PlanTexts(const Path& sources, Plan& plan)
{
    // The files are made before the job is added, so a text that throws adds no job.
    plan.Attempt([&] { plan.jobs.push_back(Finished("text/tutorial", MakeTutorial(sources / "text/tutorial.txt"))); });
    plan.Attempt([&] { plan.jobs.push_back(Finished("text/story", MakeStory(sources / "text/story"))); });
}

} // namespace bake
