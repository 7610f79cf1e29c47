// Measures the game at 800x600 against a bare window that draws one background. scripts/bench runs it with software GL.
// Both draw into a real window on the display and swap its buffers, without waiting for the display, so that showing a
// frame counts too. Each measurement has a process of its own, so that memory and start-up times don't colour each
// other.
#include "engine/desktop/MixerAudio.h"
#include "framework/AppDelegate.h"
#include "framework/Graphics.h"
#include "level/GameBoard.h"
#include "screens/GameMap.h"
#include "screens/MainMenu.h"
#include "shell/GameApp.h"
#include "shell/OMTransition.h"
#include "support/Staging.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kFrames = 1000;
// Rounds of a bare window and then the level, since a busy machine slows whatever runs at the time: the round with the
// median share counts. The first round is that of the other measurements.
constexpr int kFrameRounds = 3;

struct Spread {
    double median = 0;
    double p99 = 0;
};

struct Results {
    double bareStart, bareMemory, gameStart, gameMemory, memoryGrowth, slowestSwitch, slowestFirstVisit;
    double shownCpu, hiddenCpu; // percent of one core; negative when the window never went
    Spread ownWork, glitterFrame;
    std::array<double, kFrameRounds> bareRounds; // median frames
    std::array<Spread, kFrameRounds> levelRounds;
    int round;
    int level, textureSwitches;
    char slowestStage[16];
    char slowestFirstStage[16];
};

template <typename Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <typename Work>
Spread Sample(int count, Work work)
{
    std::vector<double> times;
    while (int(times.size()) < count)
        times.push_back(Milliseconds(work));
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

double Megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field)
            status >> kilobytes;
    }
    return kilobytes / 1024;
}

// The real mixer, which also notes the effects that it started, so that they can be stopped.
class StoppableMixer : public engine::Audio {
public:
    explicit StoppableMixer(const engine::Files& files) : mMixer(files) {}

    void Preload(const std::string& path) override
    {
        ++mEffects[path];
        mMixer.Preload(path);
    }
    void Uncache(const std::string& path) override
    {
        if (const auto effect = mEffects.find(path); effect != mEffects.end() && --effect->second == 0)
            mEffects.erase(effect);
        mMixer.Uncache(path);
    }
    int Play(const std::string& path, bool loop, float volume) override
    {
        const int id = mMixer.Play(path, loop, volume);
        if (id != kNoSound && mEffects.contains(path))
            mStarted.push_back(id);
        return id;
    }
    void Stop(int id) override { mMixer.Stop(id); }
    void Pause(int id) override { mMixer.Pause(id); }
    void Resume(int id) override { mMixer.Resume(id); }
    void SetVolume(int id, float volume) override { mMixer.SetVolume(id, volume); }
    void PauseAll() override { mMixer.PauseAll(); }
    void ResumeAll() override { mMixer.ResumeAll(); }

    // The music plays on; the ids of ended effects are ignored.
    void StopEffects()
    {
        for (const int id : mStarted)
            mMixer.Stop(id);
        mStarted.clear();
    }

private:
    engine::MixerAudio mMixer;
    std::map<std::string, int> mEffects; // preloaded paths, with their holders
    std::vector<int> mStarted;
};

// With real GL in a window on the display, and the real mixer. The window is opened as the game opens it, with the
// depth and stencil buffers that the game asks for: software GL leaves out its fast paths for rectangles on a
// framebuffer that has them, so a window without them would measure a faster game than players have.
class FullGame : public GameDriver {
public:
    FullGame()
        : GameDriver({.drawEveryFrame = false,
                      .realGl = true,
                      .onDisplay = true,
                      .context = AppDelegate().GetContextAttributes()})
    {
    }
    ~FullGame() override { EndScene(); }
    engine::Audio& GetAudio() override { return mMixer; }

    // Before memory is read, so that it is the game's alone and the same on every visit: lets go of what the test
    // engine records for tests to read (every log line and step of the files, which grow with every level played),
    // and stops the effects still playing. The game runs dozens of times faster than its sounds play, and would leave
    // some twenty effects' decoders playing, as many as the machine's speed lets end.
    void Settle()
    {
        mLog = {};
        mFiles.mJournal = {};
        mJava.mCalls = {};
        mOpenedUrls = {};
        mMixer.StopEffects();
    }

