// What real OpenGL makes of the three drawing contexts.
#include "framework/BufferedGraphics.h"
#include "framework/DrawScopes.h"
#include "framework/Fixtures.h"
#include "framework/LegacyGraphics.h"
#include "support/PixelCompare.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <tuple>

namespace {

constexpr int kSide = 256;

class RealGl : public testing::Test {
protected:
    explicit RealGl(engine::Size window = {})
        : mDevice({.dataFolder = "", .realGl = true, .size = {kSide, kSide}, .glWindow = window})
    {
        Board::SetRealSize(kSide, kSide);
        AddPicture(mDevice, "quarters.png", 32, 16);
        AddFont(mDevice);
        mPicture = std::make_unique<PCImage>("quarters.png", 0u, false);
        mFont = std::make_unique<ImageFont>("fonts/test.fnt", false);
    }

    // Into the whole window, or into a part of it from its bottom left as though the window had that size.
    template <typename Context, typename Paint>
    engine::Pixels Frame(Paint paint, std::optional<engine::Size> window = std::nullopt)
    {
        if (window)
            mDevice.Gl().BeginFrame({{kSide, kSide}, *window});
        else
            mDevice.BeginFrame();
        Context g(kSide, kSide);
        g.SetInvertY(true);
        paint(g);
        if constexpr (std::is_same_v<Context, Graphics>)
            g.FlushQuads();
        return mDevice.ReadPixels();
    }

    template <typename Paint>
    static void Record(PCImage& target, Paint paint)
    {
        const std::unique_ptr<BufferedGraphics> recorder(target.GetGraphics());
        recorder->BeginDraw();
        paint(*recorder);
        recorder->EndDraw();
    }

