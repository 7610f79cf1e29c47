/*
 * Tests how opals take a colour, how a jewel group settles on one gem, and when full groups and
 * bonus groups pay, start and end. The jewelries are single rows written as text, with gems in the
 * text or added by Place, which settles the grid again. A test then calls the grid's update
 * methods by hand and reads one field of the filled cells with Each. Cells count from 1.
 */
#include "grid/Grids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Opals, BecomeWhatTheirSlotAsksForOneAfterAnother)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"ss="});
    for (int i : {1, 2, 3})
        Place(*jewelry, i, GEM_OPAL);
    jewelry->SetOpalColor();
    EXPECT_THAT(Each(*jewelry, &Cell::mOpalColor), ElementsAre(GEM_SAPPHIRE, GEM_SAPPHIRE, GEM_GOLD));
    // The numbers rise from 19 to 54, so the three opals turn one after another.
    EXPECT_THAT(Each(*jewelry, &Cell::mOpalGroup), ElementsAre(19, 37, 54));
}

TEST(Opals, InAnyGemSlotsTakeTheBestGemOfTheirGroup)
{
    // The gap at cell 3 does not split the group, since Jewelry gives these gem slots one group.
    // The opal in cell 2 therefore takes the ruby of cell 7 although it lies beside the emerald.
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"E?.???R"});
    for (int i : {2, 5, 6})
        Place(*jewelry, i, GEM_OPAL);
    jewelry->SetOpalColor();
    EXPECT_THAT(Each(*jewelry, &Cell::mOpalColor), ElementsAre(0, GEM_RUBY, 0, GEM_RUBY, GEM_RUBY, 0));
    EXPECT_THAT(Each(*jewelry, &Cell::mOpalGroup), ElementsAre(0, 19, 0, 54, 37, 0));
}

TEST(Opals, AloneInTheirGroupBecomeDiamondsOnceItIsFull)
{
    const GridPtr jewelry = Jewelry(GRID_DIAMONDS, {"???"});
    const auto place = [&](int index) {
        Place(*jewelry, index, GEM_OPAL);
        jewelry->SetOpalColor();
        jewelry->SetOpalColorJewelGroup();
        return Each(*jewelry, &Cell::mOpalColor);
    };
    EXPECT_THAT(place(1), testing::Each(0));
    EXPECT_THAT(place(2), testing::Each(0));
    EXPECT_THAT(Where(*jewelry, &Cell::mOpalGroup), IsEmpty());
    EXPECT_THAT(place(3), testing::Each(GEM_DIAMOND));
}

TEST(JewelGroups, TheFirstGemDecidesForItsGroupInAWave)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"?????"});
    jewelry->mCells[5].mGroup = 2;
    Place(*jewelry, 4, GEM_OPAL);
    Place(*jewelry, 3, GEM_EMERALD);
    jewelry->SetJewelGroupColor();
    // 3 is the emerald slot, the place of e in kEmpty. The opal came first but does not decide:
    // the wave starts at the emerald in cell 3.
    EXPECT_THAT(Each(*jewelry, &Cell::mGroupKind), ElementsAre(3, 3, 3, 3, 0));
    EXPECT_THAT(Each(*jewelry, &Cell::mBusy), ElementsAre(37, 19, 0, 0, 0));
    EXPECT_EQ(std::pair(jewelry->mCells[4].mOpalColor, jewelry->mCells[4].mOpalGroup), std::pair(int(GEM_EMERALD), 54));
}

TEST(JewelGroups, AGroupIsFreeAgainWhenItsLastGemShatters)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"EEe"});
    for (Cell& cell : jewelry->FilledCells()) {
        cell.mDesignRequired = SLOT_ANY_GEM;
        cell.mGroupKind = SLOT_EMERALD;
    }
    const auto shatter = [&](int index) {
        jewelry->mCells[index].mCrackTimer = 1;
        EXPECT_EQ(jewelry->CheckCracks(), 1);
        return Each(*jewelry, &Cell::mGroupKind);
    };
    // Cell 3 starts empty, so the emerald in cell 2 is the last to hold the group.
    EXPECT_THAT(shatter(1), testing::Each(SLOT_EMERALD));
    EXPECT_THAT(shatter(2), testing::Each(0));
    EXPECT_THAT(Each(*jewelry, &Cell::mBusy), ElementsAre(1, 11, 21));
}

