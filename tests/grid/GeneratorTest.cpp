/*
 * Tests how pieces are drawn at random and how they are converted between the two lattices. The
 * Generator tests adjust a shared jewelry, piece pool and context, have the first piece of the
 * pool remade, and then either check the rules on every draw or compare counts over many draws
 * with the expected odds. Where needs matter, CheckNeededColors runs before the piece is shaped,
 * because the choice draws on its result. The Conversion tests use no fixture and follow single
 * pieces through ConvertPiece and CheckPieceType.
 */
#include "grid/Grids.h"
#include "grid/PieceBuilding.h"

#include <map>
#include <set>

namespace {

using testing::ElementsAre;

// The low eight bits (0xFF) are the gem colours; the bits above them are pearls, pictures, crown
// jewels and mixed gems.
constexpr int kEveryKind = 0xFFF;

// Fixture whose jewelry has a use for every sort of piece: a picture holder, a crown jewel holder,
// twelve ruby slots, two gold slots and a pearl setting. A holder is three columns by two rows, so
// with nine columns the one at cell 7 ends flush with the right edge.
class Generator : public testing::Test {
protected:
    Generator()
    {
        AddHolder(*mJewelry, 1, PICTURE_SLOT_BASE);
        AddHolder(*mJewelry, 7, CROWN_JEWEL_SLOT_BASE);
        mPiece.mAllowedKinds = kEveryKind;
        mContext = {.level = 20, .fitPercent = 100, .jewelry = mJewelry.get(), .pieces = mPool};
    }

    // How often each name comes up.
    std::map<std::string, int> Names(int count, int wanted)
    {
        // Each draw overwrites mPiece, so only the tally survives. Reading a name that never came
        // up through operator[] gives 0.
        std::map<std::string, int> names;
        for (int i = 0; i < count; ++i) {
            mPiece.SetPiece(2, false, false, POLISH_BY_CHANCE, wanted, mContext);
            ++names[mPiece.mName];
        }
        return names;
    }

