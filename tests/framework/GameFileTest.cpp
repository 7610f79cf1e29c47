#include "framework/GameFile.h"
#include "support/HeadlessEngine.h"

#include <climits>
#include <filesystem>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using OpenFile = std::unique_ptr<GameFile, decltype(&GameFileClose)>;

OpenFile Reading(std::string_view text)
{
    return {GameFileOpen(text.data(), int(text.size())), &GameFileClose};
}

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
    EXPECT_THAT(Lines("\nabcdef\ng\n", 4), ElementsAre("", "abc", "def", "g"));
}

TEST(GameFile, ReadsNumbersAndSaturatesHugeOnes)
{
    const OpenFile file = Reading(" 12 -7\r\n\r\n- 99999999999999999999999 -99999999999999999999999\tabc");
    std::vector<int> numbers;
    for (int number = 0; GameFileReadInt(&number, file.get());)
        numbers.push_back(number);
    EXPECT_THAT(numbers, ElementsAre(12, -7, 0, INT_MAX, INT_MIN));
    EXPECT_EQ(GameFileReadChar(file.get()), 'a');
}

TEST(GameFile, ReadsCharactersSignedAndWithoutCarriageReturns)
{
    const OpenFile file = Reading("a\r\n\xE9\r");
    for (const int expected : {97, 10, -23, -1024, -1024})
        EXPECT_EQ(GameFileReadChar(file.get()), expected);
}

TEST(GameFile, AReadTakesAllOrNothing)
{
    const OpenFile file = Reading("abcdef");
    char buffer[11] = "";
    EXPECT_FALSE(GameFileRead(buffer, 5, 2, file.get()));
    EXPECT_FALSE(GameFileRead(buffer, 65536, 65536, file.get()));
    EXPECT_FALSE(GameFileRead(buffer, -1, 1, file.get()));
    EXPECT_STREQ(buffer, "");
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
    const auto stored = [&] {
        const auto bytes = device.mFiles.Read(path).value_or(std::vector<std::uint8_t>());
        return std::string(bytes.begin(), bytes.end());
    };
    ASSERT_TRUE(save("old ", "journey"));

    int step = 0;
    for (;; ++step) {
        device.mFiles.mFailures = 0;
        device.mFiles.FailStep(step);
        const bool saved = save("a new ", "one");
        if (device.mFiles.mFailures == 0) {
            EXPECT_TRUE(saved);
            break;
        }
        EXPECT_FALSE(saved) << "step " << step;
        EXPECT_EQ(stored(), "old journey") << "step " << step;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "step " << step;
    }
    EXPECT_GE(step, 5) << "create, write, sync, close and rename can each fail";
    EXPECT_EQ(stored(), "a new one");
}

} // namespace
