/*
 * Checks when a held piece may go onto a jewelry and which marks the check leaves on the cells.
 * The tests draw a small jewelry from rows of characters, lay a piece over a cell index with
 * HoldOver, then read the answer of CheckPiece, CheckPieceAll, GoldenEye or CheckPieceDesign.
 * Several tests go on using one jewelry from check to check, so their steps build on the state
 * left before and cannot be reordered.
 */
#include "grid/Grids.h"
#include "grid/PieceBuilding.h"

namespace {

using testing::ElementsAre;

// Makes shape 0 afresh with one more turn each time until its first cell lies as asked. Nothing
// but a match ends the loop, so the orientation must be one that the lattice has: two for
// triangles, six for diamonds.
GridPtr SingleCell(int gridType, int color, int orientation)
{
    for (int turns = 0;; ++turns) {
        GridPtr piece = Piece(gridType, 0, color, turns);
        if (piece->mCells[piece->mFirstCell].mOrientation == orientation)
            return piece;
    }
}

TEST(Fit, HoldsWithinTheToleranceOfEachOrientation)
{
    // The reach is the largest offset that still fits. For triangle cell 1, (15, 13) fits while
    // (16, 0) and (0, 14) do not. Testing the far corner of the box shows that the two axes are
    // judged apart. Diamond cell 2 is taller than its neighbours, hence 24 against their 18.
    const struct {
        int type, index, reachX, reachY;
    } cases[] = {
        {GRID_TRIANGLES, 1, 15, 13}, {GRID_TRIANGLES, 2, 14, 13}, {GRID_DIAMONDS, 1, 21, 18},
        {GRID_DIAMONDS, 2, 21, 24},  {GRID_DIAMONDS, 3, 21, 18},  {GRID_DIAMONDS, 4, 21, 18},
        {GRID_DIAMONDS, 5, 21, 24},  {GRID_DIAMONDS, 6, 21, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lattice " << c.type << ", cell " << c.index);
        const GridPtr jewelry = c.type == GRID_TRIANGLES ? Jewelry(c.type, {"==."}) : Jewelry(c.type, {"===", "==="});
        // The piece takes the orientation of the slot, so that the offset alone decides the
        // answer.
        const GridPtr piece = SingleCell(c.type, GEM_GOLD, jewelry->mCells[c.index].mOrientation);
        const auto fits = [&](int dx, int dy) {
            HoldOver(*piece, *jewelry, c.index, dx, dy);
            return piece->CheckPiece(*jewelry, false, 0, true);
        };
        for (int sign : {-1, 1}) {
            EXPECT_TRUE(fits(sign * c.reachX, sign * c.reachY));
            EXPECT_FALSE(fits(sign * (c.reachX + 1), 0));
            EXPECT_FALSE(fits(0, sign * (c.reachY + 1)));
        }
    }
}

TEST(Fit, ACellTakesOnlyWhatBelongsThere)
{
    // A slot asks for its own colour, and opal passes for gold. The any-gem slot refuses gold, and
    // a busy cell refuses even a matching ruby. A gem already set blocks the cell unless its crack
    // timer runs; then the same colour fits, or an opal on either side.
    const struct {
        int content, crackTimer, busy, color;
        bool fits;
    } cases[] = {
        {SLOT_GOLD, 0, 0, GEM_GOLD, true},    {SLOT_GOLD, 0, 0, GEM_RUBY, false},
        {SLOT_GOLD, 0, 0, GEM_OPAL, true},    {SLOT_ANY_GEM, 0, 0, GEM_GOLD, false},
        {SLOT_ANY_GEM, 0, 0, GEM_RUBY, true}, {SLOT_ANY_GEM, 0, 9, GEM_RUBY, false},
        {SLOT_RUBY, 0, 0, GEM_RUBY, true},    {SLOT_EMERALD, 0, 0, GEM_RUBY, false},
        {GEM_RUBY, 0, 0, GEM_RUBY, false},    {GEM_RUBY, 5, 0, GEM_RUBY, true},
        {GEM_OPAL, 5, 0, GEM_RUBY, true},     {GEM_EMERALD, 5, 0, GEM_RUBY, false},
        {GEM_EMERALD, 5, 0, GEM_OPAL, true},
    };
    for (const auto& c : cases) {
        const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"="});
        Cell& slot = jewelry->mCells[1];
        // Assigning one tie to another writes through the references, so this sets three members
        // of the slot at once.
        std::tie(slot.mContent, slot.mCrackTimer, slot.mBusy) = std::tie(c.content, c.crackTimer, c.busy);
        const GridPtr piece = SingleCell(GRID_TRIANGLES, c.color, TRIANGLE_UP);
        HoldOver(*piece, *jewelry, 1);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the failing case.
        EXPECT_EQ(piece->CheckPiece(*jewelry, false, 0, true), c.fits) << "case " << &c - cases;
    }
}

