/*
 * Checks how the profile file is read, repaired and written, and how the high score tables that
 * share the file behave. HandMadeProfile builds the bytes, Load puts them on disk and has the game
 * read them, and Stored fetches what a save left there. The tests compare these with the live
 * profile and tables. The fixture takes its references after the base class has launched the game,
 * because gGameApp must exist by then.
 */
#include "shell/ShellTest.h"

#include <algorithm>
#include <fstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The 30 entries of 76 bytes end at 702 + 2280 = 2982, where the best values begin. Those are 76
// ints, which end the file at 3286.
constexpr int kHiscoresAt = 702;
constexpr int kBestValuesAt = 2982;

void PutInt(Bytes& file, int offset, int value)
{
    // The lowest byte comes first: 70000 is 0x11170 and is stored as 70 11 01 00. The cast to
    // unsigned lets negative values through as two's complement.
    for (int byte = 0; byte < 4; ++byte)
        file[offset + byte] = static_cast<std::uint8_t>(static_cast<unsigned>(value) >> (8 * byte));
}

void PutText(Bytes& file, int offset, std::string_view text)
{
    // No terminator is written. The text ends at the zeros the buffer was filled with, so it must
    // be shorter than its field and go into untouched bytes.
    std::ranges::copy(text, file.begin() + offset);
}

// Put together by offset, so that it does not share the game's idea of the layout.
Bytes HandMadeProfile()
{
    Bytes file(3286);
    PutText(file, 0, "Maren");
    file[64] = 1;
    PutInt(file, 65, 1);
    // A design takes 65 bytes, one for the flag and 64 for the name, so design 3 has its flag at
    // 264 and its name at 265.
    file[69 + 65 * 3] = 1;
    PutText(file, 70 + 65 * 3, "Tiara");
    for (int hint = 0; hint < 60; ++hint)
        PutInt(file, 394 + 4 * hint, hint + 1);
    PutInt(file, 634, 6);
    PutInt(file, 638 + 4 * 9, 1);
    PutInt(file, 678, 5);
    PutInt(file, 682, 21);
    file[686 + 6] = 1;
    PutInt(file, 694, 70000);
    PutInt(file, 698, 2);
    for (int entry = 0; entry < 30; ++entry) {
        // The three tables of ten follow one another. Entry 19 is the last of the second table,
        // with score 71000 and the values 41 and -2.
        const int at = kHiscoresAt + 76 * entry;
        PutText(file, at, "Rival " + std::to_string(entry));
        PutInt(file, at + 64, 90000 - 1000 * entry);
        PutInt(file, at + 68, 60 - entry);
        PutInt(file, at + 72, 7 - entry % 10);
    }
    for (int level = 0; level < 76; ++level)
        PutInt(file, kBestValuesAt + 4 * level, 5000 + level);
    return file;
}

class Profile : public ShellTest {
protected:
    std::string Path() const { return mEngine.mFiles.WritableFolder() + "profile.dat"; }
    Bytes Stored() const { return mEngine.mFiles.Read(Path()).value_or(Bytes{}); }

    bool Load(const Bytes& file)
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the game reads it. Clearing first keeps values of an earlier load from
        // passing for loaded ones.
        std::ofstream(Path(), std::ios::binary) << std::string(file.begin(), file.end());
        mApp.clearProfiles();
        return mApp.loadProfiles();
    }

    GameApp& mApp = *gGameApp;
    PlayerProfile& mProfile = *mApp.profile();
};

TEST_F(Profile, AHandMadeFileLoadsAndSavesBackByteForByte)
{
    const Bytes file = HandMadeProfile();
    ASSERT_TRUE(Load(file));
    EXPECT_STREQ(mProfile.mName, "Maren");
    EXPECT_TRUE(mProfile.mJourneyStarted);
    EXPECT_FALSE(mProfile.mShowTutorials);
    EXPECT_THAT(mProfile.mDesignUsed, testing::ElementsAre(false, false, false, true, false));
    EXPECT_STREQ(mProfile.mDesignName[3], "Tiara");
    EXPECT_EQ(mProfile.mHints[59], 60);
    EXPECT_EQ(mProfile.mLevelsSinceStore, 6);
    EXPECT_EQ(mProfile.mBrushUnlocked[9], 1);
    EXPECT_EQ(mProfile.mPicturesUnlocked, 5);
    EXPECT_EQ(mProfile.mCrownJewelsUnlocked, 21);
    EXPECT_TRUE(mProfile.mMiniGameSeen[6]);
    EXPECT_EQ(mProfile.mCarriedCoins, 70000);
    EXPECT_EQ(mProfile.mSongIndex, 2);
    // The members are matched in the order of the struct, which differs from the file: there the
    // score comes right after the name.
    EXPECT_THAT(mApp.mHiscores[GAME_MODE_NORMAL][9], testing::FieldsAre(testing::StrEq("Rival 19"), -2, 41, 71000));
    EXPECT_EQ(mApp.mBestValue[75], 5075);

    mProfile.mMiniGameSeen[7] = mProfile.mMiniGameSeen[8] = true; // not stored
    // Without this, a save that wrote nothing would pass, as the file from Load would still be
    // there.
    std::remove(Path().c_str());
    ASSERT_TRUE(mApp.saveProfiles());
    EXPECT_EQ(Stored(), file);
}