    HeadlessEngine mDevice;
    std::unique_ptr<PCImage> mPicture;
    std::unique_ptr<ImageFont> mFont;
};

TEST_F(RealGl, BatchedImmediateAndRecordedDrawingAgree)
{
    PCImage* picture = mPicture.get();
    picture->SetCols(2, false, false);
    const auto paint = [&](auto& g) {
        const auto right = picture->GetCelRect(1);
        g.DrawImageScaledF(picture, 128, 128, 8, 16, 0, 0);
        g.DrawImage(picture, 10, 10);
        g.DrawImageCel(picture, 60, 10, 1);
        g.DrawImageF(picture, 90.25f, 10.25f, right);
        g.DrawImageRotatedF(picture, 200, 40, 30, 5, 3);
        g.DrawImageRotatedF(picture, 40, 80, -70, right, 0, 4);
        g.DrawImageScaledF(picture, 120, 80, 2, 1.5f, right, 4, -2);
        g.DrawImageRotatedAndScaledF(picture, 60, 190, 110, 1.5f, 2, 3, 1);
        g.SetColorizeImages(true);
        g.SetColor(255, 128, 0, 128);
        g.DrawImageRotatedAndScaledF(picture, 190, 190, 15, 2, 2, right, 0, 0);
        g.SetDrawMode(BLEND_ADDITIVE);
        g.DrawImage(picture, 112, 120);
        g.SetDrawMode(BLEND_NORMAL);
        g.SetFont(mFont.get());
        g.WriteStringF("an oak", 128.5f, 220, -1, ALIGN_CENTER);
    };

    const engine::Pixels batched = Frame<Graphics>(paint);
    EXPECT_EQ(batched.At(12, 12), kRed);
    EXPECT_EQ(batched.At(39, 12), kGreen);
    EXPECT_EQ(batched.At(12, 23), kBlue);
    EXPECT_EQ(batched.At(65, 23), kWhite);
    EXPECT_EQ(CountDifferences(batched, Frame<LegacyGraphics>(paint)), 0);

    PCImage target(kSide, kSide);
    Record(target, paint);
    // A target is filled from its other end, so a slanting edge may claim a pixel more or less.
    EXPECT_LE(CountDifferences(batched, Frame<Graphics>([&](Graphics& g) { g.DrawImage(&target, 0, 0); })), 4);
}

// Plain colour is drawn without sampling any picture, and must come out as a white picture drawn with the same colour:
// blended, added, in place of what lies below, shaded, and into a target that is then shown.
TEST_F(RealGl, PlainColourLooksAsAWhitePictureOfTheSameColour)
{
    using enum engine::BlendFactor;
    engine::GlRenderer& gl = mDevice.Gl();
    engine::Pixels whitePixels(2, 2);
    std::ranges::fill(whitePixels.data, engine::Color{});
    const std::shared_ptr<engine::Texture> white = gl.Upload(whitePixels);
    const std::shared_ptr<engine::Texture> target = gl.CreateRenderTarget(kSide, kSide);
    const auto rect = [](float x, float y, float side, engine::Color color) {
        const auto corner = [&](float cx, float cy) { return engine::Vertex{cx, cy, 0.5f, 0.5f, color}; };
        return std::array{corner(x, y), corner(x + side, y),        corner(x + side, y + side),
                          corner(x, y), corner(x + side, y + side), corner(x, y + side)};
    };
    const auto frame = [&](const engine::Texture* texture) {
        mDevice.BeginFrame();
        gl.LoadMatrix({});
        const auto fill = [&](float x, float y, float side, engine::Color color) {
            gl.DrawTriangles(texture, rect(x, y, side, color));
        };
        fill(0, 0, kSide, {40, 90, 160, 255});
        gl.SetBlend({SrcAlpha, OneMinusSrcAlpha});
        fill(20, 20, 100, {250, 120, 10, 128});
        gl.SetBlend({SrcAlpha, One});
        fill(60, 60, 100, {30, 200, 90, 100});
        gl.SetShade(150);
        fill(100, 20, 60, {200, 200, 255, 180});
        gl.SetShade(255);
        gl.SetBlend({One, Zero});
        fill(180, 180, 40, {255, 0, 128, 60});
        gl.BeginTarget(*target, true);
        gl.SetBlend({SrcAlpha, OneMinusSrcAlpha});
        fill(0, 0, 50, {10, 250, 250, 200});
        gl.SetBlend({SrcAlpha, One});
        fill(25, 25, 50, {250, 10, 10, 90});
        gl.EndTarget();
        gl.SetBlend({One, OneMinusSrcAlpha});
        const auto shown = [](float x, float y, float u, float v) { return engine::Vertex{x, y, u, v, {}}; };
        gl.DrawTriangles(target.get(), std::array{shown(0, 0, 0, 0), shown(kSide, 0, 1, 0), shown(kSide, kSide, 1, 1),
                                                  shown(0, 0, 0, 0), shown(kSide, kSide, 1, 1), shown(0, kSide, 0, 1)});
        gl.SetBlend({});
        gl.Flush();
        return mDevice.ReadPixels();
    };
    const engine::Pixels plain = frame(nullptr);
    EXPECT_EQ(plain.At(1, 1), (engine::Color{40, 90, 160, 255}));
    EXPECT_EQ(CountDifferences(plain, frame(white.get())), 0);
}

TEST_F(RealGl, ARenderTargetShowsUprightInEveryContext)
{
    PCImage target(32, 32);
    Record(target, [&](BufferedGraphics& g) { g.DrawImage(mPicture.get(), 0, 0); });
    const auto showTarget = [&](auto& g) { g.DrawImage(&target, 0, 0); };
    const engine::Pixels expected = Frame<Graphics>([&](Graphics& g) { g.DrawImage(mPicture.get(), 0, 0); });
    ASSERT_EQ(expected.At(2, 2), kRed);
    EXPECT_EQ(CountDifferences(expected, Frame<Graphics>(showTarget)), 0);
    EXPECT_EQ(CountDifferences(expected, Frame<LegacyGraphics>(showTarget)), 0);

    // A recording's source rectangle counts from the top, as the picture is seen.
    PCImage copy(32, 16);
    Record(copy, [&](BufferedGraphics& g) { g.DrawImage(&target, copy.GetCelRect(0), copy.GetCelRect(0)); });
    EXPECT_EQ(CountDifferences(expected, Frame<Graphics>([&](Graphics& g) { g.DrawImage(&copy, 0, 0); })), 0);

    Record(target, [](BufferedGraphics&) {});
    EXPECT_EQ(Frame<Graphics>(showTarget).At(2, 2), kBlack);
}

TEST_F(RealGl, PaintingATargetMidFrameLeavesTheFrameAlone)
{
    PCImage target(32, 16);
    const auto frame = [&](bool interrupted) {
        return Frame<Graphics>([&](Graphics& g) {
            g.SetClipRect(0, 0, 100, 70);
            g.SetScale(2, 2, 0, 0);
            g.SetDrawMode(BLEND_ADDITIVE);
            g.DrawImage(mPicture.get(), 20, 20);
            if (interrupted)
                Record(target, [&](BufferedGraphics& recorder) { recorder.DrawImage(mPicture.get(), 0, 0); });
            g.DrawImage(mPicture.get(), 30, 25);
            g.ResetDraw();
        });
    };
    EXPECT_EQ(CountDifferences(frame(false), frame(true)), 0);
    EXPECT_EQ(Frame<Graphics>([&](Graphics& g) { g.DrawImage(&target, 0, 0); }).At(30, 14), kWhite);
}

TEST_F(RealGl, ATargetCanBePaintedThroughTheBatch)
{
    PCImage target(32, 16);
    const engine::Pixels pixels = Frame<Graphics>([&](Graphics& g) {
        target.BeginDraw(&g);
        g.DrawImage(mPicture.get(), 0, 0);
        target.EndDraw(&g);
        g.DrawImage(&target, 100, 100);
    });
    EXPECT_EQ(CountDifferences(pixels, Frame<Graphics>([&](Graphics& g) { g.DrawImage(mPicture.get(), 100, 100); })),
              0);
}

// Pictures are decoded on other threads, yet each shows on the frame that first draws it, whatever the order, and a
// damaged one shows as nothing. A large one comes in bands, each in its place.
TEST_F(RealGl, EveryPictureShowsOnItsFirstDrawAndADamagedOneAsNothing)
{
    const std::string folder = mDevice.mFiles.ReplacementFolder();
    AddPicture(mDevice, "large0.png", 1024, 1024);
    std::filesystem::copy_file(folder + "large0.png", folder + "large1.png");
    std::string head(33, '\0'); // the signature and the size, but no pixels
    std::ifstream(folder + "quarters.png", std::ios::binary).read(head.data(), std::ssize(head));
    mDevice.mFiles.ReplaceAsset("damaged.png", head);

    const PCImage first("large0.png", 0u, false), second("large1.png", 0u, false), damaged("damaged.png", 0u, false);
    ASSERT_EQ(damaged.GetWidth(), 32);
    const engine::Pixels pixels = Frame<Graphics>([&](Graphics& g) {
        g.DrawImage(&second, 0, 0);
        g.DrawImageScaledTL(&first, 128, 0, 1 / 8.f, 1 / 8.f);
        g.DrawImage(mPicture.get(), 0, 200);
        g.DrawImage(&damaged, 0, 200);
    });
    EXPECT_EQ(pixels.At(10, 10), kRed);
    for (const auto& [x, y, color] :
         {std::tuple{138, 10, kRed}, {250, 10, kGreen}, {138, 120, kBlue}, {250, 120, kWhite}})
        EXPECT_EQ(pixels.At(x, y), color) << x << ", " << y;
    EXPECT_EQ(pixels.At(2, 202), kRed);
    EXPECT_EQ(mDevice.LogCount("could not load a damaged picture"), 1);
}

// A resource group asks for dozens of pictures at once. They are decoded on the renderer's few threads, which it
// started with itself, and each still shows on its first draw.
TEST_F(RealGl, ManyPicturesAtOnceAreDecodedOnAFewThreads)
{
    const auto threads = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line) && !line.starts_with("Threads:")) {
        }
        return std::stoi(line.substr(8));
    };
    const std::string folder = mDevice.mFiles.ReplacementFolder();
    AddPicture(mDevice, "large0.png", 1024, 1024);
    constexpr int kPictures = 40;
    for (int i = 1; i < kPictures; ++i)
        std::filesystem::copy_file(folder + "large0.png", folder + "large" + std::to_string(i) + ".png");

    const int before = threads();
    std::vector<std::unique_ptr<PCImage>> pictures;
    for (int i = 0; i < kPictures; ++i)
        pictures.push_back(std::make_unique<PCImage>(("large" + std::to_string(i) + ".png").c_str(), 0u, false));
    EXPECT_EQ(threads(), before);

    const engine::Pixels pixels = Frame<Graphics>([&](Graphics& g) {
        for (int i = 0; i < kPictures; ++i)
            g.DrawImageScaledTL(pictures[size_t(i)].get(), i * 6, 0, 4 / 1024.f, 4 / 1024.f);
    });
    for (int i = 0; i < kPictures; ++i)
        EXPECT_EQ(pixels.At(i * 6, 0), kRed) << i;
}

