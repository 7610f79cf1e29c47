#include "framework/PictureSheet.h"
#include "framework/BufferedGraphics.h"
#include "framework/Fixtures.h"

#include <algorithm>

namespace {

constexpr int kSide = 128;

class Sheet : public testing::Test {
protected:
    Sheet() : mDevice({.dataFolder = "", .realGl = true, .size = {kSide, kSide}})
    {
        Board::SetRealSize(kSide, kSide);
        AddPicture(mDevice, "quarters.png", 32, 16);
        mPicture = std::make_unique<PCImage>("quarters.png", 0u, false);
    }

    // The quarters, and a second copy that runs over the picture's edges.
    void Record(PCImage& target) const
    {
        const std::unique_ptr<BufferedGraphics> recorder(target.GetGraphics());
        recorder->BeginDraw();
        recorder->DrawImage(mPicture.get(), 2, 3);
        recorder->DrawImageScaledF(mPicture.get(), 20, 10, 1.5f, 1.5f, 0, 0);
        recorder->EndDraw();
    }

    // The picture drawn twice, as a sheet's pictures are meant to be drawn: whole, unscaled, on whole pixels.
    engine::Pixels Shown(const PCImage& picture)
    {
        mDevice.BeginFrame();
        Graphics g(kSide, kSide);
        g.SetInvertY(true);
        g.DrawImage(&picture, 0, 0);
        g.DrawImage(&picture, 50, 61);
        g.FlushQuads();
        return mDevice.ReadPixels();
    }

    HeadlessEngine mDevice;
    std::unique_ptr<PCImage> mPicture;
};

TEST_F(Sheet, ItsPicturesLookLikeTargetsOfTheirOwn)
{
    PictureSheet sheet(64, 48);
    struct Case {
        int width, height;
        bool shared;
    };
    // In the first row, in the second, in a second sheet, and too large for any.
    constexpr Case kCases[]{{30, 20, true}, {30, 20, true}, {40, 24, true}, {30, 30, true}, {70, 20, false}};
    std::vector<std::unique_ptr<PCImage>> pictures;
    for (const Case& c : kCases) {
        pictures.push_back(sheet.NewPicture(c.width, c.height));
        EXPECT_EQ(pictures.back()->IsPartOfTarget(), c.shared);
        Record(*pictures.back());
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        PCImage own(kCases[i].width, kCases[i].height);
        Record(own);
        const engine::Pixels expected = Shown(own);
        ASSERT_EQ(expected.At(3, 4), kRed);
        const engine::Pixels shown = Shown(*pictures[i]);
        EXPECT_EQ(std::ranges::mismatch(shown.data, expected.data).in1 - shown.data.begin(), std::ssize(shown.data));
    }
}

// Painted twice, a half-clear picture must not grow denser, and its neighbour on the sheet must stay as it was.
TEST_F(Sheet, APicturePaintedAgainLooksAsIfPaintedOnce)
{
    PictureSheet sheet(64, 48);
    const std::unique_ptr<PCImage> neighbour = sheet.NewPicture(30, 20);
    Record(*neighbour);
    const std::unique_ptr<PCImage> shared = sheet.NewPicture(30, 20);
    PCImage own(30, 20);
    for (PCImage* target : {shared.get(), &own}) {
        const std::unique_ptr<BufferedGraphics> recorder(target->GetGraphics());
        recorder->BeginDraw();
        recorder->SetColor(255, 255, 255, 128);
        recorder->DrawImage(mPicture.get(), 2, 3);
        recorder->EndDraw();
        recorder->EndDraw();
    }
    ASSERT_TRUE(shared->IsPartOfTarget());
    const engine::Pixels expected = Shown(own);
    const engine::Pixels shown = Shown(*shared);
    EXPECT_EQ(std::ranges::mismatch(shown.data, expected.data).in1 - shown.data.begin(), std::ssize(shown.data));
    PCImage ownNeighbour(30, 20);
    Record(ownNeighbour);
    const engine::Pixels neighbourExpected = Shown(ownNeighbour);
    const engine::Pixels neighbourShown = Shown(*neighbour);
    EXPECT_EQ(std::ranges::mismatch(neighbourShown.data, neighbourExpected.data).in1 - neighbourShown.data.begin(),
              std::ssize(neighbourShown.data));
}

} // namespace
