// tour FOLDER LEVEL [SCREEN...]: saves a screenshot of each screen as a journey at that level finds it, drawn by real
// OpenGL. It is the quickest way to see a changed picture in place. ORMALIS_ZOOM=2 doubles the size.
#include "level/GameBoard.h"
#include "shell/GameApp.h"
#include "support/Staging.h"

#include <algorithm>

namespace {

bool IsStage(std::string_view name)
{
    return std::ranges::any_of(EveryStage(), [&](const Stage& stage) { return stage.name == name; });
}

int Usage()
{
    std::fprintf(
        stderr,
        "usage: tour FOLDER LEVEL [SCREEN...]   (LEVEL 1 to %d; without SCREEN, all of them)\nscreens:", kLevelCount);
    for (const Stage& stage : EveryStage())
        std::fprintf(stderr, " %s", stage.name);
    std::fputs("\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr int kSettlingFrames = 8 * HeadlessEngine::kFramesPerSecond;
    const int asked = argc > 2 ? std::atoi(argv[2]) : 0;
    const std::vector<std::string> wanted(argv + std::min(argc, 3), argv + argc);
    if (asked < 1 || asked > kLevelCount || !std::ranges::all_of(wanted, IsStage))
        return Usage();
    const char* zoomText = std::getenv("ORMALIS_ZOOM");
    const int zoom = zoomText ? std::clamp(std::atoi(zoomText), 1, 4) : 1;
    GameDriver game({.drawEveryFrame = false, .realGl = true, .glWindow = {800 * zoom, 600 * zoom}});
    if (!game.Start())
        return 1;

    for (const Stage& stage : EveryStage()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), stage.name) == wanted.end())
            continue;
        const int level = LevelFor(stage, asked);
        StageJourney(RichJourney(level, GAME_MODE_NORMAL));
        gPlayerProfile.mHints.fill(1);
        stage.open(level);
        if (auto* board = GameDriver::Top<GameBoard>(); board && !board->mDesignMode) {
            FillShare(board->mPuzzle, 0.6f);
            game.Frames(kSettlingFrames);
        }
        game.Frames(std::string_view(stage.name) == "card" ? kSettlingFrames / 4 : kSettlingFrames);
        if (!game.Screenshot(std::string(argv[1]) + "/" + stage.name + "-" + argv[2] + ".png"))
            return 1;
    }
    return 0;
}
