/*
 * Exercises reading and writing of game files, from text held in memory and from files in a
 * scratch folder. Reading lines, numbers, characters and blocks is checked on short texts whose
 * ends and odd characters matter. Saving is checked through the disk: new contents go into a file
 * beside the old one and take its place when the file is closed, so a failure before that leaves
 * the old contents. The last tests put pipes, links, folders and a huge file in the way.
 */
#include "framework/GameFile.h"
#include "support/HeadlessEngine.h"

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;
using OpenFile = std::unique_ptr<GameFile, decltype(&GameFileClose)>;

// The deleter closes the file even when a failed assertion leaves the test early.
OpenFile Reading(std::string_view text)
{
    return {GameFileOpen(text.data(), int(text.size())), &GameFileClose};
}

// max counts the closing null too, so 4 gives pieces of at most three characters.
std::vector<std::string> Lines(std::string_view text, int max)
{
    const OpenFile file = Reading(text);
    std::vector<char> line(static_cast<size_t>(max));
    std::vector<std::string> lines;
    while (GameFileReadString(line.data(), max, file.get()))
        lines.emplace_back(line.data());
    return lines;
}

TEST(GameFile, ReadsLinesInPiecesAndSkipsEmptyOnes)
{
    EXPECT_THAT(Lines("ab\r\n\r\ncd", 10), ElementsAre("ab", "cd"));
    // The line end behind "def" goes with it and makes no empty line; only the one at the very
    // start does.
    EXPECT_THAT(Lines("\nabcdef\ng\n", 4), ElementsAre("", "abc", "def", "g"));
}

TEST(GameFile, ReadsNumbersAndSaturatesHugeOnes)
{
    // A lone minus sign reads as 0, and runs of blanks and line ends between numbers are skipped.
    const OpenFile file = Reading(" 12 -7\r\n\r\n- 99999999999999999999999 -99999999999999999999999\tabc");
    std::vector<int> numbers;
    for (int number = 0; GameFileReadInt(&number, file.get());)
        numbers.push_back(number);
    EXPECT_THAT(numbers, ElementsAre(12, -7, 0, INT_MAX, INT_MIN));
    // The read that ended the loop failed without taking the letter.
    EXPECT_EQ(GameFileReadChar(file.get()), 'a');
}

TEST(GameFile, ReadsCharactersSignedAndWithoutCarriageReturns)
{
    // 0xE9 is 233, as a signed character -23. The end gives -1024, which can't be mistaken for a
    // character as -1 could: 0xFF reads as that.
    const OpenFile file = Reading("a\r\n\xE9\r");
    for (const int expected : {97, 10, -23, -1024, -1024})
        EXPECT_EQ(GameFileReadChar(file.get()), expected);
}

TEST(GameFile, AReadTakesAllOrNothing)
{
    const OpenFile file = Reading("abcdef");
    // Room for the ten bytes asked for first, and a null after them.
    char buffer[11] = "";
    EXPECT_FALSE(GameFileRead(buffer, 5, 2, file.get()));
    // The product is 2 to the 32nd, which would wrap to 0 in 32 bits and pass for an empty read.
    EXPECT_FALSE(GameFileRead(buffer, 65536, 65536, file.get()));
    EXPECT_FALSE(GameFileRead(buffer, -1, 1, file.get()));
    EXPECT_STREQ(buffer, "");
    // Gets the text from its first letter, so the refused reads did not move the position.
    EXPECT_TRUE(GameFileRead(buffer, 3, 2, file.get()));
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_TRUE(GameFileEOF(file.get()));
}

