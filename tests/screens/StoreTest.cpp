/*
 * Trades in the jewel store by tapping its slots and answering the salesman's balloon, then checks
 * the coins, the goods and what reaches the map, the next level or the saved journey. Most tests
 * set up a journey, go in through Enter, which sets the store that the other helpers use, and
 * trade by slot number. Slots below kJewelCasePlaces are the player's own case and the rest are
 * the shelf, so the same Trade sells or buys depending on the slot. The price and remark tests at
 * the end call the functions of the wares without starting a game.
 */
#include "screens/JewelStore.h"
#include "screens/ScreenTest.h"
#include "screens/store/Wares.h"
#include "support/Staging.h"

#include <set>

namespace {

class Store : public ScreenTest {
protected:
    static SavedGame JourneyWithCoins(int coins)
    {
        SavedGame journey = JourneyAt(kLevel);
        journey.mCoins = coins;
        return journey;
    }

    void Enter(const SavedGame& journey)
    {
        Press(Resume(journey).mStoreButton);
        mStore = &Await<JewelStore>();
    }

    void Touch(int slot)
    {
        const BRRect& rect = mStore->mSlots[slot].mRect;
        mGame->Tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    void Trade(int slot)
    {
        Touch(slot);
        Answer(*mStore->mBalloon, BALLOON_YES);
    }

    // Starts behind the player's case, so a carried thing is never taken for stock. Returns the
    // first match, and throws when there is none, so callers need no check.
    template <typename Test>
    int FindOnShelf(Test test)
    {
        for (int slot = kJewelCasePlaces; slot < JewelStore::kSlotCount; ++slot) {
            if (mStore->ItemIn(slot) && test(*mStore->ItemIn(slot)))
                return slot;
        }
        throw std::runtime_error("out of stock");
    }
    int CarverScroll()
    {
        return FindOnShelf([](const Grid& item) { return item.mScroll == SCROLL_CARVER; });
    }
    int Ornament()
    {
        return FindOnShelf([](const Grid& item) { return item.mPieceType != PIECE_PLAIN; });
    }

    // Adds the change in coins that the purse has yet to take in, so the sum can be checked right
    // after a trade.
    int Coins() const { return mStore->mCoins + mStore->mCoinsDelta; }
    const std::string& Said() const { return mStore->mBalloon->mPages[0]; }

    GameMap& Leave()
    {
        Press(mStore->mButtons.GetButton(JewelStore::kExitButtonId));
        return Await<GameMap>();
    }

    static constexpr int kLevel = 20;
    JewelStore* mStore = nullptr;
};

TEST_F(Store, WhatIsBoughtAndSoldIsFoundInTheNextLevel)
{
    SavedGame journey = JourneyWithCoins(3000);
    gPlayerProfile.mCarriedCoins = 100;
    Carry(journey, 1, SPECIAL_SCROLL, SCROLL_LUCKY);
    Carry(journey, 2, SPECIAL_PICTURE, 3);
    Enter(journey);
    mGame->Frames(200);
    Shot("store-greeting");

    // The 3000 coins of the journey and the 100 carried ones, plus half the worth of the scroll to
    // be sold. Worth and names are read before each trade because the slot is empty afterwards.
    int coins = 3100 + mStore->ItemIn(1)->mValue / 2;
    Trade(1);
    const int ornament = Ornament();
    const std::string bought = mStore->ItemIn(ornament)->mName;
    coins -= mStore->ItemIn(ornament)->mValue + mStore->ItemIn(CarverScroll())->mValue;
    Touch(ornament);
    mGame->Frames(60);
    Shot("store-question");
    // A refusal must cost nothing: the ornament's price was taken off the expected coins once,
    // though it is asked about twice.
    Answer(*mStore->mBalloon, BALLOON_NO);
    Trade(ornament);
    Trade(CarverScroll());
    ASSERT_EQ(mStore->mCarverUses, 0) << "the scroll should still be flying";
    // Leaves while the bought scroll is still on its way. Its 20 uses must reach the level all the
    // same.
    Press(Leave().mContinueButton);

    const GameBoard& board = Await<GameBoard>();
    const auto piece = [&](int place) -> const Grid& {
        // Piece numbers in the case count from 1, and 0 stands for an empty place.
        return board.mPieces.at(board.mJewelCase[place].mPieceIndex - 1);
    };
    EXPECT_EQ(board.mPurse.Total(), coins);
    EXPECT_EQ(board.mCarverUses, 20);
    // Places 0 and 1 were both free after the sale, and the ornament went to the first.
    EXPECT_EQ(piece(0).mName, bought);
    EXPECT_EQ(board.mJewelCase[1].mPieceIndex, 0);
    EXPECT_EQ(piece(2).mValue, 750) << "a picture keeps its worth, not the store's price";
}

TEST_F(Store, RefusesWithoutRoomOrCoins)
{
    SavedGame journey = JourneyWithCoins(5000);
    // Fills every place of the case, so that the first refusal can only come from the lack of
    // room, with 5000 coins at hand.
    for (int place = 0; place < kJewelCasePlaces; ++place)
        Carry(journey, place, SPECIAL_GEM, GEM_GOLD + place % 7, place);
    Enter(journey);
    Trade(Ornament());
    EXPECT_NE(Said().find("empty spots"), std::string::npos);
    EXPECT_EQ(Coins(), 5000);
    mGame->Frames(200);
    Shot("store-full");

    Touch(0);
    EXPECT_EQ(Said(), "I am not interested.");

    // A magic scroll needs no place in the case, so with the case still full only the coins
    // decide. For a scroll that costs 100, the trade fails with 99 coins and succeeds with 100,
    // leaving 0.
    const int scroll = CarverScroll();
    mStore->mCoins = 0;
    mStore->mCoinsDelta = mStore->ItemIn(scroll)->mValue - 1;
    Trade(scroll);
    ASSERT_NE(mStore->ItemIn(scroll), nullptr);
    ++mStore->mCoinsDelta;
    Trade(scroll);
    EXPECT_EQ(mStore->ItemIn(scroll), nullptr);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Store, SellingAMagicScrollDoesNotLiftTheLimitOnSales)
{
    SavedGame journey = JourneyWithCoins(0);
    for (int place = 0; place < 9; ++place)
        Carry(journey, place, SPECIAL_PICTURE, 1);
    Carry(journey, 9, SPECIAL_SCROLL, SCROLL_GOLDEN_EYE);
    Enter(journey);

    // Eight pictures use up the sales that the salesman allows in one visit.
    for (const int place : {0, 1, 2, 3, 4, 5, 6, 7})
        Trade(place);
    ASSERT_EQ(mStore->mSalesLeft, 0);
    Trade(9);
    EXPECT_EQ(mStore->ItemIn(9), nullptr);
    EXPECT_EQ(mStore->mSalesLeft, 0) << "the count stops at 0";
    // The ninth picture is the same as the eight he bought, so only the limit can be the reason
    // for his refusal.
    Touch(8);
    EXPECT_EQ(Said(), "I am not interested.");
}

TEST_F(Store, AFailedSaveKeepsTheOldJourneyAndTheCarriedCoins)
{
    const SavedGame journey = JourneyWithCoins(500);
    gPlayerProfile.mCarriedCoins = 60;
    Enter(journey);
    Trade(CarverScroll());
    mGame->mFiles.FailStep(1, true);
    // The 500 coins of the journey and the 60 carried ones: the scroll's price is not missing, as
    // the purchase was lost with the save.
    EXPECT_EQ(Leave().mCoins, 560);
    EXPECT_EQ(SavedGame::Load()->mCarverUses, 0);
}

TEST_F(Store, WithoutASavedGameItOpensAndSavesNothing)
{
    gGameApp->MapToJewelStore(kLevel);
    mStore = &Await<JewelStore>();
    Touch(Ornament());
    Leave();
    EXPECT_FALSE(SavedGame::Load());
}

TEST_F(Store, OffersEachAmuletOnceAtMostAndOnlyToWhoNeedsIt)
{
    LevelRecord& record = gGameApp->mLevelRecords[kLevel - 1];
    record.mPieceMasks = {1 << 9, 1 << 9, 0b111, 0}; // the first two name no egg and no scroll
    for (const GameMode mode : {GAME_MODE_RELAXED, GAME_MODE_NORMAL}) {
        SavedGame journey = JourneyWithCoins(0);
        journey.mGameMode = mode;
        // The witch's amulet is owned already, which leaves those against the thief and the dragon
        // to be offered.
        journey.mAmulets[ENEMY_WITCH] = 1;
        ASSERT_TRUE(journey.Save());

        std::set<int> everOffered;
        // The stock differs from visit to visit, so the offers of ten visits are gathered before
        // they are compared with what is needed.
        for (int visit = 0; visit < 10; ++visit) {
            const JewelStore store(gGameApp, kLevel);
            std::set<int> offered;
            for (int slot = 0; slot < JewelStore::kSlotCount; ++slot) {
                const Grid* item = store.ItemIn(slot);
                // The insertion fails for an amulet that this visit has already offered. Empty
                // slots and things that are no amulet pass.
                EXPECT_TRUE(!item || !item->mAmulet || offered.insert(item->mAmulet).second);
                EXPECT_TRUE(!item || !(item->mFabergeEgg || item->mScroll));
            }
            everOffered.merge(offered);
        }
        const std::set<int> needed{AMULET_THIEF, AMULET_DRAGON};
        EXPECT_EQ(everOffered, mode == GAME_MODE_RELAXED ? std::set<int>{} : needed);
    }
}

TEST(Wares, PricesComeFromTheirRanges)
{
    struct Case {
        int (*price)(std::string_view, int, int);
        const char* name;
        int value, store;
        std::set<int> prices;
    };
    const Case cases[]{
        {StockPrice, "Faberge Egg", 0, 3, {60, 70, 80, 90}},
        {StockPrice, "Faberge Egg", 0, 0, {40, 50, 60}},
        {StockPrice, "Witch Amulet", 0, 3, {100, 125, 150}},
        {StockPrice, "Picture", 250, 3, {70}},
        {CarriedPrice, "Picture", 1234, 3, {200, 300}},
        {CarriedPrice, "Crown Jewel", 500, 3, {100, 110, 120, 130, 140}},
        {CarriedPrice, "Magic Polisher", 0, 3, {150, 170, 200}},
        {CarriedPrice, "Ruby", 355, 0, {355}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // Enough draws to meet every price in the range, so the comparison fails both for a price
        // outside it and for one that never comes up.
        for (int i = 0; i < 200; ++i)
            seen.insert(c.price(c.name, c.value, c.store));
        EXPECT_EQ(seen, c.prices) << c.name << " in store " << c.store;
    }
}

TEST(Wares, TheSalesmanLooksAtSomeThingsThatHeWillNotBuy)
{
    EXPECT_TRUE(IsWanted("Ruby", 150, 8));
    // Without a question there is no offer to accept. He looks at a ruby worth 150 but asks
    // nothing, while one worth 240 brings an offer of 12.
    EXPECT_EQ(RemarkOnCarried("Ruby", 150, 8).question, "");
    EXPECT_EQ(RemarkOnCarried("Ruby", 240, 8).text, "Well, I could offer you 12 for that one.");
    EXPECT_NE(RemarkOnCarried("Time Scroll", 120, 8).text, "");
    EXPECT_EQ(RemarkOnCarried("Time Scroll", 120, 8).question, "");
}

} // namespace
