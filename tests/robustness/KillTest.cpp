// The built desktop program, killed at each step of saving the journey and the profile, on a display of its own.
// strace kills it on entering the Nth open, sync or rename of a new file, and records what it wrote; the files
// must then hold what they held before or one whole version that the game wrote, and the game must start again from
// them. An ordinary quit must never pay the carried coins twice. It needs Xvfb, xdotool and strace.
#include "framework/GameFile.h"
#include "shell/GameApp.h"
#include "support/Staging.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kJourneyFile[] = "savedgamekzt1.dat";
constexpr char kProfileFile[] = "profile.dat";
constexpr int kStagedLevel = 10;
constexpr int kCarriedCoins = 70;

// Starts a program with these extra environment variables; its standard error goes to `errors`. Everything is made
// ready before the fork, since the child of a process with threads may only make system calls.
pid_t Spawn(const std::vector<std::string>& words, const std::map<std::string, std::string>& environment,
            const std::string& errors = "/dev/null", int keepOpen = -1)
{
    std::vector<std::string> settings;
    for (char** setting = environ; *setting; ++setting) {
        const std::string_view text = *setting;
        if (!environment.contains(std::string(text.substr(0, text.find('=')))))
            settings.emplace_back(text);
    }
    for (const auto& [name, value] : environment)
        settings.push_back(name + "=" + value);
    const auto pointers = [](const std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (const std::string& text : texts)
            list.push_back(const_cast<char*>(text.c_str()));
        list.push_back(nullptr);
        return list;
    };
    const std::vector<char*> arguments = pointers(words);
    const std::vector<char*> settingList = pointers(settings);
    const int sink = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);

    const pid_t child = fork();
    if (child == 0) {
        // Nothing outlives a test that crashed: without its display, the game ends too.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(nothing, STDIN_FILENO);
        dup2(sink, STDERR_FILENO);
        for (int descriptor = 3; descriptor < 256; ++descriptor)
            if (descriptor != keepOpen)
                close(descriptor);
        execvpe(arguments[0], arguments.data(), settingList.data());
        _exit(127);
    }
    close(sink);
    close(nothing);
    return child;
}

// A display of 800x600 that goes away with this.
class Display {
public:
    Display()
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        // Without -noreset the server starts over whenever its last client leaves, and a game that connects just then
        // finds no display.
        mServer = Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "800x600x24", "-nolisten",
                         "tcp", "-noreset"},
                        {}, "/dev/null", ends[1]);
        close(ends[1]);
        char number[16]{};
        if (read(ends[0], number, sizeof number - 1) > 0)
            mName = ":" + std::to_string(std::atoi(number));
        close(ends[0]);
    }
    Display(const Display&) = delete;
    ~Display()
    {
        if (mServer > 0) {
            kill(mServer, SIGTERM);
            waitpid(mServer, nullptr, 0);
        }
    }
    const std::string& Name() const { return mName; }

private:
    pid_t mServer = -1;
    std::string mName;
};

// strace shows every string as \xNN escapes.
std::string Unescape(const std::string& escaped)
{
    std::string bytes;
    for (size_t at = 0; at + 4 <= escaped.size(); at += 4)
        bytes.push_back(char(std::stoi(escaped.substr(at + 2, 2), nullptr, 16)));
    return bytes;
}

// The name of the file that a new file replaces.
std::string Replaced(const std::string& escapedPath)
{
    const std::string name = fs::path(Unescape(escapedPath)).filename().string();
    return name.substr(0, name.size() - std::string_view(".new").size());
}

// The text between the first `open` after `from` and the next `close`; empty when there is none.
std::string Between(const std::string& line, size_t from, char open, char close)
{
    const size_t start = line.find(open, from);
    const size_t end = start == std::string::npos ? start : line.find(close, start + 1);
    return end == std::string::npos ? "" : line.substr(start + 1, end - start - 1);
}