TEST(GameFile, EmptyAndMissingFilesAndOddModesDontOpen)
{
    HeadlessEngine device;
    device.mFiles.ReplaceAsset("empty.dat", "");
    device.mFiles.ReplaceAsset("full.dat", "x");
    EXPECT_TRUE(GameFileCheckExists("empty.dat"));
    EXPECT_EQ(GameFileOpen("empty.dat", "rb"), nullptr);
    EXPECT_EQ(GameFileOpen("missing.dat", "r"), nullptr);
    EXPECT_EQ(GameFileOpen("full.dat", "a"), nullptr);
    EXPECT_EQ(GameFileOpen((device.mFiles.WritableFolder() + "no/folder").c_str(), "wb"), nullptr);
    EXPECT_NE(OpenFile(GameFileOpen("full.dat", "rb"), &GameFileClose), nullptr);
}

TEST(GameFile, AWriteThatFailsAtAnyStepLeavesTheOldFileWholeAndIsReported)
{
    HeadlessEngine device;
    const std::string folder = device.mFiles.WritableFolder();
    const std::string path = folder + "journey.dat";
    const auto save = [&](std::string_view first, std::string_view second) {
        GameFile* file = GameFileOpen(path.c_str(), "wb");
        if (!file)
            return false;
        // Closing must tell the truth even to a caller that ignores what the writes said.
        GameFileWrite(first.data(), 1, int(first.size()), file);
        GameFileWrite(second.data(), 1, int(second.size()), file);
        return GameFileClose(file);
    };
    // A missing file counts as empty here, so losing the old one would show.
    const auto stored = [&] {
        const auto bytes = device.mFiles.Read(path).value_or(std::vector<std::uint8_t>());
        return std::string(bytes.begin(), bytes.end());
    };
    ASSERT_TRUE(save("old ", "journey"));

    int step = 0;
    for (;; ++step) {
        // The count tells below whether the chosen step was reached at all in this round.
        device.mFiles.mFailures = 0;
        device.mFiles.FailStep(step);
        device.mFiles.mJournal.clear();
        testing::internal::CaptureStderr();
        const bool saved = save("a new ", "one");
        const std::string errors = testing::internal::GetCapturedStderr();
        if (device.mFiles.mFailures == 0) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(errors, "");
            // or a power cut could still bring the old file back
            EXPECT_THAT(device.mFiles.mJournal, ElementsAre("rename journey.dat", "sync folder"));
            break;
        }
        EXPECT_FALSE(saved) << "step " << step;
        // The player is told nothing, but whoever looks at the terminal learns which file and why.
        EXPECT_EQ(errors, "ormalis: could not save " + path + ": Input/output error\n") << "step " << step;
        EXPECT_EQ(stored(), "old journey") << "step " << step;
        // Only the old file may remain: a half-written new one has to be gone after a failure.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "step " << step;
    }
    EXPECT_GE(step, 5) << "create, write, sync, close and rename can each fail";
    EXPECT_EQ(stored(), "a new one");
}

