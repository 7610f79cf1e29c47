/*
 * Checks a level that has been read and built against the limits of the game, and throws at the
 * first one it breaks. The needs of all filled cells are gathered into one mask of kinds, which is
 * then compared with the kinds the level lists. The remaining tests look at the region, the bench,
 * the settings and the goal.
 */
#include "bake/levels/LevelRules.h"

#include <algorithm>

namespace bake {
namespace {

// The map and the contests are laid out for these.
struct Region {
    int firstContest;
    int lastLevel;
    int gridType;
};
// Must stay in ascending order and reach the highest level number, because the first entry whose
// lastLevel is not below the number is taken. Level 20 falls in {24, 27} as an ordinary level,
// level 25 as a contest.
constexpr Region kRegions[] = {
    {6, 8, GRID_TRIANGLES},  {15, 17, GRID_DIAMONDS},  {24, 27, GRID_DIAMONDS}, {35, 38, GRID_TRIANGLES},
    {46, 49, GRID_DIAMONDS}, {58, 62, GRID_TRIANGLES}, {71, 76, GRID_DIAMONDS},
};

// The part of the canvas between the panels, the fairy and the tool buttons.
constexpr int kBenchLeft = 130;
constexpr int kBenchRight = 660;
constexpr int kBenchTop = 115;
constexpr int kBenchBottom = 442;
constexpr int kJewelryCentreX = 400;
constexpr int kJewelryCentreY = 285;

// 118 * 85 / 100 gives 100, while 117 gives 99, which would be cut to 0.
constexpr int kLeastGoal = 118; // Relaxed takes 85 % and cuts to the hundred
constexpr int kGoldOnlyCellsInLevelOne = 7;
// Bits 1 to 6, which are amethyst to diamond in the order of the kind words; gold and opal are
// left out.
constexpr int kTrueGems = 0x7E;
constexpr int kBeltScrolls = ItemBit(SCROLL_GOLDEN_EYE) - 1;

// Holders are tested first because their cells also have SLOT_GOLD as content and would otherwise
// count as gold slots. Only the first cell of a holder reports a need; the others give 0.
int KindNeededBy(const Cell& cell)
{
    if (cell.mSlot)
        return cell.StartsPictureSlot() ? KIND_PICTURE : cell.StartsCrownSlot() ? KIND_CROWN_JEWEL : 0;
    if (cell.mPearlSlot)
        return KIND_PEARL;
    if (cell.mContent == SLOT_ANY_GEM)
        return 0;
    return ColorBit(cell.mContent == SLOT_GOLD ? GEM_GOLD : GemForSlot(cell.mContent));
}

bool FitsOnBench(const LevelSource& level, const Grid& jewelry)
{
    // Without an offset the right and bottom edges are met first: a width of 520 runs from 140 to
    // 660 and just fits, and so does a height of 314, from 128 to 442.
    const int left = kJewelryCentreX + level.offsetX - jewelry.mWidth / 2;
    const int top = kJewelryCentreY + level.offsetY - jewelry.mHeight / 2;
    return left >= kBenchLeft && left + jewelry.mWidth <= kBenchRight && top >= kBenchTop &&
           top + jewelry.mHeight <= kBenchBottom;
}

} // namespace

void CheckLevel(const LevelSource& level, const Grid& jewelry, int goal)
{
    const auto require = [&](bool holds, const char* setting, const char* reason) {
        if (!holds)
            throw SourceError(level.PlaceOf(setting), reason);
    };
    const Region& region =
        *std::ranges::find_if(kRegions, [&](const Region& r) { return level.number <= r.lastLevel; });
    const bool contest = level.number >= region.firstContest;
    int needed = 0;
    for (const Cell& cell : jewelry.FilledCells())
        needed |= KindNeededBy(cell);
    const int goldSlots =
        jewelry.FilledCells().Count([](const Cell& cell) { return KindNeededBy(cell) == ColorBit(GEM_GOLD); });

    require(level.gridType == region.gridType, "layout", "this region's levels lie on the other lattice");
    require(FitsOnBench(level, jewelry), "layout", "the jewelry reaches under the panels");
    require(level.number != 1 || goldSlots >= kGoldOnlyCellsInLevelOne, "layout",
            "the first level needs seven gold slots");
    // A time that is set is at least 60, so 0 can only mean that it was left out.
    require(contest == (level.time != 0), "time", "contests have a time, and no other level has");
    require((needed & ~level.kinds) == 0, "kinds", "the jewelry needs a kind that is not listed");
    require(level.kinds & kTrueGems, "kinds", "eggs and lucky scrolls need a gem to give");
    require(!(needed & KIND_CROWN_JEWEL) || level.crownJewels >= 2, "crowns",
            "a crown-jewel holder needs crowns of 2 or more");
    require(!level.scrolls || (level.scrolls & kBeltScrolls), "scrolls", "none of these scrolls comes on the belt");
    // Asks whether the setting was written, since coordinates of 0 would not tell a missing perch
    // from a real one.
    require(!level.enemies || level.places.contains("perch"), "enemies", "enemies need a perch");
    require(goal >= kLeastGoal, "goal", "the goal would round down to nothing in Relaxed");
}

} // namespace bake
