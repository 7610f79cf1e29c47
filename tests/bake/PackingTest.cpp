/*
 * Checks that packed boxes keep their order and sizes and a ring of one free pixel each, and that
 * this ring is all the room they lose.
 */
#include "bake/pictures/Packing.h"

#include <gtest/gtest.h>
#include <random>

using namespace bake;

TEST(Packing, BoxesKeepTheirSizesAndTheirRingsApart)
{
    // The fixed seed gives the same sizes on every run, so a failure can be repeated.
    std::mt19937 random(1);
    std::vector<Size> sizes{{800, 600}, {1, 1}};
    while (sizes.size() < 150)
        sizes.push_back({1 + int(random() % 200), 1 + int(random() % 200)});

    const auto packing = Pack(sizes, 2048);
    ASSERT_TRUE(packing);
    std::vector<Box> rings;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Box& box = packing->boxes[i];
        EXPECT_EQ(std::pair(box.width, box.height), std::pair(sizes[i].width, sizes[i].height));
        const Box ring{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
        EXPECT_TRUE((Box{0, 0, packing->size.width, packing->size.height}.Holds(ring))) << i;
        for (const Box& other : rings)
            EXPECT_FALSE(ring.Overlaps(other)) << i;
        rings.push_back(ring);
    }
}

TEST(Packing, FillsATextureToTheLastPixelAndNoFurther)
{
    // With its ring each box takes 256 pixels, so four fill 512 by 512 exactly, and even a single
    // pixel, 3 by 3 with its ring, finds no room.
    std::vector<Size> sizes(4, {254, 254});
    EXPECT_TRUE(Pack(sizes, 512));
    sizes.push_back({1, 1});
    EXPECT_FALSE(Pack(sizes, 512));
}
