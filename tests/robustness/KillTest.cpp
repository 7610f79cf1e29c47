// The built desktop program, killed at each step of saving the journey and the profile, on a display of its own.
// strace kills it on entering the Nth open, sync or rename of a new file, and records what it wrote; the files
// must then hold what they held before or one whole version that the game wrote, and the game must start again from
// them. An ordinary quit must never pay the carried coins twice. It needs Xvfb, xdotool and strace.
#include "framework/GameFile.h"
#include "shell/GameApp.h"
#include "support/Staging.h"

#include <chrono>
#include <csignal>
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

// Starts a program with these extra environment variables; its standard error goes to `errors`.
pid_t Spawn(const std::vector<std::string>& words, const std::map<std::string, std::string>& environment,
            const std::string& errors = "/dev/null", int keepOpen = -1)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    // Nothing outlives a test that crashed: without its display, the game ends too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    if (std::FILE* sink = std::fopen(errors.c_str(), "w"))
        dup2(fileno(sink), STDERR_FILENO);
    if (std::FILE* nothing = std::fopen("/dev/null", "r"))
        dup2(fileno(nothing), STDIN_FILENO);
    for (int descriptor = 3; descriptor < 256; ++descriptor)
        if (descriptor != keepOpen)
            close(descriptor);
    std::vector<char*> arguments;
    for (const std::string& word : words)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
}

// A display of 800x600 that goes away with this.
class Display {
public:
    Display()
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        mServer =
            Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp"}, {},
                  "/dev/null", ends[1]);
        close(ends[1]);
        char number[16]{};
        if (read(ends[0], number, sizeof number - 1) > 0)
            mName = ":" + std::to_string(std::atoi(number));
        close(ends[0]);
    }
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
    int status = 0;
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
            waitpid(mGame, &mStatus, 0);
            mGame = -1;
        }
        outcome.killed = (WIFSIGNALED(mStatus) && WTERMSIG(mStatus) == SIGKILL) ||
                         (WIFEXITED(mStatus) && WEXITSTATUS(mStatus) == 128 + SIGKILL);
        outcome.status = mStatus;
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
        if (mDisplay.Name().empty())
            GTEST_FAIL() << "Xvfb did not start";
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

    Display mDisplay;
    TempFolder mFolder;
    std::string mStaged = mFolder.Path() + "staged/";
    // It stages the journey and reads the files back.
    GameDriver mGame{{.dataFolder = mStaged}};
    int mStagedCoins = 0;
};

// Each run starts from what the kill before it left, and must get as far as its own kill.
TEST_F(RealProgram, KilledWhileSavingStartsAgainFromTheOldFilesOrTheNew)
{
    const std::string program = mFolder.Path() + "ormalis";
    const std::string folder = Fresh("journey");
    const std::string trace = folder + "../trace";
    int coins = mStagedCoins + kCarriedCoins;
    int carried = kCarriedCoins;
    for (const Case& killing : kCases) {
        SCOPED_TRACE(killing.moment);
        std::map<std::string, std::vector<std::uint8_t>> before;
        for (const char* file : {kJourneyFile, kProfileFile})
            before[file] = ReadWholeFile(folder + file);

        const Outcome killed = GameRun(mDisplay, program, folder, killing.injection, trace).Play();
        ASSERT_TRUE(killed.killed) << "it was not killed; its log ends\n" << Tail(killed.log);
        auto versions = WrittenVersions(trace);
        for (const char* file : {kJourneyFile, kProfileFile}) {
            const auto found = ReadWholeFile(folder + file);
            auto& allowed = versions[file];
            allowed.push_back(before[file]);
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), found), allowed.end())
                << file << " is neither the old file nor one that was written whole";
        }
        const auto read = ReadBack(folder);
        ASSERT_TRUE(read) << "the files can't be read back";
        // A kill between the journey and the profile may pay the carried coins twice, but never loses them.
        const int now = read->first.mCoins + read->second;
        EXPECT_TRUE(now == coins || now == coins + carried) << now << " coins, from " << coins;
        coins = now;
        carried = read->second;
    }

    // An ordinary quit after a level and the map.
    const Outcome quit = GameRun(mDisplay, program, folder, "", trace).Play();
    EXPECT_TRUE(quit.reachedMap && !quit.killed) << "status " << quit.status << "\n" << Tail(quit.log);
    const auto after = ReadBack(folder);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->first.mCoins + after->second, coins);
    EXPECT_EQ(after->second, 0) << "the carried coins went into the journey";
}

} // namespace
