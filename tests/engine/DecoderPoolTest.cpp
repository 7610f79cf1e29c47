#include "engine/desktop/DecoderPool.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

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
    engine::Surface surface;
    std::thread taker;
    {
        engine::DecoderPool idle(0);
        const auto picture = idle.Decode(mPath);
        EXPECT_FALSE(picture->IsReady());
        // Taken on a thread of its own, so that a Take that only waits fails here instead of hanging: the pool's
        // close then hands the picture out empty and lets the taker go.
        std::promise<void> taken;
        const std::future<void> done = taken.get_future();
        taker = std::thread([&surface, picture, taken = std::move(taken)]() mutable {
            surface = engine::DecoderPool::Take(*picture);
            taken.set_value();
        });
        EXPECT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "nobody decoded the picture";
    }
    taker.join();
    ASSERT_TRUE(surface);
    EXPECT_EQ(std::pair(surface->w, surface->h), std::pair(8, 4));
    EXPECT_EQ(engine::ToPixels(*surface).At(7, 3), (engine::Color{1, 2, 3, 4}));
}

TEST_F(Decoding, EachPictureComesOnceFromThePoolAndAMissingOneAsNothing)
{
    std::vector<std::shared_ptr<engine::DecoderPool::Picture>> pictures;
    {
        engine::DecoderPool pool(3);
        for (int i = 0; i < 30; ++i)
            pictures.push_back(pool.Decode(i % 10 ? mPath : mFolder.Path() + "missing.png"));
        for (int i = 0; i < 30; i += 2)
            EXPECT_EQ(engine::DecoderPool::Take(*pictures[size_t(i)]) != nullptr, i % 10 != 0) << i;
    }
    for (size_t i = 1; i < pictures.size(); i += 2)
        EXPECT_TRUE(pictures[i]->IsReady()) << "the pool has closed, and nobody waits in vain";
}

TEST_F(Decoding, PicturesLeftWaitingAtCloseComeOutEmpty)
{
    std::shared_ptr<engine::DecoderPool::Picture> picture;
    {
        engine::DecoderPool idle(0);
        picture = idle.Decode(mPath);
    }
    ASSERT_TRUE(picture->IsReady());
    EXPECT_EQ(engine::DecoderPool::Take(*picture), nullptr);
}

} // namespace
