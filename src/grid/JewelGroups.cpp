// A jewel group is one stone of a jewelry. In a group of any-gem slots the first gem decides for all, and every group
// pays a bonus when it is whole.
#include "grid/Grid.h"
#include "grid/Neighbours.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"

#include <limits>

namespace {

constexpr int kSmallestGroupBonus = 100;
constexpr int kLargestGroupBonus = 400;

bool IsUndecided(const Cell& cell)
{
    return cell.mRequired == SLOT_ANY_GEM && cell.mGroupKind == 0;
}

// A gem that has just been placed in an undecided group.
bool DecidesGroup(const Cell& cell)
{
    // An opal cannot decide a group, because it takes its own colour from the group's kind.
    return IsUndecided(cell) && cell.mGroup > 0 && cell.mShattered && IsColor(cell.mContent) &&
           cell.mContent != GEM_OPAL;
}

// Each pass decides one cell that touches a decided one, so the kind creeps outwards from cell to
// cell and the loop ends when no undecided cell has a decided neighbour. Empty slots get only the
// kind and a step of the wave, while opals also get their requirement and colour.
void SpreadKind(const Grid& grid, const JewelGroup& group, Wave& wave)
{
    const auto decidedNeighbour = [&](const Cell& cell) {
        return FindGroupNeighbour(grid, cell, [](const Cell& other) { return other.mGroupKind > 0; });
    };
    const auto follows = [&](const Cell& cell) {
        return IsUndecided(cell) && (cell.mContent == SLOT_ANY_GEM || cell.mContent == GEM_OPAL) &&
               decidedNeighbour(cell);
    };
    while (Cell* cell = group.Find(follows)) {
        cell->mGroupKind = decidedNeighbour(*cell)->mGroupKind;
        if (cell->mContent == GEM_OPAL) {
            cell->mRequired = cell->mGroupKind;
            cell->mOpalColor = GemForSlot(cell->mGroupKind);
            cell->mOpalGroup = cell->mOpalPhase = wave.Next();
        } else {
            cell->mBusy = cell->mScratch = wave.Next();
        }
    }
}

// Gives the kind to the opals that the wave could not reach. False when there are none.
bool DecideStrayOpals(const JewelGroup& group, int kind)
{
    bool any = false;
    for (Cell* cell : group) {
        if (IsUndecided(*cell) && cell->mContent == GEM_OPAL) {
            cell->mGroupKind = cell->mRequired = kind;
            any = true;
        }
    }
    return any;
}

bool IsEmptyButDecided(const Cell& cell)
{
    // Looks at mDesignRequired, since mRequired no longer says SLOT_ANY_GEM once a gem has decided
    // the cell.
    return cell.mDesignRequired == SLOT_ANY_GEM && cell.IsEmpty() && cell.mContent != SLOT_GOLD && cell.mGroupKind > 0;
}

void Undecide(Cell& cell, int delay)
{
    cell.mGroupKind = 0;
    cell.mBusy = cell.mScratch = delay;
}

// The running bonus group has a reward of its own.
Grid::GroupScore MeasureNewPart(const Grid& grid, const JewelGroup& group)
{
    int left = std::numeric_limits<int>::max();
    int top = left;
    int right = std::numeric_limits<int>::min();
    int bottom = right;
    Grid::GroupScore score;
    for (const Cell* cell : group) {
        // Cells already scored stay out of both the box and the value. Those with only
        // mGroupScored2 set still widen the box but add nothing to the value.
        if (cell->mBonusState == BONUS_ACTIVE || cell->mGroupScored)
            continue;
        const int x = grid.ScreenX(*cell) + cell->mWidth / 2;
        const int y = grid.ScreenY(*cell) + cell->mHeight / 2;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        if (!cell->mGroupScored2)
            score.value += cell->mValue;
    }
    // When each cell was skipped, the box still holds its extreme start values, and taking its
    // middle would overflow.
    if (score.value > 0) {
        score.x = left + (right - left) / 2;
        score.y = top + (bottom - top) / 2;
        // A tenth of the value within the two limits: 2500 pays 250, 600 pays 100 and 9000 pays
        // 400.
        score.bonus = std::clamp(score.value / 10, kSmallestGroupBonus, kLargestGroupBonus);
        score.praised = Grid::DrawsAward(score.value);
    }
    return score;
}

} // namespace

