/*
 * Checks the text cursor, whose CP_InitWithChars sets one shared position that each later parse
 * call reads from and moves on. A length of 0 takes the text up to its terminator.
 */
#include "framework/TextCursor.h"

#include <climits>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(TextCursor, ReadsNumbersPastSeparatorsAndComments)
{
    // A pair of # encloses a comment, and an unclosed one runs to the end. A lone minus reads as
    // 0.
    const std::pair<const char*, std::vector<int>> cases[] = {{"# 1 # 12 # note 2 # 34", {12, 34}},
                                                              {"-7, 8 # open 9", {0, 7, 8}},
                                                              {"99999999999999999999", {INT_MAX}},
                                                              {nullptr, {}}};
    for (const auto& [text, expected] : cases) {
        CP_InitWithChars(text, 0);
        std::vector<int> numbers;
        for (int number = 0; numbers.size() < 9 && CP_ParseInt(&number);)
            numbers.push_back(number);
        EXPECT_EQ(numbers, expected);
    }
}

TEST(TextCursor, CutsLinesToTheBufferAndStopsAtTheGivenLength)
{
    // The 18 characters end just after " b" and its line feed. Seven bytes hold six letters and
    // the terminator.
    CP_InitWithChars("a long line\r\n\r\n b\nnever", 18);
    std::vector<std::string> lines;
    for (char line[7]; CP2_ParseLine(line);)
        lines.emplace_back(line);
    EXPECT_THAT(lines, ElementsAre("a long", " b"));
}

TEST(TextCursor, ReadsWordsAndRefusesLettersAsNumbers)
{
    CP_InitWithChars("key 12 two words\tend", 0);
    char word[16];
    int number = -1;
    // The refused read must leave "key" in place for the next call.
    EXPECT_FALSE(CP2_ParseInt(&number));
    EXPECT_TRUE(CP2_ParseString(word, false));
    EXPECT_TRUE(CP2_ParseInt(&number));
    EXPECT_TRUE(CP2_ParseString(word, true));
    EXPECT_EQ(number, 12);
    EXPECT_STREQ(word, "two words");
    EXPECT_FALSE(CP2_SkipLine());
}

} // namespace
