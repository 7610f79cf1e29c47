/*
 * Walks points along single stretches and along chains of them, checking position, direction and
 * whether a step reports an end. PathThrough builds a chain from its corners, and StandsAt
 * compares places within a small tolerance. A chain can be walked by its own cursor or by a
 * separate MSTraverser, which an init call places before it steps.
 */
#include "framework/MovementSequence.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

MovementSequence PathThrough(std::initializer_list<std::pair<float, float>> points)
{
    MovementSequence path;
    for (const auto& [x, y] : points)
        path.addPosition(x, y);
    return path;
}

template <typename Place>
testing::AssertionResult StandsAt(const Place& place, float x, float y)
{
    if (std::abs(place.x() - x) < 1e-4f && std::abs(place.y() - y) < 1e-4f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it stands at " << place.x() << ", " << place.y();
}

TEST(Movement, TakesItsDirectionFromTheLongerAxis)
{
    // On a tie x decides: (-1, 1) gives 3, the reverse of (10, 0). Without length both directions
    // are 0.
    const struct {
        float dx, dy, length;
        int forward, backward;
    } cases[] = {{10, 0, 10, 1, 3}, {3, -4, 5, 4, 2}, {0, 2, 2, 2, 4}, {-1, 1, std::sqrt(2.0f), 3, 1}, {0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        const Movement movement(5, 5, 5 + c.dx, 5 + c.dy);
        EXPECT_FLOAT_EQ(movement.length(), c.length);
        EXPECT_EQ(movement.directionForward(), c.forward);
        EXPECT_EQ(movement.directionBackward(), c.backward);
    }
}

TEST(Movement, StopsAtItsEndsOnlyWhenClamped)
{
    Movement movement(0, 0, 10, 0);
    EXPECT_FALSE(movement.forward(8, true));
    // Unclamped, 8 + 4 runs past the end to 12 and still reports it.
    EXPECT_TRUE(movement.forward(4, false));
    EXPECT_TRUE(StandsAt(movement, 12, 0));
    EXPECT_TRUE(movement.forward(4, true));
    EXPECT_TRUE(StandsAt(movement, 10, 0));
    EXPECT_FALSE(movement.backward(4, true));
    EXPECT_TRUE(movement.backward(40, true));
    EXPECT_TRUE(StandsAt(movement, 0, 0));
}

TEST(MovementSequence, CarriesTheDistanceRoundCornersBothWays)
{
    // The repeated corner adds no length: 10 + 0 + 20 = 30.
    MovementSequence path = PathThrough({{-1, -1}, {9, -1}, {9, -1}, {9, 19}});
    EXPECT_FLOAT_EQ(path.length(), 30);
    path.initForward();
    EXPECT_FALSE(path.forward(15));
    EXPECT_TRUE(StandsAt(path, 9, 4));
    EXPECT_EQ(path.directionForward(), DIRECTION_DOWN);
    EXPECT_TRUE(path.forward(100));
    EXPECT_TRUE(StandsAt(path, 9, 19));
    // A negative step walks back across the corner: 30 - 23 leaves 7 along the first stretch, so x
    // is -1 + 7 = 6.
    EXPECT_FALSE(path.forward(-23));
    EXPECT_TRUE(StandsAt(path, 6, -1));
    EXPECT_TRUE(path.backward(100));
    EXPECT_TRUE(StandsAt(path, -1, -1));
}

TEST(MovementSequence, WrapsATraverserWithoutMovingItsOwnCursor)
{
    const MovementSequence path = PathThrough({{0, 0}, {10, 0}, {10, 10}});
    MSTraverser walker;
    path.initForward(&walker);
    path.forward(&walker, 15, true);
    // 15 + 8 = 23 wraps past the length of 20 to 3, and a wrapped step reports no end.
    EXPECT_FALSE(path.forward(&walker, 8, true));
    EXPECT_TRUE(StandsAt(walker, 3, 0));
    EXPECT_TRUE(StandsAt(path, 0, 0));
}

TEST(MovementSequence, FindsPlacesByXEvenOnAnUprightStretch)
{
    const MovementSequence path = PathThrough({{0, 2}, {0, 0}, {10, 10}});
    // Left of the path the first point's y counts, right of it the last one's.
    EXPECT_FLOAT_EQ(path.closestY(-5), 2);
    EXPECT_FLOAT_EQ(path.closestY(5), 5);
    EXPECT_FLOAT_EQ(path.closestY(20), 10);

    MSTraverser walker;
    EXPECT_FALSE(path.initFromX(&walker, 11));
    EXPECT_TRUE(StandsAt(walker, -1, -1));
    // Both ends of the upright stretch have x 0; the earlier point wins.
    EXPECT_TRUE(path.initFromX(&walker, 0));
    EXPECT_TRUE(StandsAt(walker, 0, 2));
}

TEST(MovementSequence, StaysPutWithoutSegments)
{
    MovementSequence path = PathThrough({{0, 0}, {5, 0}, {5, 5}});
    // Placed while the path had two stretches, then used after they are gone; it must report an
    // end, not follow them.
    MSTraverser stale;
    path.initBackward(&stale);
    path.clear();
    // A single point makes no stretch, yet it still gives the path a place and a y.
    path.addPosition(4, 7);
    path.initBackward();
    EXPECT_TRUE(path.forward(3));
    EXPECT_TRUE(path.backward(&stale, 3));
    EXPECT_EQ(path.directionForward(&stale), DIRECTION_NONE);
    EXPECT_FALSE(path.initFromX(&stale, 4));
    EXPECT_FLOAT_EQ(path.closestY(0), 7);
    EXPECT_TRUE(StandsAt(path, 4, 7));
}

} // namespace