bool Grid::DrawsAward(int value)
{
    constexpr int kLeastAwarded = 201;
    constexpr int kAlwaysAwardedAbove = 700;
    constexpr int kOftenAwardedFrom = 401;
    if (value < kLeastAwarded)
        return false;
    // From 201 to 400 the chance is one in five. From 401 to 700 the second throw raises it to 7
    // in 15, and above 700 the award is certain.
    return OneIn(5) || value > kAlwaysAwardedAbove || (value >= kOftenAwardedFrom && OneIn(3));
}

void Grid::SetJewelGroupColor()
{
    Wave wave = Wave::Colouring();
    while (const Cell* start = FilledCells().Find(DecidesGroup)) {
        const JewelGroup group(*this, start->mGroup);
        int kind = 0;
        // Several gems may have been placed in the group at once. Each keeps its own kind, and the
        // last one found supplies the kind for stray opals.
        while (Cell* gem = group.Find(DecidesGroup))
            kind = gem->mGroupKind = gem->mRequired = SlotForGem(gem->mContent);
        // Deciding a stray opal can give undecided slots a decided neighbour, so the wave runs
        // again until no stray is left.
        do
            SpreadKind(*this, group, wave);
        while (DecideStrayOpals(group, kind));
    }
}

void Grid::ResetJewelGroupColor()
{
    const auto holdsNoGem = [](const Cell& cell) {
        return cell.mDesignRequired != SLOT_ANY_GEM || cell.mContent <= GEM_GOLD;
    };
    const auto lostLastGem = [&](const Cell& cell) {
        // A group is released only when none of its any-gem slots holds a gem any more. One gem
        // left keeps the kind for all.
        return IsEmptyButDecided(cell) && cell.mGroup > 0 && cell.mShattered &&
               JewelGroup(*this, cell.mGroup).All(holdsNoGem);
    };
    const auto follows = [this](const Cell& cell) {
        return IsEmptyButDecided(cell) &&
               FindGroupNeighbour(*this, cell, [](const Cell& other) { return other.mGroupKind == 0; });
    };
    Wave wave = Wave::Clearing();
    while (Cell* start = FilledCells().Find(lostLastGem)) {
        // The first cell has to be cleared before the loop, since the others follow only a
        // neighbour whose kind is already 0.
        Undecide(*start, 1);
        const JewelGroup group(*this, start->mGroup);
        while (Cell* cell = group.Find(follows))
            Undecide(*cell, wave.Next());
    }
}

std::vector<Grid::GroupScore> Grid::ScoreJewelGroups()
{
    std::vector<GroupScore> scores;
    const VisitScope visit(*this);
    while (const Cell* start =
               visit.Next([](const Cell& cell) { return cell.mGroup > 0 && IsTrueGem(cell.mContent); })) {
        const JewelGroup group(*this, start->mGroup);
        // Marks the whole group, so that the search moves on to another group even when this one
        // is not whole.
        group.Set(&Cell::mVisited, 1);
        if (!group.All([](const Cell& cell) { return IsTrueGem(cell.mContent) && cell.mCrackTimer == 0; })) {
            // A broken group may be measured again, but mGroupScored2 stays set. When it is whole
            // once more, cells that have already paid add no value and so bring no second bonus.
            group.Set(&Cell::mGroupScored, 0);
            continue;
        }
        const GroupScore score = MeasureNewPart(*this, group);
        // This covers cells of the running bonus group too, although MeasureNewPart left them out.
        group.Set(&Cell::mGroupScored, 1);
        group.Set(&Cell::mGroupScored2, 1);
        if (score.value > 0) {
            mBonusValue += score.bonus;
            scores.push_back(score);
        }
    }
    return scores;
}

void Grid::CheckJewelGroup2()
{
    const VisitScope visit(*this);
    while (const Cell* start =
               visit.Next([](const Cell& cell) { return cell.mGroup > 0 && cell.mContent > GEM_GOLD; })) {
        const JewelGroup group(*this, start->mGroup);
        group.Set(&Cell::mVisited, 1);
        // Records completeness without paying. A group with no gem at all is not reached here, and
        // its mGroupComplete stays as it was.
        group.Set(&Cell::mGroupComplete,
                  group.All([](const Cell& cell) { return cell.mContent > GEM_GOLD && cell.mCrackTimer == 0; }));
    }
}
