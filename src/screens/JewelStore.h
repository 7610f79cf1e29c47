// A village store: the salesman, his shelves and the player's jewel case. It reads the saved game on entry and writes
// it once on leaving; the stock and the prices last for one visit. The member functions are in store/, by topic.
#pragma once

#include "framework/BRAnimation.h"
#include "level/SavedGame.h"
#include "screens/Screen.h"
#include "screens/common/PressFlags.h"
#include "shell/Balloon.h"
#include "shell/particles/ParticleManager.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class JewelStore : public Screen {
public:
    static constexpr int kExitButtonId = 1;
    static constexpr int kSlotCount = 24; // the jewel case's places, then the two shelves'
    static constexpr int kSalesPerVisit = 8;

    enum Tool { POLISHER, CARVER, FILLER };
    static constexpr int kToolCount = 3;

    JewelStore(GameApp* app, int level);
    ~JewelStore() override;

    void TouchEnded(int x, int y, unsigned touchId) override;
    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;
    void Update() override;
    void ButtonDepress(int id) override;
    void AddedToManager() override;
    void MouseMove(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseDown(int x, int y, int code) override;
    void MouseUp(int x, int y, int code) override;

    // Null for an empty slot.
    Grid* ItemIn(int slot) const;
    bool infoBalloon() const { return mInfoBalloon; }

    // The visit
    int mStoreIndex;
    int mLevel; // the next to be played, whose record decides the stock
    int mGridType = 0;
    int mAllowedKinds = 0;
    int mCrownJewelRange = 0;
    int mAllowedEggs = 0;
    int mAllowedScrolls = 0;
    int mAllowedAmulets = 0;
    int mTick = 0;
    int mLeaveId = 0;

    // The journey. What the store does not change is written back as it was read.
    SavedGame mJourney;
    bool mHasSavedGame = false;
    bool mSaved = false;
    int mCoins = 0;
    int mCoinsDelta = 0; // still to be counted into mCoins
    int mPolisherUses = 0;
    int mCarverUses = 0;
    int mFillerUses = 0;
    std::array<int, kEnemyKindCount> mAmulets{};

    // The goods
    std::vector<std::unique_ptr<Grid>> mItems;
    std::array<JewelCaseSlot, kSlotCount> mSlots;
    std::array<RecordedPicture, kSlotCount> mSlotPictures;
    RecordedPicture mScratch{100, 100};
    std::array<bool, kEnemyKindCount> mAmuletOffered{}; // it is in this visit's stock
    int mSalesLeft = kSalesPerVisit;

    // The conversation. Slot numbers here count from 1, with 0 for none.
    std::unique_ptr<Balloon> mBalloon;
    bool mInfoBalloon = false; // it asks nothing, and the next tap closes it
    int mHoverSlot = 0;
    int mSelectedSlot = 0;
    bool mNotInterested = false;
    std::string mItemName;
    int mItemPrice = 0;
    PressFlags mMouseDown;

    // The salesman's face
    bool mTalking = false;
    int mMouthCel = 0;
    bool mBlinking = false;
    int mEyeCel = 0;

    // Purchases on their way to the panel; the flights count ticks down
    std::array<int, kToolCount> mToolFlight{};
    std::array<int, kToolCount> mToolPending{};
    std::array<int, kEnemyKindCount> mAmuletFlight{};
    std::array<int, kEnemyKindCount> mAmuletGlow{};
    std::array<BRAnimation, kEnemyKindCount> mSparkleAnimations;
    ParticleManager mParticles;
    bool mDrawInOrder = false; // else the trays and the wares before the first that glows are drawn with the backdrop

private:
    static constexpr int kRemarkBalloonId = 0;
    static constexpr int kQuestionBalloonId = 1;

    void Leave();
    int& UsesOf(int tool);
    void PulseGlows();
    void PlayerCoinsUpdate();
    void MagicToolsUpdate();
    void AmuletesUpdate();
    void UpdateSalesman();

    static void InitializeData();
    void Init();
    void LoadGame();
    void SaveGame();
    void CollectPurchases();
    void PutInSlot(int slot, int itemNumber);

    bool RepriceCarriedItems();
    void DrawStock();
    void MakeItem(Grid& item, const std::array<int, kToolCount>& toolsMade) const;
    int DrawKind() const;
    static std::optional<Tool> ToolOf(const Grid& item);
    int DueToolScroll(const std::array<int, kToolCount>& toolsMade) const;

    void CheckJewelCase();
    bool PointerIsOver(int slot) const;
    void Highlight(int slot);
    void Discuss(int slot);
    void Linger(int slot);
    bool FadeHighlight(int slot);
    void Choose(int slot);
    void ClearChoice();
    bool handleBalloonMessage(int answer);
    int EmptySlot(int slot);
    void Sell(int slot);
    void Buy(int slot);
    int FreeCasePlace() const;

    void Greet(bool hasRareJewels);
    void showInfoBalloon(int unused = 0);
    void AskAboutChoice();
    void RefuseForWantOfCoins();
    void RefuseForWantOfRoom();
    bool QuestionIsUp() const { return mBalloon && !mInfoBalloon; }
    void CloseBalloon();

    void InitSparkleAnimations();
    void BoughtScrollEffect(int slot, int item);
    void BoughtAmuletEffect(int slot, int item);

    void DrawRoom(Graphics* g) const;
    void DrawFace(Graphics* g) const;
    void DrawTrays(Graphics* g) const;
    void DrawItems(Graphics* g, int fromSlot, int toSlot) const;
    void DrawPanel(Graphics* g) const;
};
