/*
 * Bakes a small level source and checks both what comes out and how faults are reported. The tests
 * share one sound source text, and the fixture writes it to a temporary file, with one piece
 * swapped if a test asks for it, before baking. One test reads the baked layout back into a grid
 * and compares cells and record. The other breaks one rule at a time and expects an error that
 * names the file and, where there is one, the line.
 */
#include "bake/levels/LevelJobs.h"
#include "grid/Grids.h"
#include "level/LevelFile.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr std::string_view kSource = R"(# A sound level 3.
name     Test / Brooch
fit      90
goal     50
capacity 500
kinds    gold ruby pearl picture
eggs     2
scrolls  filler lucky
layout triangles
PPPrr=RRR
PPPo==??.
)";

class LevelBaking : public testing::Test {
protected:
    // Each call starts from the sound text, so edits don't pile up. An empty piece is found at
    // position 0 and replaces nothing. A piece that doesn't occur makes replace throw
    // std::out_of_range, so a stale case fails instead of baking the sound text.
    bake::BakedLevel Bake(std::string_view from = "", std::string_view to = "", int number = 3)
    {
        std::string source(kSource);
        source.replace(source.find(from), from.size(), to);
        bake::WriteFile(mFile, source);
        return bake::BakeLevel(mFile, number);
    }

    TempFolder mFolder;
    bake::Path mFile = mFolder.Path() + "test.level";
};

TEST_F(LevelBaking, DerivesGroupsHoldersAndTheGoal)
{
    const bake::BakedLevel level = Bake();
    const auto jewelry = std::make_unique<Grid>();
    ASSERT_TRUE(LevelFile::Read(std::vector<std::uint8_t>(level.layout.begin(), level.layout.end()), *jewelry));
    jewelry->CalcSize();
    // The first row gives nine values and the second eight, as its closing dot makes no cell. The
    // two r share group 1, the three R group 101 and the two question marks group 2.
    EXPECT_EQ(Each(*jewelry, &Cell::mGroup), (std::vector{0, 0, 0, 1, 1, 0, 101, 101, 101, 0, 0, 0, 0, 0, 0, 2, 2}));
    EXPECT_EQ(Each(*jewelry, &Cell::mSlot), (std::vector{101, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(jewelry->mCells[13].WantsPearl() && !jewelry->mCells[13].IsEmpty());
    // Half of a picture 250, rubies 200 + 350 + 200, gold 30 and a pearl 100.
    EXPECT_THAT(level.record, testing::StartsWith("3\nTest\nBrooch\n90 565 0 1400 0 0 0\n500 785 0 3 9 0 0\n"));
}

TEST_F(LevelBaking, RefusesABrokenRuleWithItsLine)
{
    // A message that starts with a colon and a space has no line to name. The cases with empty
    // pieces change only the level number. Where both rows are edited, they keep equal lengths, so
    // that the rule about lengths doesn't answer first.
    const struct {
        std::string_view from, to, message;
        int number = 3;
    } cases[] = {
        {"fit      90", "fit 101", ":3: fit must be from 0 to 100"},
        {"fit      90", "fits 90", ":3: unknown setting"},
        {"fit      90", "", ": fit is missing"},
        {"eggs     2", "goal 2", ":7: goal is set twice"},
        {"goal     50", "goal 5", ":4: the goal would round down"},
        {"pearl picture", "pearl", ":6: the jewelry needs a kind"},
        {"filler lucky", "golden-eye", ":8: none of these scrolls"},
        {"eggs     2", "enemies thief", ":7: enemies need a perch"},
        {"eggs     2", "time 200", ":7: contests have a time"},
        {"", "", ": contests have a time", 6},
        {"", "", ":9: this region's levels", 9},
        {"", "", ":9: the first level needs seven", 1},
        {"eggs     2", "offset 250 0", ":9: the jewelry reaches under"},
        {"??.", "??", ":11: this row is not as long"},
        {"RRR\nPPPo==??.", "RR\nPPPo==??", ":10: a row needs an odd number"},
        {"??.", "?!.", ":11: cell 8: unknown symbol"},
        {"PPPo", "PPPP", ":10: cell 1: a holder is one hexagon"},
        {"PPPrr=RRR\nPPPo", "rPPPr=RRR\noPPP", ":10: cell 2: a holder is one hexagon"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Bake(c.from, c.to, c.number); }, testing::ThrowsMessage<bake::SourceError>(testing::HasSubstr(
                                                               "test.level" + std::string(c.message))));
    }
}

} // namespace
