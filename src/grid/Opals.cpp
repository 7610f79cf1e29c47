// An opal fits any slot, and then turns into the gold or gem that belongs there. These passes choose its colour and
// its delay; the level board counts the delay down.
#include "grid/Grid.h"
#include "grid/Neighbours.h"

namespace {

// Zero means no colour has been chosen, so an opal leaves the searches below as soon as
// ScheduleColor gives it a nonzero one.
bool IsUncolouredOpal(const Cell& cell)
{
    return cell.mContent == GEM_OPAL && cell.mOpalColor == 0;
}

// The gem that a cell offers to an opal beside it, or 0.
int ColorOffered(const Cell& cell)
{
    // A coloured opal passes on the gem it will become, which lets a colour travel from opal to
    // opal.
    if (cell.mOpalColor > GEM_GOLD)
        return cell.mOpalColor;
    return IsTrueGem(cell.mContent) ? cell.mContent : 0;
}

// 0 while nothing tells the opal what to become.
int ColorForOpal(const Grid& grid, const Cell& opal)
{
    if (opal.mRequired == SLOT_GOLD)
        return GEM_GOLD;
    // Any other slot up to SLOT_DIAMOND fixes the gem by itself, whatever lies beside it; values
    // beyond that give 0.
    if (opal.mRequired != SLOT_ANY_GEM)
        return opal.mRequired <= SLOT_DIAMOND ? GemForSlot(opal.mRequired) : 0;
    int best = 0;
    for (const lattice::Side& side : SidesOf(grid, opal)) {
        const Cell* neighbour = FilledCellAcross(grid, side);
        if (neighbour && neighbour->mGroup == opal.mGroup)
            best = std::max(best, ColorOffered(*neighbour));
    }
    return best;
}

void ScheduleColor(Cell& opal, int color, int delay)
{
    opal.mOpalColor = color;
    opal.mOpalGroup = opal.mOpalPhase = delay;
}

// Each round searches again from the lowest index, because an opal coloured in one round may give
// a neighbour in an any-gem slot its colour in the next. A round takes one opal out of the search,
// so the loop ends.
void ColourOpalsOf(const Grid& grid, const JewelGroup& group, Wave& wave)
{
    const auto canBeColoured = [&](const Cell& cell) {
        return IsUncolouredOpal(cell) && ColorForOpal(grid, cell) != 0;
    };
    std::vector<Cell*> inAnyGemSlots;
    int best = 0;
    while (Cell* opal = group.Find(canBeColoured)) {
        ScheduleColor(*opal, ColorForOpal(grid, *opal), wave.Next());
        best = std::max(best, opal->mOpalColor);
        if (opal->mRequired == SLOT_ANY_GEM)
            inAnyGemSlots.push_back(opal);
    }
    // Any-gem opals took what lay beside them at their turn, so all are raised to the highest
    // colour scheduled here, fixed slots included: Emerald and Ruby both end as Ruby. Their delays
    // stay.
    for (Cell* opal : inAnyGemSlots)
        opal->mOpalColor = best;
}

// Until its whole group has been examined, an opal is marked by having its own colour.
bool IsMarkedOpal(const Cell& cell)
{
    return cell.mContent == GEM_OPAL && cell.mOpalColor == GEM_OPAL;
}

void ColourGroupOfOpals(const JewelGroup& group)
{
    int highestKind = 0;
    for (const Cell* cell : group)
        highestKind = std::max(highestKind, cell->mRequired);
    for (Cell* cell : group) {
        // Only the colour is replaced; the delays given during marking still carry the wave.
        cell->mOpalColor = cell->mRequired == SLOT_GOLD      ? GEM_GOLD
                           : cell->mRequired == SLOT_ANY_GEM ? GEM_DIAMOND
                                                             : GemForSlot(highestKind);
    }
}

} // namespace

void Grid::SetOpalColor()
{
    const VisitScope visit(*this);
    // One wave serves every group, so delays keep growing from group to group: 19, 37, 54 and so
    // on.
    Wave wave = Wave::Colouring();
    while (Cell* start = visit.Next(IsUncolouredOpal)) {
        // An opal that gets no colour still matches the search, and without this mark the loop
        // would find it forever.
        start->mVisited = 1;
        ColourOpalsOf(*this, JewelGroup(*this, start->mGroup), wave);
    }
}

void Grid::SetOpalColorJewelGroup()
{
    const auto joinsOpals = [this](const Cell& cell) {
        return IsUncolouredOpal(cell) &&
               FindGroupNeighbour(*this, cell, [](const Cell& other) { return other.mContent == GEM_OPAL; });
    };
    const VisitScope visit(*this);
    Wave wave = Wave::Colouring();
    while (Cell* start = visit.Next(IsUncolouredOpal)) {
        const JewelGroup group(*this, start->mGroup);
        for (Cell* opal = start; opal; opal = group.Find(joinsOpals)) {
            ScheduleColor(*opal, GEM_OPAL, wave.Next());
            opal->mVisited = 1;
        }
        // One cell that is not a marked opal is enough to undo the marks of the whole group.
        if (group.All(IsMarkedOpal)) {
            ColourGroupOfOpals(group);
        } else {
            while (Cell* opal = group.Find(IsMarkedOpal))
                ScheduleColor(*opal, 0, 0);
        }
    }
}

void Grid::CheckOpalColor(int neighbour, int opal)
{
    const Cell& from = mCells[neighbour];
    Cell& to = mCells[opal];
    if (!from.mFilled || from.mGroup != to.mGroup || to.mRequired <= SLOT_GOLD)
        return;
    // Taking the maximum lets the neighbours be checked in any order.
    to.mOpalColor = std::max(to.mOpalColor, IsTrueGem(from.mContent) ? from.mContent : from.mOpalColor);
}

void Grid::CheckOpalColorJewelGroup(int neighbour, int opal)
{
    const Cell& from = mCells[neighbour];
    if (from.mFilled && from.mGroup == mCells[opal].mGroup && from.mContent == GEM_OPAL)
        mCells[opal].mOpalColor = GEM_OPAL;
}