// What the game wrote into new files before it was killed: each version that it wrote whole and synced, by the name
// of the file that it was to replace. A line of the trace is like
//     1234  write(5<\x2f\x74...>, "\x01\x00...", 18) = 18
std::map<std::string, std::vector<std::vector<std::uint8_t>>> WrittenVersions(const std::string& traceFile)
{
    std::map<std::string, std::string> open;
    std::map<std::string, std::vector<std::vector<std::uint8_t>>> whole;
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);) {
        const size_t call = line.find_first_not_of("0123456789 ");
        if (call == std::string::npos)
            continue;
        const std::string_view rest = std::string_view(line).substr(call);
        if (rest.starts_with("openat(") && rest.find("O_CREAT") != std::string_view::npos) {
            open[Replaced(Between(line, line.find(", ", call), '"', '"'))].clear();
        } else if (rest.starts_with("write(")) {
            const std::string file = Replaced(Between(line, call, '<', '>'));
            const size_t data = line.find(", \"", call);
            const std::string bytes = Between(line, data, '"', '"');
            const size_t lengths = line.find("\", ", data + 3);
            if (data == std::string::npos || lengths == std::string::npos)
                continue;
            int asked = 0, done = -1;
            if (std::sscanf(line.c_str() + lengths, "\", %d) = %d", &asked, &done) == 2 && asked == done)
                open[file] += Unescape(bytes);
        } else if (rest.starts_with("fsync(") && rest.ends_with(") = 0")) {
            const std::string file = Replaced(Between(line, call, '<', '>'));
            whole[file].emplace_back(open[file].begin(), open[file].end());
        }
    }
    return whole;
}

std::string Tail(const std::string& log)
{
    constexpr size_t kShown = 1500;
    return log.substr(log.size() - std::min(log.size(), kShown));
}

struct Outcome {
    bool killed = false;
    bool reachedMap = false;
    bool hung = false; // it did not end when asked, and had to be killed
    std::string log;
};

// One run of the program on `folder`, driven from the title to a level and back to the map, where it is asked to
// quit. With an `injection` strace kills it on the way, and leaves its record in `trace`.
class GameRun {
public:
    GameRun(const Display& display, const std::string& program, const std::string& folder, const std::string& injection,
            const std::string& trace)
        : mDisplay(display), mLog(folder + "../log")
    {
        std::vector<std::string> words{"strace", "-f", "-qq", "-y", "-xx", "-s", "65536", "-o", trace};
        for (const char* file : {kJourneyFile, kProfileFile})
            words.insert(words.end(), {"-P", folder + file + ".new"});
        words.insert(words.end(), {"-e", "trace=openat,write,fsync,rename"});
        if (!injection.empty())
            words.insert(words.end(), {"-e", "inject=" + injection + ":signal=KILL"});
        words.insert(words.end(), {program, "--size", "800x600", "--verbose", "--data-dir", folder});
        // Nothing that the last run logged may count for this one.
        fs::remove(mLog);
        mGame = Spawn(words,
                      {{"DISPLAY", display.Name()},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"SDL_VIDEODRIVER", "x11"},
                       // strace stops every thread at every call, and the rasteriser's threads make many.
                       {"LP_NUM_THREADS", "0"}},
                      mLog);
    }

    Outcome Play()
    {
        Outcome outcome;
        const auto mapShown = [this] { return Count("music/gamemap"); };
        // Each step repeats its action until the game shows that it was understood.
        const auto until = [&](const std::function<bool()>& done, const std::function<void()>& act) {
            const auto limit = std::chrono::steady_clock::now() + 60s;
            while (!done() && Alive() && std::chrono::steady_clock::now() < limit) {
                act();
                std::this_thread::sleep_for(200ms);
            }
            return done();
        };
        until([&] { return Count("brumpConsentResult") >= 1; }, [] {});
        until([&] { return mapShown() >= 1; }, [&] { Click(585, 295); });
        until([&] { return Count("soundfx/level_start") >= 1; }, [&] { Click(690, 563); });
        until([&] { return mapShown() >= 2; },
              [&] {
                  // The menu unrolls before it takes a touch.
                  const int scrolls = Count("dialog_scroll_medium");
                  Xdotool({"mousemove", "400", "60", "key", "Escape"});
                  for (int wait = 0; wait < 10 && Count("dialog_scroll_medium") == scrolls; ++wait)
                      std::this_thread::sleep_for(200ms);
                  Xdotool({"sleep", "0.7", "mousemove", "400", "273", "click", "1", "sleep", "0.5"});
              });
        outcome.reachedMap = mapShown() >= 2;
        if (Alive()) {
            kill(Game(), SIGTERM);
            outcome.hung = !EndsWithin(30s);
        }
        outcome.killed = (WIFSIGNALED(mStatus) && WTERMSIG(mStatus) == SIGKILL) ||
                         (WIFEXITED(mStatus) && WEXITSTATUS(mStatus) == 128 + SIGKILL);
        outcome.log = Slurp(mLog);
        return outcome;
    }

    ~GameRun()
    {
        if (mGame > 0) {
            kill(mGame, SIGKILL);
            waitpid(mGame, nullptr, 0);
        }
    }

