/*
 * Bakes a tiny art folder and checks pixels, rebuilding and error messages. The fixture writes the
 * sources; each test then either renders one manifest line straight to an image, past oven and
 * cache, or bakes the whole folder through both. Repeated bakes in a test share the cache and
 * output folders, so the report tells apart what was made anew and what was merely written out.
 * The tests change sources, outputs or cache entries between bakes and compare these two lists.
 */
#include "bake/core/Oven.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/pictures/PieceStep.h"
#include "support/HeadlessEngine.h"

#include <gmock/gmock.h>

using namespace bake;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

std::string Svg(const std::string& content)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'>\n" + content + "\n</svg>\n";
}

std::string Paint(const std::string& id, const std::string& colour)
{
    return "<defs><linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient></defs>";
}

// A tiny art folder: an atlas of two pieces, one of which uses an included file, and a single picture.
class Pictures : public testing::Test {
protected:
    Pictures()
    {
        // Drawings use the ids of kit.svg without including it, as plain.svg does with red,
        // whereas blue is known only to a drawing that includes library.svg.
        Write("kit.svg", Svg(Paint("red", "#f00")));
        Write("library.svg", Svg(Paint("blue", "#00f")));
        Write("plain.svg", Svg("<rect width='8' height='4' fill='url(#red)'/>"));
        // Both cels are drawn at x 100, outside the 8 wide view, and the manifest's at=100,0
        // brings them in. The first fills only the left half of its 4 by 4 cel and the second is
        // half transparent, so that bleeding and alpha can be told from the pixels.
        Write("cels.svg", Svg("<?include library.svg?>\n"
                              "<rect id='cel-0' x='100' width='2' height='4' fill='url(#red)'/>\n"
                              "<rect id='cel-1' x='100' width='4' height='4' fill='url(#blue)' opacity='.5'/>"));
        Write("atlases/things.atlas", "plain plain.svg 8x4\ncels cels.svg#cel-{n} 4x4 cels=2x1 at=100,0\n");
        Write("pictures.txt", "single.jpg draft 8x4 # not drawn yet\n");
    }

    void Write(const std::string& name, const std::string& text) { WriteFile(mRoot / "art" / name, text); }

    // The cache object is new each time but its folder stays, so a second call finds the results
    // of the first.
    Report BakeAll()
    {
        Plan plan;
        PlanPictures(mRoot, plan);
        return Bake(plan, Cache(mRoot / "cache"), mRoot / "out", 2);
    }

    // Only the first piece of the manifest is rendered, and its maker is called directly in this
    // process.
    Image Render(const std::string& line)
    {
        Write("one.txt", line);
        ArtFolder art(mRoot / "art");
        const Piece piece = ReadManifest(mRoot / "art/one.txt").front();
        return {piece.SheetSize(), PlanPiece(piece, art).make()};
    }

    TempFolder mFolder;
    Path mRoot = mFolder.Path();
};

TEST_F(Pictures, CelsGetBordersStraightAlphaAndBledColour)
{
    // The drawing has no cel-2, which is an error unless the line says sparse, as the table of bad
    // sources shows.
    const Image sheet = Render("cels cels.svg#cel-{n} 4x4 cels=3x1 at=100,0 border sparse");
    // Each cel is 4 pixels plus a border on both sides, so three take 18 by 6. The first has its
    // picture in columns 1 to 4, the second starts with its border at column 6 and the third at
    // column 12.
    ASSERT_EQ(sheet.Width(), 18);
    ASSERT_EQ(sheet.Height(), 6);
    EXPECT_EQ(sheet.At(0, 0), kRed);
    EXPECT_EQ(sheet.At(2, 5), kRed);
    // The red ends after column 2. Column 3 is fully transparent yet keeps red as its colour, so
    // that smoothing at the edge doesn't mix in black.
    EXPECT_EQ(sheet.At(3, 2), (Pixel{255, 0, 0, 0}));
    // Straight alpha keeps the blue at 255 where the pixel is half transparent; premultiplied it
    // would be about 128.
    EXPECT_EQ(sheet.At(6, 2).b, 255);
    EXPECT_NEAR(sheet.At(6, 2).a, 128, 1);
    EXPECT_EQ(sheet.At(12, 2).a, 0);
}

TEST_F(Pictures, ASheetIsShiftedScaledAndCutIntoCels)
{
    Write("sheet.svg",
          Svg("<rect x='2' width='1' height='4' fill='#f00'/><rect x='3' width='1' height='4' fill='#00f'/>"));
    // At scale 2 the strip from x 2 becomes two red and two blue columns, one colour to a cel.
    // With borders, column 3 is the right border of the first cel and column 4 the left border of
    // the second, and each must repeat its own cel's colour, not the neighbour's.
    const Image sheet = Render("sheet sheet.svg 2x2 cels=2x1 at=2,0 scale=2 border");
    EXPECT_EQ(sheet.At(3, 1), kRed);
    EXPECT_EQ(sheet.At(4, 1), kBlue);
}