TEST_F(RealGl, APieShowsItsSectorCounterClockwiseFromTheRight)
{
    const auto pie = [&](float from, float to) {
        return Frame<Graphics>([&](Graphics& g) { g.DrawImagePieF(mPicture.get(), 0, 0, from, to); });
    };
    const engine::Pixels quarter = pie(90, 0);
    EXPECT_EQ(std::count(quarter.data.begin(), quarter.data.end(), kBlack), kSide * kSide - 16 * 8);
    EXPECT_EQ(quarter.At(30, 1), kGreen);
    EXPECT_EQ(
        CountDifferences(pie(-10, 1000), Frame<Graphics>([&](Graphics& g) { g.DrawImage(mPicture.get(), 0, 0); })), 0);
}

void PaintStillLayer(Graphics& g, engine::Layer& layer, const std::function<void(Graphics&)>& layerDraws)
{
    g.BeginStillLayer(layer);
    layerDraws(g);
    g.EndStillLayer();
}

// Normal, additive and tinted draws over a background, some of them clipped and scaled.
void PaintMixedDraws(Graphics& g, PCImage* picture, float x)
{
    g.DrawImageScaledF(picture, x, 30, 3, 4, 0, 0);
    g.PushState();
    g.SetClipRect(0, 0, 150, 120);
    g.SetScale(2, 2, 0, 0);
    g.DrawImageRotatedF(picture, x / 2 + 20, 40, 30, 5, 3);
    g.ResetScale();
    g.PopState();
    const Tinted tinted(&g, 255, 128, 0, 128);
    g.DrawImage(picture, 100, 100);
    const Additive additive(&g);
    g.DrawImageScaledF(picture, 110, 110, 2, 2, 0, 0);
}

