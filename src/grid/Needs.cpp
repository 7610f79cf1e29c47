// What a jewelry still lacks, and from that the kind and the shape of the next piece.
#include "grid/Grid.h"
#include "platform/Chance.h"

#include <algorithm>

namespace {

using KindCounts = std::array<int, kSlotKindCount>;

constexpr int kEveryGem = 0xFE;
constexpr int kSmallShapeCount = 5; // on both lattices the first five shapes have four cells at most

struct Needs {
    KindCounts slots{};
    KindCounts bonusGroup{};
    int pearls = 0;
};

// Counts what each kind could still fill. Cells with mSlot set are left to the checks for pictures
// and crown jewels.
Needs CountEmptySlots(const Grid& jewelry)
{
    Needs needs;
    for (const Cell& cell : jewelry.FilledCells()) {
        if (cell.mSlot != 0)
            continue;
        // A cracking gem is counted as if its slot were already empty, so a replacement can be on
        // its way before it is gone.
        if (!cell.IsEmpty() && cell.IsCracking()) {
            if (cell.mContent == GEM_GOLD)
                ++needs.slots[WANTED_GOLD];
            else if (IsTrueGem(cell.mContent))
                ++needs.slots[SlotForGem(cell.mContent)];
        } else if (cell.mContent == SLOT_ANY_GEM) {
            // One such slot raises the count of each gem kind, so the counts can add up to more
            // than the number of empty slots.
            for (int kind = WANTED_OPAL; kind < kSlotKindCount; ++kind)
                ++needs.slots[kind];
        } else if (cell.WantsPearl()) {
            ++needs.pearls;
        } else if (cell.mContent <= SLOT_DIAMOND) {
            ++needs.slots[cell.mContent];
            if (cell.mBonusState == BONUS_ACTIVE)
                ++needs.bonusGroup[cell.mContent];
        }
    }
    return needs;
}

// Gems on the belt count for more when the player can carve them to fit.
void DiscountBelt(Needs& needs, const PlayContext& context)
{
    KindCounts gems{};
    for (const Grid& piece : context.pieces) {
        if (!piece.mActive || piece.mConveyorState != CONVEYOR_ON)
            continue;
        if (piece.mPearl) {
            --needs.pearls;
        } else if (piece.mPieceType == PIECE_PLAIN && !piece.IsItem()) {
            for (const Cell& cell : piece.FilledCells()) {
                if (IsTrueGem(cell.mContent))
                    ++gems[SlotForGem(cell.mContent)];
            }
        }
    }
    const int tenths = context.carverUses > 2 ? 7 : 4;
    // Rounds down: 5 matching gems take 3 off the need at seven tenths and 2 at four tenths. A
    // count may fall below zero, which MostNeeded and AnyNeeded treat as not needed. Gold on the
    // belt is not deducted.
    for (int kind = WANTED_OPAL; kind < kSlotKindCount; ++kind)
        needs.slots[kind] -= gems[kind] * tenths / 10;
}

// The first of the kinds from `firstKind` on with the largest count, or WANTED_ANY when none is needed.
int MostNeeded(const KindCounts& counts, int firstKind)
{
    // On a tie the lower kind wins, as max_element returns the first of equal counts.
    const auto most = std::max_element(counts.begin() + firstKind, counts.end());
    return *most > 0 ? static_cast<int>(most - counts.begin()) : WANTED_ANY;
}

// Draws kinds from `firstKind` on until one is needed.
int AnyNeeded(const KindCounts& counts, int firstKind, int draws, int otherwise)
{
    for (int i = 0; i < draws; ++i) {
        // Draws evenly among the kinds, however large their counts are. A needed kind can be
        // missed in all the draws, and then `otherwise` is returned.
        const int kind = firstKind + Rand(kSlotKindCount - firstKind);
        if (counts[kind] > 0)
            return kind;
    }
    return otherwise;
}

int MostPressingKind(const Needs& needs)
{
    int wanted = MostNeeded(needs.slots, WANTED_GOLD);
    if (wanted == WANTED_ANY)
        wanted = Rand(kSlotKindCount);
    // Pearls win once they outnumber a third of the leading need: against 9 slots, 3 pearls are
    // too few and 4 are enough.
    if (needs.slots[wanted] / 3 < needs.pearls)
        wanted = WANTED_PEARL;
    const int bonusKind = MostNeeded(needs.bonusGroup, WANTED_GOLD);
    // Comes last, so in six cases out of ten the running bonus group displaces even a pearl.
    if (bonusKind != WANTED_ANY && bonusKind != wanted && Rand(10) >= 4)
        wanted = bonusKind;
    return wanted;
}

// Keeps the belt from bringing one colour only.
int Vary(int wanted, const KindCounts& needed)
{
    if (wanted == WANTED_OPAL && OneIn(6))
        return SLOT_AMETHYST + Rand(6);
    if (wanted == WANTED_GOLD) {
        // Two times in ten gold gives way to a gem that is needed. After that, one time in four,
        // any gem kind is drawn whether it is needed or not.
        if (Rand(10) > 7)
            wanted = AnyNeeded(needed, WANTED_OPAL, 8, wanted);
        return Rand(4) == 1 ? WANTED_OPAL + Rand(7) : wanted;
    }
    return Rand(10) > 8 ? AnyNeeded(needed, WANTED_GOLD, 8, wanted) : wanted;
}

int TinyShape(int gridType)
{
    if (gridType == GRID_TRIANGLES)
        return Rand(3);
    const int shape = Rand(4);
    // On kites, shape 2 is swapped for shape 0 or 1 three times in five, which leaves it a chance
    // of one in ten.
    return shape == 2 && Rand(5) <= 2 ? Rand(2) : shape;
}

// Each draw has its chances, one in so many, of giving way to a smaller shape.
int LargeShape(int gridType, int mediumOdds, int smallOdds)
{
    const int firstLarge = gridType == GRID_TRIANGLES ? 5 : 6;
    int shape = firstLarge + Rand(Grid::ShapeCount(gridType) - firstLarge);
    // The range takes in the first large shape too, so on triangles this draws 0 to 5. The later
    // throw for a small shape can still replace the result.
    if (OneIn(mediumOdds))
        shape = Rand(firstLarge + 1);
    return OneIn(smallOdds) ? Rand(kSmallShapeCount) : shape;
}

int AnyShape(int gridType, int smallOdds, int tinyOdds)
{
    int shape = Rand(Grid::ShapeCount(gridType));
    if (OneIn(smallOdds))
        shape = Rand(kSmallShapeCount);
    return OneIn(tinyOdds) ? TinyShape(gridType) : shape;
}

int SmallShape(int gridType, int tinyOdds)
{
    const int shape = Rand(kSmallShapeCount);
    return OneIn(tinyOdds) ? TinyShape(gridType) : shape;
}

int ShapeForGold(const Grid& jewelry, int need)
{
    const bool begun = jewelry.mGemCount >= 1;
    // Shapes shrink as the jewelry fills and the need drops. With 12 gold slots needed, a progress
    // of 0.3 gives a large shape, 0.7 any shape and 0.95 a small one. A jewelry not yet begun also
    // gets small ones.
    if (begun && jewelry.Progress() < 0.6f && need >= 11)
        return LargeShape(jewelry.mType, 12, 7);
    if (begun && jewelry.Progress() < 0.9f && need >= 6)
        return AnyShape(jewelry.mType, 10, 8);
    return SmallShape(jewelry.mType, 6);
}

int ShapeForGem(const Grid& jewelry, int need)
{
    const float progress = jewelry.Progress();
    // Large gem shapes wait until more than a tenth is filled, unlike gold, which needs only one
    // cell placed.
    if (progress > 0.1f && progress < 0.6f && need > 14)
        return LargeShape(jewelry.mType, 10, 8);
    if (jewelry.mGemCount >= 1 && progress < 0.9f && need >= 9)
        return AnyShape(jewelry.mType, 8, jewelry.mType == GRID_TRIANGLES ? 7 : 8);
    return SmallShape(jewelry.mType, 5);
}

} // namespace