TEST(Fit, EachModeLeavesItsOwnMarks)
{
    // The two-cell piece over cell 2 covers cells 2 and 3. With the second argument true, only the
    // preview is marked and mFits stays false; with it false, the pending content and polish are
    // written and mFits is set.
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"rrr"});
    const GridPtr piece = Piece(GRID_TRIANGLES, 1, GEM_RUBY);
    piece::Polish(*piece, POLISH_NORMAL);
    piece->mHeld = 1;
    HoldOver(*piece, *jewelry, 2);

    EXPECT_TRUE(piece->CheckPiece(*jewelry, true, 0, false));
    EXPECT_THAT(Where(*jewelry, &Cell::mPreview), ElementsAre(2, 3));
    EXPECT_THAT(Where(*jewelry, &Cell::mPending), testing::IsEmpty());
    EXPECT_FALSE(piece->mFits);

    EXPECT_TRUE(piece->CheckPiece(*jewelry, false, 0, false));
    EXPECT_THAT(Each(*jewelry, &Cell::mPendingContent), ElementsAre(0, GEM_RUBY, GEM_RUBY));
    EXPECT_THAT(Each(*jewelry, &Cell::mPendingPolish), ElementsAre(0, POLISH_NORMAL, POLISH_NORMAL));
    EXPECT_TRUE(piece->mFits);

    // Fifty down is far beyond the reach of 13, and the failed check has to take back the mFits
    // that the last one set.
    piece->mY += 50;
    EXPECT_FALSE(piece->CheckPiece(*jewelry, false, 0, false));
    EXPECT_FALSE(piece->mFits);
}

TEST(Fit, APearlGoesToTheNearestFreeSetting)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"oo."});
    Grid pearl;
    piece::Begin(pearl);
    piece::MakePearl(pearl);
    Settle(pearl);
    // Neighbouring triangles start about 16 apart, so a pearl 21 to the right of cell 1 is only
    // some 5 from cell 2, which therefore wins.
    HoldOver(pearl, *jewelry, 1, 21, 5); // in both boxes
    EXPECT_TRUE(pearl.CheckPiece(*jewelry, false, 0, false));
    EXPECT_THAT(Each(*jewelry, &Cell::mPendingContent), ElementsAre(0, GEM_GOLD + kPendingPearl));

    // With the nearer setting taken, the same position must now lead to cell 1. That one is still
    // open, so the puzzle is not complete.
    jewelry->mCells[2].mPearlSet = 1;
    EXPECT_TRUE(pearl.CheckPiece(*jewelry, true, 0, false));
    EXPECT_THAT(Where(*jewelry, &Cell::mPreview), ElementsAre(1));
    EXPECT_FALSE(jewelry->CheckPuzzleComplete());

    jewelry->mCells[1].mPearlSet = 1;
    EXPECT_FALSE(pearl.CheckPieceAll(*jewelry));
    EXPECT_TRUE(jewelry->CheckPuzzleComplete());
}

TEST(Fit, AHolderTakesOnePieceOfItsOwnKind)
{
    for (int type : kLattices) {
        const GridPtr jewelry = Jewelry(type, {"===", "==="});
        AddHolder(*jewelry, 1, CROWN_JEWEL_SLOT_BASE);
        // The holder covers the whole jewelry, so a piece that fits here fits somewhere and the
        // reverse. That is why the check on the spot, the search and the hint can be held to one
        // answer.
        const auto fits = [&](const GridPtr& piece) {
            HoldOver(*piece, *jewelry, 1);
            const bool here = piece->CheckPiece(*jewelry, false, 0, false);
            EXPECT_EQ(piece->CheckPieceAll(*jewelry), here);
            EXPECT_EQ(piece->GoldenEye(*jewelry), here);
            return here;
        };
        EXPECT_FALSE(fits(Special(type, SPECIAL_PICTURE, 3)));
        // A gold hexagon has the very outline of the holder and is still refused.
        EXPECT_FALSE(fits(Piece(type, Grid::HexagonShape(type), GEM_GOLD)));
        EXPECT_TRUE(fits(Special(type, SPECIAL_CROWN_JEWEL, 104)));
        EXPECT_EQ(jewelry->mCells[1].mPendingContent, 104);
        // A pending crown jewel does not count as set; the puzzle is complete only once mPicture
        // is filled in below.
        EXPECT_FALSE(jewelry->CheckPuzzleComplete());

        jewelry->mCells[1].mPicture = 104;
        Settle(*jewelry);
        EXPECT_FALSE(fits(Special(type, SPECIAL_CROWN_JEWEL, 104)));
        EXPECT_TRUE(jewelry->CheckPuzzleComplete());
        EXPECT_EQ(jewelry->Progress(), 1.0f);
    }
}

TEST(Fit, InTheStudioAHolderIsCoveredWholeOrNotAtAll)
{
    const GridPtr design = Jewelry(GRID_TRIANGLES, {"..===..", "..===.."});
    AddHolder(*design, 3, PICTURE_SLOT_BASE);
    design->CalcSize(true);
    const GridPtr crown = Special(GRID_TRIANGLES, SPECIAL_CROWN_JEWEL, 102);
    // Over cell 1 the crown jewel spans columns 1 to 3, but the holder spans 3 to 5. One shared
    // column is not enough.
    HoldOver(*crown, *design, 1);
    EXPECT_FALSE(crown->CheckPieceDesign(*design));
    HoldOver(*crown, *design, 3);
    EXPECT_TRUE(crown->CheckPieceDesign(*design));
    // The first cell of the holder gets the number of the crown jewel, and the other five get
    // 1000.
    EXPECT_THAT(Each(*design, &Cell::mPendingContent), ElementsAre(102, 1000, 1000, 1000, 1000, 1000));
}

} // namespace