// The first frame draws the layer as it is, the second paints and shows it, the third only shows it.
TEST_F(RealGl, AStillLayerLooksAsItsDraws)
{
    engine::Layer layer;
    float x = 40;
    const auto frame = [&](bool inLayer) {
        return Frame<Graphics>([&](Graphics& g) {
            g.DrawImageScaledF(mPicture.get(), 0, 0, 8, 16, 0, 0);
            const auto draws = [&](Graphics& inner) { PaintMixedDraws(inner, mPicture.get(), x); };
            inLayer ? PaintStillLayer(g, layer, draws) : draws(g);
            g.DrawImage(mPicture.get(), 120, 120);
        });
    };
    const engine::Pixels expected = frame(false);
    for (int repeat = 0; repeat < 3; ++repeat)
        EXPECT_EQ(CountDifferences(expected, frame(true)), 0) << "frame " << repeat;
    x = 60;
    EXPECT_EQ(CountDifferences(frame(false), frame(true)), 0);
}

// A layer that changes in one place is painted again only where it draws otherwise, and sorts its tiles again there:
// what it drew before and no longer does, and what it draws now, look as drawn afresh over what lies below it.
TEST_F(RealGl, AStillLayerThatChangesInPartLooksAsItsDraws)
{
    struct Moment {
        float x, y; // of a picture that moves, and then goes
        int green;  // of a tinted one
        int clip;   // the width of a clip
    };
    Moment now{};
    engine::Layer layer;
    const auto frame = [&](bool inLayer) {
        return Frame<Graphics>([&](Graphics& g) {
            g.DrawImageScaledF(mPicture.get(), kSide / 2, kSide / 2, 8, 16, 0, 0);
            const auto draws = [&](Graphics& inner) {
                // At two corners, so that the layer keeps its place.
                inner.DrawImage(mPicture.get(), 0, 0);
                inner.DrawImage(mPicture.get(), kSide - 32, kSide - 16);
                if (now.x >= 0)
                    inner.DrawImageF(mPicture.get(), now.x, now.y);
                {
                    const Tinted tinted(&inner, 255, now.green, 0, 160);
                    inner.DrawImageScaledF(mPicture.get(), 180, 60, 2, 2, 0, 0);
                }
                inner.PushState();
                inner.SetClipRect(40, 150, now.clip, 40);
                const Additive additive(&inner);
                inner.DrawImageScaledF(mPicture.get(), 100, 170, 6, 3, 0, 0);
                inner.PopState();
            };
            inLayer ? PaintStillLayer(g, layer, draws) : draws(g);
        });
    };
    for (const Moment moment : {Moment{20, 20, 255, 100}, Moment{90.5f, 120, 255, 100}, Moment{90.5f, 120, 64, 100},
                                Moment{90.5f, 120, 64, 30}, Moment{-1, 0, 64, 30}}) {
        now = moment;
        const engine::Pixels expected = frame(false);
        for (int repeat = 0; repeat < 3; ++repeat)
            EXPECT_EQ(CountDifferences(expected, frame(true)), 0) << "at " << now.x << ", frame " << repeat;
    }
}

