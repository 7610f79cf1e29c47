// The journey on its way into the store and out again.
#include "screens/JewelStore.h"

#include "grid/Grid.h"
#include "level/JourneySave.h"
#include "screens/store/Wares.h"
#include "shell/GameApp.h"

#include <algorithm>
#include <utility>

namespace {

// Size of a picture on the shelves. Places in the jewel case ask CaseScale instead.
constexpr float kShelfScale = 0.65f;

// A level's masks come from a file. A bit that names nothing would have the stock search for it for ever.
constexpr int kEveryEgg = 0b11111;
// Scroll number n has bit n - 1, as DueToolScroll reads it.
constexpr int kEveryScroll = 0b1111111;
// One bit for each enemy kind, counted from the lowest, as DrawKind reads it.
constexpr int kEveryAmulet = 0b111;

} // namespace

// Takes the journey from the save, builds the pool for its level, then puts the carried pieces
// back. Without a save the level given to the constructor stands and mHasSavedGame is not set, so
// SaveGame writes nothing.
void JewelStore::LoadGame()
{
    if (std::optional<SavedGame> saved = SavedGame::Load()) {
        mJourney = std::move(*saved);
        mHasSavedGame = true;
        mLevel = mJourney.mLevel;
    }
    // Init reads mLevelRecords[mLevel - 1], so the level must be in range by then.
    mLevel = std::clamp(mLevel, 1, kLevelCount);
    // The purse goes into the delta and not into mCoins, so PlayerCoinsUpdate counts it up on the
    // panel.
    mCoinsDelta = mJourney.mCoins + Profile().mCarriedCoins;
    mAmulets = mJourney.mAmulets;
    mPolisherUses = mJourney.mPolisherUses;
    mCarverUses = mJourney.mCarverUses;
    mFillerUses = mJourney.mFillerUses;
    // Must come before the loop, as it throws away the old pool and makes the grids that the
    // pieces are restored into. It also reads the game mode, so the journey must be loaded first.
    Init();

    for (int place = 0; place < kJewelCasePlaces; ++place) {
        mJourney.RestoreSlot(place, mSlots[place]);
        Grid* piece = ItemIn(place);
        if (!piece)
            continue;
        mJourney.RestorePiece(place, *piece);
        if (piece->mActive) {
            ConvertCasePiece(*piece, mGridType);
            PutInSlot(place, mSlots[place].mPieceIndex);
        } else {
            mSlots[place].mPieceIndex = 0; // or the place would show whatever stock its grid is given
        }
    }
}

void JewelStore::Init()
{
    const LevelRecord& record = mApp->mLevelRecords[mLevel - 1];
    // Any type other than diamonds is taken as triangles.
    mGridType = record.mGridType == GRID_DIAMONDS ? GRID_DIAMONDS : GRID_TRIANGLES;
    // Pictures are allowed at every level, since DrawKind may pick one without asking the record.
    mAllowedKinds = record.mAllowedKinds | KIND_PICTURE;
    mCrownJewelRange = record.mCrownJewelRange;
    mAllowedEggs = record.mPieceMasks[0] & kEveryEgg;
    mAllowedScrolls = record.mPieceMasks[1] & kEveryScroll;
    mAllowedAmulets = record.mPieceMasks[2] & kEveryAmulet;
    // A Time Scroll is of no use without a time limit, so its bit is taken out.
    if (record.mTimeLimit == 0 || mJourney.mGameMode == GAME_MODE_RELAXED)
        mAllowedScrolls &= ~(1 << (SCROLL_TIME - 1));

    mItems.clear();
    for (int i = 0; i < kPiecePoolSize; ++i) {
        Grid& item = *mItems.emplace_back(std::make_unique<Grid>(nullptr, this, nullptr));
        item.Init();
        item.CreatePieceGrid(mGridType);
        // Marks the grid as free. DrawStock fills inactive grids and passes over the active ones,
        // which the player carries.
        item.mActive = 0;
        item.mAllowedKinds = mAllowedKinds;
        item.mCrownJewelRange = mCrownJewelRange;
        item.mAllowedEggs = mAllowedEggs;
        item.mAllowedScrolls = mAllowedScrolls;
        item.mAllowedAmulets = mAllowedAmulets;
        item.mAllowCoins = 0;
    }
}

// Serves restored pieces, new stock and purchases alike. A piece that moves from shelf to case
// gets its picture recorded anew, at the scale of its new place.
void JewelStore::PutInSlot(int slot, int itemNumber)
{
    // The number counts from 1 and must be set first, as ItemIn finds the grid through it.
    mSlots[slot].mPieceIndex = itemNumber;
    Grid& item = *ItemIn(slot);
    item.mActive = 1;
    item.mInJewelCase = 1;
    const float scale = slot < kJewelCasePlaces ? CaseScale(item) : kShelfScale;
    RecordSlotPicture(item, scale, slot, mSlots[slot], mScratch, mSlotPictures[slot]);
}

// What is still flying or being counted is the player's all the same.
void JewelStore::CollectPurchases()
{
    // Each exchange leaves 0 behind, so a second call adds nothing.
    mCoins += std::exchange(mCoinsDelta, 0);
    for (int tool = 0; tool < kToolCount; ++tool)
        UsesOf(tool) += std::exchange(mToolPending[tool], 0);
    for (int kind = 0; kind < kEnemyKindCount; ++kind) {
        if (std::exchange(mAmuletFlight[kind], 0) > 0)
            mAmulets[kind] = 1;
    }
}

void JewelStore::SaveGame()
{
    if (!mHasSavedGame)
        return;
    CollectPurchases();
    // Takes the mark of the item under discussion off before the pieces are kept.
    ClearChoice();
    mJourney.mCoins = mCoins;
    mJourney.mAmulets = mAmulets;
    mJourney.mPolisherUses = mPolisherUses;
    mJourney.mCarverUses = mCarverUses;
    mJourney.mFillerUses = mFillerUses;

    for (int place = 0; place < kJewelCasePlaces; ++place) {
        Grid* piece = ItemIn(place);
        // In the store mValue holds a price, put there by RepriceCarriedItems or DrawStock, and
        // that must not go back into the journey. Ornaments get their value from their cells
        // again, while magic scrolls and eggs go back to 0. Gems were not repriced and stay as
        // they are.
        if (piece && IsValuedByCells(piece->mName))
            piece->CalcValue();
        else if (piece && IsPricedOnlyInStore(piece->mName))
            piece->mValue = 0;
        // Empty places are passed on too, with a null piece.
        mJourney.KeepPlace(place, mSlots[place], piece);
    }
    SaveJourneyAndProfile(mJourney, *mApp);
}
