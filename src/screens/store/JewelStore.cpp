// Entering and leaving the store, and what runs by itself meanwhile.
#include "screens/JewelStore.h"

#include "framework/TickClock.h"
#include "grid/Grid.h"
#include "level/CoinCounter.h"
#include "level/Jewels.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "screens/store/StoreLayout.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

#include <utility>

namespace {

// Indexed by mStoreIndex, so the order of the rooms is the order of the stores.
constexpr std::array<ResourceGroup*, kStoreCount> kRooms{
    &sJewelStoreStore1Resources, &sJewelStoreStore2Resources, &sJewelStoreStore3Resources, &sJewelStoreStore4Resources,
    &sJewelStoreStore5Resources, &sJewelStoreStore6Resources, &sJewelStoreStore7Resources};

// Income has a coarser first entry than expenses, as LoadGame puts the player's whole purse into
// mCoinsDelta at once.
constexpr std::array<CountingStep, 3> kIncomeSteps{{{2002, 1111}, {202, 111}, {17, 11}}};
constexpr std::array<CountingStep, 2> kExpenseSteps{{{202, 111}, {17, 11}}};

// Lives outside the store object, so it carries on from one visit to the next.
TickClock sClock;

// Plays a face's three cels once.
void StepFace(bool& moving, int& cel)
{
    // The cel runs 0, 1, 2 and back to 0, and the return to 0 clears the flag. The third step thus
    // ends the movement on the resting face.
    constexpr int kCels = 3;
    cel = (cel + 1) % kCels;
    moving = cel != 0;
}

} // namespace

// The order matters. Pictures are held before animations are built from them, and LoadGame must
// fill the pool before anything is priced. Carried items are repriced while they are the sole
// active ones. After DrawStock the shelf items are active too, and would be priced a second time.
JewelStore::JewelStore(GameApp* app, int level) : Screen(app), mStoreIndex(StoreIndexOf(level)), mLevel(level)
{
    Hold(sJewelStoreResources);
    Hold(*kRooms[mStoreIndex]);
    Hold(sGameTrianglesResource);
    Hold(sGameDiamondsResources);
    for (int slot = 0; slot < kSlotCount; ++slot)
        mSlots[slot].mRect = SlotRect(mStoreIndex, slot);
    InitSparkleAnimations();
    InitializeData();

    LoadGame();
    const bool hasRareJewels = RepriceCarriedItems();
    DrawStock();
    Greet(hasRareJewels);

    Profile().mLevelsSinceStore = 0;
    StartMusic(MUSIC_STORE, "music/jewelstore.ogg");
    AddedToManager();
    StartFadeIn();
}

JewelStore::~JewelStore()
{
    mApp->UnloadMusic(MUSIC_STORE);
}

void JewelStore::InitializeData()
{
    Grid::InitializeData();
}

void JewelStore::AddedToManager()
{
    AddPictureButton(mButtons, kExitButtonId, EXIT, 8, 538);
}

void JewelStore::ButtonDepress(int id)
{
    if (IsLeaving())
        return;
    PlaySound(SOUND_MOUSE_CLICK);
    if (id == kExitButtonId)
        Leave();
}

void JewelStore::BackButtonPressed()
{
    if (TakesInput())
        Leave();
}

// Starts the way out and notes the reason. Update does the saving and the change of screen once
// PollCovered reports true.
void JewelStore::Leave()
{
    mLeaveId = kExitButtonId;
    StartLeaving(MUSIC_STORE, Cover::Black);
}

Grid* JewelStore::ItemIn(int slot) const
{
    // Slots number their items from 1, so that 0 can mean an empty place: number 4 is mItems[3].
    const int number = mSlots[slot].mPieceIndex;
    return number == 0 ? nullptr : mItems[number - 1].get();
}

// Gives a reference, so that callers can add to the count in place.
int& JewelStore::UsesOf(int tool)
{
    return tool == POLISHER ? mPolisherUses : tool == CARVER ? mCarverUses : mFillerUses;
}

Board* JewelStore::UpdateF(float step)
{
    // Game logic moves in whole ticks, as many as the clock says are due, while the particles take
    // the frame's step directly.
    for (int ticks = sClock.NextFrame(); ticks > 0; --ticks)
        Update();
    mParticles.updateF(step);
    return nullptr;
}

void JewelStore::Update()
{
    // The exchange clears mLeaveId, so the store is left once even if later ticks find the screen
    // covered. While it is uncovered, the test stops early and mLeaveId is kept.
    if (PollCovered() && std::exchange(mLeaveId, 0) == kExitButtonId) {
        // mSaved keeps the journey from being written twice.
        if (!std::exchange(mSaved, true))
            SaveGame();
        mApp->JewelStoreToMap();
    }
    ++mTick;
    if (!IsLeaving())
        PulseGlows();
    PlayerCoinsUpdate();
    MagicToolsUpdate();
    AmuletesUpdate();
    UpdateSalesman();
}

// Polished items glow in the store as they do in the jewel case of a level.
void JewelStore::PulseGlows()
{
    for (const std::unique_ptr<Grid>& item : mItems) {
        if (item->mActive && item->mInJewelCase)
            SwingGlow(*item);
    }
}

// Moves coins from mCoinsDelta to the shown mCoins every third tick. Their sum doesn't change, and
// that sum is what the player really owns.
void JewelStore::PlayerCoinsUpdate()
{
    if (mTick % 3 != 0)
        return;
    const int step =
        mCoinsDelta > 0 ? NextCountingStep(mCoinsDelta, kIncomeSteps) : NextCountingStep(mCoinsDelta, kExpenseSteps);
    mCoins += step;
    mCoinsDelta -= step;
}

void JewelStore::MagicToolsUpdate()
{
    for (const Tool tool : {FILLER, CARVER, POLISHER}) {
        if (mToolFlight[tool] > 0 && --mToolFlight[tool] == 0)
            PlaySound(SOUND_MAGIC_TOOLS_INCREASE);
        // Uses wait until the scroll has landed, then pass over one by one every fifth tick, so
        // the 20 of a Carver Scroll take about 100 ticks. Buying the same tool again restarts the
        // flight and holds back what is still pending.
        if (mToolFlight[tool] == 0 && mToolPending[tool] > 0 && mTick % 5 == 0) {
            --mToolPending[tool];
            ++UsesOf(tool);
        }
    }
}

void JewelStore::AmuletesUpdate()
{
    for (int kind = 0; kind < kEnemyKindCount; ++kind) {
        // The amulet counts as owned from the tick on which its flight reaches 0.
        if (mAmuletFlight[kind] > 0 && --mAmuletFlight[kind] == 0) {
            mAmulets[kind] = 1;
            mAmuletGlow[kind] = 2;
            PlaySound(SOUND_MAGIC_TOOLS_INCREASE);
        }
    }
}

void JewelStore::UpdateSalesman()
{
    // With no balloon up, the event of a finished last page stands in, which shuts the mouth.
    const int event = mBalloon ? mBalloon->update() : BALLOON_LAST_PAGE_COMPLETE;
    if (event == BALLOON_PAGE_STARTED) {
        mTalking = true;
    } else if (event != BALLOON_NO_EVENT) {
        mTalking = false;
        mMouthCel = 0;
    }
    // A blink may start every 200 ticks, on an even chance. It steps every 7 ticks and so is long
    // over by the next toss.
    if (mTick % 200 == 0 && OneIn(2))
        mBlinking = true;

    if (mTalking && mTick % 20 == 0)
        StepFace(mTalking, mMouthCel);
    if (mBlinking && mTick % 7 == 0)
        StepFace(mBlinking, mEyeCel);
}
