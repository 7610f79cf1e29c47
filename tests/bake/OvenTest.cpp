/*
 * Runs small plans through the bake and checks what survives when things go wrong or sources
 * vanish. The jobs only hand back text, so the tests see the oven's own work: worker processes,
 * the cache, delivery to the assets folder and the report. Clearing leftovers is tried both on a
 * folder that the bake owns and on one shared with the user. The last test reads worker counts
 * from the command lines of make and ninja.
 */
#include "bake/core/Oven.h"
#include "bake/core/Leftovers.h"
#include "bake/core/Workers.h"
#include "support/HeadlessEngine.h"

#include <csignal>
#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The job \"first\" makes first.txt holding the word first. The maker keeps its own copy of the
// name, because it runs long after this function has returned.
Job FileJob(const std::string& name)
{
    return {name, name, [name](const auto&) { return Files{{name + ".txt", name}}; }, {}};
}

class Oven : public testing::Test {
protected:
    // The folder is declared first because the two paths below are built from it.
    TempFolder mFolder;
    Path mAssets = Path(mFolder.Path()) / "assets";
    Cache mCache{Path(mFolder.Path()) / "cache"};
};

// With one worker the jobs run in order, so the one after the dying job is never started.
TEST_F(Oven, AWorkerThatDiesFailsTheBakeAndNamesWhatItLeftUndone)
{
    Plan plan;
    plan.jobs = {FileJob("first"), FileJob("dies"), FileJob("last")};
    plan.jobs[1].make = [](const auto&) -> Files {
        // SIGKILL can't be caught, so the worker gets no chance to report anything itself; the
        // bake has to notice its death from outside.
        std::raise(SIGKILL);
        return {};
    };
    const Report report = Bake(plan, mCache, mAssets, 1);
    EXPECT_THAT(report.errors,
                ElementsAre(HasSubstr("a worker was ended by signal 9"), "dies was not baked: its worker ended first",
                            "last was not baked: its worker ended first"));
    // What was finished before the death is still delivered.
    EXPECT_THAT(report.delivered, ElementsAre("first.txt"));
    EXPECT_EQ(ReadFile(mAssets / "first.txt"), "first");

    // With the same cache and a sound job in its place, the next bake goes through: the failure
    // leaves nothing behind that blocks it.
    plan.jobs[1] = FileJob("dies");
    EXPECT_THAT(Bake(plan, mCache, mAssets, 3).errors, IsEmpty());
}

TEST_F(Oven, AWholeBakeRemovesWhatNoSourceMakesAnyMoreAndNothingElse)
{
    WriteFile(mAssets / "music" / "song.ogg", "old");
    WriteFile(mAssets / "kept.txt", "old");
    // With true, every file that isn't in the list of kept ones goes, and so does a folder that
    // this empties.
    EXPECT_THAT(RemoveLeftovers(mAssets, {"kept.txt"}, true), ElementsAre("music/song.ogg"));
    EXPECT_FALSE(std::filesystem::exists(mAssets / "music"));

    // In a folder of the user's, only what a bake listed goes.
    WriteFile(mAssets / "mine.txt", "the user's");
    WriteFile(Path(mFolder.Path()) / "outside.txt", "the user's");
    // Of the four listed names only gone.txt may go: kept.txt is still made, and the last two lead
    // out of the assets folder, so a list can't reach files elsewhere.
    WriteFile(mAssets / kBakedList, "kept.txt\ngone.txt\n../outside.txt\n/etc/hostname\n");
    WriteFile(mAssets / "gone.txt", "old");
    EXPECT_THAT(RemoveLeftovers(mAssets, {"kept.txt", "new.txt"}, false), ElementsAre("gone.txt"));
    EXPECT_TRUE(std::filesystem::exists(mAssets / "mine.txt"));
    EXPECT_TRUE(std::filesystem::exists(Path(mFolder.Path()) / "outside.txt"));
    // The list now names what this bake keeps, which is what the next one may remove.
    EXPECT_EQ(ReadFile(mAssets / kBakedList), "kept.txt\nnew.txt\n");
}

TEST(Workers, FollowTheBuildToolsJobCount)
{
    // A bare -j sets no number, so no count comes back. In \"ij4\" the letters lack a dash, so the
    // 4 isn't taken for a count.
    const std::pair<const char*, std::optional<int>> makeFlags[] = {
        {"s -j6 --jobserver-auth=3,4", 6}, {"-j 3", 3}, {"s -j --jobserver-auth=3,4", {}}, {"s", {}}, {"ij4", {}}};
    for (const auto& [flags, workers] : makeFlags)
        EXPECT_EQ(WorkersFromMakeFlags(flags), workers) << flags;
    EXPECT_EQ(WorkersFromNinja({"/usr/bin/ninja", "-j", "6", "assets"}), 6);
    EXPECT_EQ(WorkersFromNinja({"ninja", "-j12"}), 12);
    EXPECT_EQ(WorkersFromNinja({"ninja", "-jx"}), std::nullopt);
    EXPECT_EQ(WorkersFromNinja({"ninja"}), std::nullopt);
}

} // namespace
} // namespace bake
