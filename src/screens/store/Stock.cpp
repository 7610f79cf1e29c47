// What the salesman has on his shelves today.
#include "screens/JewelStore.h"

#include "grid/Grid.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "screens/store/StoreLayout.h"
#include "screens/store/Wares.h"

namespace {

// The case takes slots 0 to 9 and the first shelf 10 to 17, so this is the first slot of the
// second shelf.
constexpr int kFirstShelfEnd = 18;
constexpr int kLastSparseLevel = 5;
// One chance in so many for thief, witch and dragon, in the order of the enemy kinds.
constexpr std::array<int, kEnemyKindCount> kAmuletOdds{3, 4, 5};

} // namespace

// True when the player carries something that the salesman finds rare.
bool JewelStore::RepriceCarriedItems()
{
    bool hasRareJewels = false;
    for (const std::unique_ptr<Grid>& item : mItems) {
        if (!item->mActive)
            continue;
        hasRareJewels |= IsRareJewel(item->mName, item->mValue);
        // Overwrites the value with this store's price for ornaments, magic scrolls and eggs.
        // SaveGame undoes it on the way out.
        item->mValue = CarriedPrice(item->mName, item->mValue, mStoreIndex);
    }
    return hasRareJewels;
}

// Walks the pool and the shelf slots side by side. Carried items are skipped without using up a
// slot, so the pool index runs ahead of the shelf.
void JewelStore::DrawStock()
{
    const int endSlot = HasSecondShelf(mStoreIndex) ? kSlotCount : kFirstShelfEnd;
    const int gapPercent = mLevel <= kLastSparseLevel ? 30 : 15;
    std::array<int, kToolCount> toolsMade{};

    int nextSlot = kJewelCasePlaces;
    for (int i = 0; i < kPiecePoolSize && nextSlot < endSlot; ++i) {
        Grid& item = *mItems[i];
        if (item.mActive)
            continue;
        const int slot = nextSlot++;
        // A gap uses up both the slot and the grid. About 30 slots in 100 stay empty up to level
        // 5, and 15 after that.
        if (Rand(100) < gapPercent)
            continue;

        MakeItem(item, toolsMade);
        // The price replaces the item's own value, which has to be read first since an ornament's
        // price follows from it.
        item.mValue = StockPrice(item.mName, item.mValue, mStoreIndex);
        if (const std::optional<Tool> tool = ToolOf(item))
            ++toolsMade[*tool];
        // Keeps DrawKind from picking an amulet on account of a kind that already lies on the
        // shelf.
        if (item.mAmulet != 0)
            mAmuletOffered[item.mAmulet - AMULET_THIEF] = true;
        PutInSlot(slot, i + 1);
    }
}

void JewelStore::MakeItem(Grid& item, const std::array<int, kToolCount>& toolsMade) const
{
    // The kind is drawn first and dropped when a tool scroll is due.
    const int kind = DrawKind();
    if (const int scroll = DueToolScroll(toolsMade))
        item.SetSpecialPiece(SPECIAL_SCROLL, scroll, 0);
    else
        item.SetSpecialPiece(kind, 0, 0);
}

int JewelStore::DrawKind() const
{
    const bool hasEnemies = mJourney.mGameMode != GAME_MODE_RELAXED;
    // Goes round until a toss succeeds. Pictures need no permission, so there is something to find
    // even when all the masks are 0. Earlier tests have the better chance: with everything
    // allowed, a pass gives a scroll 1 time in 6 and a crown jewel 5 times in 42.
    for (;;) {
        if (mAllowedScrolls != 0 && OneIn(6))
            return SPECIAL_SCROLL;
        if (mCrownJewelRange != 0 && OneIn(7))
            return SPECIAL_CROWN_JEWEL;
        if (OneIn(7))
            return SPECIAL_PICTURE;
        if (mAllowedEggs != 0 && OneIn(7))
            return SPECIAL_FABERGE_EGG;
        // Relaxed games have no enemies, so amulets are left out. Nor is one drawn for a kind that
        // the player owns.
        for (int kind = 0; hasEnemies && kind < kEnemyKindCount; ++kind) {
            const bool available = (mAllowedAmulets >> kind & 1) && !mAmulets[kind] && !mAmuletOffered[kind];
            if (available && OneIn(kAmuletOdds[kind]))
                return SPECIAL_AMULET;
        }
    }
}

// The tools come before anything else, so that the player can always restock. 0 when none is due.
int JewelStore::DueToolScroll(const std::array<int, kToolCount>& toolsMade) const
{
    // Scroll numbers start at 1 and mask bits at 0.
    const auto allowed = [this](int scroll) { return (mAllowedScrolls >> (scroll - 1) & 1) != 0; };
    // If allowed, the first item made is a Carver Scroll. The next is a second one 1 time in 4, or
    // else a Filler Scroll. Polishers come at most once, and by chance.
    if (allowed(SCROLL_CARVER) && (toolsMade[CARVER] == 0 || (toolsMade[CARVER] == 1 && OneIn(4))))
        return SCROLL_CARVER;
    if (allowed(SCROLL_FILLER) && (toolsMade[FILLER] == 0 || (toolsMade[FILLER] == 1 && OneIn(8))))
        return SCROLL_FILLER;
    if (allowed(SCROLL_POLISHER) && toolsMade[POLISHER] == 0 && OneIn(4))
        return SCROLL_POLISHER;
    return 0;
}

// Empty for the magic scrolls too, which is how Buy knows to put those in the jewel case.
std::optional<JewelStore::Tool> JewelStore::ToolOf(const Grid& item)
{
    switch (item.mScroll) {
    case SCROLL_POLISHER:
        return POLISHER;
    case SCROLL_CARVER:
        return CARVER;
    case SCROLL_FILLER:
        return FILLER;
    default:
        return std::nullopt;
    }
}
