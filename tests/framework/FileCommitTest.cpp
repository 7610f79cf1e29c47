/*
 * Checks that two files saved together change together, whatever interrupts the save. The fixture
 * stores an old pair, commits a new one and runs the recovery of the next start before it reads
 * both back. Two tests sweep over the steps of a commit, one killing a child process and one
 * making the step fail, until the step number lies beyond the last. The others hand recovery a
 * record or a folder made by hand.
 */
#include "framework/FileCommit.h"
#include "support/HeadlessEngine.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kFinished = 3; // a child's exit code when it was not killed

class Commit : public testing::Test {
protected:
    void Store(const std::string& a, const std::string& b)
    {
        WriteWholeFile(mFolder + "a.dat", Bytes(a));
        WriteWholeFile(mFolder + "b.dat", Bytes(b));
    }

    bool CommitBoth(const std::string& a, const std::string& b)
    {
        FileCommit commit(mFolder);
        // Add may give no file when a step fails; the write is then skipped, but Commit is still
        // called, for its answer is what the tests judge.
        for (const auto& [name, text] : {std::pair{"a.dat", a}, std::pair{"b.dat", b}})
            if (GameFile* file = commit.Add(name))
                file->Write(text.data(), 1, int(text.size()));
        return commit.Commit();
    }

    // Both files as the next start finds them.
    std::pair<std::string, std::string> AfterRecovery() const
    {
        FileCommit::Recover(mFolder);
        return {Text("a.dat"), Text("b.dat")};
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
    std::string Text(const std::string& name) const
    {
        const auto bytes = ReadWholeFile(mFolder + name);
        return {bytes.begin(), bytes.end()};
    }

    HeadlessEngine mDevice;
    // Must stay below mDevice, since members are initialised in the order of declaration.
    std::string mFolder = mDevice.mFiles.WritableFolder();
    const std::pair<std::string, std::string> mOld{"old a", "old b"};
    const std::pair<std::string, std::string> mNew{"new a, longer", "new b, longer"};
};

TEST_F(Commit, AProcessKilledAtAnyStepLeavesBothFilesOldOrBothNew)
{
    int step = 0;
    for (;; ++step) {
        // The round before may have put the new pair in place, so each starts from the old one.
        Store(mOld.first, mOld.second);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            mDevice.mFiles.DieAtStep(step);
            CommitBoth(mNew.first, mNew.second);
            // _exit ends the child at once: it must neither go on with the loop nor run the
            // destructors and exit handlers of the test program it was copied from.
            _exit(kFinished);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const auto found = AfterRecovery();
        EXPECT_TRUE(found == mOld || found == mNew) << "step " << step << ": " << found.first << ", " << found.second;
        // A new file left behind is harmless: the next save of its name starts it over.
        EXPECT_FALSE(fs::exists(mFolder + FileCommit::kRecordName)) << "step " << step;
        if (WEXITSTATUS(status) == kFinished)
            break;
    }
    // Were no step ever hit, the first child would finish and the loop would end at 0, having
    // proved nothing.
    EXPECT_GE(step, 19) << "two files and the record, each created, written, synced and closed, then put in place";
}

// Up to the record, a failure keeps both old files and says so; after it, the new ones count.
TEST_F(Commit, AFailingStepKeepsBothOldFilesUnlessTheRecordWasWritten)
{
    int step = 0;
    for (;; ++step) {
        Store(mOld.first, mOld.second);
        mDevice.mFiles.mFailures = 0;
        mDevice.mFiles.FailStep(step);
        testing::internal::CaptureStderr();
        const bool committed = CommitBoth(mNew.first, mNew.second);
        const std::string errors = testing::internal::GetCapturedStderr();
        // Lifted before AfterRecovery, which must not meet the same failure.
        mDevice.mFiles.Mend();
        // No failure means that the step number is past the last one, so this was an undisturbed
        // commit.
        if (mDevice.mFiles.mFailures == 0) {
            EXPECT_TRUE(committed);
            EXPECT_EQ(errors, "");
            break;
        }
        EXPECT_EQ(AfterRecovery(), committed ? mNew : mOld) << "step " << step;
        EXPECT_THAT(errors, testing::MatchesRegex("ormalis: could not save /.*: Input/output error\n")) << step;
    }
    EXPECT_GE(step, 15);
}

TEST_F(Commit, RecoveryMovesOnlyTheFilesThatTheRecordDescribes)
{
    Store(mOld.first, mOld.second);
    const std::string stale = "a file that a later save left half written";
    WriteWholeFile(mFolder + "a.dat.new", Bytes("x"));
    WriteWholeFile(mFolder + "b.dat.new", Bytes(stale));
    // A line holds a name, a size and a digest. Only the first fits its new file: b.dat has the
    // right size but a digest that does not match, the third name leads out of the folder and the
    // last can't be parsed.
    const std::string record = "a.dat 1 " + std::to_string(GameFile::Digest(Bytes("x"))) + "\n" + "b.dat " +
                               std::to_string(stale.size()) + " 12345\n" + "../a.dat 1 1\n" + "broken line\n";
    WriteWholeFile(mFolder + FileCommit::kRecordName, Bytes(record));

    const std::pair<std::string, std::string> moved{"x", mOld.second};
    EXPECT_EQ(AfterRecovery(), moved);
    EXPECT_THAT(Names(), testing::UnorderedElementsAre("a.dat", "b.dat", "b.dat.new"));
}

// Something that is not a plain file where the record belongs, here a folder, must not stop every later commit.
TEST_F(Commit, SomethingElseInTheRecordsPlaceIsSetAsideAndCommitsGoOn)
{
    Store(mOld.first, mOld.second);
    fs::create_directory(mFolder + FileCommit::kRecordName);
    testing::internal::CaptureStderr();
    EXPECT_EQ(AfterRecovery(), mOld);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("commit.dat.damaged"));
    EXPECT_TRUE(CommitBoth(mNew.first, mNew.second));
    EXPECT_EQ(AfterRecovery(), mNew);
    EXPECT_TRUE(fs::is_directory(mFolder + FileCommit::kRecordName + ".damaged"));
}

} // namespace
