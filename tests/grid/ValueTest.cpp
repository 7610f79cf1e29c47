/*
 * Tests what pieces and jewelries are worth: single pieces by kind, shape and polish, then the
 * effect of groups, losses and bonuses, and last the highest value a jewelry can reach. Values are
 * worked out by CalcValue, so a test that changes a cell or the bonus calls it, or Settle, before
 * reading.
 */
#include "grid/Grids.h"
#include "grid/PieceBuilding.h"

namespace {

TEST(Value, OfPieces)
{
    const struct {
        int lattice, type, kind, shape, polish, value;
    } cases[] = {
        {GRID_TRIANGLES, SPECIAL_GEM, GEM_RUBY, 2, 0, 350},
        {GRID_TRIANGLES, SPECIAL_GEM, GEM_RUBY, 2, POLISH_NORMAL, 525},
        {GRID_TRIANGLES, SPECIAL_GEM, GEM_DIAMOND, 0, 0, 70},
        {GRID_TRIANGLES, SPECIAL_GEM, GEM_GOLD, 3, POLISH_HIGH, 4 * 35},
        {GRID_TRIANGLES, SPECIAL_GEM, GEM_OPAL, 3, 0, 0},
        {GRID_DIAMONDS, SPECIAL_GEM, GEM_MOONSTONE, 9, 0, 6 * 180},
        {GRID_TRIANGLES, SPECIAL_PICTURE, 7, 0, 0, 1750},
        {GRID_DIAMONDS, SPECIAL_CROWN_JEWEL, 105, 0, 0, 900},
        {GRID_DIAMONDS, SPECIAL_GOLD_COIN, 20, 0, 0, 20},
        {GRID_DIAMONDS, SPECIAL_GOLD_COIN, 37, 0, 0, 30},
        {GRID_DIAMONDS, SPECIAL_SCROLL, SCROLL_TIME, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const GridPtr piece = Special(c.lattice, c.type, c.kind, c.shape);
        piece::Polish(*piece, c.polish);
        // Special has already valued the piece without polish, so it must be valued again.
        piece->CalcValue();
        EXPECT_EQ(piece->mValue, c.value) << "case " << &c - cases;
    }
}

TEST(Value, GemsOfAnotherGroupLeaveASideOpen)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"RRR"});
    jewelry->mCells[3].mGroup = 2;
    Settle(*jewelry);
    // A ruby counts 50, and 50 more for a neighbour in its group. In one group the middle cell
    // would have 150.
    EXPECT_THAT(Each(*jewelry, &Cell::mValue), testing::ElementsAre(100, 100, 50));
}

TEST(Value, TheBonusShrinksWithALossAndNeverMakesADebt)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"ooooo", "ooooo"});
    for (Cell& cell : jewelry->FilledCells())
        cell.mPearlSet = 1;
    jewelry->mBonusValue = 500;
    jewelry->CalcValue();
    ASSERT_EQ(jewelry->mValue, 1500);

    jewelry->mCells[1].mBurned = jewelry->mCells[2].mBurned = 1;
    jewelry->CalcValue();
    // Ten pearls count 100 each. Eight are left, and the bonus shrinks with the whole: 500 * 1300
    // / 1500 = 433.
    EXPECT_EQ(std::pair(jewelry->mValue, jewelry->mBonusValue), std::pair(1233, 433));

    jewelry->mBonusValue = -900;
    jewelry->CalcValue();
    // The debt stops at the 800 that the pearls are worth, which leaves 0.
    EXPECT_EQ(std::pair(jewelry->mValue, jewelry->mBonusValue), std::pair(0, -800));
}

TEST(Value, TheFullValueIsFoundWithoutFillingTheJewelry)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"===???o", "===.=.."});
    AddHolder(*jewelry, 1, PICTURE_SLOT_BASE);
    jewelry->mAllowedKinds = ColorBit(GEM_RUBY) | ColorBit(GEM_DIAMOND);
    const std::vector<int> before = Each(*jewelry, &Cell::mContent);
    jewelry->CalcMaxJewelryValue();
    // Holder 500, three rubies 100 + 150 + 100, pearl 100 and gold 10 make 960; the integer
    // division rounds down to 900.
    EXPECT_EQ(jewelry->mMaxValue, (500 + 350 + 100 + 10) / 100 * 100);
    EXPECT_EQ(Each(*jewelry, &Cell::mContent), before);
    EXPECT_EQ(jewelry->mGemCount, 1); // the pearl's setting
}

} // namespace