    GridPtr mJewelry = Jewelry(GRID_TRIANGLES, {"===rrr===", "===rrr===", "rrrrrr==o"});
    std::vector<Grid> mPool{2};
    // Refers into mPool, which must therefore be declared first and never be resized.
    Grid& mPiece = mPool[0];
    PlayContext mContext;
};

TEST_F(Generator, EndsForEveryMaskAndKeepsToIt)
{
    // Walks through all 4096 masks and draws the other settings at random, so that the masks meet
    // many combinations of lattice, level and wish. The wanted kind runs from -1 to 7, or is a
    // pearl in one round of ten.
    for (int mask = 0; mask <= kEveryKind; ++mask) {
        mPiece.mType = Rand(2);
        mPiece.mAllowedKinds = mask;
        mPiece.mAllowedEggs = Rand(64);
        mPiece.mAllowedScrolls = Rand(128);
        mContext.level = Rand(4) ? 1 + Rand(76) : 1;
        const int wanted = Rand(10) ? Rand(9) - 1 : WANTED_PEARL;
        const int shape = Rand(Grid::ShapeCount(mPiece.mType));
        const bool noGold = Rand(2) == 1;
        const int polishMode = Rand(3);
        mPiece.SetPiece(shape, false, noGold, polishMode, wanted, mContext);
        SCOPED_TRACE(testing::Message() << "mask " << mask << ": " << mPiece.mName);

        // Eggs and scrolls answer to masks of their own, so they are sorted out before the kind
        // mask is consulted.
        if (mPiece.mFabergeEgg) {
            ASSERT_TRUE(mPiece.mAllowedEggs & ItemBit(mPiece.mFabergeEgg));
        } else if (mPiece.mScroll) {
            ASSERT_TRUE(mPiece.mScroll <= SCROLL_TIME && (mPiece.mAllowedScrolls & ItemBit(mPiece.mScroll)));
        } else if (mPiece.mPearl || mPiece.mPieceType != PIECE_PLAIN) {
            ASSERT_TRUE(mask & (mPiece.mPearl                        ? KIND_PEARL
                                : mPiece.mPieceType == PIECE_PICTURE ? KIND_PICTURE
                                                                     : KIND_CROWN_JEWEL));
            ASSERT_THAT(Each(mPiece, &Cell::mContent), testing::Each(GEM_GOLD));
            ASSERT_EQ(mPiece.mVanishTimer, Grid::kNeverVanishes);
        } else {
            const std::vector<int> colors = Each(mPiece, &Cell::mContent);
            // Gold may come without its bit in two cases: when no colour at all is allowed, as
            // with mask 0, or when a pearl is wanted.
            const bool goldStandsIn = colors.back() == GEM_GOLD && ((mask & 0xFF) == 0 || wanted == WANTED_PEARL);
            ASSERT_TRUE(IsColor(colors.back()) && ((mask & ColorBit(colors.back())) || goldStandsIn));
            // The last cell carries the main colour. A first cell that differs marks a mixed gem,
            // which needs its own bit.
            ASSERT_TRUE(colors.front() == colors.back() || (mask & KIND_MIXED_GEM));
        }
        // Gems and holder pieces must come out as their shape's template, unturned. Items are left
        // out, as they do not take the cells of the shape.
        if (!mPiece.IsItem()) {
            ASSERT_EQ(Where(mPiece, &Cell::mFilled),
                      Where(Grid::ShapeTemplate(mPiece.mType, mPiece.mShape), &Cell::mFilled));
        }
    }
}

TEST_F(Generator, BringsTheWantedColourAndTheExtrasAtTheirOdds)
{
    mPiece.mAllowedKinds = 0xFF;
    // The product is about 3266 rubies in 4000 draws, so 3166 to 3366 pass. The margin has to
    // leave room for chance, or the test would fail now and then.
    EXPECT_NEAR(Names(4000, SLOT_RUBY)["Ruby"], 4000 * (7 / 8.0 + 1 / 64.0) * 11 / 12, 100);
    mPiece.mAllowedKinds = kEveryKind;
    EXPECT_NEAR(Names(2000, WANTED_PEARL)["Pearl"], 1000, 90);
    // Integer division makes this 133, give or take 45.
    EXPECT_NEAR(Names(4000, WANTED_GOLD)["Picture"], 4000 / 30, 45);
    // Coins are switched on last so that they take no share of the counts above.
    mPiece.mAllowCoins = 1;
    EXPECT_NEAR(Names(4000, WANTED_GOLD)["Gold Coin"], 4000 / 25, 50);
}

// Pearls are not counted among the slot kinds: a jewelry that wants a pearl has no need that asks for a larger shape.
TEST_F(Generator, AWantedPearlAsksForASmallShape)
{
    mJewelry = Jewelry(GRID_TRIANGLES, {"oooooooo", "=GGGGGG="});
    // The context holds a plain pointer, and the assignment above destroyed the grid it pointed
    // to.
    mContext.jewelry = mJewelry.get();
    mJewelry->CheckNeededColors(mContext);
    for (int trial = 0; trial < 200; ++trial) {
        // Set anew for each trial, since SetShape works with this field; the last assertion checks
        // that a wanted pearl is left in place.
        mJewelry->mWantedKind = WANTED_PEARL;
        mPiece.SetShape(*mJewelry, true);
        ASSERT_LT(mPiece.mShape, 5) << trial; // the small shapes
        ASSERT_EQ(mJewelry->mWantedKind, WANTED_PEARL);
    }
}

TEST_F(Generator, HoldsBackWhatIsOfNoUse)
{
    // Three reasons to hold back are set up together: another picture is already in play and held,
    // the crown jewel holder is filled, and the jewelry is one cell short of done.
    mPool[1] = *Special(GRID_TRIANGLES, SPECIAL_PICTURE, 1);
    mPool[1].mHeld = 1;
    mJewelry->mCells[7].mPicture = kFirstCrownJewel;
    mJewelry->mGemCount = mJewelry->mFilledCount - 1;
    // Coins and an egg are allowed here, so their absence below cannot come from a mask.
    mPiece.mAllowCoins = mPiece.mAllowedEggs = 1;
    auto names = Names(1000, WANTED_GOLD);
    // Counts cannot be negative, so a sum of 0 means that none of the four came up.
    EXPECT_EQ(names["Picture"] + names["Crown Jewel"] + names["Gold Coin"] + names["Faberge Egg"], 0);
}

TEST_F(Generator, StartsTheFirstLevelWithGold)
{
    mPiece.mAllowedKinds = 0xFF;
    // On level 1 an empty jewelry gets gold even though ruby is wanted. With seven gems set the
    // wish counts again, and gold falls below half of the draws.
    mContext.level = 1;
    EXPECT_EQ(Names(100, SLOT_RUBY)["Gold"], 100);
    mJewelry->mGemCount = 7;
    EXPECT_LT(Names(100, SLOT_RUBY)["Gold"], 50);
}

TEST_F(Generator, CountsNeedsLessWhatRidesTheBelt)
{
    // The ruby piece on the belt has four cells. Turning cell 4 into an any-gem slot leaves eleven
    // ruby slots, but that slot counts once for each gem colour, so ruby stays at 12 and 12 - 4 =
    // 8 remain. Gold keeps its two slots, as the any-gem slot does not take it.
    mPool[1] = *Piece(GRID_TRIANGLES, 10, GEM_RUBY);
    mPool[1].mConveyorState = CONVEYOR_ON;
    mJewelry->mCells[4].mContent = SLOT_ANY_GEM;
    mJewelry->CheckNeededColors(mContext);
    EXPECT_THAT(mJewelry->mNeeded, ElementsAre(2, 1, 1, 1, 1, 12 - 4, 1, 1));
    // Three carver uses raise what the belt piece is counted for from 4 to 7.
    mContext.carverUses = 3;
    mJewelry->CheckNeededColors(mContext);
    EXPECT_EQ(mJewelry->mNeeded[SLOT_RUBY], 12 - 7);

    // This call returns a mask of kinds, not counts, and takes nothing off for the belt. A mixed
    // gem is never a need.
    EXPECT_EQ(mJewelry->CheckNeededColorsForPuzzle(), kEveryKind & ~KIND_MIXED_GEM);
    // Only the e asks for something: an emerald, or the opal that can stand in for it.
    EXPECT_EQ(Jewelry(GRID_TRIANGLES, {"eGR"})->CheckNeededColorsForPuzzle(),
              ColorBit(GEM_EMERALD) | ColorBit(GEM_OPAL));
}

TEST_F(Generator, LetsOnTheBeltOnlyWhatFitsTheJewelryAndTheBelt)
{
    std::set<int> states;
    for (int i = 0; i < 1000; ++i) {
        // The piece of the last round may still be marked as on the belt, which changes the needs,
        // so they are counted again.
        mJewelry->CheckNeededColors(mContext);
        mPiece.CreateConveyerPiece(*mJewelry, 1, mContext);
        states.insert(mPiece.mConveyorState);
        ASSERT_EQ(mPiece.mConveyorState == CONVEYOR_ON, mPiece.CheckPieceAll(*mJewelry));
        if (mPiece.mConveyorState == CONVEYOR_ON && mPiece.mShape != 8) { // that one is tall however it lies
            ASSERT_LE(mPiece.mHeight, 66) << "shape " << mPiece.mShape;
        }
    }
    // A std::set is sorted and free of duplicates, so this proves that both states came up and no
    // other.
    EXPECT_THAT(states, ElementsAre(CONVEYOR_ON, CONVEYOR_UNFIT));
}

TEST_F(Generator, AnItemMadeToOrderIsAllowedAndNotOwnedWherePossible)
{
    // Gathers the kinds seen in 100 draws; the set lists them in ascending order whatever the
    // order of drawing.
    const auto amulets = [&] {
        std::set<int> kinds;
        for (int i = 0; i < 100; ++i) {
            mPiece.SetSpecialPiece(SPECIAL_AMULET, 0, 0, mContext);
            kinds.insert(mPiece.mAmulet);
        }
        return kinds;
    };
    EXPECT_THAT(amulets(), ElementsAre(AMULET_THIEF));
    mPiece.mAllowedAmulets = ItemBit(AMULET_WITCH) | ItemBit(AMULET_DRAGON);
    EXPECT_THAT(amulets(), ElementsAre(AMULET_WITCH, AMULET_DRAGON));
    // The witch is owned now, which leaves the dragon. Once both are owned, as in the next step,
    // the choice falls back to the witch, still an allowed one.
    mContext.hasAmulet = {false, true, false};
    EXPECT_THAT(amulets(), ElementsAre(AMULET_DRAGON));
    mContext.hasAmulet = {true, true, true};
    EXPECT_THAT(amulets(), ElementsAre(AMULET_WITCH));
}

TEST(Conversion, KeepsWhatAPieceIsOnTheOtherLatticeAndBack)
{
    // The kite shape is the one expected on the diamond lattice: a ruby of shape 3 becomes shape 5
    // there and must return as shape 3 on the same cells.
    const struct {
        int type, kind, shape, kiteShape;
    } cases[] = {
        {SPECIAL_GEM, GEM_RUBY, 3, 5},       {SPECIAL_GEM, GEM_OPAL, 2, 3},  {SPECIAL_CROWN_JEWEL, 107, 0, 9},
        {SPECIAL_SCROLL, SCROLL_TIME, 0, 0}, {SPECIAL_FABERGE_EGG, 4, 0, 0},
    };
    for (const auto& c : cases) {
        const GridPtr piece = Special(GRID_TRIANGLES, c.type, c.kind, c.shape);
        if (c.type == SPECIAL_GEM) {
            piece::Polish(*piece, POLISH_HIGH);
            piece->mBonusValue = 70;
            piece->CalcValue();
        }
        piece->mInJewelCase = 1;
        const auto traits = [&] {
            // The name is copied into a string because ConvertPiece may rewrite the piece's own
            // text, and the earlier value is needed for comparison.
            return std::tuple(std::string(piece->mName), piece->mValue, piece->mInJewelCase, piece->mFabergeEgg,
                              Where(*piece, &Cell::mFilled));
        };
        const auto before = traits();
        piece->ConvertPiece(GRID_DIAMONDS);
        EXPECT_EQ(std::pair(piece->mCellCount, piece->mShape), std::pair(150, c.kiteShape));
        piece->ConvertPiece(GRID_TRIANGLES);
        EXPECT_EQ(traits(), before);
    }
}

TEST(Conversion, APearlStaysAPearlOfItsColourAndWorth)
{
    auto pearl = std::make_unique<Grid>();
    piece::Begin(*pearl);
    piece::MakePearl(*pearl, GEM_SAPPHIRE);
    piece::Polish(*pearl, POLISH_NORMAL);
    Settle(*pearl);
    // The second conversion starts from the result of the first, so a loss on the way out would
    // show again on the way back.
    for (int type : {GRID_DIAMONDS, GRID_TRIANGLES}) {
        pearl->ConvertPiece(type);
        const Cell& cell = pearl->mCells[pearl->mFirstCell];
        EXPECT_EQ(std::tuple(pearl->mFilledCount, pearl->mPearl, cell.mPearlSet, cell.mContent, cell.mWidth),
                  std::tuple(1, 1, 1, GEM_SAPPHIRE, 12));
        EXPECT_STREQ(pearl->mName, "Pearl");
        EXPECT_EQ(pearl->mValue, 150);
    }
}

TEST(Conversion, AMixedGemIsRecutFromItsFirstCellAndAnOpal)
{
    const GridPtr piece = Special(GRID_TRIANGLES, SPECIAL_MIXED_GEM, GEM_RUBY, 2);
    piece->ConvertPiece(GRID_DIAMONDS);
    // The gem starts with a gold first cell and ruby in the rest. The recut gives the old first
    // colour to the later cells and opal to the first, so the ruby is gone.
    EXPECT_THAT(Each(*piece, &Cell::mContent), ElementsAre(GEM_OPAL, GEM_GOLD, GEM_GOLD));
    EXPECT_STREQ(piece->mName, "Mixed Gem");
}

TEST(Conversion, APieceIsRenamedAfterCarving)
{
    const GridPtr piece = Special(GRID_TRIANGLES, SPECIAL_MIXED_GEM, GEM_SAPPHIRE, 2);
    piece->CheckPieceType();
    EXPECT_STREQ(piece->mName, "Mixed Gem");
    // With its odd first cell carved away, the piece is one colour throughout, so the next check
    // names it after that colour.
    piece->mCells[piece->mFirstCell].mFilled = 0;
    piece->CheckPieceType();
    EXPECT_STREQ(piece->mName, "Sapphire");
}

} // namespace
