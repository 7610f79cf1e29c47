// The baked assets against the resource table: whatever the game asks for must be there.

#include "framework/ImageFont.h"
#include "framework/PCImage.h"
#include "shell/Resources.h"
#include "shell/ShellTest.h"

#include <filesystem>

namespace {

// Walks the resource table group by group and tests the loaded objects or the files behind them. A
// group is held just while its entries are visited, so a check must not keep a pointer taken from
// an entry's global.
class ShippedAssets : public ShellTest {
protected:
    // Visits the entries of one kind, with their group loaded.
    template <class Kind>
    static void ForEach(const std::function<void(const Kind&)>& check)
    {
        for (ResourceGroup* group : AllResourceGroups()) {
            SCOPED_TRACE(group->Name());
            const ResourceHold hold(*group);
            for (const Resource& resource : group->Resources()) {
                if (const Kind* entry = std::get_if<Kind>(&resource))
                    check(*entry);
            }
        }
    }
};

TEST_F(ShippedAssets, EveryPictureLoads)
{
    ForEach<AtlasResource>([](const AtlasResource& atlas) { EXPECT_TRUE((*atlas.global)->IsValid()) << atlas.file; });
    ForEach<PictureResource>(
        [](const PictureResource& picture) { EXPECT_TRUE((*picture.global)->IsValid()) << picture.file; });
    // The splash picture is loaded by its name here, apart from the walk through the groups.
    EXPECT_TRUE(PCImage("splash_800x600.jpg", 0, true).IsValid());
}

TEST_F(ShippedAssets, EveryPieceIsInItsAtlas)
{
    for (ResourceGroup* group : AllResourceGroups()) {
        const ResourceHold hold(*group);
        // This walk needs two kinds of entry in their order, so it can't use ForEach. A piece
        // belongs to the last atlas listed before it in its group, and a piece listed ahead of any
        // atlas would meet a null pointer.
        PCImage* atlas = nullptr;
        for (const Resource& resource : group->Resources()) {
            if (const auto* entry = std::get_if<AtlasResource>(&resource)) {
                atlas = *entry->global;
            } else if (const auto* piece = std::get_if<PieceResource>(&resource)) {
                EXPECT_TRUE(atlas->HasAtlasRect(piece->nameInAtlas().c_str()))
                    << piece->nameInAtlas() << " in " << group->Name();
            }
        }
    }
}

TEST_F(ShippedAssets, EveryPieceDividesEvenlyIntoItsCels)
{
    ForEach<PieceResource>([](const PieceResource& piece) {
        PCImage& image = **piece.global;
        const int width = image.GetRealWidth();
        const int height = image.GetRealHeight();
        // A remainder would leave pixels that belong to no cel: 100 pixels in 3 columns make cels
        // of 33 and leave one over. An empty picture divides evenly too, hence the checks that a
        // cel has a size.
        EXPECT_TRUE(width % piece.cols == 0 && height % piece.rows == 0 && image.GetCelWidth(0) > 0 &&
                    image.GetCelHeight(0) > 0)
            << piece.nameInAtlas() << " is " << width << " x " << height << " for " << piece.cols << " x " << piece.rows
            << " cels";
    });
}

TEST_F(ShippedAssets, EveryFontLoadsWithItsLetters)
{
    ForEach<FontResource>([](const FontResource& entry) {
        // The letters are in a picture with the font file's name and the extension png, so that
        // file is tested on its own.
        EXPECT_TRUE(PCImage(std::filesystem::path(entry.file).replace_extension("png").c_str(), 0, true).IsValid())
            << entry.file;
        EXPECT_GT((*entry.global)->StringWidth("Ormalis", false), 0) << entry.file;
    });
}

TEST_F(ShippedAssets, EverySoundAndTrackIsAnOggFile)
{
    const auto expectOgg = [this](const std::string& name) {
        // A missing file becomes an empty one, which fails the check below under its name instead
        // of ending the test.
        const auto bytes = mEngine.mFiles.Read(name + ".ogg").value_or(std::vector<std::uint8_t>{});
        // An Ogg stream begins with these four bytes.
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()).starts_with("OggS")) << name;
    };
    ForEach<SoundResource>([&](const SoundResource& sound) { expectOgg(sound.path()); });
    // The tracks are listed by hand here, so a new one has to be added to be checked.
    for (const std::string track : {"song1", "song2", "song3", "song4", "mainmenu", "gamemap", "jewelstore",
                                    "minigames", "bgstory", "wedding", "win", "fail", "royalmail"})
        expectOgg("music/" + track);
}

TEST_F(ShippedAssets, EveryLevelHasItsRecord)
{
    int level = 0;
    for (const LevelRecord& record : gGameApp->mLevelRecords) {
        // The records must be numbered 1, 2, 3 and so on. The first gap stops the test, since the
        // level in later messages would be wrong.
        ASSERT_EQ(record.mNumber, ++level);
        EXPECT_STRNE(record.mName1, "") << level;
        EXPECT_GT(record.mGoal, 0) << level;
    }
}

TEST_F(ShippedAssets, TheTutorialFileReachesItsLastText)
{
    // The last text is filled only if reading got through the whole file, so the two ends stand
    // for the rest.
    EXPECT_NE(gGameApp->mTutorialText.front(), "");
    EXPECT_NE(gGameApp->mTutorialText.back(), "");
}

} // namespace
