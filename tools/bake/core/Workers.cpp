/*
 * Works out a number of workers by asking one place after another until one gives a usable count.
 * Environment values, Make's flags and ninja's command line all end in Count, which sets the
 * limits; the last two share JobsOption. The ninja search climbs from the parent process by way of
 * /proc, so it finds nothing where that is missing.
 */
#include "bake/core/Workers.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace bake {
namespace {

constexpr int kMostWorkers = 256;
constexpr int kParentsSearched = 4; // the shell that runs the command, perhaps a cmake -E, then the build tool

// Gives nothing for text that is not wholly a number, is below 1 or is too big for an int, so that
// the caller can ask elsewhere; "400" gives 256.
std::optional<int> Count(std::string_view text)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 1)
        return std::nullopt;
    return std::min(count, kMostWorkers);
}

std::optional<int> Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? Count(value) : std::nullopt;
}

// After "-j" joined, or in the next word.
std::optional<int> JobsOption(const std::vector<std::string>& words)
{
    // The last option wins: "-j4 -j8" gives 8, and a bare -j at the end undoes an earlier number.
    std::optional<int> jobs;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-j" && i + 1 < words.size())
            jobs = Count(words[++i]);
        else if (words[i].starts_with("-j"))
            jobs = Count(std::string_view(words[i]).substr(2));
    }
    return jobs;
}

std::vector<std::string> CommandLineOf(pid_t process)
{
    std::ifstream file("/proc/" + std::to_string(process) + "/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(file, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

// The fourth field of /proc/PID/stat, after the name in parentheses, which may itself hold blanks.
pid_t ParentOf(pid_t process)
{
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    // Searched from the end, because the name may hold a ')' too.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

std::optional<int> WorkersFromParentNinja()
{
    pid_t process = getppid();
    // Ends at process 1, and at the 0 that ParentOf gives when a process cannot be read.
    for (int i = 0; i < kParentsSearched && process > 1; ++i, process = ParentOf(process)) {
        const std::vector<std::string> arguments = CommandLineOf(process);
        if (!arguments.empty() && std::filesystem::path(arguments[0]).filename().string().starts_with("ninja"))
            return WorkersFromNinja(arguments);
    }
    return std::nullopt;
}

} // namespace

std::optional<int> WorkersFromMakeFlags(std::string_view flags)
{
    std::istringstream stream{std::string(flags)};
    // Words that start with a digit are kept, for one may be the number in "-j 6".
    std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    // Make writes its single-letter flags as the first word, without a dash: "s -j6 --jobserver-auth=3,4".
    std::erase_if(words, [](const std::string& word) { return !word.starts_with('-') && !std::isdigit(word[0]); });
    return JobsOption(words);
}

std::optional<int> WorkersFromNinja(const std::vector<std::string>& arguments)
{
    // The first argument is the program's own name; an empty list has none to skip.
    return JobsOption({arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()});
}

int BuildWorkers()
{
    if (const auto jobs = Environment("ORMALIS_BAKE_JOBS"))
        return *jobs;
    if (const char* flags = std::getenv("MAKEFLAGS"); flags && *flags) {
        if (const auto jobs = WorkersFromMakeFlags(flags))
            return *jobs;
    }
    if (const auto jobs = WorkersFromParentNinja())
        return *jobs;
    if (const auto jobs = Environment("CMAKE_BUILD_PARALLEL_LEVEL"))
        return *jobs;
    // hardware_concurrency may give 0 if the number of cores is unknown.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

} // namespace bake
