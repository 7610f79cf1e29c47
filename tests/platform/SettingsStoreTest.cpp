/*
 * Checks the integer settings in ud.bin by the file's raw bytes as well as through the getters.
 * The fixture points the data folder at its own device's writable folder, so the UD calls and
 * mPath reach the same file. Damage and a failing write are then staged on that file.
 */
#include "platform/SettingsStore.h"
#include "framework/Board.h"
#include "framework/GameFile.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A little-endian record count, then 14 bytes for each record: ten for the zero-padded key and
// four for the value, here 0x0320 = 800.
const Bytes kMusicAt800{1, 0, 0, 0, 'm', 'u', 's', 'v', 'o', 'l', 0, 0, 0, 0, 0x20, 3, 0, 0};

class SettingsStore : public testing::Test {
protected:
    SettingsStore() { Board::SetDataFolder(mDevice.mFiles.WritableFolder().c_str()); }

    // Must stay declared above mPath, whose initialiser asks it for the folder.
    HeadlessEngine mDevice;
    const std::string mPath = mDevice.mFiles.WritableFolder() + "ud.bin";
};

TEST_F(SettingsStore, KeepsOneRecordForEachKey)
{
    EXPECT_FALSE(UDKeyExists("musvol"));
    UDSetInteger("musvol", 800);
    EXPECT_EQ(ReadWholeFile(mPath), kMusicAt800);

    UDSetInteger("a_long_name", 1);
    UDSetInteger("a_long_name", -2);
    UDSetInteger("musvol", 0);
    // 4 + 2 * 14: setting a key again overwrites its record, even when the name is longer than the
    // ten-byte field.
    EXPECT_EQ(ReadWholeFile(mPath).size(), 32u);
    EXPECT_EQ(UDGetInteger("a_long_name"), -2);
    EXPECT_TRUE(UDKeyExists("musvol"));
    EXPECT_FALSE(UDKeyExists("mus"));
}

TEST_F(SettingsStore, BelievesADamagedFileOnlyAsFarAsItGoes)
{
    Bytes damaged = kMusicAt800;
    // The count now claims 0x7F000001 records, though only two whole ones follow. The five odd
    // bytes at the end give way to the new record, which makes three.
    damaged[3] = 0x7F;
    damaged.insert(damaged.end(), 14 + 5, 'x'); // a key with no end, then part of a record
    WriteWholeFile(mPath, damaged);
    EXPECT_FALSE(UDKeyExists("sfxvol"));
    EXPECT_TRUE(UDSetInteger("sfxvol", 300));
    EXPECT_EQ(UDGetInteger("musvol"), 800);
    EXPECT_EQ(UDGetInteger("sfxvol"), 300);
    EXPECT_EQ(ReadWholeFile(mPath).size(), 4u + 3 * 14);
}

TEST_F(SettingsStore, SurvivesAFullDisk)
{
    UDSetInteger("musvol", 800);
    mDevice.mFiles.FailStep(1, true);
    EXPECT_FALSE(UDSetInteger("musvol", 100));
    EXPECT_EQ(ReadWholeFile(mPath), kMusicAt800);
}

} // namespace