    void WholeFrames(int count = 1)
    {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
            Draw();
            Present();
            Gl().Finish();
        }
    }

private:
    StoppableMixer mMixer{mFiles};
};

void EnterPlay(GameDriver& game, int level)
{
    GameBoard& board = StageLevel(level, GAME_MODE_RELAXED);
    FillShare(board.mPuzzle, 0.5f);
    game.Frames(20 * HeadlessEngine::kFramesPerSecond);
}

void BareFrame(HeadlessEngine& engine, const PCImage& background)
{
    engine.BeginFrame();
    Graphics g(VirtualCanvas::kWidth, VirtualCanvas::kHeight);
    g.DrawImage(&background, 0, 0);
    g.FlushQuads();
    engine.Present();
    engine.Gl().Finish();
}

void MeasureBareWindow(Results& results)
{
    std::optional<HeadlessEngine> engine;
    std::optional<PCImage> background;
    const auto frame = [&] { BareFrame(*engine, *background); };
    results.bareStart = Milliseconds([&] {
        engine.emplace(HeadlessOptions{.realGl = true, .onDisplay = true});
        background.emplace("gamebg1.jpg", 0, true);
        frame();
    });
    results.bareRounds[0] = Sample(kFrames, frame).median;
    results.bareMemory = Megabytes("VmHWM:");
}

void MeasureBareRound(Results& results)
{
    HeadlessEngine engine(HeadlessOptions{.realGl = true, .onDisplay = true});
    const PCImage background("gamebg1.jpg", 0, true);
    results.bareRounds[size_t(results.round)] = Sample(kFrames, [&] { BareFrame(engine, background); }).median;
}

void MeasureLevelRound(Results& results)
{
    FullGame game;
    game.Launch<AppDelegate>();
    game.Frames(6 * HeadlessEngine::kFramesPerSecond);
    EnterPlay(game, results.level);
    game.WholeFrames(10);
    results.levelRounds[size_t(results.round)] = Sample(kFrames, [&] { game.WholeFrames(); });
}

void MeasureOwnWork(Results& results)
{
    GameDriver game;
    game.Start();
    int mostSlots = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (const int slots = StageLevel(level).mPuzzle.mFilledCount; slots > mostSlots) {
            mostSlots = slots;
            results.level = level;
        }
        game.Frame();
    }
    EnterPlay(game, results.level);
    results.ownWork = Sample(kFrames, [&] {
        game.Frame();
        results.textureSwitches = std::max(results.textureSwitches, game.mRenderer.mTextureSwitches);
    });
}

void MeasureWholeGame(Results& results)
{
    std::optional<FullGame> game;
    results.gameStart = Milliseconds([&] {
        game.emplace();
        game->Launch<AppDelegate>();
        game->WholeFrames();
    });
    game->WholeFrames(6 * HeadlessEngine::kFramesPerSecond);

    // The whole round of switches three times, since a busy machine may slow any one of them; the slowest median
    // counts.
    constexpr int kRounds = 3;
    const std::span stages = EveryStage();
    std::vector<std::array<double, kRounds>> times(stages.size());
    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < stages.size(); ++i) {
            const int level = LevelFor(stages[i], results.level);
            StageJourney(RichJourney(level, GAME_MODE_RELAXED));
            times[i][size_t(round)] = Milliseconds([&] {
                stages[i].open(level);
                game->WholeFrames();
            });
            game->WholeFrames(10);
        }
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        // A player meets the first visit, which alone pays for what the driver prepares once.
        if (times[i][0] > results.slowestFirstVisit) {
            results.slowestFirstVisit = times[i][0];
            std::snprintf(results.slowestFirstStage, sizeof results.slowestFirstStage, "%s", stages[i].name);
        }
        std::ranges::sort(times[i]);
        if (const double median = times[i][kRounds / 2]; median > results.slowestSwitch) {
            results.slowestSwitch = median;
            std::snprintf(results.slowestStage, sizeof results.slowestStage, "%s", stages[i].name);
        }
    }

    EnterPlay(*game, results.level);
    game->WholeFrames(10);
    results.levelRounds[0] = Sample(kFrames, [&] { game->WholeFrames(); });
    gGameApp->mTransition->mGlitter = true;
    results.glitterFrame = Sample(200, [&] {
        if (gGameApp->mTransition->GetState() != TRANSITION_FADE_OUT)
            gGameApp->mTransition->SetState(TRANSITION_FADE_OUT);
        game->WholeFrames();
    });
    results.gameMemory = Megabytes("VmHWM:");
}

