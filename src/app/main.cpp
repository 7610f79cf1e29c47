// Starts the game on the desktop engine.
#include "app/CommandLine.h"
#include "app/Folders.h"
#include "app/Pages.h"
#include "engine/desktop/DesktopEngine.h"
#include "framework/AppDelegate.h"
#include "level/GameBoard.h"
#include "platform/BuildSettings.h"
#include "platform/DeviceBridge.h"
#include "platform/UMPManager.h"

#include <cstdio>
#include <string>

namespace {

// Exit codes: a script can tell a wrong command line (2) from a game that couldn't start or run
// (1).
constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;
constexpr engine::Size kPictureSize{800, 600};

// The same handlers that the exported JNI functions call, so an answer takes one path through the
// game on either platform.
constexpr engine::JavaAnswers kAnswers{
    .inputSuccess = brksinkInputSuccess,
    .inputCanceled = brksinkInputCanceled,
    .dialogClosed = brksinkDialogClosed,
    .consentResult = brumpConsentResult,
    .privacyOptionsDismissed = brumpShowPrivacyOptionsDismissed,
    .termsAndAgeDismissed = brumpShowTOSAndAgeDismissed,
};

// Hands back the exit code, so that a caller can report and leave in one return statement.
int Fail(const std::string& reason, int exitCode = kCannotRun)
{
    std::fprintf(stderr, "ormalis: %s\n", reason.c_str());
    return exitCode;
}

bool LevelBoardIsOnTop()
{
    // With no board on top the cast of null gives null, and the answer is false.
    return dynamic_cast<GameBoard*>(Board::GetTopBoard()) != nullptr;
}

// The folders are checked before the window opens, so a failure there is reported without one.
int Play(const CommandLine& options)
{
    const auto assetFolder = FindAssetFolder();
    if (!assetFolder)
        return Fail("the game's assets are missing; scripts/build makes them");
    const std::string dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    // Checked before PrepareDataFolder, so that a folder with too long a path is never made. An
    // empty path skips this test and fails at the next one.
    if (!dataFolder.empty() && !DataFolderFits(dataFolder))
        return Fail("the data folder '" + dataFolder + "' is longer than " + std::to_string(LongestDataFolder()) +
                    " characters; choose another with --data-dir");
    if (dataFolder.empty() || !PrepareDataFolder(dataFolder))
        return Fail("can't write to the data folder '" + dataFolder + "'; choose another with --data-dir");

    // Declared before the engine and so destroyed after it: the scene that the engine still holds
    // may rely on the application until then.
    AppDelegate application;
    std::string error;
    auto window = engine::Window::Open({.title = "Ormalis",
                                        .size = options.size,
                                        .fullscreen = options.fullscreen,
                                        .context = application.GetContextAttributes()},
                                       error);
    if (!window)
        return Fail(error);
    // The engine takes over the window. It gets LevelBoardIsOnTop as a function, not a result,
    // because the top board changes during play.
    engine::DesktopEngine desktop(std::move(window), {.assetFolder = *assetFolder,
                                                      .dataFolder = dataFolder,
                                                      .pageFolder = FindPageFolder(),
                                                      .pictureSize = kPictureSize,
                                                      .answers = kAnswers,
                                                      .wantsSecondFinger = LevelBoardIsOnTop});
    return desktop.Run(application) ? 0 : Fail("the graphics driver can't run the game's OpenGL ES 2 shader");
}

} // namespace

int main(int argc, char** argv)
{
    // Skips the program's name. A bad command line wins over every option, and help wins over
    // version when both are given.
    const CommandLine options = CommandLine::Parse({argv + 1, argv + argc});
    if (!options.error.empty())
        return Fail(options.error, kBadUsage);
    if (options.help) {
        std::fputs(CommandLine::kUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Ormalis %s\n", ORMALIS_VERSION);
        return 0;
    }
    // Installed before Play, so that start-up is logged too. The line's length is passed along
    // because a string_view need not end in a null character.
    if (options.verbose)
        engine::SetLogSink(
            [](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
    return Play(options);
}
