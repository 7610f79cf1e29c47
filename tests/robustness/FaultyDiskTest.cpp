/*
 * Checks that a save which fails or is killed part way leaves files that the game can still use.
 * The first test makes each disk step of each stored file's save fail in turn and compares the
 * bytes before and after. The second kills a child process at varying moments while it saves. The
 * third lays out by hand the files of a half-done commit and lets a fresh start finish it.
 */
#include "framework/Board.h"
#include "framework/FileCommit.h"
#include "framework/GameFile.h"
#include "platform/RateManager.h"
#include "platform/SettingsStore.h"
#include "platform/Utilities.h"
#include "shell/GameApp.h"
#include "support/Staging.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct StoredFile {
    const char* name;
    void (*write)(int version); // writes something different for each version
};

// The game writes its identifiers only while none are stored, so each version stands for the first identifiers that
// another installation was given: they are taken where no file is stored yet.
void SaveIdentifiers(int version)
{
    const std::string folder = Board::GetDataFolder();
    const std::string given = "device-" + std::to_string(version);
    Board::SetDataFolder((folder + "elsewhere/").c_str());
    Board::SetDeviceID(given.c_str());
    Board::SetUniqueID(given.c_str());
    // Back to the real folder before saving, or the identifiers would be stored elsewhere.
    Board::SetDataFolder(folder.c_str());
    Board::SaveID();
}

// Each row changes one stored value and saves it by the game's own means. Versions 1 and 2 must
// give different bytes, or the test could not tell an old file from a new one. The lambdas capture
// nothing, so that they convert to plain function pointers.
const StoredFile kStoredFiles[]{
    {"savedgamekzt1.dat",
     [](int version) {
         SavedGame journey;
         journey.mScore = version;
         journey.Save();
     }},
    {"profile.dat",
     [](int version) {
         gPlayerProfile.mCarriedCoins = version;
         gGameApp->saveProfiles();
     }},
    {"ud.bin", [](int version) { UDSetInteger("musvol", version); }},
    {"rd.bin", [](int version) { version == 1 ? RateManager::DidRate() : RateManager::RateLater(); }},
    {"dot.gif", SaveIdentifiers},
};

// Returns what is on the disk after the attempt, whether or not the save succeeded.
std::vector<std::uint8_t> Written(GameDriver& game, const StoredFile& file, int version)
{
    file.write(version);
    return ReadWholeFile(game.mFiles.WritableFolder() + file.name);
}

TEST(FaultyDisk, EveryStoredFileStaysWholeWhicheverStepFails)
{
    GameDriver game;
    ASSERT_TRUE(game.Start());
    for (const StoredFile& file : kStoredFiles) {
        // No step count is fixed here: the loop goes on until a save meets no failure, which means
        // that `step` lies past its last one. A save of five steps fails at 0 to 4 and succeeds at
        // 5.
        for (int step = 0;; ++step) {
            // The disk must work again before version 1 is written, since that file is what the
            // failing save is compared with.
            game.mFiles.Mend();
            const auto old = Written(game, file, 1);
            // Cleared after the good save, so that only failures during the save of version 2
            // count.
            game.mFiles.mFailures = 0;
            game.mFiles.FailStep(step);
            const auto found = Written(game, file, 2);
            // Two empty results would be equal too, and the comparison below would prove nothing.
            ASSERT_FALSE(old.empty()) << file.name;
            if (game.mFiles.mFailures == 0) {
                EXPECT_NE(found, old) << file.name;
                EXPECT_GE(step, 5) << file.name << " is not created, written, synced, closed and renamed";
                break;
            }
            EXPECT_EQ(found, old) << file.name << ", step " << step;
        }
    }
}

TEST(FaultyDisk, AProcessKilledWhileSavingLeavesTheOldJourneyOrTheNew)
{
    GameDriver game;
    ASSERT_TRUE(game.Start());
    const std::array journeys{RichJourney(10, GAME_MODE_NORMAL), RichJourney(11, GAME_MODE_NORMAL)};
    // Gives the first round a journey to find even if the child dies before its first save.
    StageJourney(journeys[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        // Must come before the kill: a failed fork gives -1, and kill(-1) would signal every
        // process it may reach.
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child never leaves this loop, so it never runs the rest of the test.
            for (size_t turn = 0;; ++turn)
                journeys[turn % 2].Save();
        }
        // From 1000 microseconds in the first round to 6343 in the last, so that the kills fall at
        // different points of a save.
        usleep(useconds_t(1000 + 137 * round));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read.
        waitpid(saver, nullptr, 0);

        const auto found = ReadWholeFile(SavedGame::Path());
        ASSERT_TRUE(found == journeys[0].ToBytes() || found == journeys[1].ToBytes()) << "round " << round;
    }
}

// A kill after the commit's record was written, and after the journey took the carried coins but before the profile
// let them go: the next start itself must finish the save, or it would count those coins twice.
TEST(FaultyDisk, AStartFinishesTheSaveThatAKillLeftHalfDone)
{
    const TempFolder box;
    const std::string folder = box.Path();
    {
        GameDriver game({.dataFolder = folder});
        ASSERT_TRUE(game.Start());
        gPlayerProfile.mCarriedCoins = 0;
        gGameApp->saveProfiles();
        // The profile's bytes without the carried coins, as the game itself writes them. They
        // become the new file that the commit had still to put in place.
        const std::vector<std::uint8_t> letGo = ReadWholeFile(folder + GameApp::kProfileFileName);
        gPlayerProfile.mCarriedCoins = 50;
        gGameApp->saveProfiles();
        ASSERT_TRUE(WriteWholeFile(folder + GameApp::kProfileFileName + ".new", letGo));
        SavedGame journey;
        // Already includes the 50 carried coins. If the start ignored the record, the sum below
        // would be 200.
        journey.mCoins = 150;
        ASSERT_TRUE(journey.Save());
        // The record gives the file's name, then the size and digest of its new content, so both
        // must be taken from the bytes written to the ".new" file.
        const std::string record = std::string(GameApp::kProfileFileName) + " " + std::to_string(letGo.size()) + " " +
                                   std::to_string(GameFile::Digest(letGo)) + "\n";
        ASSERT_TRUE(WriteWholeFile(folder + FileCommit::kRecordName,
                                   {reinterpret_cast<const std::uint8_t*>(record.data()), record.size()}));
    }
    GameDriver game({.dataFolder = folder});
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(SavedGame::Load()->mCoins + gPlayerProfile.mCarriedCoins, 150);
    EXPECT_FALSE(SomethingAt(folder + FileCommit::kRecordName));
}

} // namespace
