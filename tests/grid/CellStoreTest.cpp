// The grid's cells are built as they are used; whichever way a caller reaches them, it sees the same built cells.
#include "grid/Grids.h"

namespace {

TEST(CellStore, ASpanOverTheWholeStoreReachesBuiltCells)
{
    Grid grid;
    const std::span<Cell> all = std::span(grid.mCells);
    ASSERT_EQ(all.size(), size_t(Grid::kMaxCells + 1));
    all[400].mFilled = 1;
    all[Grid::kMaxCells].mContent = GEM_RUBY;
    EXPECT_EQ(grid.mCells[400].mFilled, 1);
    EXPECT_EQ(grid.mCells[Grid::kMaxCells].mContent, GEM_RUBY);
}

TEST(CellStore, ACellKeepsItsPlaceWhileLaterOnesAreBuilt)
{
    Grid grid;
    Cell& early = grid.mCells[3];
    early.mFilled = 1;
    const Cell& late = grid.mCells[Grid::kMaxCells];
    EXPECT_EQ(&early, &grid.mCells[3]);
    EXPECT_EQ(grid.mCells[3].mFilled, 1);
    EXPECT_EQ(grid.IndexOf(early), 3);
    EXPECT_EQ(grid.IndexOf(late), Grid::kMaxCells);
    EXPECT_EQ(late.mFilled, 0);
}

} // namespace