TEST_F(Pictures, OnlyWhatUsesAChangedSourceIsBakedAgain)
{
    EXPECT_THAT(BakeAll().written, UnorderedElementsAre("things_atlas.png", "things_atlas.xml", "single.jpg"));

    Write("library.svg", Svg(Paint("blue", "#00f") + "<!-- a remark -->"));
    Report report = BakeAll();
    // The remark changes the included file but not what is drawn, so nothing is made again.
    EXPECT_THAT(report.made, IsEmpty());
    EXPECT_THAT(report.written, IsEmpty());

    Write("library.svg", Svg(Paint("blue", "#0af")));
    report = BakeAll();
    EXPECT_THAT(report.made, UnorderedElementsAre("cels", "things_atlas"));
    // The atlas is put together again, but its XML comes out the same as the delivered one and
    // isn't rewritten.
    EXPECT_THAT(report.written, ElementsAre("things_atlas.png"));

    // The first colour returns, so its results are still in the cache. Nothing is made, but the
    // picture that differs and the one that was deleted are written.
    Write("library.svg", Svg(Paint("blue", "#00f")));
    std::filesystem::remove(mRoot / "out/single.jpg");
    report = BakeAll();
    EXPECT_THAT(report.made, IsEmpty());
    EXPECT_THAT(report.written, UnorderedElementsAre("things_atlas.png", "single.jpg"));
}

TEST_F(Pictures, CacheEntriesThatWereCutShortAreMadeAgain)
{
    BakeAll();
    // One byte less is enough to tell that an entry is damaged. As the new results equal the files
    // already delivered, nothing is written afterwards.
    for (const Path& entry : ListFiles(mRoot / "cache", ""))
        std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 1);
    const Report report = BakeAll();
    EXPECT_THAT(report.made, UnorderedElementsAre("plain", "cels", "things_atlas", "single.jpg"));
    EXPECT_THAT(report.written, IsEmpty());
    EXPECT_THAT(report.errors, IsEmpty());
}

TEST_F(Pictures, ABadSourceIsRefusedWithItsPlaceAndTheRestIsBaked)
{
    struct Case {
        std::string line;
        std::string svg;
        std::string error;
    };
    // The line goes into bad.atlas as its third, after a comment and the piece a. A fault of the
    // atlas as a whole, such as pieces that don't fit, names no line.
    const Case cases[] = {
        {"b draft", "", "bad.atlas:3: a piece needs"},
        {"b draft 4xfour", "", "bad.atlas:3: 'four' is not"},
        {"b draft 4x4 cels=0x1", "", "bad.atlas:3: '0x1' is out of range"},
        {"b draft 4x4 boarder", "", "bad.atlas:3: unknown option 'boarder'"},
        {"a draft 4x4", "", "bad.atlas:3: 'a' is listed twice"},
        {"b gone.svg 4x4", "", "bad.atlas:3: there is no file gone.svg"},
        {"b cels.svg#cel-{n} 4x4 cels=3x1", "", "bad.atlas:3: nothing has the id 'cel-2'"},
        {"b paint:nobody 4x4", "", "bad.atlas:3: there is no painter"},
        {"b paint:stones 32x28 triangles cheese", "", "bad.atlas:3: this painter needs a material"},
        {"b draft 2044x2044", "", "bad.atlas: the pieces do not fit"},
        {"b.glow draft 4x4", "", "bad.atlas:3: a piece's name must"},
        {std::string(64, 'b') + " draft 4x4", "", "bad.atlas:3: a piece's name must"},
        {"b bad.svg 4x4", "<g>\n<rect></g>", "bad.svg:3: "},
        {"b bad.svg 4x4", "<g/>\n<use href='#gone'/>", "bad.svg:3: nothing has the id 'gone'"},
        {"b bad.svg 4x4", "<rect fill='url(#blue)'/>", "bad.svg:2: nothing has the id 'blue'"},
        {"b bad.svg 4x4", "<g id='red'/>", "bad.svg:2: the id 'red' is already taken"},
        {"b bad.svg 4x4", "<image href='photo.png'/>", "bad.svg:2: a link must"},
        {"b bad.svg 4x4", "<g/>\n<?include gone.svg?>", "bad.svg:3: there is no file gone.svg"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.line + " " + bad.svg);
        // Without this, the sound files would be unchanged from the case before and missing from
        // the written list.
        std::filesystem::remove_all(mRoot / "out");
        Write("atlases/bad.atlas", "# A comment\na draft 4x4\n" + bad.line + "\n");
        Write("bad.svg", Svg(bad.svg));
        const Report report = BakeAll();
        // Other errors may stand beside the expected one, since a bad piece can also hold up the
        // atlas that needs it.
        EXPECT_THAT(report.errors, Contains(HasSubstr(bad.error)));
        EXPECT_THAT(report.written, UnorderedElementsAre("things_atlas.png", "things_atlas.xml", "single.jpg"));
    }
}

} // namespace