private:
    static std::string Slurp(const std::string& path)
    {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    int Count(const std::string& text) const
    {
        const std::string log = Slurp(mLog);
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }

    // strace's child; strace itself would only let go of it.
    pid_t Game() const
    {
        pid_t child = -1;
        const std::string tracer = std::to_string(mGame);
        std::ifstream("/proc/" + tracer + "/task/" + tracer + "/children") >> child;
        return child;
    }

    // A game that does not end when asked is killed, so that a fault can't hold up the whole test run.
    bool EndsWithin(std::chrono::seconds patience)
    {
        const auto limit = std::chrono::steady_clock::now() + patience;
        while (Alive() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(100ms);
        if (!Alive())
            return true;
        kill(Game(), SIGKILL);
        kill(mGame, SIGKILL);
        waitpid(mGame, &mStatus, 0);
        mGame = -1;
        return false;
    }

    // Once it has ended, its status is kept.
    bool Alive()
    {
        if (mGame <= 0)
            return false;
        if (waitpid(mGame, &mStatus, WNOHANG) == 0)
            return true;
        mGame = -1;
        return false;
    }

    // From elsewhere, so that the game sees the pointer arrive.
    void Click(int x, int y)
    {
        Xdotool({"mousemove", "5", "5", "sleep", "0.1", "mousemove", std::to_string(x), std::to_string(y), "sleep",
                 "0.1", "click", "1"});
    }

    void Xdotool(std::vector<std::string> words)
    {
        words.insert(words.begin(), "xdotool");
        const pid_t tool = Spawn(words, {{"DISPLAY", mDisplay.Name()}});
        waitpid(tool, nullptr, 0);
    }

    const Display& mDisplay;
    std::string mLog;
    pid_t mGame = -1;
    int mStatus = 0;
};

struct Case {
    const char* injection;
    const char* moment;
};

// The saves that a run makes, in order: the profile on reaching the map, the journey and the profile on leaving the
// level, and the profile on reaching the map again.
constexpr Case kCases[]{
    {"openat:when=2", "before the journey's new file exists"}, {"fsync:when=2", "before the written journey is synced"},
    {"rename:when=2", "before the journey replaces the old"},  {"openat:when=3", "between the journey and the profile"},
    {"fsync:when=3", "before the written profile is synced"},  {"rename:when=3", "before the profile replaces the old"},
};

class RealProgram : public testing::Test {
protected:
    void SetUp() override
    {
        // The program finds its assets beside it.
        fs::copy_file(ORMALIS_GAME, mFolder.Path() + "ormalis");
        fs::create_directory_symlink(BakedAssetFolder(), mFolder.Path() + "assets");
        fs::create_directory(mStaged);
        ASSERT_TRUE(mGame.Start());
        gPlayerProfile.mCarriedCoins = kCarriedCoins;
        StageJourney(RichJourney(kStagedLevel, GAME_MODE_NORMAL));
        mStagedCoins = SavedGame::Load()->mCoins;
    }

    // A copy of the staged folder.
    std::string Fresh(const std::string& name) const
    {
        const std::string folder = mFolder.Path() + name + "/";
        fs::create_directories(folder + "saves");
        fs::copy(mStaged, folder + "saves");
        return folder + "saves/";
    }

    // The journey and the player's coins in the profile that the game reads in `folder`, or nothing.
    std::optional<std::pair<SavedGame, int>> ReadBack(const std::string& folder) const
    {
        const auto journey = SavedGame::FromBytes(ReadWholeFile(folder + kJourneyFile));
        const std::string before = Board::GetDataFolder();
        Board::SetDataFolder(folder.c_str());
        gPlayerProfile.clear();
        const bool read = gGameApp->loadProfiles();
        Board::SetDataFolder(before.c_str());
        if (!journey || !read || std::string(gPlayerProfile.mName) != "Robin" || !gPlayerProfile.mJourneyStarted)
            return std::nullopt;
        return std::pair(*journey, gPlayerProfile.mCarriedCoins);
    }

    TempFolder mFolder;
    std::string mStaged = mFolder.Path() + "staged/";
    // It stages the journey and reads the files back.
    GameDriver mGame{{.dataFolder = mStaged}};
    int mStagedCoins = 0;
};

// Two journeys are killed side by side, each on a display of its own, at every other moment. Each run starts from what
// the kill before it left, and must get as far as its own kill.
TEST_F(RealProgram, KilledWhileSavingStartsAgainFromTheOldFilesOrTheNew)
{
    struct Journey {
        std::string folder;
        Display display;
        int coins = 0;
        int carried = kCarriedCoins;
        std::map<std::string, std::vector<std::uint8_t>> before;
        Outcome outcome;
    };
    constexpr size_t kSideBySide = 2;
    const std::string program = mFolder.Path() + "ormalis";
    std::array<Journey, kSideBySide> journeys;
    for (size_t number = 0; number < kSideBySide; ++number) {
        journeys[number].folder = Fresh("journey" + std::to_string(number));
        journeys[number].coins = mStagedCoins + kCarriedCoins;
        ASSERT_FALSE(journeys[number].display.Name().empty()) << "Xvfb did not start";
    }
    const auto runSideBySide = [&](const auto& injection) {
        std::vector<std::thread> runs;
        for (size_t number = 0; number < kSideBySide; ++number) {
            Journey& journey = journeys[number];
            for (const char* file : {kJourneyFile, kProfileFile})
                journey.before[file] = ReadWholeFile(journey.folder + file);
            runs.emplace_back([&, number] {
                journey.outcome =
                    GameRun(journey.display, program, journey.folder, injection(number), journey.folder + "../trace")
                        .Play();
            });
        }
        for (std::thread& run : runs)
            run.join();
    };

    for (size_t round = 0; round < std::size(kCases); round += kSideBySide) {
        runSideBySide([&](size_t number) { return kCases[round + number].injection; });
        for (size_t number = 0; number < kSideBySide; ++number) {
            Journey& journey = journeys[number];
            SCOPED_TRACE(kCases[round + number].moment);
            ASSERT_FALSE(journey.outcome.hung) << "it did not end when asked; its log ends\n"
                                               << Tail(journey.outcome.log);
            ASSERT_TRUE(journey.outcome.killed) << "it was not killed; its log ends\n" << Tail(journey.outcome.log);
            auto versions = WrittenVersions(journey.folder + "../trace");
            for (const char* file : {kJourneyFile, kProfileFile}) {
                const auto found = ReadWholeFile(journey.folder + file);
                auto& allowed = versions[file];
                allowed.push_back(journey.before[file]);
                EXPECT_NE(std::find(allowed.begin(), allowed.end(), found), allowed.end())
                    << file << " is neither the old file nor one that was written whole";
            }
            const auto read = ReadBack(journey.folder);
            ASSERT_TRUE(read) << "the files can't be read back";
            // A kill between the journey and the profile may pay the carried coins twice, but never loses them.
            const int now = read->first.mCoins + read->second;
            EXPECT_TRUE(now == journey.coins || now == journey.coins + journey.carried)
                << now << " coins, from " << journey.coins;
            journey.coins = now;
            journey.carried = read->second;
        }
    }

    // An ordinary quit after a level and the map.
    runSideBySide([](size_t) { return ""; });
    for (Journey& journey : journeys) {
        EXPECT_TRUE(journey.outcome.reachedMap && !journey.outcome.killed && !journey.outcome.hung)
            << Tail(journey.outcome.log);
        const auto after = ReadBack(journey.folder);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->first.mCoins + after->second, journey.coins);
        EXPECT_EQ(after->second, 0) << "the carried coins went into the journey";
    }
}

} // namespace
