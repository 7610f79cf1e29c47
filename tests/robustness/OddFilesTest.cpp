/*
 * Puts things that are not plain files where the game expects its own, and checks that it still
 * starts, plays and ends. The first two tests fork a child for each case, which plants the thing,
 * runs the game and reports through its exit code, while the parent waits and names the signal if
 * one ended the child. The last test runs in the test's own process: it lets the game write its
 * files into a very long folder, then walks the disk for strays.
 */
#include "framework/Board.h"
#include "framework/PCImage.h"
#include "level/SavedGame.h"
#include "platform/RateManager.h"
#include "platform/SettingsStore.h"
#include "shell/GameApp.h"
#include "support/GameDriver.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kPlayerFiles[]{"ud.bin", "profile.dat", "savedgamekzt1.dat", "rd.bin", "dot.gif"};

enum OddThing { SPARSE_FILE, PIPE, FOLDER, LINK_TO_ZEROS };

void Put(OddThing thing, const fs::path& path)
{
    switch (thing) {
    case SPARSE_FILE:
        std::fclose(std::fopen(path.c_str(), "wb"));
        // Sets a size of 6 GiB without writing any data. That is more than the 4 GiB of address
        // space the player gets, so reading the file whole cannot succeed there.
        fs::resize_file(path, std::uintmax_t(6) << 30);
        return;
    case PIPE:
        // A plain open of a pipe for reading waits until someone opens it for writing, and here
        // nobody does.
        mkfifo(path.c_str(), 0600);
        return;
    case FOLDER:
        fs::create_directory(path);
        return;
    case LINK_TO_ZEROS:
        fs::create_symlink("/dev/zero", path);
        return;
    }
}

// In a process of its own, so that a hang or an exhausted memory is seen and ends there. Sanitizers need more address
// space than the limit allows, so there the sizes alone must keep the memory in bounds.
int PlayWith(OddThing thing, const char* file)
{
    // Only the parent returns from here, with the child's id or -1. The child runs to _Exit below
    // and never gets back into the test loop.
    const pid_t player = fork();
    if (player != 0)
        return player;
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit fourGigabytes{rlim_t(4) << 30, rlim_t(4) << 30};
    setrlimit(RLIMIT_AS, &fourGigabytes);
#endif
    // The alarm's signal ends a hung child, which the parent then sees as a signal and not as an
    // exit code.
    alarm(120);
    GameDriver game;
    // Between construction, which provides the writable folder, and Start, so that the thing is
    // already there when the game starts.
    Put(thing, game.mFiles.WritableFolder() + file);
    const bool played = game.Start() && !SavedGame::Load().has_value();
    game.RunUntil([] { return false; }, 60);
    std::_Exit(played ? 0 : 1);
}

TEST(OddFiles, NoneInAPlayerFilesPlaceCanHangOrExhaustTheGame)
{
    for (const char* file : kPlayerFiles) {
        for (const OddThing thing : {SPARSE_FILE, PIPE, FOLDER, LINK_TO_ZEROS}) {
            const pid_t player = PlayWith(thing, file);
            int status = 0;
            ASSERT_EQ(waitpid(player, &status, 0), player);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << file << " as odd thing " << thing << ": "
                << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
        }
    }
}

// The pictures of the player's jewelry and designs lie in the data folder as well. Only a plain file is one.
TEST(OddFiles, NoneInAPicturesPlaceCanHangTheGame)
{
    for (const OddThing thing : {SPARSE_FILE, PIPE, FOLDER, LINK_TO_ZEROS}) {
        const pid_t viewer = fork();
        if (viewer == 0) {
            alarm(20);
            GameDriver game;
            Put(thing, game.mFiles.WritableFolder() + "jewelrykzt101.png");
            if (!game.Start())
                std::_Exit(2);
            // Exit code 0 means the picture was refused, 1 that it was taken as valid, and 2 that
            // the game did not start.
            std::_Exit(PCImage(FOLDER_DATA, "jewelrykzt101.png", 0, false).IsValid() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(viewer, &status, 0), viewer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "odd thing " << thing << ": " << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    }
}

// A long folder is a chain of folders, each name at most 255 characters long.
TEST(OddFiles, EveryFileOfALongFolderStaysInIt)
{
    const TempFolder box;
    std::string folder = box.Path();
    while (folder.size() < 3500)
        folder += std::string(200, 'e') + "/";
    fs::create_directories(folder);
    {
        // The inner block ends the game before the folder is walked.
        GameDriver game({.dataFolder = folder});
        ASSERT_TRUE(game.Start());
        SavedGame().Save();
        gGameApp->saveProfiles();
        UDSetInteger("musvol", 500);
        RateManager::Update();
        Board::SaveID();
    }
    std::vector<std::string> stray;
    std::set<std::string> inside;
    for (const auto& entry : fs::recursive_directory_iterator(box.Path())) {
        const std::string found = entry.path().string();
        // The long folder's own parents are no strays: with a slash added, their paths are
        // beginnings of it.
        if (found.starts_with(folder))
            inside.insert(entry.path().filename().string());
        else if (!folder.starts_with(found + "/"))
            stray.push_back(found);
    }
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(stray.empty()) << stray.front();
    for (const char* file : kPlayerFiles)
        EXPECT_TRUE(inside.contains(file)) << file;
}

} // namespace
