// The font list repeats the spacings and offsets that the game sets. These tests notice when the two drift apart.
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "shell/Resources.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

// The line the test strings are written on; y grows downwards here, so a bottom of 200 means that
// row 199 is the last with bright pixels.
constexpr int kLineY = 200;

class BakedFonts : public testing::Test {
protected:
    // The bounds start inside out on the 800 by 600 canvas, so the first bright pixel replaces
    // them all. Right and bottom are one past the last pixel. If nothing bright is drawn, the
    // width stays at -800 and the bottom at 0, and both tests fail on that.
    struct Ink {
        int left = 800;
        int top = 600;
        int right = 0;
        int bottom = 0;
    };

    // The engine is a member, so it is up before this body runs and goes down only after the
    // destructor's body has let the resources go.
    BakedFonts() { LoadPermanentResources(); }
    ~BakedFonts() override { DeletePermanentResources(); }

    // The bounds of the bright pixels, which leaves out outlines and shadows.
    Ink Write(ImageFont* font, const char* text)
    {
        mDevice.BeginFrame();
        Graphics g(800, 600);
        g.SetInvertY(true);
        g.SetColor(255, 255, 255, 255);
        g.SetFont(font);
        g.WriteString(text, 100, kLineY, -1, ALIGN_LEFT);
        g.FlushQuads();
        const engine::Pixels pixels = mDevice.ReadPixels();
        Ink ink;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                if (pixels.At(x, y).r > 110)
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
            }
        }
        return ink;
    }

    HeadlessEngine mDevice{{.realGl = true}};
};

TEST_F(BakedFonts, LettersNeitherOverlapNorDriftApart)
{
    for (ImageFont* font : {FONT_AURIOL9, FONT_AURIOL11, FONT_AURIOL12, FONT_AURIOL14, FONT_TAHOMA8B, FONT_AURIOL14B,
                            FONT_AURIOL18B, FONT_BICKHAME80}) {
        const Ink letter = Write(font, "o");
        const double width = letter.right - letter.left;
        // Ten letters are measured as one string, so the average takes in the spacing between
        // them.
        const double advance = font->StringWidth("oooooooooo", false) / 10.0;
        EXPECT_GT(advance, width * 0.95);
        // For a letter whose ink is 10 pixels wide, the advance must lie between 9.5 and 14.5.
        EXPECT_LT(advance, width * 1.45);
        EXPECT_EQ(font->StringWidth("^", false), 0);
        EXPECT_GT(font->StringWidth("\xff", false), 0);
    }
}

TEST_F(BakedFonts, DigitsStandOnTheYTheyAreWrittenAt)
{
    for (ImageFont* font : {FONT_AURIOL9, FONT_AURIOL11, FONT_AURIOL12, FONT_AURIOL14, FONT_TAHOMA8B})
        EXPECT_NEAR(Write(font, "1234579").bottom, kLineY, 1);
}

} // namespace
