/*
 * Checks how fonts measure text and how Graphics places it, by turning the recorded quads back
 * into letters and positions. UseFont writes the settings file, builds the font from it and gives
 * it to g; a test then writes text and collects it with TakeLines. The expected numbers rest on
 * test letters that each advance by 10.
 */
#include "framework/Fixtures.h"
#include "framework/LegacyGraphics.h"

#include <map>

namespace {

using testing::ElementsAre;

class Text : public DrawingTest {
protected:
    Text() { AddFont(mDevice); }

    ImageFont& UseFont(std::string_view settings = "")
    {
        // The settings have to be in place before the font is built, since its constructor reads
        // them.
        mDevice.mFiles.ReplaceAsset("fonts/test.txt", settings);
        mFont = std::make_unique<ImageFont>("fonts/test.fnt", false);
        // Assigning mFont destroyed the font before it, so g must be given the new one before it
        // writes again.
        g.SetFont(mFont.get());
        return *mFont;
    }

    // Each drawn line as "x,y letters".
    std::vector<std::string> TakeLines()
    {
        std::vector<std::string> lines;
        int y = -1;
        for (const Quad& quad : TakeQuads()) {
            // The exchange stores the new y and returns the old one, so a change of y opens a
            // line, labelled with the x of its first glyph.
            if (std::exchange(y, quad.box.y) != quad.box.y)
                lines.push_back(std::to_string(quad.box.x) + "," + std::to_string(y) + " ");
            // The glyph's place in the picture tells the letter: 0.0625 * 32 = 2 gives 'c'.
            lines.back() += char('a' + std::lround(quad.from.x * 32));
        }
        return lines;
    }

    std::unique_ptr<ImageFont> mFont;
};

TEST_F(Text, SettingsAndScalesChangeTheMeasures)
{
    ImageFont& font = UseFont("charspacing 1\r\nheight 30\r\nscale 150\r\nunknown 7\r\n");
    // Only a and b have glyphs: 2 * (10 + 1) * 1.5 = 33.
    EXPECT_EQ(font.StringWidth("a?b\xE9", false), 33);
    EXPECT_EQ(font.GetHeight(), 45);
    font.SetScale(2);
    font.SetTemporaryScale(0.25f);
    // The temporary scale multiplies the set one: 22 * 2 * 0.25 = 11.
    EXPECT_EQ(font.StringWidth("ab", false), 11);
    font.RestoreScale();
    EXPECT_EQ(font.StringWidth("ab", false), 44);
}

TEST_F(Text, IdsOutsideTheTablesAreIgnored)
{
    // Cut to a byte, 353 would become 97, the letter a, and -1 would become 0xFF. Their height of
    // 99 must not count either.
    mDevice.mFiles.ReplaceAsset("fonts/test.fnt",
                                "char id=353 x=0 y=0 width=8 height=99 xoffset=0 yoffset=0 xadvance=7\n"
                                "char id=-1 x=0 y=0 width=8 height=99 xoffset=0 yoffset=0 xadvance=7\n"
                                "char id=233 x=0 y=0 width=8 height=12 xoffset=0 yoffset=4\n"
                                "kerning first=70000 second=-3 amount=2\n");
    ImageFont& font = UseFont();
    EXPECT_EQ(font.GetHeight(), 12);
    EXPECT_EQ(font.StringWidth("a\xFF", false), 0);
    EXPECT_EQ(font.StringWidth("\xE9", false), 4) << "a missing key repeats the value before it";
    EXPECT_EQ(font.StringWidth("\xE9", true), 0);
}

TEST_F(Text, ALineIsAlignedOffsetAndAlwaysTinted)
{
    UseFont("offsetx 2\noffsety 3\n");
    // The text is 30 wide, so centred it starts at 400 - 15 + 2 = 387. The unknown alignment 5
    // acts as left.
    g.WriteString("abc", 400, 10, -1, ALIGN_CENTER);
    g.WriteString("abc", 400, 20, -1, ALIGN_RIGHT);
    g.WriteString("abc", 400, 30, -1, 5);
    g.WriteStringCropped("abcdef", 400, 40, 35);
    EXPECT_THAT(TakeLines(), ElementsAre("387,13 abc", "372,23 abc", "402,33 abc", "402,43 abc"));
    EXPECT_EQ(g.CroppedStringWidth("abcdef", 35), 30);

    PCImage picture("fonts/test.png", 0u, false);
    g.SetColor(255, 0, 0, 255);
    g.WriteString("a", 0, 0, -1, ALIGN_LEFT);
    g.DrawImage(&picture, 0, 0);
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, kRed);
    EXPECT_EQ(quads[1].color, kWhite);
}

