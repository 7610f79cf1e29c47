// Now and then one jewel group pulses for a while, and finishing it in that time earns a bonus.
#include "grid/Grid.h"
#include "grid/Neighbours.h"

#include <set>

namespace {

// A group holding 4 empty and 1 filled cell at gameMode 2 comes to 18 pulses, and this floor lifts
// it to 25.
constexpr int kFewestPulses = 25;
constexpr int kPulsePeak = 96;
constexpr int kSapphirePulsePeak = 120; // dark blue needs more light to be seen pulsing

// This sets only a lower bound on mContent, so gems pass as well as coloured slots.
// StartBonusGroup adds the upper bound when it looks for candidates.
bool IsAtRest(const Cell& cell)
{
    return cell.mBonusState == BONUS_NONE && cell.mContent >= SLOT_AMETHYST && cell.mCrackTimer == 0 &&
           !cell.mGroupScored && !cell.mGroupComplete && cell.mBusy == 0 && cell.mEffectScale == 0;
}

// The time allowed, in pulses. It grows less than the group does.
int PulseCount(int empty, int filled, int gameMode)
{
    int pulses = std::max(4 * empty + 2 * filled + (2 - gameMode) * (empty + filled), kFewestPulses);
    const float harder = 0.05f * static_cast<float>(gameMode);
    if (pulses >= 96)
        pulses = static_cast<int>(static_cast<float>(pulses) * (0.8f - harder));
    // Both cuts can apply to one group. At gameMode 0, 15 empty and 5 filled cells give 110, the
    // first cut makes it 88 and this one 79.
    if (pulses >= 66)
        pulses = static_cast<int>(static_cast<float>(pulses) * (0.9f - harder));
    return pulses;
}

void StartPulsing(Cell& cell, int pulses)
{
    const bool sapphire = cell.mContent == SLOT_SAPPHIRE || cell.mContent == GEM_SAPPHIRE;
    cell.mBonusState = BONUS_ACTIVE;
    // Anything but 0 here keeps IsAtRest false for the cell.
    cell.mEffectScale = 2;
    cell.mEffectOn = cell.mEffectFlag = 1;
    cell.mEffectSize = sapphire ? kSapphirePulsePeak : kPulsePeak;
    cell.mEffectValue = pulses;
    cell.mScale = 1;
}

bool IsScoredMember(const Cell& cell)
{
    return cell.mBonusState == BONUS_ACTIVE && cell.mGroupScored;
}

} // namespace

bool Grid::StartBonusGroup(int gameMode)
{
    // The set drops repeated ids and yields them in rising order, so the lowest group that
    // qualifies gets the bonus.
    std::set<int> candidates;
    for (const Cell& cell : FilledCells()) {
        if (cell.mGroup >= kFirstBonusGroup && cell.mContent <= SLOT_DIAMOND && IsAtRest(cell))
            candidates.insert(cell.mGroup);
    }
    for (int id : candidates) {
        const JewelGroup group(*this, id);
        const int empty = group.Count([](const Cell& cell) { return cell.IsEmpty(); });
        // The division rounds down: a group of 11 needs 2 empty cells, and one of 3 needs none.
        if (!group.All(IsAtRest) || empty < group.Size() / 4)
            continue;
        for (Cell* cell : group)
            StartPulsing(*cell, PulseCount(empty, group.Size() - empty, gameMode));
        return true;
    }
    return false;
}

bool Grid::CheckBonusGroupComplete()
{
    // A cell that is not both active and scored does not hold its group back.
    const auto isDone = [](const Cell& cell) {
        return !IsScoredMember(cell) || cell.mContent == GEM_GOLD || IsTrueGem(cell.mContent);
    };
    const VisitScope visit(*this);
    while (const Cell* start =
               visit.Next([](const Cell& cell) { return IsScoredMember(cell) && IsTrueGem(cell.mContent); })) {
        const JewelGroup group(*this, start->mGroup);
        group.Set(&Cell::mVisited, 1);
        if (!group.All(isDone))
            continue;
        // Each pass ends a member's active state, so Find stops returning it and the loop ends.
        while (Cell* member = group.Find(IsScoredMember))
            member->mBonusState = BONUS_COMPLETE;
        return true;
    }
    return false;
}

bool Grid::CheckBonusGroupExist() const
{
    return FilledCells().Any([](const Cell& cell) { return cell.mBonusState == BONUS_ACTIVE; });
}