// The second way along the whole road must need no more than the first.
void MeasureGrowth(Results& results)
{
    FullGame game;
    game.Start();
    // The memory held after each level, once the map is back. A single reading swings by several MB with what the
    // allocator happens to keep, so the growth is the median of the 76 differences between the two ways.
    const auto travel = [&] {
        std::vector<double> held;
        for (int level = 1; level <= kLevelCount; ++level) {
            StageLevel(level);
            game.Frames(8 * HeadlessEngine::kFramesPerSecond);
            gGameApp->MainMenuToMap();
            game.WholeFrames(2);
            game.Settle();
            held.push_back(Megabytes("VmRSS:"));
        }
        return held;
    };
    const std::vector<double> first = travel();
    std::vector<double> growth = travel();
    for (size_t level = 0; level < growth.size(); ++level)
        growth[level] -= first[level];
    std::ranges::sort(growth);
    results.memoryGrowth = growth[growth.size() / 2];
}

double CpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    std::getline(stat, field, ')');           // the name may hold spaces
    constexpr int kFieldsBeforeUserTime = 11; // from the state to the children's major faults
    for (int skipped = 0; skipped < kFieldsBeforeUserTime; ++skipped)
        stat >> field;
    double userTicks = 0, systemTicks = 0;
    stat >> userTicks >> systemTicks;
    return (userTicks + systemTicks) / double(sysconf(_SC_CLK_TCK));
}

template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The share of one core that the game takes over some seconds.
double CpuShare(pid_t pid)
{
    constexpr auto kSpan = std::chrono::seconds(10);
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(kSpan);
    return 100 * (CpuSeconds(pid) - before) / double(kSpan.count());
}

