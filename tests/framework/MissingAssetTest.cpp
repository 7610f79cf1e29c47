/*
 * Loads absent, garbled and truncated assets and compares the exact lines written to standard
 * error. The record of reported files outlives a test, so the fixture clears it first. ToldWhile
 * then captures what a group of loads writes, and Told builds the expected line from the asset's
 * full path.
 */
#include "framework/MissingAsset.h"
#include "framework/Fixtures.h"

#include <filesystem>
#include <sstream>

namespace {

using testing::ElementsAre;

// What the game told standard error while `act` ran, line by line.
template <typename Act>
std::vector<std::string> ToldWhile(Act act)
{
    // GoogleTest allows one stderr capture at a time, so calls must not nest.
    testing::internal::CaptureStderr();
    act();
    std::istringstream told(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(told, line);)
        lines.push_back(line);
    return lines;
}

class MissingAsset : public testing::Test {
protected:
    // Each file is told once in a process, and every test expects to be the first to tell.
    MissingAsset() { ForgetReportedAssets(); }

    std::string Told(const char* kind, const std::string& path) const
    {
        return std::string("ormalis: the ") + kind + " '" + mDevice.mFiles.FullPath(path) + "' is missing or damaged";
    }

    HeadlessEngine mDevice;
};

TEST_F(MissingAsset, EachBrokenPictureListIsNamedOnce)
{
    AddPicture(mDevice, "sheet.png", 8, 8);
    mDevice.mFiles.ReplaceAsset("garbage.xml", "\x7f\x01<<nom width=\"3\"\n\xff\xfe");
    // The first piece is whole and the second breaks off, so the list loads with "kept" and is
    // still reported.
    mDevice.mFiles.ReplaceAsset("cut.xml", "<piece name=\"kept.png\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>\n<pie");
    PCImage sheet("sheet.png", 0, false);
    const auto told = ToldWhile([&] {
        EXPECT_FALSE(sheet.LoadAtlas("absent.xml", false));
        EXPECT_FALSE(sheet.LoadAtlas("absent.xml", false));
        EXPECT_FALSE(sheet.LoadAtlas("garbage.xml", false));
        // A failed ASSERT leaves only this lambda, so the comparison below still runs.
        ASSERT_TRUE(sheet.LoadAtlas("cut.xml", false));
        EXPECT_EQ(PCImage(&sheet, "kept").GetWidth(), 4);
        // A name the list lacks yields the whole sheet, 8 wide, and adds no line.
        EXPECT_EQ(PCImage(&sheet, "lost").GetWidth(), 8);
        EXPECT_EQ(PCImage(&sheet, "also_lost").GetWidth(), 8);
    });
    EXPECT_THAT(told, ElementsAre(Told("picture list", "absent.xml"), Told("picture list", "garbage.xml"),
                                  Told("picture list", "cut.xml")));
}

TEST_F(MissingAsset, AFontWithoutGlyphsIsNamedAndAMissingFolderOnlyOnce)
{
    AddFont(mDevice);
    mDevice.mFiles.ReplaceAsset("fonts/blank.fnt", "info face=\"blank\"\ncommon lineHeight=20\n");
    const auto told = ToldWhile([] {
        const ImageFont whole("fonts/test.fnt", false);
        const ImageFont blank("fonts/blank.fnt", "fonts/test.fnt", false);
        const ImageFont first("gone/first.fnt", false);
        // Shares its missing folder with the first font, so it adds no line; neither font is named
        // itself.
        const ImageFont second("gone/second.fnt", false);
    });
    const std::filesystem::path gone = std::filesystem::path(mDevice.mFiles.FullPath("gone/first.fnt")).parent_path();
    EXPECT_THAT(told,
                ElementsAre(Told("font", "fonts/blank.fnt"), "ormalis: the folder '" + gone.string() + "' is missing"));
}

} // namespace
