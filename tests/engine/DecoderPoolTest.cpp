#include "engine/desktop/DecoderPool.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <png.h>
#include <thread>

namespace {

using engine::DecoderPool;

// The bands of a picture put back together, and how many there were.
struct Assembled {
    engine::Pixels pixels;
    int bands = 0;

    void operator()(const DecoderPool::Band& band)
    {
        if (band.top == 0)
            pixels = engine::Pixels(band.width, band.height);
        std::memcpy(&pixels.At(0, band.top), band.rgba, band.Bytes());
        ++bands;
    }
};

class Decoding : public testing::Test {
protected:
    Decoding()
    {
        engine::Pixels pixels(8, 4);
        pixels.At(7, 3) = {1, 2, 3, 4};
        EXPECT_TRUE(pixels.Save(mPath));
    }

    TempFolder mFolder;
    std::string mPath = mFolder.Path() + "picture.png";
};

// The frame that draws a picture no thread has begun decodes it itself, so it never waits behind the others.
TEST_F(Decoding, APictureThatNoThreadHasBegunIsDecodedByWhoeverNeedsIt)
{
    Assembled taken;
    std::thread taker;
    {
        DecoderPool idle(0);
        const auto picture = idle.Decode(mPath);
        EXPECT_FALSE(picture->IsDone());
        // Taken on a thread of its own, so that a taker that only waits fails here instead of hanging: the pool's
        // close then hands the picture out empty and lets the taker go.
        std::promise<void> done;
        const std::future<void> finished = done.get_future();
        taker = std::thread([&taken, picture, done = std::move(done)]() mutable {
            EXPECT_TRUE(DecoderPool::TakeAll(*picture, std::ref(taken)));
            done.set_value();
        });
        EXPECT_EQ(finished.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "nobody decoded it";
    }
    taker.join();
    EXPECT_EQ(std::pair(taken.pixels.width, taken.pixels.height), std::pair(8, 4));
    EXPECT_EQ(taken.pixels.At(7, 3), (engine::Color{1, 2, 3, 4}));
}

TEST_F(Decoding, EachPictureComesOnceFromThePoolAndAMissingOneAsNothing)
{
    std::vector<std::shared_ptr<DecoderPool::Picture>> pictures;
    {
        DecoderPool pool(3);
        for (int i = 0; i < 30; ++i)
            pictures.push_back(pool.Decode(i % 10 ? mPath : mFolder.Path() + "missing.png"));
        for (int i = 0; i < 30; i += 2) {
            Assembled taken;
            EXPECT_EQ(DecoderPool::TakeAll(*pictures[size_t(i)], std::ref(taken)), i % 10 != 0) << i;
            EXPECT_EQ(taken.bands, i % 10 ? 1 : 0) << i;
        }
    }
    for (size_t i = 1; i < pictures.size(); i += 2)
        EXPECT_TRUE(pictures[i]->IsDone()) << "the pool has closed, and nobody waits in vain";
}

TEST_F(Decoding, PicturesLeftWaitingAtCloseComeOutEmpty)
{
    std::shared_ptr<DecoderPool::Picture> picture;
    {
        DecoderPool idle(0);
        picture = idle.Decode(mPath);
    }
    ASSERT_TRUE(picture->IsDone());
    Assembled taken;
    EXPECT_FALSE(DecoderPool::TakeAll(*picture, std::ref(taken)));
    EXPECT_EQ(taken.bands, 0);
}

// A PNG of any kind, written here so that each kind that the reader turns into RGBA is met.
void WritePng(const std::string& path, int width, int height, int colour, int depth, bool interlaced)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, colour,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (colour == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < 16; ++i) {
            palette.push_back({png_byte(i * 16), png_byte(255 - i * 16), png_byte(i * 7)});
            alphas.push_back(png_byte(i * 17));
        }
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    const int channels = colour == PNG_COLOR_TYPE_RGBA ? 4 : colour == PNG_COLOR_TYPE_RGB ? 3 : 1;
    const size_t rowBytes = size_t(width) * size_t(channels) * size_t(depth) / 8;
    std::vector<std::vector<png_byte>> rows(size_t(height), std::vector<png_byte>(rowBytes, 0));
    // Noise, which hardly compresses, so that the picture's data comes in many chunks.
    std::uint32_t noise = 1;
    for (auto& row : rows) {
        for (png_byte& byte : row) {
            noise = noise * 1103515245u + 12345u;
            byte = png_byte(colour == PNG_COLOR_TYPE_PALETTE ? (noise >> 16) % 16 : noise >> 16);
        }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

struct PngKind {
    const char* name;
    int colour;
    int depth;
    bool interlaced;
};

// Whatever the kind, the bands hold exactly what the whole picture decoded by SDL holds, in their places.
TEST_F(Decoding, BandsHoldWhatTheWholePictureHolds)
{
    constexpr PngKind kKinds[]{
        {"rgba", PNG_COLOR_TYPE_RGBA, 8, false},  {"rgb", PNG_COLOR_TYPE_RGB, 8, false},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, false},  {"palette", PNG_COLOR_TYPE_PALETTE, 8, false},
        {"deep", PNG_COLOR_TYPE_RGBA, 16, false}, {"interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
    };
    constexpr int kWidth = 37, kHeight = 50;
    constexpr size_t kBandBytes = kWidth * sizeof(engine::Color) * 8; // eight rows
    for (const PngKind& kind : kKinds) {
        const std::string path = mFolder.Path() + kind.name + ".png";
        WritePng(path, kWidth, kHeight, kind.colour, kind.depth, kind.interlaced);
        const auto whole = engine::Pixels::Load(path);
        ASSERT_TRUE(whole) << kind.name;
        Assembled bands;
        EXPECT_TRUE(DecoderPool::DecodeInBands(path, kBandBytes, [&](DecoderPool::Band&& band) {
            bands(band);
            return true;
        })) << kind.name;
        EXPECT_EQ(bands.bands, kind.interlaced ? 1 : 7) << kind.name;
        EXPECT_TRUE(bands.pixels.data == whole->data) << kind.name;
    }
}

TEST_F(Decoding, APictureCutShortIsDamagedAfterTheBandsThatItHeld)
{
    const std::string path = mFolder.Path() + "long.png";
    WritePng(path, 64, 400, PNG_COLOR_TYPE_RGBA, 8, false);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    int bands = 0;
    EXPECT_FALSE(DecoderPool::DecodeInBands(path, 64 * sizeof(engine::Color) * 10, [&](DecoderPool::Band&&) {
        ++bands;
        return true;
    }));
    EXPECT_GT(bands, 0);
    EXPECT_LT(bands, 40);
}

// The threads decode no further ahead than their lead while nobody takes the bands, yet a picture that somebody waits
// for comes whole, however full the lead is with the bands of others.
TEST_F(Decoding, ThreadsStopAtTheirLeadButNeverKeepSomeoneWaiting)
{
    const std::string path = mFolder.Path() + "tall.png";
    constexpr int kWidth = 256, kHeight = 1024;
    WritePng(path, kWidth, kHeight, PNG_COLOR_TYPE_RGBA, 8, false);
    constexpr size_t kLead = size_t(kWidth) * kHeight * sizeof(engine::Color) / 4; // a quarter of a picture
    for (const int threads : {1, 3}) {
        // Before the pool, whose close lets a taker go that would otherwise wait for ever.
        std::future<int> taken;
        DecoderPool pool(threads, kLead);
        std::vector<std::shared_ptr<DecoderPool::Picture>> pictures;
        for (int i = 0; i < 4 * threads; ++i)
            pictures.push_back(pool.Decode(path));
        if (threads == 1) {
            // Time enough to decode them all many times over, were the thread not held back within the first.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            for (size_t i = 1; i < pictures.size(); ++i)
                EXPECT_FALSE(pictures[i]->IsDone()) << i;
        }
        // Last first, so that the others' bands fill the lead meanwhile.
        taken = std::async(std::launch::async, [pictures] {
            int whole = 0;
            for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
                Assembled bands;
                whole += DecoderPool::TakeAll(**picture, std::ref(bands)) && bands.bands == 16 ? 1 : 0;
            }
            return whole;
        });
        ASSERT_EQ(taken.wait_for(std::chrono::seconds(60)), std::future_status::ready) << threads << " threads";
        EXPECT_EQ(taken.get(), int(pictures.size())) << threads << " threads";
    }
}

} // namespace
