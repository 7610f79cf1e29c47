/*
 * Checks that parsing a command line fills the fields from a full set of options, and that
 * unusable input comes back as a non-empty error text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsEveryOption)
{
    const CommandLine line =
        CommandLine::Parse(std::array{"--size", "1200x900", "--data-dir", "saves", "--fullscreen", "--verbose"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(std::pair(line.size->width, line.size->height), std::pair(1200, 900));
    EXPECT_EQ(line.dataFolder, "saves");
    EXPECT_TRUE(line.fullscreen && line.verbose && !line.help);
}

TEST(CommandLine, RefusesWhatItCannotUse)
{
    // Among these are options without their value, a size without a height or with text after it,
    // a width too large for a 32-bit integer, and an unknown option. The size 8x6 is well formed
    // and must be refused all the same.
    const std::vector<const char*> badLines[]{{"--size"},
                                              {"--size", "800"},
                                              {"--size", "800x600x"},
                                              {"--size", "8x6"},
                                              {"--size", "99999999999x600"},
                                              {"--data-dir"},
                                              {"-x"}};
    for (const auto& words : badLines)
        EXPECT_NE(CommandLine::Parse(words).error, "") << words.back();
}