TEST(JewelGroups, AWholeGroupPaysOnceEvenWhenItIsMended)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"DDDDDDDDd"});
    Place(*jewelry, 9, GEM_OPAL);
    jewelry->CheckJewelGroup2();
    EXPECT_THAT(Each(*jewelry, &Cell::mGroupComplete), testing::Each(1));
    EXPECT_THAT(jewelry->ScoreJewelGroups(), IsEmpty());

    Place(*jewelry, 9, GEM_DIAMOND);
    // A diamond counts 70, and 70 more for a neighbour in its group: 140 at both ends, 210 for the
    // seven between, 1750 in all.
    const int value = 2 * 140 + 7 * 210;
    EXPECT_THAT(jewelry->ScoreJewelGroups(), ElementsAre(testing::FieldsAre(278, 164, value, value / 10, true)));
    EXPECT_EQ(jewelry->mBonusValue, value / 10);

    jewelry->mCells[4].mCrackTimer = 1;
    // A crack takes the scored mark away. Once it is gone the mark returns, but nothing is paid
    // again.
    EXPECT_THAT(jewelry->ScoreJewelGroups(), IsEmpty());
    EXPECT_THAT(Where(*jewelry, &Cell::mGroupScored), IsEmpty());
    jewelry->mCells[4].mCrackTimer = 0;
    EXPECT_THAT(jewelry->ScoreJewelGroups(), IsEmpty());
    EXPECT_THAT(Each(*jewelry, &Cell::mGroupScored), testing::Each(1));
}

TEST(BonusGroups, NeedAQuarterEmptyAndGetTimeByTheirSize)
{
    const struct {
        std::string_view row;
        // A pulses of 0 also means that no group may start. Of twelve cells, three empty ones are
        // just enough and two are too few.
        int group, gameMode, pulses;
    } cases[] = {
        {"rrrrrrRRRRRR.", 101, 0, 60},
        {"rrrRRRRRRRRR.", 101, 2, 30},
        {"rrRRRRRRRRRR.", 101, 2, 0},
        {"rrr", 101, 2, 25},
        {"rrr", 100, 0, 0},
        {"rr?", 101, 0, 0},
        {"rrrrrrrrrrrrrrrrrrrrr", 101, 1, 66},
    };
    for (const auto& c : cases) {
        const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {c.row}, c.group);
        EXPECT_EQ(jewelry->StartBonusGroup(c.gameMode), c.pulses != 0) << c.row;
        EXPECT_THAT(Each(*jewelry, &Cell::mEffectValue), testing::Each(c.pulses)) << c.row;
    }
}

TEST(BonusGroups, TheLowestGoesFirstAndEndsWithoutTheGroupBonus)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {"rr.ss"}, 102);
    jewelry->mCells[4].mGroup = jewelry->mCells[5].mGroup = 101;
    ASSERT_TRUE(jewelry->FindBonusGroup());
    EXPECT_THAT(Where(*jewelry, &Cell::mBonusState), ElementsAre(4, 5));
    for (int index : {4, 5}) {
        EXPECT_FALSE(jewelry->CheckBonusGroupComplete());
        EXPECT_TRUE(jewelry->CheckBonusGroupExist());
        Place(*jewelry, index, GEM_SAPPHIRE);
        // In the second round the group is full and still earns no group bonus.
        EXPECT_THAT(jewelry->ScoreJewelGroups(), IsEmpty());
    }
    EXPECT_TRUE(jewelry->CheckBonusGroupComplete());
    EXPECT_THAT(Each(*jewelry, &Cell::mBonusState), ElementsAre(0, 0, BONUS_COMPLETE, BONUS_COMPLETE));
}

} // namespace
