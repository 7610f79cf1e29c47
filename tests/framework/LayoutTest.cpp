/*
 * Builds a small layout file from a list of fields, loads it and checks which pictures, positions
 * and texts come out. The same list, with one field changed or the end cut off, yields the damaged
 * files, which must be refused whole. The fixture makes the pictures and the atlas; one named
 * picture is absent on purpose, and the layout must load all the same.
 */
#include "framework/Layout.h"
#include "framework/AlphaButton.h"
#include "framework/ByteStream.h"
#include "framework/Fixtures.h"

#include <variant>

namespace {

using engine::Box;
using testing::ElementsAre;
using Field = std::variant<int, std::string>;

// clang-format off
const std::vector<Field> kRoom{
    400, 400,                                  // reference size
    1, 50,                                     // x positions
    1, 30,                                     // y positions
    3, "wall.png", "props.png", "absent.png",
    3, "ui/wall.png", 100, 100, "", "",
       "door", 10, 20, "exit", "Way out",
       "ui/absent.png", 0, 0, "", "",
};
// clang-format on

std::vector<std::uint8_t> Encode(const std::vector<Field>& fields)
{
    ByteWriter writer;
    for (const Field& field : fields) {
        const auto* text = std::get_if<std::string>(&field);
        // The number written first is the value itself or, for a text, its length, with the bytes
        // after it.
        writer.Int32(text ? int(text->size()) : std::get<int>(field));
        if (text)
            writer.Text(*text);
    }
    return writer.Bytes();
}

class Layouts : public DrawingTest {
protected:
    Layouts()
    {
        AddPicture(mDevice, "ui/wall.png", 64, 32);
        AddPicture(mDevice, "ui/props.png", 64, 64);
        mDevice.mFiles.ReplaceAsset("ui/props.xml", R"(<piece name="door.png" x="0" y="0" width="12" height="24"/>)");
        mDevice.mFiles.ReplaceAsset("ui/room.lay", Encode(kRoom));
    }
};

TEST_F(Layouts, ElementsShowFilesAndAtlasPieces)
{
    Layout layout("ui/room.lay", 0, true);
    ASSERT_TRUE(layout.IsLoaded());
    layout.Translate(1, 2);
    layout.Draw(&g);
    EXPECT_THAT(TakeBoxes(), ElementsAre(Box{101, 102, 64, 32}, Box{11, 22, 12, 24}));
    layout.DrawUnnamed(&g);
    EXPECT_THAT(TakeBoxes(), ElementsAre(Box{101, 102, 64, 32}));

    LinkedList<LayoutElement*> unnamed;
    layout.GetUnnamedElements(unnamed);
    // The element without a picture counts here, though it draws nothing.
    EXPECT_EQ(unnamed.Count(), 2);
    EXPECT_EQ(layout.GetElement("exit")->text, "Way out");
    EXPECT_EQ(layout.GetElement(3), nullptr);
    EXPECT_EQ(layout.FindImageWithName("ui/props.png"), nullptr);

    const AlphaButton button(1, layout.GetElement("exit"));
    // The element was moved to (11, 22) and is 12 by 24, so (22, 45) is its last point and 23 lies
    // outside.
    EXPECT_TRUE(button.over(22, 45));
    EXPECT_FALSE(button.over(23, 45));
}

TEST_F(Layouts, FlagsScaleOrCentreElementsButOnlyScaleGuides)
{
    // The canvas of 800 by 600 against the reference of 400 by 400 scales x by 2 and y by 1.5.
    // Centring moves x by half of the spare 400, from 100 to 300. With both kinds set, scaling
    // wins.
    const struct {
        int flags, x, y, guideX, guideY;
    } cases[] = {{0, 100, 100, 50, 30}, {3, 200, 150, 100, 45}, {12, 300, 100, 50, 30}, {15, 200, 150, 100, 45}};
    Layout layout;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        ASSERT_TRUE(layout.LoadLayout("ui/room.lay", c.flags, false));
        EXPECT_EQ(layout.GetElement(0)->x, c.x);
        EXPECT_EQ(layout.GetElement(0)->y, c.y);
        EXPECT_EQ(layout.GetElement(0)->image, nullptr);
        EXPECT_THAT(layout.XPositions(), ElementsAre(c.guideX));
        EXPECT_THAT(layout.YPositions(), ElementsAre(c.guideY));
    }
    layout.LoadLayout("ui/room.lay", LAYOUT_CENTER_Y, false);
    EXPECT_EQ(layout.GetElement(1)->y, 40 - 100);
}

TEST_F(Layouts, ADamagedFileIsRefusedAndTheOldLayoutKept)
{
    std::vector<std::vector<std::uint8_t>> damaged;
    // The index counts fields in kRoom: 2 is the number of x positions, 7 a text whose length
    // becomes -5, 14 and 15 a name and a text that are too long.
    const std::pair<size_t, Field> changes[] = {{0, 0},
                                                {1, 0},
                                                {2, -1},
                                                {2, 2'000'000'000},
                                                {7, -5},
                                                {14, std::string(64, 'n')},
                                                {15, std::string(71, 't')},
                                                // Positions so far off that moving them would overflow
                                                {0, 2'000'000'000},
                                                {3, -2'000'000'000},
                                                {12, 2'147'483'647}};
    for (const auto& [index, value] : changes) {
        std::vector<Field> fields = kRoom;
        fields[index] = value;
        damaged.push_back(Encode(fields));
    }
    // The loop stores the copy after the body has shortened it, so each length from one byte short
    // down to the empty file is tried.
    for (auto cut = Encode(kRoom); !cut.empty(); damaged.push_back(cut))
        cut.pop_back();

    Layout layout("ui/room.lay", 0, true);
    for (size_t i = 0; i < damaged.size(); ++i) {
        mDevice.mFiles.ReplaceAsset("ui/bad.lay", damaged[i]);
        EXPECT_FALSE(layout.LoadLayout("ui/bad.lay", 15, true)) << "case " << i;
    }
    // Still the atlas piece of the first load: a refused file may not touch what was there.
    EXPECT_EQ(layout.GetElement("exit")->image->name, "door");
}

} // namespace
