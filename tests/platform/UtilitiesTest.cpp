/*
 * Pins down the exact results of small helpers for text, numbers, dates and paths, mostly with
 * tables of inputs and expected outputs. Some helpers fill a buffer of the caller's, so the tests
 * also check where a long value is cut and what a failed lookup leaves behind. Each test stands
 * alone, but the random draws within theirs must keep their order.
 */
#include "platform/Utilities.h"
#include "platform/TextFiller.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(Utilities, RandomNumbersFollowTheSeededGenerator)
{
    std::srand(5);
    const int draws[] = {std::rand(), std::rand(), std::rand()};
    // Seeding again replays the same sequence, so each Rand call must use up exactly one draw, and
    // these checks can't be reordered.
    std::srand(5);
    EXPECT_EQ(Rand(7), draws[0] % 7);
    EXPECT_EQ(Rand(0), draws[1]);
    EXPECT_FLOAT_EQ(Rand(32.0f), float(draws[2] % 32000) / 1000);
}

TEST(Utilities, SharedBuffersMayFeedThemselves)
{
    EXPECT_STREQ(FormatString("<%s>", FormatString("%d", 12)), "<12>");
    // A path made from a long folder must not lose its file's name.
    const std::string folder(5000, 'x');
    EXPECT_EQ(std::string(FormatString("%s/%s", folder.c_str(), "ud.bin")), folder + "/ud.bin");
    EXPECT_STREQ(URLEncodedString("a b.\xC3\xA9"), "a%20b%2E%C3%A9");
    // Unlimited, 500 spaces would take 1500 characters. The result stops after 170 whole escapes
    // of three.
    EXPECT_EQ(std::string(URLEncodedString(std::string(500, ' ').c_str())).size(), 510u) << "no half escape";
}

TEST(Utilities, GroupsDigitsInThrees)
{
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1000, "1,000"}, {-123, "-123"}, {1234567, "1,234,567"}, {INT_MIN, "-2,147,483,648"}};
    // Exactly enough for INT_MIN: 14 characters and the terminator.
    char text[15];
    for (const auto& [value, expected] : cases) {
        tsPrint(text, value, ',');
        EXPECT_STREQ(text, expected);
    }
}

TEST(Utilities, ACounterRollsFasterFromAfarAndNeverOvershoots)
{
    // The step is made of ones and grows with the distance: 1 at 21, 11 at 22 and at 100, 1111 at
    // 5000.
    EXPECT_EQ(numberFlip(0, 21), 1);
    EXPECT_EQ(numberFlip(0, 22), 11);
    EXPECT_EQ(numberFlip(100, 0), 89);
    EXPECT_EQ(numberFlip(0, 5000), 1111);
    // The whole distance does not fit in an int. The loop ends only by landing exactly on INT_MAX,
    // and a step that wrapped round would fail the assertion instead of looping for ever.
    for (int value = INT_MIN; value != INT_MAX;) {
        const int next = numberFlip(value, INT_MAX);
        ASSERT_GT(next, value);
        value = next;
    }
}

TEST(Utilities, FindsValuesByName)
{
    const struct {
        const char *line, *name;
        bool quoted;
        const char* value;
    } cases[] = {
        {"xoffset=1 x\t= 2 y=3", "x", false, "2"},
        {"linewidth=3 width=5", "width", false, "3"},
        {"id=0 file=\"a b\"", "file", true, "a b"},
        {"file=\"open", "file", true, "open"},
        {"file=bare", "file", true, ""},
        {"id=123456789", "id", false, "1234567"},
        {"id 5", "id", false, "same"},
    };
    for (const auto& c : cases) {
        // The preset text shows that a failed lookup leaves the buffer alone, and it marks the row
        // that must return false. Eight bytes hold seven characters, hence "1234567". A name may
        // match the tail of a longer word, as in "linewidth=3".
        char value[8] = "same";
        EXPECT_EQ(GetValueByName(c.line, c.name, value, c.quoted), c.value != std::string("same")) << c.line;
        EXPECT_STREQ(value, c.value) << c.line;
    }
    // Here the name must be a whole word: "chars" does not count as "char".
    EXPECT_TRUE(ContainsString("chars char id=5", "char"));
    EXPECT_FALSE(ContainsString("chars count=5", "char"));
}

TEST(Utilities, TakesPathsApart)
{
    const char* const cases[][4] = {{"data/fonts\\a.b.png", "data/fonts\\", "a.b.png", ".png"},
                                    {"bare", "", "bare", ""}};
    for (const auto& [path, folder, name, ending] : cases) {
        // One buffer serves all three calls, so an empty result must be written too: for "bare",
        // the ending would otherwise still read "bare".
        char part[32];
        GetPath(part, path);
        EXPECT_STREQ(part, folder);
        GetFilename(part, path);
        EXPECT_STREQ(part, name);
        GetFileEnding(part, path);
        EXPECT_STREQ(part, ending);
    }
}

TEST(Utilities, ConvertsUtf8UpToTheFirstRefusedSequence)
{
    // A tab and the three-byte euro sign are left out and the text goes on. A four-byte, overlong,
    // cut-off or stray sequence ends it there.
    const std::pair<const char*, const char*> cases[] = {
        {"Zo\xC3\xAB", "Zo\xEB"}, {"x\t\xE2\x82\xACy", "xy"}, {"Pim\xF0\x9F\x98\x80!", "Pim"},
        {"x\xC0\xAFy", "x"},      {"x\xE2\x82", "x"},         {"x\x80y", "x"}};
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(UTF8ToExtendedASCII(utf8), expected);
}

TEST(Utilities, StepsOverTheEndsOfMonthsAndYears)
{
    // Days are numbers of the form yyyymmdd, so plain adding would turn 20231231 into 20231232.
    // Each pair is checked both ways.
    const std::pair<int, int> neighbours[] = {{20240228, 20240229}, {20240229, 20240301}, {20230228, 20230301},
                                              {20230430, 20230501}, {20230731, 20230801}, {20231231, 20240101}};
    for (const auto& [day, next] : neighbours) {
        EXPECT_EQ(DayAfter(day), next);
        EXPECT_EQ(DayBefore(next), day);
    }
}

TEST(TextFiller, FillsOnlyPlaceholdersThatMatchTheirArguments)
{
    // Text that was filled in is not searched again, so the inserted "%d" stays.
    EXPECT_EQ(FillText("%s has %d%%", {"%d", 5}), "%d has 5%");
    // The %d does not fit "Pim", and does not leave it for the %s after it either. Unmatched
    // placeholders stay as they are.
    EXPECT_EQ(FillText("%d %s %n %s 100%", {"Pim", 5}), "%d %s %n %s 100%");
}

} // namespace