// The program that players start, beside this one, first shown and then with its window unmapped, which the game takes
// as being minimised: it should then sleep until it is shown again.
void MeasureHidden(Results& results)
{
    results.shownCpu = results.hiddenCpu = -1;
    const TempFolder data;
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ormalis";
    const std::string log = data.Path() + "log";
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(log.c_str(), "w", stderr))
            _exit(1);
        execl(game.c_str(), game.c_str(), "--size", "800x600", "--verbose", "--data-dir", data.Path().c_str(), nullptr);
        _exit(1);
    }
    const auto logged = [&](std::string_view text) {
        std::ifstream file(log);
        for (std::string line; std::getline(file, line);) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    };
    if (WaitUntil([&] { return logged("frames a second"); }, std::chrono::seconds(60))) {
        results.shownCpu = CpuShare(pid);
        const std::string hide = "xdotool search --sync --pid " + std::to_string(pid) + " --name Ormalis windowunmap";
        if (std::system(hide.c_str()) == 0 && WaitUntil([&] { return logged("APP__BG"); }, std::chrono::seconds(10)))
            results.hiddenCpu = CpuShare(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Each screen that a player can stay on, shown at 60 frames a second as the game shows it, against the bare window
// shown the same way: the share of the CPU that each takes while the screen has settled, with Mesa's own rasterizer
// threads and with one. Every frame is drawn anew, as the game draws it.
constexpr int kScreenRounds = 3;
constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / HeadlessEngine::kFramesPerSecond);
constexpr int kShownFrames = 6 * HeadlessEngine::kFramesPerSecond;

struct ScreenShow {
    const char* name;
    const char* stage;       // the switch that shows the screen
    void (*over)(FullGame&); // a dialog opened over it, or null
};

void OpenOverTitle(int button)
{
    GameDriver::Top<MainMenu>()->ButtonDepress(button);
}

void PauseLevel(FullGame& game)
{
    auto* board = GameDriver::Top<GameBoard>();
    game.RunUntil([&] { return board->mIntroPhase == INTRO_OVER; });
    const AlphaButton& menu = *board->mMenuButton;
    game.Tap(menu.mX + menu.mWidth / 2, menu.mY + menu.mHeight / 2);
}

constexpr ScreenShow kScreens[]{
    {"title", "title", nullptr},
    {"map", "map", nullptr},
    {"store", "store", nullptr},
    {"story", "opening", nullptr},
    {"hidden jewels", "hidden", nullptr},
    {"jewel memory", "memory", nullptr},
    {"level", "level", nullptr},
    {"high scores", "scores", nullptr},
    {"options over the title", "title", [](FullGame&) { OpenOverTitle(MainMenu::BUTTON_OPTIONS); }},
    {"help over the title", "title", [](FullGame&) { OpenOverTitle(MainMenu::BUTTON_HOW_TO_PLAY); }},
    {"game mode over the map", "map", [](FullGame&) { GameDriver::Top<GameMap>()->ButtonDepress(MAP_ACTION_PLAY); }},
    {"the new game question over the map", "map",
     [](FullGame&) { GameDriver::Top<GameMap>()->ButtonDepress(MAP_ACTION_NEW_GAME); }},
    {"pause over the level", "level", PauseLevel},
};
constexpr size_t kScreenCount = std::size(kScreens);
constexpr int kRows = 2; // Mesa's own threads, then one

struct ScreenResults {
    int level;
    // Percent of a core, and frames that missed their 60th of a second, of each row, round and screen.
    double bare[kRows][kScreenRounds];
    int bareMissed[kRows][kScreenRounds]; // what the machine itself misses, to read the screens' misses against
    double shown[kRows][kScreenRounds][kScreenCount];
    int missed[kRows][kScreenRounds][kScreenCount];
    int row, round;
    bool only[kScreenCount];
    char pictures[256]; // the folder for pictures of the screens instead of measurements, if any
};

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Draws frames at 60 a second for as long as asked, and gives the share of a core taken meanwhile and the frames that
// were not done within their own 60th of a second.
template <typename Frame>
std::pair<double, int> Paced(int frames, Frame frame)
{
    const double cpuBefore = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    auto due = start;
    int missed = 0;
    for (int drawn = 0; drawn < frames; ++drawn) {
        frame();
        due += kFramePeriod;
        const auto now = std::chrono::steady_clock::now();
        if (now > due) {
            ++missed;
            due = now; // the next frame starts at once and has its whole period
        } else {
            std::this_thread::sleep_until(due);
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {100 * (ProcessCpuSeconds() - cpuBefore) / wall, missed};
}

void UseRow(int row)
{
    if (row == 1)
        setenv("LP_NUM_THREADS", "1", 1);
}

void MeasureBareShown(ScreenResults& results)
{
    UseRow(results.row);
    HeadlessEngine engine(HeadlessOptions{.realGl = true, .onDisplay = true});
    const PCImage background("gamebg1.jpg", 0, true);
    const auto frame = [&] { BareFrame(engine, background); };
    Paced(HeadlessEngine::kFramesPerSecond, frame);
    std::tie(results.bare[results.row][results.round], results.bareMissed[results.row][results.round]) =
        Paced(kShownFrames, frame);
}

// Shows a screen as it is measured, settled.
void OpenScreen(FullGame& game, const ScreenShow& show, int level)
{
    const std::span stages = EveryStage();
    const auto* stage =
        &*std::ranges::find_if(stages, [&](const Stage& s) { return s.name == std::string_view(show.stage); });
    StageJourney(RichJourney(level, GAME_MODE_RELAXED));
    stage->open(level);
    if (auto* board = GameDriver::Top<GameBoard>())
        FillShare(board->mPuzzle, 0.5f);
    game.Frames(8 * HeadlessEngine::kFramesPerSecond);
    if (show.over) {
        show.over(game);
        game.Frames(3 * HeadlessEngine::kFramesPerSecond);
    }
}

void MeasureScreensShown(ScreenResults& results)
{
    UseRow(results.row);
    FullGame game;
    game.Start();
    const auto frame = [&] { game.WholeFrames(); };
    for (size_t screen = 0; screen < kScreenCount; ++screen) {
        if (!results.only[screen])
            continue;
        OpenScreen(game, kScreens[screen], results.level);
        Paced(HeadlessEngine::kFramesPerSecond, frame);
        std::tie(results.shown[results.row][results.round][screen],
                 results.missed[results.row][results.round][screen]) = Paced(kShownFrames, frame);
    }
}

// A picture of each screen as it is measured, to compare by eye.
void SaveScreens(ScreenResults& results)
{
    FullGame game;
    game.Start();
    for (size_t screen = 0; screen < kScreenCount; ++screen) {
        if (!results.only[screen])
            continue;
        OpenScreen(game, kScreens[screen], results.level);
        std::string name = kScreens[screen].name;
        std::ranges::replace(name, ' ', '-');
        if (!game.Screenshot(std::string(results.pictures) + "/" + name + ".png"))
            _exit(1);
    }
}

// The median of some rounds, with the least and the most.
struct Rounds {
    double median, least, most;
};

template <typename Value>
Rounds OverRounds(Value value)
{
    std::array<double, kScreenRounds> values{};
    for (int round = 0; round < kScreenRounds; ++round)
        values[size_t(round)] = value(round);
    std::ranges::sort(values);
    return {values[kScreenRounds / 2], values.front(), values.back()};
}

void PrintScreens(const ScreenResults& r)
{
    std::printf(
        "\n| Shown at 60 frames a second, %d s once settled | CPU with Mesa's threads | with one thread | Frames "
        "missed with one thread, of %d |\n|---|---|---|---|\n",
        kShownFrames / HeadlessEngine::kFramesPerSecond, kShownFrames);
    const auto bare = [&](int row) { return OverRounds([&](int round) { return r.bare[row][round]; }); };
    const Rounds bareRows[kRows]{bare(0), bare(1)};
    const int bareMissed = *std::ranges::max_element(r.bareMissed[1]);
    std::printf("| The bare window | %.0f %% of a core (%.0f to %.0f) | %.0f %% (%.0f to %.0f) | at most %d |\n",
                bareRows[0].median, bareRows[0].least, bareRows[0].most, bareRows[1].median, bareRows[1].least,
                bareRows[1].most, bareMissed);
    for (size_t screen = 0; screen < kScreenCount; ++screen) {
        if (!r.only[screen])
            continue;
        const auto share = [&](int row) {
            return OverRounds([&](int round) { return r.shown[row][round][screen] / r.bare[row][round]; });
        };
        const Rounds threads = share(0), one = share(1);
        int missed = 0;
        for (int round = 0; round < kScreenRounds; ++round)
            missed = std::max(missed, r.missed[1][round][screen]);
        std::string name = kScreens[screen].name;
        if (name == "level")
            name += " " + std::to_string(r.level);
        std::printf("| %s | %.1f times (%.1f to %.1f) | %.1f times (%.1f to %.1f) | at most %d |\n", name.c_str(),
                    threads.median, threads.least, threads.most, one.median, one.least, one.most, missed);
    }
    std::printf("\nThe median of %d rounds, each of which measured the bare window and then every screen, with each "
                "kind of threads; the least and the most in brackets.\n",
                kScreenRounds);
}

void Print(const Results& r)
{
    std::printf("| In level %d, the largest | Measured | Aim |\n|---|---|---|\n", r.level);
    std::printf("| The game's own work per frame | median %.2f ms, 99th percentile %.2f ms | 0.2 ms, 1 ms |\n",
                r.ownWork.median, r.ownWork.p99);
    std::array<int, kFrameRounds> rounds{};
    std::iota(rounds.begin(), rounds.end(), 0);
    const auto share = [&](int round) { return r.levelRounds[size_t(round)].median / r.bareRounds[size_t(round)]; };
    std::ranges::sort(rounds, {}, share);
    const int median = rounds[kFrameRounds / 2];
    std::printf("| A whole frame | median %.1f ms, %.1f times the bare window's %.1f ms (shares in %d rounds: %.1f to "
                "%.1f) | 4 times |\n",
                r.levelRounds[size_t(median)].median, share(median), r.bareRounds[size_t(median)], kFrameRounds,
                share(rounds.front()), share(rounds.back()));
    std::printf("| Its 99th percentile | %.1f ms; %.1f ms in the glitter transition | 16.7 ms |\n",
                r.levelRounds[size_t(median)].p99, r.glitterFrame.p99);
    std::printf("| Texture switches in a frame | at most %d | 60 |\n", r.textureSwitches);
    // A busy machine can slow the bare window's start more than the game's.
    const double extraStart = r.gameStart - r.bareStart;
    std::printf("| Start to first frame | %.0f ms %s than the bare window's %.0f ms | 150 ms |\n", std::abs(extraStart),
                extraStart < 0 ? "less" : "more", r.bareStart);
    std::printf(
        "| The slowest screen switch, with its first frame | %.0f ms (%s), the median of 3 rounds; %.0f ms (%s) on "
        "the first visit | 100 ms |\n",
        r.slowestSwitch, r.slowestStage, r.slowestFirstVisit, r.slowestFirstStage);
    std::printf("| Peak memory | %.0f MB above the bare window's %.0f MB | 64 MB |\n", r.gameMemory - r.bareMemory,
                r.bareMemory);
    std::printf("| Growth over 76 more levels, the median of each level's | %.1f MB | none |\n", r.memoryGrowth);
    if (r.hiddenCpu < 0)
        std::printf("| CPU while minimised | not measured: the game did not %s | 1 %% |\n",
                    r.shownCpu < 0 ? "start" : "take its window's hiding as minimising");
    else
        std::printf("| CPU while minimised | %.1f %% of a core (%.0f %% while shown) | 1 %% |\n", r.hiddenCpu,
                    r.shownCpu);
}

// In a process of its own; false when it failed.
template <typename Shared>
bool RunApart(void (*measure)(Shared&), Shared& results)
{
    if (fork() == 0) {
        measure(results);
        _exit(0);
    }
    int status = 0;
    return wait(&status) >= 0 && status == 0;
}

template <typename Shared>
Shared* SharedResults()
{
    void* shared = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return shared == MAP_FAILED ? nullptr : new (shared) Shared{};
}

bool MeasureScreens(ScreenResults& screens)
{
    for (screens.round = 0; screens.round < kScreenRounds; ++screens.round) {
        for (screens.row = 0; screens.row < kRows; ++screens.row) {
            if (!RunApart(MeasureBareShown, screens) || !RunApart(MeasureScreensShown, screens))
                return false;
        }
    }
    return true;
}

} // namespace

// With no argument, every measurement. "--screens" and some names of screens measure only their CPU while shown;
// "--pictures FOLDER" saves a picture of each screen as it would be measured.
int main(int argc, char** argv)
{
    Results* results = SharedResults<Results>();
    ScreenResults* screens = SharedResults<ScreenResults>();
    if (!results || !screens)
        return 1;
    if (argc == 3 && std::string_view(argv[1]) == "--pictures") {
        std::snprintf(screens->pictures, sizeof screens->pictures, "%s", argv[2]);
        std::fill(std::begin(screens->only), std::end(screens->only), true);
        return RunApart(MeasureOwnWork, *results) && (screens->level = results->level, RunApart(SaveScreens, *screens))
                   ? 0
                   : 1;
    }
    const bool screensOnly = argc > 1 && std::string_view(argv[1]) == "--screens";
    for (size_t screen = 0; screen < kScreenCount; ++screen)
        screens->only[screen] =
            !screensOnly || argc == 2 ||
            std::find(argv + 2, argv + argc, std::string_view(kScreens[screen].name)) != argv + argc;
    if (!RunApart(MeasureOwnWork, *results))
        return 1;
    screens->level = results->level;
    if (!screensOnly) {
        for (const auto measure : {MeasureBareWindow, MeasureWholeGame, MeasureGrowth, MeasureHidden}) {
            if (!RunApart(measure, *results))
                return 1;
        }
        for (results->round = 1; results->round < kFrameRounds; ++results->round) {
            if (!RunApart(MeasureBareRound, *results) || !RunApart(MeasureLevelRound, *results))
                return 1;
        }
        Print(*results);
        std::fflush(stdout); // before the measurements' processes, which would print it again
    }
    if (!MeasureScreens(*screens))
        return 1;
    PrintScreens(*screens);
    return 0;
}