// A render target can change behind draws that stay the same.
TEST_F(RealGl, AStillLayerShowsARepaintedTarget)
{
    engine::Layer layer;
    PCImage target(32, 16);
    const auto frame = [&] {
        return Frame<Graphics>([&](Graphics& g) {
            PaintStillLayer(g, layer, [&](Graphics& inner) { inner.DrawImage(&target, 10, 10); });
        });
    };
    Record(target, [&](BufferedGraphics& g) { g.DrawImage(mPicture.get(), 0, 0); });
    frame();
    ASSERT_EQ(frame().At(12, 12), kRed);
    Record(target, [](BufferedGraphics&) {});
    EXPECT_EQ(frame().At(12, 12), kBlack);
}

// Painting a target through the batch lets the layer go, even as the last thing before its end.
TEST_F(RealGl, AStillLayerMayEndWithATargetPaintedThroughTheBatch)
{
    engine::Layer layer;
    const auto frame = [&](bool inLayer) {
        PCImage target(32, 16);
        return Frame<Graphics>([&](Graphics& g) {
            const auto draws = [&](Graphics& inner) {
                inner.DrawImage(mPicture.get(), 10, 10);
                target.BeginDraw(&inner);
                inner.DrawImage(mPicture.get(), 0, 0);
                target.EndDraw(&inner);
            };
            inLayer ? PaintStillLayer(g, layer, draws) : draws(g);
            g.DrawImage(&target, 100, 100);
        });
    };
    const engine::Pixels expected = frame(false);
    for (int repeat = 0; repeat < 3; ++repeat)
        EXPECT_EQ(CountDifferences(expected, frame(true)), 0) << "frame " << repeat;
}

class RealGlInAWideWindow : public RealGl {
protected:
    RealGlInAWideWindow() : RealGl({4 * kSide, 2 * kSide}) {}
};