TEST_F(Profile, AShortFileKeepsTheDefaultsFromWhereItEnds)
{
    // It ends within a design's name, and the bytes left over would do for the small fields after it.
    Bytes file = HandMadeProfile();
    // The flag of design 0, at 69, is the last byte kept. The 40 bytes added reach 110, while the
    // name they fall into runs to 133.
    file.resize(70);
    file.insert(file.end(), 40, 3);
    Load(file);
    EXPECT_STREQ(mProfile.mName, "Maren");
    EXPECT_STREQ(mProfile.mDesignName[0], "");
    EXPECT_THAT(mProfile.mDesignUsed, testing::Each(false));
    EXPECT_THAT(mProfile.mHints, testing::Each(0));
    EXPECT_TRUE(mProfile.mShowTutorials);
    EXPECT_STREQ(mApp.mHiscores[0][0].mName, "Brindel");
    EXPECT_GT(mApp.mHiscores[0][0].mScore, 450000);
}

TEST_F(Profile, DamagedValuesAreBroughtIntoRange)
{
    // The ints are now huge and positive, so they drop to their upper limits. The texts have no
    // terminator and are cut to 63 characters to leave room for one.
    Load(Bytes(3286, 0x7f));
    EXPECT_EQ(std::string(mProfile.mName).size(), 63u);
    EXPECT_EQ(std::string(mProfile.mDesignName[4]).size(), 63u);
    EXPECT_EQ(mProfile.mSaveSlot, 1);
    EXPECT_EQ(mProfile.mSongIndex, 3);
    EXPECT_EQ(mProfile.mPicturesUnlocked, 8);
    EXPECT_EQ(mProfile.mCrownJewelsUnlocked, 30);
    EXPECT_THAT(mApp.mHiscores[2][9], testing::FieldsAre(testing::StrEq(std::string(63, 0x7f)), 7, 76, testing::_));

    // Every int now reads as -1 and has to come up to 0.
    Load(Bytes(3286, 0xff));
    EXPECT_THAT((std::array{mProfile.mSongIndex, mProfile.mPicturesUnlocked, mProfile.mCrownJewelsUnlocked,
                            mProfile.mCarriedCoins, mProfile.mHints[0], mApp.mBestValue[0]}),
                testing::Each(0));
}

TEST_F(Profile, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    Load(HandMadeProfile());
    mProfile.setName("Somebody else");
    int step = 0;
    for (;; ++step) {
        mEngine.mFiles.FailStep(step);
        const bool saved = mApp.saveProfiles();
        // The failures add up over the rounds. A round that hits its failure leaves the count at
        // step + 1, so a count equal to step means that the save finished before the failing step
        // came, and all its steps have been tried.
        if (mEngine.mFiles.mFailures == step) {
            EXPECT_TRUE(saved);
            break;
        }
        EXPECT_FALSE(saved) << step;
        EXPECT_EQ(Stored(), HandMadeProfile()) << step;
    }
    // If the first save had met no failure, the loop would have proved nothing.
    EXPECT_GT(step, 0);
    EXPECT_NE(Stored(), HandMadeProfile());
}

TEST_F(Profile, ANewJourneyKeepsWhatThePlayerHasLearnedAndUnlocked)
{
    Load(HandMadeProfile());
    // The loaded values differ from the defaults, so a kept value can be told from a reset one:
    // coins fall from 70000 to 0, while the 5 pictures stay.
    mProfile.newGame();
    EXPECT_THAT(mProfile.mMiniGameSeen, testing::Each(false));
    EXPECT_EQ(mProfile.mCarriedCoins, 0);
    EXPECT_EQ(mProfile.mSongIndex, 0);
    EXPECT_EQ(mProfile.mHints[0], 1);
    EXPECT_EQ(mProfile.mPicturesUnlocked, 5);
}

TEST_F(Profile, AFreshInstallHasOrderedHighScores)
{
    EXPECT_FALSE(mApp.loadProfiles());
    for (const HiscoreTable& table : mApp.mHiscores) {
        using testing::AllOf, testing::Ge, testing::Le;
        EXPECT_TRUE(std::ranges::is_sorted(table, std::greater{}, &HiscoreEntry::mScore));
        EXPECT_THAT(table[0], testing::FieldsAre(testing::StrEq("Brindel"), AllOf(Ge(3), Le(5)), AllOf(Ge(67), Le(73)),
                                                 AllOf(Ge(450011), Le(500010))));
        EXPECT_THAT(table[9], testing::FieldsAre(testing::StrEq("Brindel"), AllOf(Ge(-7), Le(-6)), AllOf(Ge(4), Le(10)),
                                                 AllOf(Ge(2), Le(50001))));
    }
}

TEST_F(Profile, AScoreEntersAboveItsEqualsAndPushesTheLastOut)
{
    Load(HandMadeProfile());
    const HiscoreTable& table = mApp.mHiscores[GAME_MODE_NORMAL];
    // The last score in this table is 71000. One point less gets no place, while an equal score
    // takes place 9 from Rival 19.
    EXPECT_EQ(mApp.pokeHiscore(GAME_MODE_NORMAL, 70999, 1, 1), -1);
    EXPECT_EQ(mApp.pokeHiscore(GAME_MODE_NORMAL, 71000, 1, 1), 9);
    // This equals the score of Rival 11 at place 1, who moves to place 2. The entry added just
    // before drops out, which leaves Rival 18 last.
    EXPECT_EQ(mApp.pokeHiscore(GAME_MODE_NORMAL, 79000, 4, 33), 1);
    EXPECT_THAT(table[1], testing::FieldsAre(testing::StrEq("Maren"), 4, 33, 79000));
    EXPECT_STREQ(table[2].mName, "Rival 11");
    EXPECT_STREQ(table[9].mName, "Rival 18");
    EXPECT_EQ(mApp.hiscorePost(GAME_MODE_NORMAL, 10), nullptr);

    mApp.clearHiscores(GAME_MODE_NORMAL);
    EXPECT_STREQ(table[1].mName, "Brindel");
    EXPECT_STREQ(mApp.hiscorePost(GAME_MODE_RELAXED, 1)->mName, "Rival 1");
}

} // namespace
