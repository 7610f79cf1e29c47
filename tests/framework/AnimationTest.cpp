/*
 * Plays a BRAnimation of three frames and compares the columns it shows, joined into one string,
 * with those its steps should give.
 */
#include "framework/BRAnimation.h"

#include <gtest/gtest.h>

namespace {

BRAnimation ThreeFrames(bool looped)
{
    BRAnimation animation;
    for (const int col : {4, 5, 6})
        animation.addFrame(col, 10);
    animation.setLooped(looped);
    animation.init();
    return animation;
}

// The column after each update, with a dot where the update said it was over.
std::string Play(BRAnimation& animation, int updates, float step)
{
    std::string shown;
    for (int i = 0; i < updates; ++i) {
        const bool running = animation.updateF(step);
        shown += std::to_string(animation.col()) + (running ? "" : ".");
    }
    return shown;
}

TEST(Animation, CarriesTimeOverAndKeepsItsLastFrame)
{
    BRAnimation animation = ThreeFrames(false);
    animation.setSpeed(2);
    // Each update adds 2 * 2 = 4. The third makes 12, so column 5 starts with 2 already spent and
    // ends at the fifth update, not the sixth.
    EXPECT_EQ(Play(animation, 9, 2), "44556666.6.");
    EXPECT_TRUE(animation.done());
}

TEST(Animation, LoopsAndPassesOneFrameAtMost)
{
    BRAnimation animation = ThreeFrames(true);
    EXPECT_EQ(Play(animation, 1, 40), "5");
    // Asking uses the arrival up; the next true needs the loop to come round to frame 1 again.
    EXPECT_TRUE(animation.getFrame(1));
    EXPECT_FALSE(animation.getFrame(1));
    // Only 10 of the 40 were used, so steps of 0 still advance through 6, 4 and 5 until the rest
    // is spent.
    EXPECT_EQ(Play(animation, 4, 0), "6455");
    EXPECT_TRUE(animation.getFrame(1));
}

TEST(Animation, ACopyPlaysOnItsOwnAndMayOutliveTheOriginal)
{
    auto original = std::make_unique<BRAnimation>(ThreeFrames(false));
    BRAnimation copy = *original;
    EXPECT_EQ(Play(copy, 1, 10), "5");
    EXPECT_EQ(original->col(), 4);
    original.reset();
    EXPECT_EQ(Play(copy, 1, 10), "6");
}

} // namespace