// What lies in a file's place may be anything: none of it may hang the game or take all of its memory.
TEST(GameFile, OnlyAPlainFileOfBoundedSizeIsRead)
{
    HeadlessEngine device;
    const std::string folder = device.mFiles.WritableFolder();
    const auto place = [&](const std::string& name) { return folder + name; };
    ASSERT_TRUE(WriteWholeFile(place("plain"), std::vector<std::uint8_t>(20, 7)));
    ASSERT_EQ(mkfifo(place("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(place("folder"));
    std::filesystem::create_symlink("/dev/zero", place("zeros"));
    std::filesystem::create_symlink(place("plain"), place("link"));
    ASSERT_TRUE(WriteWholeFile(place("sparse"), std::vector<std::uint8_t>{1}));
    // Sets the length to 6 GiB without writing that much. The cast comes before the shift, since 6
    // << 30 does not fit a 32-bit int.
    std::filesystem::resize_file(place("sparse"), std::uintmax_t(6) << 30);

    // The limit is inclusive: 20 bytes pass at 20 and are refused at 19. A link to a plain file is
    // followed; the one to /dev/zero leads to a device without an end.
    const struct {
        const char* name;
        std::size_t largest;
        std::size_t size; // read; 0 for nothing
    } cases[]{
        {"plain", 20, 20}, {"plain", 19, 0}, {"link", 20, 20},       {"pipe", 20, 0},
        {"folder", 20, 0}, {"zeros", 20, 0}, {"sparse", 1 << 20, 0}, {"sparse", engine::Files::kLargestAsset, 0},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ReadWholeFile(place(row.name), row.largest).size(), row.size) << row.name << " " << row.largest;
        EXPECT_EQ(OpenForReading(place(row.name), row.largest) != nullptr, row.size != 0) << row.name;
    }
    // A plain open for reading would wait here until someone opened the pipe for writing.
    EXPECT_EQ(GameFileOpen(place("pipe").c_str(), "r"), nullptr);
}

// A save is written beside the old file first. What lies under that name was never written by the game: a link
// there must not carry the save out of the folder, nor a pipe swallow it.
TEST(GameFile, AWriterMakesItsOwnFileWhateverLiesInItsWay)
{
    HeadlessEngine device;
    const std::string folder = device.mFiles.WritableFolder();
    const std::string path = folder + "journey.dat";
    // The process number keeps test runs at the same time from sharing this file.
    const std::string outside = folder + "../outside-" + std::to_string(getpid());
    const std::string_view bytes = "a journey";
    for (const char* thing : {"link", "pipe"}) {
        ASSERT_TRUE(WriteWholeFile(outside, std::vector<std::uint8_t>{'x'}));
        int reader = -1;
        if (thing[0] == 'l') {
            std::filesystem::create_symlink(outside, GameFile::NewFilePath(path));
        } else {
            ASSERT_EQ(mkfifo(GameFile::NewFilePath(path).c_str(), 0600), 0);
            // With a reader at the other end, opening it would not even wait.
            reader = open(GameFile::NewFilePath(path).c_str(), O_RDONLY | O_NONBLOCK);
        }
        ASSERT_TRUE(WriteWholeFile(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) << thing;
        EXPECT_EQ(ReadWholeFile(path).size(), bytes.size()) << thing;
        // symlink_status looks at the path itself, so a link moved into the file's place would be
        // noticed.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << thing;
        EXPECT_EQ(ReadWholeFile(outside).size(), 1u) << thing;
        if (reader >= 0)
            close(reader);
    }
    std::filesystem::remove(outside);

    // A folder might hold something of the player's: it is kept, in the file's place as in that of its new version.
    for (const std::string& place : {GameFile::NewFilePath(path), path}) {
        // Takes away the file saved before, or in the second round no folder could be made under
        // its name.
        std::filesystem::remove(path);
        std::filesystem::create_directories(place + "/inside");
        testing::internal::CaptureStderr();
        EXPECT_TRUE(WriteWholeFile(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "ormalis: a folder stood where " + place + " is saved; it is kept as " + place + ".damaged\n");
        EXPECT_EQ(ReadWholeFile(path).size(), bytes.size()) << place;
        EXPECT_TRUE(std::filesystem::is_directory(place + ".damaged/inside")) << place;
    }
}

// A file that can't be read is moved out of the way, and kept: never over another that was kept before.
TEST(GameFile, AFileSetAsideKeepsEveryEarlierOne)
{
    HeadlessEngine device;
    const std::string path = device.mFiles.WritableFolder() + "journey";
    // The lengths differ, 5 and 6, so the size alone tells below which one kept the plain suffix.
    for (const char* contents : {"first", "second"}) {
        WriteWholeFile(path, std::vector<std::uint8_t>(contents, contents + std::strlen(contents)));
        EXPECT_TRUE(SomethingAt(path));
        EXPECT_EQ(SetAside(path, ".damaged"), path + (contents[0] == 'f' ? ".damaged" : ".damaged2"));
        EXPECT_FALSE(SomethingAt(path));
    }
    EXPECT_EQ(ReadWholeFile(path + ".damaged").size(), 5u);
    EXPECT_EQ(SetAside(path, ".damaged"), "") << "nothing to move";
}

} // namespace
