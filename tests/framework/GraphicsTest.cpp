/*
 * Draws through a graphics context and compares what reaches the recording renderer. Picture quads
 * are collected before they are sent, so the tests either flush them with TakeQuads or TakeBoxes,
 * which also empty the record, or look straight at the recorded calls to see how quads were
 * grouped. Expected boxes are in canvas units with y down.
 */
#include "framework/Fixtures.h"
#include "framework/LegacyGraphics.h"

namespace {

using engine::Box;
using testing::ElementsAre;
using testing::IsEmpty;

class Drawing : public DrawingTest {
protected:
    PCImage Load(const char* name)
    {
        AddPicture(mDevice, name, 100, 20);
        return PCImage(name, 0u, false);
    }

    PCImage mImage = Load("a.png");
};

TEST_F(Drawing, EachFormPlacesItsBox)
{
    // Five columns and two rows cut the 100 by 20 picture into cels of 20 by 10.
    PCImage* image = &mImage;
    image->SetCols(5, false, false);
    image->SetRows(2, false, false);
    const auto cel = image->GetCelRect(6);
    // In the scaled case the offset is scaled too: the left edge is 400 - (50 + 10) * 2 = 280 and
    // the top 300 - (10 + 5) * 3 = 255. The turned one pivots on the middle of its left edge and
    // so rises from 300 to 200. Shearing by 1 adds the height to the width: 100 + 20.
    const struct {
        const char* name;
        std::function<void()> draw;
        Box box;
    } cases[] = {
        {"plain", [&] { g.DrawImage(image, 5, 7); }, {5, 7, 100, 20}},
        {"centred", [&] { g.DrawImageCentered(image, 400, 300); }, {350, 290, 100, 20}},
        {"centred part", [&] { g.DrawImageCenteredF(image, 400, 300, cel); }, {390, 295, 20, 10}},
        {"cel", [&] { g.DrawImageCel(image, 5, 7, 4, 1); }, {5, 7, 20, 10}},
        {"stretched", [&] { g.DrawImage(image, 5, 7, 30, 50); }, {5, 7, 30, 50}},
        {"screen", [&] { g.DrawScreen(image); }, {0, 0, 801, 601}},
        {"scaled", [&] { g.DrawImageScaledF(image, 400, 300, 2, 3, 10, 5); }, {280, 255, 200, 60}},
        {"scaled corner", [&] { g.DrawImageScaledTL(image, 5, 7, 2, 3, cel); }, {5, 7, 40, 30}},
        {"turned left", [&] { g.DrawImageRotatedF(image, 400, 300, 90, -50, 0); }, {390, 200, 20, 100}},
        {"turned, scaled",
         [&] { g.DrawImageRotatedAndScaledF(image, 400, 300, 90, 2, 1, 0, 10); },
         {380, 200, 20, 200}},
        {"sheared", [&] { g.DrawImageShearedF(image, 400, 300, 1, 0, 0, 0); }, {340, 290, 120, 20}},
        {"filled", [&] { g.FillRect(5, 7, 30, 50); }, {5, 7, 30, 50}},
    };
    for (const auto& c : cases) {
        c.draw();
        EXPECT_THAT(TakeBoxes(), ElementsAre(c.box)) << c.name;
        g.Translate(3, 4);
        c.draw();
        g.Translate(-3, -4);
        EXPECT_THAT(TakeBoxes(), ElementsAre(Box{c.box.x + 3, c.box.y + 4, c.box.width, c.box.height})) << c.name;
    }
}

TEST_F(Drawing, ASecondScaleReplacesTheFirst)
{
    g.SetScale(5, 5, 0, 0);
    // About (100, 100) the factor 2 takes 110 to 120 and 120 to 140.
    g.SetScale(2, 2, 100, 100);
    g.DrawImage(&mImage, 110, 120);
    g.ResetScale();
    g.DrawImage(&mImage, 110, 120);
    EXPECT_THAT(TakeBoxes(), ElementsAre(Box{120, 140, 200, 40}, Box{110, 120, 100, 20}));
}

TEST_F(Drawing, NothingComesOfMissingPicturesCelsOrNegativeSources)
{
    PCImage missing("missing.png", 0u, false);
    g.DrawImage(&missing, 0, 0);
    g.DrawImage(&missing, 0, 0, 10, 10);
    g.DrawImagePieF(&missing, 0, 0, 0, 90);
    g.DrawImageCel(&mImage, 0, 0, 1);
    g.DrawImageCel(&mImage, 0, 0, -1);
    g.DrawImageCel(&mImage, 0, 0, 0, 1);
    auto source = mImage.GetCelRect(0);
    source.width = -5;
    g.DrawImageF(&mImage, 0, 0, source);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(Drawing, OneCallServesARunOfOneTextureAndBlendMode)
{
    PCImage other = Load("b.png");
    // Setting the same mode again and pushing state must not break the run, nor may a change of
    // colour. A call holds at most 1000 quads, so the last of the 1001 goes out on its own.
    for (int i = 0; i < 1001; ++i) {
        g.SetColor(i, 0, 0, 255);
        g.SetDrawMode(BLEND_NORMAL);
        g.PushState();
        g.DrawImage(&mImage, i, 0);
        g.PopState();
    }
    g.DrawImage(&other, 0, 0);
    g.SetDrawMode(BLEND_ADDITIVE);
    g.DrawImage(&other, 0, 0);
    g.FillRect(0, 0, 1, 1);

    // Nothing is flushed here: FillRect itself sends the waiting quads and then its own, which has
    // no texture and so an empty name.
    std::vector<std::string> calls;
    for (const auto& draw : mDraws) {
        const bool additive = draw.state.colorBlend.destination == engine::BlendFactor::One;
        calls.push_back(draw.texture + (additive ? "+" : "*") + std::to_string(draw.vertices.size() / 6));
    }
    EXPECT_THAT(calls, ElementsAre("a.png*1000", "a.png*1", "b.png*1", "b.png+1", "+1"));
}

TEST_F(Drawing, ColourTintsPicturesOnlyWhileColourisingAndPopsBack)
{
    g.SetColor(300, -5, 128, 64);
    g.DrawImage(&mImage, 0, 0);
    g.SetColorizeImages(true);
    g.PushState();
    g.SetColor(1, 2, 3, 4);
    g.SetColorizeImages(false);
    g.Translate(50, 50);
    g.PopState();
    // One pop more than was pushed must change nothing.
    g.PopState();
    g.DrawImage(&mImage, 0, 0);

    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, kWhite);
    EXPECT_EQ(quads[1].color, (engine::Color{255, 0, 128, 64}));
    EXPECT_EQ(quads[1].box, quads[0].box);
}

TEST_F(Drawing, AClipIsSetInWindowPixelsFromTheBottom)
{
    Board::SetRealSize(1600, 1200);
    g.SetDisplayScale(2, 2);
    // The clip covers the upper half; doubled, it is 600 high in a window of 1200, so its lower
    // edge is 600 from the bottom.
    g.SetClipRect(10, 0, 700, 300);
    EXPECT_TRUE(mDevice.mRenderer.State().scissorTest);
    EXPECT_EQ(mDevice.mRenderer.State().scissorBox, (Box{20, 600, 1400, 600}));
    g.ResetDraw();
    EXPECT_FALSE(mDevice.mRenderer.State().scissorTest);
}

// A still layer drawn after a clip has come and gone must find the state in which it was kept.
TEST_F(Drawing, AClearedClipLeavesTheStateAsItWas)
{
    const engine::RenderState before = mDevice.mRenderer.State();
    g.SetClipRect(10, 0, 700, 300);
    g.ClearClipRect();
    EXPECT_EQ(mDevice.mRenderer.State(), before);
}

TEST_F(Drawing, APictureMayGoWhileItsQuadsStillWait)
{
    {
        PCImage brief = Load("b.png");
        g.DrawImage(&brief, 1, 2);
    }
    // The flush comes after the picture's destructor, so what the waiting quads need has to
    // outlive it.
    EXPECT_THAT(TakeBoxes(), ElementsAre(Box{1, 2, 100, 20}));
}

TEST_F(Drawing, TheImmediateContextKeepsItsOwnMeasures)
{
    LegacyGraphics immediate(800, 600);
    immediate.SetInvertY(true);
    immediate.DrawScreen(&mImage);
    mImage.SetCols(5, true, false);
    immediate.DrawImageCel(&mImage, 0, 0, 1);
    EXPECT_EQ(mDraws.size(), 2u);
    g.DrawImageCel(&mImage, 0, 0, 1);
    // From the same cel of 20 by 20 the immediate context takes 6 off each measure and the other
    // one 2.
    EXPECT_THAT(TakeBoxes(), ElementsAre(Box{0, 0, 800, 600}, Box{0, 0, 14, 14}, Box{0, 0, 18, 18}));
}

TEST_F(Drawing, AtlasPiecesAreFoundByNameAndAddressTheSharedTexture)
{
    // The unnamed piece gets no index. Attributes may come in any order, and xoffset must not be
    // read as x.
    mDevice.mFiles.ReplaceAsset(
        "a.xml", "<atlas>\r\n"
                 "<piece x=\"1\" y=\"1\" width=\"1\" height=\"1\"/>\r\n"
                 "<piece name=\"glow.png\" xoffset=\"9\" y=\"5\" x=\"20\" width=\"60\" height=\"10\"/>\r\n"
                 "<piece name=\"glow.png\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>\r\n"
                 "<piece name=\"" +
                     std::string(200, 'n') + "\" x=\"0\"/>\r\n</atlas>");
    EXPECT_FALSE(mImage.LoadAtlas("none.xml", false));
    ASSERT_TRUE(mImage.LoadAtlas("a.xml", false));
    EXPECT_EQ(mImage.GetAtlasIndex("glow"), 0);
    // Names are cut to 63 characters, and the second glow still takes an index, hence 2.
    EXPECT_EQ(mImage.GetAtlasIndex(std::string(63, 'n').c_str()), 2);

    PCImage glow(&mImage, "glow");
    glow.SetCols(3, false, false);
    g.DrawImageCel(&glow, 0, 0, 2);
    const auto quads = TakeQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].box, (Box{0, 0, 20, 10}));
    // The piece starts at 20 and its third cel 40 further on: 60 of 100 across, and 5 of 20 down.
    EXPECT_FLOAT_EQ(quads[0].from.x, 0.6f);
    EXPECT_FLOAT_EQ(quads[0].from.y, 0.25f);

    // Pieces go by their names without the extension, so this one isn't found and the whole
    // picture is used.
    EXPECT_EQ(PCImage(&mImage, "glow.png").GetWidth(), 100);
    EXPECT_EQ(mDevice.LogCount("Atlas does NOT contain image glow.png"), 1);
}

} // namespace
