/*
 * Turns the command line into a plan of jobs, bakes it and reports the outcome in the exit status.
 * Both forms of the command fill the same Plan and go through the same Bake call, but "show" plans
 * one picture and a plain bake plans everything and then narrows it by name. Files that no source
 * makes any more are removed only after a bake without names or errors.
 */
#include "bake/Planners.h"
#include "bake/core/Leftovers.h"
#include "bake/core/Oven.h"
#include "bake/core/Workers.h"
#include "bake/pictures/Show.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

namespace {

constexpr const char* kUsage =
    R"(usage: bake [NAME...] [options]            bake everything, or the jobs whose names contain a NAME
       bake show NAME... -o FILE.png       draw pieces, atlases, single pictures or dir/file.svg[#id]

  -o PATH         the asset folder, or the picture to show in
  -j N            workers (default: ORMALIS_BAKE_JOBS, else the -j of the make or ninja that runs the bake,
                  else CMAKE_BUILD_PARALLEL_LEVEL, else one for each core)
  --zoom N        enlarge what is shown N times
  --sources DIR   the sources (default: the project's assets/)
  --cache DIR     where results are kept (default: ORMALIS_BAKE_CACHE, or in the build folder)
)";

// A variable that is set but empty counts as unset.
std::string Environment(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

struct Options {
    // The keys are also the list of options that ParseOptions accepts, so a new option needs an
    // entry here. Text throws for a key that is missing.
    std::map<std::string, std::string> values{
        {"-o", ""},
        {"-j", std::to_string(bake::BuildWorkers())},
        {"--zoom", "1"},
        {"--sources", ORMALIS_SOURCE_DIR},
        {"--cache", Environment("ORMALIS_BAKE_CACHE", ORMALIS_CACHE_DIR)},
    };
    std::vector<std::string> names;

    const std::string& Text(const char* option) const { return values.at(option); }
    // Text that is no number reads as 0, so it ends up as 1, like 0 and negative counts.
    int Count(const char* option) const { return std::max(1, std::atoi(Text(option).c_str())); }
};

std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    // An option takes the next word as its value, even one that starts with a dash, and is refused
    // if it comes last. "-j8" is split here, while "-j 8" takes the ordinary way.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!word.starts_with('-'))
            options.names.push_back(word);
        else if (options.values.contains(word) && i + 1 < argc)
            options.values[word] = argv[++i];
        else if (word.starts_with("-j") && word.size() > 2)
            options.values["-j"] = word.substr(2);
        else
            return std::nullopt;
    }
    return options;
}

void KeepNamedJobs(bake::Plan& plan, const std::vector<std::string>& names)
{
    // A job stays if any of the names occurs somewhere in its own, so a short name can keep many
    // jobs.
    std::erase_if(plan.jobs, [&](const bake::Job& job) {
        return std::none_of(names.begin(), names.end(),
                            [&](const std::string& name) { return job.name.find(name) != std::string::npos; });
    });
    if (plan.jobs.empty())
        plan.errors.push_back("no job has such a name");
}

int Run(Options options)
{
    bake::Plan plan;
    bake::Path folder = options.Text("-o").empty() ? ORMALIS_ASSET_DIR : options.Text("-o");
    if (!options.names.empty() && options.names.front() == "show") {
        // What is left are the things to show. The list cannot be empty past the next check, and
        // this keeps the removal of leftovers from running on the picture's folder.
        options.names.erase(options.names.begin());
        if (options.names.empty() || options.Text("-o").empty()) {
            std::cerr << kUsage;
            return EXIT_FAILURE;
        }
        // A bare "a.png" has no parent path, so it is made absolute first: in /work it gives the
        // folder /work and the file name a.png.
        const bake::Path file = std::filesystem::absolute(options.Text("-o"));
        folder = file.parent_path();
        plan.Attempt([&] {
            plan.jobs.push_back(
                bake::PlanShow(options.Text("--sources"), options.names, options.Count("--zoom"), file.filename()));
        });
    } else {
        plan = bake::PlanEverything(options.Text("--sources"));
        if (!options.names.empty())
            KeepNamedJobs(plan, options.names);
    }

    const bake::Report report = bake::Bake(plan, bake::Cache(options.Text("--cache")), folder, options.Count("-j"));
    for (const std::string& error : report.errors)
        std::cerr << error << "\n";
    if (!report.written.empty())
        std::cout << "Baked " << report.written.size() << " file(s) into " << folder.string() << "\n";
    // Files already written have been reported by now, but an error ends the run before anything
    // is removed.
    if (!report.errors.empty())
        return EXIT_FAILURE;
    // Only a whole bake knows every file that belongs in the folder.
    if (options.names.empty()) {
        try {
            for (const std::string& name : bake::RemoveLeftovers(folder, report.delivered, options.Text("-o").empty()))
                std::cout << "Removed " << name << ", which no source makes any more\n";
        } catch (const std::exception& error) {
            std::cerr << error.what() << "\n";
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto options = ParseOptions(argc, argv))
        return Run(*options);
    std::cerr << kUsage;
    return EXIT_FAILURE;
}
