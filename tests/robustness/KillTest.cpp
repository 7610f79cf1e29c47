// The built desktop program, killed at each step of saving the journey and the profile together, on a display of its
// own. A run that is only watched shows the steps of the save that ends a level, or a visit to the store: every open,
// write, sync, rename and removal of the two new files, of the record that commits them and of their folder. Then
// strace kills a fresh start at each of those steps in turn, and records what it wrote. After the next start's
// recovery, each file must hold what it held before or one whole version that the game wrote, and the coins that the
// profile carried must be counted exactly once. At the end the game must start again from what a kill left. It needs
// Xvfb, xdotool and strace.
#include "framework/FileCommit.h"
#include "framework/GameFile.h"
#include "shell/GameApp.h"
#include "support/Staging.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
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
constexpr int kCarriedCoins = 777;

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
        // The server writes its number and then the end of the line, each on its own: closing the pipe between the
        // two would make the second write fail, and the server gives up on that.
        std::string number;
        char byte = 0;
        while (read(ends[0], &byte, 1) == 1 && byte != '\n')
            number += byte;
        if (!number.empty() && byte == '\n')
            mName = ":" + number;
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

    // A client can connect. Each run asks first, so that a display that went away fails as such, not as a game that
    // found none.
    bool Answers() const
    {
        constexpr int kTries = 50;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            int status = 0;
            waitpid(Spawn({"xdotool", "sleep", "0"}, {{"DISPLAY", mName}}), &status, 0);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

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

// The two ways out of the map that save the journey: a level left through its menu, and a visit to the store.
enum class Route { Level, Store };

// One run of the program on `folder`, driven from the title along `route` and back to the map, where it is asked to
// quit. With an `injection` strace kills it on the way. It leaves its record in `trace`.
class GameRun {
public:
    GameRun(const Display& display, const std::string& program, const std::string& folder, const std::string& injection,
            const std::string& trace)
        : mDisplay(display), mLog(folder + "../log")
    {
        std::vector<std::string> words{"strace", "-f", "-qq", "-y", "-xx", "-s", "65536", "-o", trace};
        const std::string record = folder + FileCommit::kRecordName;
        for (const std::string& file :
             {folder + kJourneyFile + ".new", folder + kProfileFile + ".new", record, record + ".new", folder})
            words.insert(words.end(), {"-P", file});
        words.insert(words.end(), {"-e", "trace=openat,write,fsync,rename,unlink,unlinkat"});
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

    Outcome Play(Route route)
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
        if (route == Route::Store) {
            until([&] { return Count("music/jewelstore") >= 1; }, [&] { Click(496, 563); });
            until([&] { return mapShown() >= 2; }, [&] { Click(60, 562); });
        } else {
            until([&] { return Count("soundfx/level_start") >= 1; }, [&] { Click(690, 563); });
            until([&] { return mapShown() >= 2; },
                  [&] {
                      // The menu unrolls before it takes a touch.
                      const int scrolls = Count("dialog_scroll_medium");
                      // Without a window manager nothing gives the window the keyboard, and a run in which it
                      // never had it could not open the menu.
                      Xdotool(
                          {"mousemove", "400", "60", "search", "--name", "^Ormalis$", "windowfocus", "key", "Escape"});
                      for (int wait = 0; wait < 10 && Count("dialog_scroll_medium") == scrolls; ++wait)
                          std::this_thread::sleep_for(200ms);
                      Xdotool({"sleep", "0.7", "mousemove", "400", "273", "click", "1", "sleep", "0.5"});
                  });
        }
        outcome.reachedMap = mapShown() >= 2;
        if (Alive()) {
            SignalGame(SIGTERM);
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

    // Signals strace's child; strace itself would only let go of it. Once the child has ended strace has none, and
    // then nothing is sent: kill(-1) would reach every process there is, the displays of the other runs among them.
    void SignalGame(int signal) const
    {
        pid_t child = -1;
        const std::string tracer = std::to_string(mGame);
        std::ifstream("/proc/" + tracer + "/task/" + tracer + "/children") >> child;
        if (child > 0)
            kill(child, signal);
    }

    // A game that does not end when asked is killed, so that a fault can't hold up the whole test run.
    bool EndsWithin(std::chrono::seconds patience)
    {
        const auto limit = std::chrono::steady_clock::now() + patience;
        while (Alive() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(100ms);
        if (!Alive())
            return true;
        SignalGame(SIGKILL);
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

struct Step {
    std::string injection; // the call, and which of its kind
    std::string shown;     // the call and the name of its file
};

// Every step of the save that a route ends with, in a run that was only watched: each traced call from the opening of
// the journey's new file up to the next save of the profile alone, which the map makes once the commit is done.
std::vector<Step> SaveSteps(const std::string& traceFile)
{
    std::map<std::string, int> counts;
    std::vector<Step> steps;
    bool saving = false;
    bool recordGone = false;
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);) {
        const size_t call = line.find_first_not_of("0123456789 ");
        const size_t open = call == std::string::npos ? call : line.find('(', call);
        if (open == std::string::npos)
            continue;
        // Not a resumed call, a signal or the end.
        const std::string name = line.substr(call, open - call);
        if (name.empty() ||
            !std::ranges::all_of(name, [](unsigned char c) { return std::islower(c) || std::isdigit(c); }))
            continue;
        const int ordinal = ++counts[name];
        const std::string path = name == "openat" ? Unescape(Between(line, open, '"', '"')) : "";
        if (path.ends_with(std::string(kJourneyFile) + ".new"))
            saving = true;
        if (saving && recordGone && path.ends_with(std::string(kProfileFile) + ".new"))
            break;
        recordGone = recordGone || name.starts_with("unlink");
        if (saving) {
            const bool byDescriptor = name == "write" || name == "fsync";
            const std::string file = Unescape(Between(line, open, byDescriptor ? '<' : '"', byDescriptor ? '>' : '"'));
            steps.push_back(
                {name + ":when=" + std::to_string(ordinal), name + " " + fs::path(file).filename().string()});
        }
    }
    return steps;
}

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
        mStagedCoins = SavedGame::Load()->mCoins + kCarriedCoins;
    }

    // A copy of the staged folder.
    std::string Fresh(const std::string& name) const
    {
        const std::string folder = mFolder.Path() + name + "/";
        fs::create_directories(folder + "saves");
        fs::copy(mStaged, folder + "saves");
        return folder + "saves/";
    }

    // The journey and the player's coins in the profile, as the next start in `folder` finds them, or nothing.
    std::optional<std::pair<SavedGame, int>> ReadBack(const std::string& folder) const
    {
        FileCommit::Recover(folder);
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
    int mStagedCoins = 0; // the journey's and the profile's together
};

// The level's way out and the store's are killed side by side, each on a display of its own, at each step of their
// save in turn. Each killed run starts from the staged files, with coins carried in the profile.
TEST_F(RealProgram, KilledWhileSavingStartsAgainFromTheOldFilesOrTheNew)
{
    struct Lane {
        Route route;
        const char* name;
        Display display;
        std::vector<Step> steps;
        std::string folder;
        std::map<std::string, std::vector<std::uint8_t>> before;
        Outcome outcome;
    };
    const std::string program = mFolder.Path() + "ormalis";
    std::array<Lane, 2> lanes{{{.route = Route::Level, .name = "level"}, {.route = Route::Store, .name = "store"}}};
    for (const Lane& lane : lanes)
        ASSERT_FALSE(lane.display.Name().empty()) << "Xvfb did not start";
    int runs = 0;
    // Each lane that `injection` gives a step to plays once, from `folder` when it is given, else from a fresh copy.
    const auto runSideBySide = [&](const std::function<std::optional<std::string>(Lane&)>& injection, bool fresh) {
        std::vector<std::thread> threads;
        for (Lane& lane : lanes) {
            const std::optional<std::string> kill = injection(lane);
            if (!kill)
                continue;
            EXPECT_TRUE(lane.display.Answers()) << "display " << lane.display.Name() << " does not answer";
            if (fresh)
                lane.folder = Fresh(std::string(lane.name) + std::to_string(++runs));
            for (const char* file : {kJourneyFile, kProfileFile})
                lane.before[file] = ReadWholeFile(lane.folder + file);
            threads.emplace_back([&, kill] {
                lane.outcome =
                    GameRun(lane.display, program, lane.folder, *kill, lane.folder + "../trace").Play(lane.route);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
    };
    const auto expectCountedOnce = [&](const Lane& lane) {
        const auto read = ReadBack(lane.folder);
        ASSERT_TRUE(read) << "the files can't be read back";
        EXPECT_EQ(read->first.mCoins + read->second, mStagedCoins)
            << read->first.mCoins << " coins in the journey and " << read->second << " carried";
    };

    runSideBySide([](Lane&) { return std::string(); }, true);
    for (Lane& lane : lanes) {
        SCOPED_TRACE(lane.name);
        ASSERT_TRUE(lane.outcome.reachedMap && !lane.outcome.killed) << Tail(lane.outcome.log);
        lane.steps = SaveSteps(lane.folder + "../trace");
        EXPECT_GE(lane.steps.size(), 10u) << "the save was not seen";
        expectCountedOnce(lane);
        const auto after = ReadBack(lane.folder);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->second, 0) << "the carried coins went into the journey";
    }

    const size_t rounds = std::max(lanes[0].steps.size(), lanes[1].steps.size());
    for (size_t round = 0; round < rounds; ++round) {
        runSideBySide(
            [&](Lane& lane) {
                return round < lane.steps.size() ? std::optional(lane.steps[round].injection) : std::nullopt;
            },
            true);
        for (Lane& lane : lanes) {
            if (round >= lane.steps.size())
                continue;
            SCOPED_TRACE(std::string(lane.name) + ", killed at " + lane.steps[round].shown);
            ASSERT_FALSE(lane.outcome.hung) << "it did not end when asked; its log ends\n" << Tail(lane.outcome.log);
            ASSERT_TRUE(lane.outcome.killed) << "it was not killed; its log ends\n" << Tail(lane.outcome.log);
            FileCommit::Recover(lane.folder);
            auto versions = WrittenVersions(lane.folder + "../trace");
            for (const char* file : {kJourneyFile, kProfileFile}) {
                const auto found = ReadWholeFile(lane.folder + file);
                auto& allowed = versions[file];
                allowed.push_back(lane.before[file]);
                EXPECT_NE(std::find(allowed.begin(), allowed.end(), found), allowed.end())
                    << file << " is neither the old file nor one that was written whole";
            }
            expectCountedOnce(lane);
        }
    }

    // The game starts again from what the last kill left, and its ordinary quit counts the coins once.
    runSideBySide([](Lane&) { return std::string(); }, false);
    for (const Lane& lane : lanes) {
        SCOPED_TRACE(lane.name);
        EXPECT_TRUE(lane.outcome.reachedMap && !lane.outcome.killed && !lane.outcome.hung) << Tail(lane.outcome.log);
        expectCountedOnce(lane);
    }
}

} // namespace
