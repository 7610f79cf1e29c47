/*
 * Empties a list, refills it and removes items at several places, then appends to show that the
 * tail is still right.
 */
#include "framework/LinkedList.h"

#include <gmock/gmock.h>

namespace {

TEST(LinkedList, StillFindsItsTailAfterAnyRemoval)
{
    LinkedList<int> list;
    list.PushFront(9);
    EXPECT_EQ(list.TakeFirst(), 9);
    for (const int item : {1, 2, 1, 3})
        list.Append(item);
    list.PushFront(0);
    // Only the first 1 goes, 3 is the tail and 7 is absent.
    for (const int item : {1, 3, 7})
        list.Remove(item);
    list.Append(4);
    EXPECT_THAT(std::vector(list.begin(), list.end()), testing::ElementsAre(0, 2, 1, 4));
    EXPECT_EQ(list.Count(), 4);
}

} // namespace