void Grid::CheckNeededColors(const PlayContext& context)
{
    Needs needs = CountEmptySlots(*this);
    DiscountBelt(needs, context);
    // Stored after the belt has been deducted. SetShape reads mNeeded and mWantedKind from the
    // jewelry, so this has to run first.
    mNeeded = needs.slots;
    mWantedKind = Vary(MostPressingKind(needs), mNeeded);
    // Overrides all the choices above when opals are allowed. The chance is one in 14 in mode 0
    // and one in 20 in mode 2.
    if (OneIn(3 * context.gameMode + 14) && (mAllowedKinds & ColorBit(GEM_OPAL)))
        mWantedKind = WANTED_OPAL;
}

int Grid::CheckNeededColorsForPuzzle() const
{
    // Opal is in the mask from the start, whatever the slots ask for. The branches go from holders
    // to pearls to contents, and a cell adds only what its first matching branch gives.
    int mask = ColorBit(GEM_OPAL);
    for (const Cell& cell : FilledCells()) {
        if (cell.mSlot != 0)
            mask |= cell.StartsPictureSlot() ? KIND_PICTURE : cell.StartsCrownSlot() ? KIND_CROWN_JEWEL : 0;
        else if (cell.mPearlSlot)
            mask |= cell.mPearlSet ? 0 : KIND_PEARL;
        else if (cell.mContent == SLOT_GOLD)
            mask |= ColorBit(GEM_GOLD);
        else if (cell.mContent == SLOT_ANY_GEM)
            mask |= kEveryGem;
        else if (cell.mContent <= SLOT_DIAMOND)
            mask |= ColorBit(GemForSlot(cell.mContent));
    }
    return mask;
}

void Grid::SetShape(Grid& jewelry, bool keepWantedKind)
{
    // A reference, so a change of kind made here is written back to the jewelry and seen by
    // whatever reads it next.
    int& wanted = jewelry.mWantedKind;
    const bool forGold = keepWantedKind && wanted == WANTED_GOLD;
    if (!keepWantedKind && wanted == WANTED_GOLD) {
        // Gold is kept only when no gem is needed: MostNeeded then returns WANTED_ANY, and the
        // maximum turns that back into WANTED_GOLD.
        wanted = std::max<int>(MostNeeded(jewelry.mNeeded, WANTED_OPAL), WANTED_GOLD);
        if (wanted != WANTED_GOLD && Rand(10) > 7)
            wanted = AnyNeeded(jewelry.mNeeded, WANTED_OPAL, 10, wanted);
    }

    // A kind outside the counted range has a need of 0, which leads to a small shape.
    const int need = wanted >= 0 && wanted < kSlotKindCount ? jewelry.mNeeded[wanted] : 0;
    mShape = forGold ? ShapeForGold(jewelry, need) : ShapeForGem(jewelry, need);
    // A shape larger than the need tends to shrink.
    for (int i = 0; i < mShape; ++i) {
        // The limit falls with mShape while `i` rises, so shape 6 can drop to 3 at most, and shape
        // 0 is never lowered.
        if (need < ShapeTemplate(mType, mShape).mFilledCount && OneIn(5))
            --mShape;
    }
}