TEST_F(Text, BlocksBreakAtBlanksAndLineFeeds)
{
    UseFont("offsety 3\n");
    const struct {
        std::string text;
        int align;
        std::vector<std::string> lines;
        int height;
    } cases[] = {
        {"ab cd ef", ALIGN_LEFT, {"0,0 abcd", "0,20 ef"}, 40},
        {"abc def", ALIGN_RIGHT, {"25,0 abc", "30,20 def"}, 40},
        {"ab\n\ncd\n", ALIGN_CENTER, {"20,0 ab", "20,30 cd"}, 60},
        {"abcdef gh", ALIGN_LEFT, {"0,10 abcdef", "0,30 gh"}, 50},
        {"ab cdefghi", ALIGN_LEFT, {"0,0 ab", "0,20 cdefghi"}, 50},
        {"", ALIGN_LEFT, {}, 10},
    };
    // A block ignores offsety. A line is 20 high and an empty one 10, so "ab\n\ncd\n" takes 20 +
    // 10 + 20 + 10 = 60. The blank at a break still counts in right alignment: 60 - 30 - 5 = 25.
    for (const auto& c : cases) {
        // On the heap and with no room to spare, so that the sanitizer sees a read past the end.
        const std::vector<char> text(c.text.c_str(), c.text.c_str() + c.text.size() + 1);
        g.WriteStringWordWrapped(text.data(), 0, 0, 60, c.align, -1);
        EXPECT_EQ(TakeLines(), c.lines) << c.text;
        EXPECT_EQ(g.WordWrappedHeight(text.data(), 60), c.height) << c.text;
    }
    EXPECT_EQ(g.WordWrappedLines("ab cd ef gh\nij", 60), 3);
    // The overlong word has an empty line before and after it: 10 + 20 + 10.
    EXPECT_EQ(g.WordWrappedHeight(std::string(2000, 'a').c_str(), 60), 40);

    LegacyGraphics immediate(800, 600);
    immediate.SetFont(mFont.get());
    // Here empty lines have full height: 4 * 20.
    EXPECT_EQ(immediate.WordWrappedHeight("ab\n\ncd\n", 60), 80);
}

TEST_F(Text, TheTypewriterCountsGlyphsAcrossLines)
{
    UseFont();
    g.WriteStringWordWrapped("ab cd ef", 0, 0, 60, ALIGN_LEFT, 0);
    EXPECT_THAT(TakeLines(), ElementsAre("0,0 a"));
    // The limit is the index of the last character shown, and blanks count: e is at 6.
    g.WriteStringWordWrapped("ab cd ef", 0, 0, 60, ALIGN_LEFT, 6);
    EXPECT_THAT(TakeLines(), ElementsAre("0,0 abcd", "0,20 e"));
}

TEST_F(Text, AFontWithoutItsPictureWritesNothing)
{
    ImageFont missing("fonts/missing.fnt", false);
    g.SetFont(&missing);
    g.WriteString("abc", 0, 0, -1, ALIGN_LEFT);
    g.WriteStringWordWrapped("abc", 0, 0, 60, ALIGN_LEFT, -1);
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(g.WordWrappedHeight("abc", 60), 0);
}

} // namespace
