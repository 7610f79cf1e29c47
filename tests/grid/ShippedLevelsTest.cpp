/*
 * Loads the shipped level files into grids and checks them against the rules and lessons of the
 * game. One test walks through every level and looks for slots that no piece larger than one cell
 * could fill; the other maps the screen points of the lessons back into the grid and looks at the
 * cell found there.
 */
#include "grid/Neighbours.h"
#include "grid/Shipped.h"
#include "shell/ShellTest.h"

namespace {

using ShippedLevels = ShellTest;

TEST_F(ShippedLevels, LoadAndHaveNoSlotThatOnlyASingleCellCanFill)
{
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const GridPtr jewelry = ShippedJewelry(level);
        ASSERT_TRUE(jewelry);
        const LevelRecord& record = gGameApp->mLevelRecords[level - 1];
        EXPECT_EQ(std::pair(record.mNumber, record.mGridType), std::pair(level, jewelry->mType));
        for (const Cell& cell : jewelry->FilledCells()) {
            // In a freshly read jewelry mContent still tells the kind of slot. Cells of a holder
            // do not count as partners, even with equal content.
            const auto isAlike = [&](const Cell& other) { return other.mContent == cell.mContent && !other.mSlot; };
            EXPECT_TRUE(cell.mSlot || cell.mPearlSlot || FindGroupNeighbour(*jewelry, cell, isAlike))
                << "cell " << jewelry->IndexOf(cell);
        }
    }
}

TEST_F(ShippedLevels, PutTheSubjectOfEachLessonUnderItsPointer)
{
    const struct {
        int level, x, y;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        bool (*isSubject)(const Cell&);
    } cases[] = {
        {1, 381, 255, [](const Cell& c) { return c.mContent == SLOT_GOLD; }},
        {1, 365, 255, [](const Cell& c) { return c.mContent == SLOT_GOLD; }},
        {1, 408, 291, [](const Cell& c) { return c.mContent == SLOT_AMETHYST; }},
        {1, 392, 291, [](const Cell& c) { return c.mContent == SLOT_AMETHYST; }},
        {2, 280, 350, [](const Cell& c) { return c.mGroup == kFirstBonusGroup; }},
        {3, 338, 305, [](const Cell& c) { return c.mContent == SLOT_ANY_GEM; }},
        {4, 399, 258, [](const Cell& c) { return c.mSlot % PICTURE_SLOT_BASE == 1 && c.mSlot < 200; }},
        {5, 393, 243, [](const Cell& c) { return c.mSlot > 200; }},
        {7, 404, 160, [](const Cell& c) { return c.WantsPearl(); }},
    };
    for (const auto& c : cases) {
        const GridPtr jewelry = ShippedJewelry(c.level);
        ASSERT_TRUE(jewelry);
        const LevelRecord& record = gGameApp->mLevelRecords[c.level - 1];
        // Undoes the centring on 800 by 570 and the level's own offset. With x 381, offset 0,
        // width 400 and mMinX 50 this gives 381 - 0 - 200 + 50 = 231.
        const int x = c.x - record.mOffsetX - (800 - jewelry->mWidth) / 2 + jewelry->mMinX;
        const int y = c.y - record.mOffsetY - (570 - jewelry->mHeight) / 2 + jewelry->mMinY;
        const Cell* nearest = &jewelry->mCells[jewelry->mFirstCell];
        for (const Cell& cell : jewelry->FilledCells()) {
            if (cell.DistanceTo(x, y) < nearest->DistanceTo(x, y))
                nearest = &cell;
        }
        EXPECT_TRUE(nearest->DistanceTo(x, y) < 20 && c.isSubject(*nearest)) << "level " << c.level << " at x " << c.x;
    }
}

} // namespace