TEST_F(RealGlInAWideWindow, AStillLayerLiesWhereItsDrawsWould)
{
    engine::Layer layer;
    const auto frame = [&](bool inLayer) {
        return Frame<Graphics>([&](Graphics& g) {
            const auto draws = [&](Graphics& inner) { PaintMixedDraws(inner, mPicture.get(), 50); };
            inLayer ? PaintStillLayer(g, layer, draws) : draws(g);
        });
    };
    const engine::Pixels expected = frame(false);
    frame(true);
    EXPECT_EQ(CountDifferences(expected, frame(true)), 0);
}

// A window that is resized while the layer stands still, and then given its old size back, shows the layer painted
// again at each size and in its place between the bars, never the picture kept at another size.
TEST_F(RealGlInAWideWindow, AStillLayerIsPaintedAgainAsTheWindowChangesSize)
{
    engine::Layer layer;
    const auto frame = [&](engine::Size window, bool inLayer) {
        return Frame<Graphics>(
            [&](Graphics& g) {
                const auto draws = [&](Graphics& inner) { PaintMixedDraws(inner, mPicture.get(), 50); };
                inLayer ? PaintStillLayer(g, layer, draws) : draws(g);
            },
            window);
    };
    for (const engine::Size window :
         {engine::Size{4 * kSide, 2 * kSide}, {333, 301}, {4 * kSide, 2 * kSide}, {200, 2 * kSide}}) {
        const engine::Pixels expected = frame(window, false);
        for (int repeat = 0; repeat < 3; ++repeat)
            EXPECT_EQ(CountDifferences(expected, frame(window, true)), 0)
                << window.width << "x" << window.height << ", frame " << repeat;
    }
}

TEST_F(RealGlInAWideWindow, QuadsKeepTheClipThatTheyWereDrawnUnder)
{
    const engine::Pixels pixels = Frame<Graphics>([&](Graphics& g) {
        g.PushState();
        g.SetClipRect(10, 20, 30, 40);
        g.DrawScreen(mPicture.get());
        g.PopState();
    });
    // The picture is doubled, behind a bar as wide as one side.
    EXPECT_EQ(pixels.At(kSide + 20, 40), kRed);
    EXPECT_EQ(pixels.At(kSide + 79, 119), kRed);
    EXPECT_EQ(std::count(pixels.data.begin(), pixels.data.end(), kBlack), std::ssize(pixels.data) - 60 * 80);
}

// Draws that must come before others may follow them where the two don't meet, if both are drawn again in their order
// where they do. Clips set meanwhile stay within the place where they meet.
TEST_F(RealGlInAWideWindow, DrawsRedrawnUnderAnOuterClipKeepTheirOrderWhereTheyMeet)
{
    const auto background = [&](Graphics& g) { g.DrawImage(mPicture.get(), 0, 0, kSide, kSide); };
    const auto first = [&](Graphics& g) {
        const Tinted tinted(&g, 0, 255, 0, 128);
        g.SetClipRect(20, 20, 200, 200);
        g.DrawImage(mPicture.get(), 10, 10, 96, 48);
        g.ClearClipRect();
        g.DrawImage(mPicture.get(), 150, 20);
    };
    const auto second = [&](Graphics& g) {
        const Tinted tinted(&g, 255, 0, 255, 128);
        g.DrawImage(mPicture.get(), 60, 30, 128, 32);
    };
    const engine::Pixels inOrder = Frame<Graphics>([&](Graphics& g) {
        background(g);
        first(g);
        second(g);
    });
    const auto swapped = [&](bool redrawn) {
        return Frame<Graphics>([&](Graphics& g) {
            background(g);
            g.TakeDrawnBox();
            second(g);
            const DrawnBox late = g.TakeDrawnBox();
            first(g);
            const DrawnBox meeting = late.Meeting(g.TakeDrawnBox());
            if (redrawn) {
                g.SetOuterClip(meeting);
                background(g);
                first(g);
                second(g);
                g.LiftOuterClip();
            }
        });
    };
    EXPECT_GT(CountDifferences(inOrder, swapped(false)), 0);
    EXPECT_EQ(CountDifferences(inOrder, swapped(true)), 0);
}

} // namespace
