#include "app/Folders.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// In a process of its own, so that a probe that hangs is seen and ends there.
bool PreparedInTime(const fs::path& folder)
{
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        std::_Exit(PrepareDataFolder(folder) ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Files that lie in the folder already, under any name, are the player's or a stranger's: the test of whether the
// folder can be written opens none of them, and leaves nothing behind.
TEST(Folders, ProvingAFolderWritableTouchesNothingInIt)
{
    const fs::path box = fs::temp_directory_path() / ("ormalis-folders-" + std::to_string(getpid()));
    for (const bool pipe : {false, true}) {
        fs::remove_all(box);
        const fs::path folder = box / "saves";
        fs::create_directories(folder);
        std::ofstream(box / "outside") << "precious";
        if (pipe)
            ASSERT_EQ(mkfifo((folder / "write-test.tmp").c_str(), 0600), 0);
        else
            fs::create_symlink(box / "outside", folder / "write-test.tmp");

        EXPECT_TRUE(PreparedInTime(folder)) << (pipe ? "pipe" : "link");
        EXPECT_EQ(Contents(box / "outside"), "precious");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    }
    EXPECT_TRUE(PreparedInTime(box / "new" / "deeper")) << "made when missing";
    EXPECT_FALSE(PreparedInTime(box / "outside" / "saves")) << "a file in the way";
    fs::remove_all(box);
}

} // namespace
