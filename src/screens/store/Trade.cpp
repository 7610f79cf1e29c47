// Pointing at an item, choosing it, and the sale that may follow. An item's mFits marks the one under discussion.
#include "screens/JewelStore.h"

#include "grid/Grid.h"
#include "screens/store/Wares.h"
#include "shell/Resources.h"

#include <algorithm>
#include <utility>

namespace {

// The salesman speaks up unasked about an item that has been pointed at this often.
constexpr int kLingerForInfo = 10;

// Ticks from the sale until the purchase lands. Update counts them down.
constexpr int kToolFlightTicks = 157;
constexpr int kAmuletFlightTicks = 176;
// In the order polisher, carver, filler. The numbers must agree with those in the salesman's
// pitches.
constexpr std::array<int, JewelStore::kToolCount> kUsesPerScroll{5, 20, 5};

} // namespace

void JewelStore::TouchEnded(int x, int y, unsigned)
{
    if (const int id = mButtons.TouchEnded(x, y, 0)) {
        ButtonDepress(id);
        return;
    }
    // A finger gives no hovering beforehand. The pointer is moved to it and the items are checked,
    // so that the one beneath is chosen before MouseUp acts on the choice.
    MouseMove(x, y);
    CheckJewelCase();
    MouseUp(x, y, PRESS_PRIMARY);
}

void JewelStore::MouseMove(int x, int y)
{
    Screen::MouseMove(x, y);
    if (QuestionIsUp())
        mBalloon->mouseMove(x, y);
}

void JewelStore::MouseDrag(int x, int y)
{
    Screen::MouseDrag(x, y);
    if (QuestionIsUp())
        mBalloon->mouseDrag(x, y);
}

void JewelStore::MouseDown(int x, int y, int code)
{
    // An open question has the first say: when its mouseDown gives false, the press goes no
    // further. Any other press closes the balloon and drops the choice.
    if (QuestionIsUp() && !mBalloon->mouseDown(x, y))
        return;
    if (!mNotInterested)
        CloseBalloon();
    ClearChoice();
    MouseMove(x, y);
    mMouseDown.Press(code);
}

void JewelStore::MouseUp(int x, int y, int code)
{
    // Tested first, because an item he does not want is not selected and would fall through to the
    // last branch, which closes the balloon.
    if (mNotInterested) {
        if (!mBalloon)
            showInfoBalloon();
        mBalloon->setShowAllText(true);
        mBalloon->mAlpha = 255;
    } else if (QuestionIsUp()) {
        handleBalloonMessage(mBalloon->mouseUp(x, y));
    } else if (mSelectedSlot != 0 && !mItemName.empty()) {
        AskAboutChoice();
    } else {
        CloseBalloon();
        mMouseDown.Release(code);
    }
}

// One pass over all the items. It lights what the pointer is on, lets the rest fade, and chooses
// an item while the button is down.
void JewelStore::CheckJewelCase()
{
    int pointedAt = 0;
    int faded = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Grid* item = ItemIn(slot);
        if (!item || mSlots[slot].mEffect == CASE_EFFECT_GOLDEN_EYE)
            continue;
        if (PointerIsOver(slot)) {
            ++pointedAt;
            if (item->mHighlighted)
                Linger(slot);
            else
                Highlight(slot);
            if (mMouseDown.IsPressed())
                Choose(slot);
        } else if (item->mFits) {
            // The item under discussion stays lit although the pointer is elsewhere, for instance
            // on the Yes button.
            Linger(slot);
        } else if (FadeHighlight(slot)) {
            ++faded;
        }
    }

    // The talk ends when more highlights went out than items are pointed at. If one goes out while
    // the pointer is already on a neighbour, the counts are 1 and 1 and the neighbour's details
    // are kept.
    if (faded > pointedAt && mSelectedSlot == 0) {
        mHoverSlot = 0;
        mNotInterested = false;
        mItemName.clear();
        mItemPrice = 0;
        if (mInfoBalloon)
            CloseBalloon();
    }
}

bool JewelStore::PointerIsOver(int slot) const
{
    // Shelf rows stand 30 apart but slots are 39 high. With 5 taken off at both ends, a row at y =
    // 305 answers from 311 to 338 and the next from 341, so no point hits two rows.
    constexpr int kRowOverlap = 5;
    const BRRect& rect = mSlots[slot].mRect;
    return mPointerX > rect.x && mPointerX < rect.x + rect.width && mPointerY > rect.y + kRowOverlap &&
           mPointerY < rect.y + rect.height - kRowOverlap;
}

void JewelStore::Highlight(int slot)
{
    Grid& item = *ItemIn(slot);
    item.mHighlighted = 1;
    item.mHighlightDelay = 1;
    mSlots[slot].mHover = true;
    // While a choice stands, other items light up but the talk stays with the chosen one.
    if (mSelectedSlot == 0)
        Discuss(slot);
}

void JewelStore::Discuss(int slot)
{
    mHoverSlot = slot + 1;
    mItemName = ItemIn(slot)->mName;
    mItemPrice = ItemIn(slot)->mValue;
}

void JewelStore::Linger(int slot)
{
    Grid& item = *ItemIn(slot);
    // The delay starts at 1 and grows by one a pass, so this holds on the tenth. It then rests at
    // 11, and the equality keeps the balloon from being made anew on each pass.
    if (item.mHighlightDelay == kLingerForInfo && (mSelectedSlot == 0 || item.mFits) && !QuestionIsUp())
        showInfoBalloon();
    item.mHighlightDelay = std::min(item.mHighlightDelay + 1, kLingerForInfo + 1);
}

// True when the highlight has just gone.
bool JewelStore::FadeHighlight(int slot)
{
    Grid& item = *ItemIn(slot);
    // Counts back down, so the light outlasts the pointer by as many passes as were built up, at
    // most 11.
    item.mHighlightDelay = std::max(item.mHighlightDelay - 1, 0);
    if (item.mHighlightDelay > 0 || !item.mHighlighted)
        return false;
    item.mHighlighted = 0;
    mSlots[slot].mHover = false;
    return true;
}

void JewelStore::Choose(int slot)
{
    Grid& item = *ItemIn(slot);
    // Takes the mark off the item chosen before, and must come before this one is marked.
    ClearChoice();
    Discuss(slot);
    // Stock can be asked about freely. A carried item that he will not buy is left unselected, so
    // no question follows.
    mNotInterested = slot < kJewelCasePlaces && !IsWanted(item.mName, item.mValue, mSalesLeft);
    if (!mNotInterested) {
        item.mFits = 1;
        mSelectedSlot = slot + 1;
    }
    mMouseDown.Consume();
}

void JewelStore::ClearChoice()
{
    for (const std::unique_ptr<Grid>& item : mItems)
        item->mFits = 0;
    mSelectedSlot = 0;
}

bool JewelStore::handleBalloonMessage(int answer)
{
    if (answer == BALLOON_NO_ANSWER)
        return false;
    mMouseDown.Consume();
    if (answer == BALLOON_NEXT)
        return true;

    // This is -1 when nothing is selected, which the test for slot >= 0 catches.
    const int slot = mSelectedSlot - 1;
    // The id must be read before CloseBalloon destroys the balloon.
    const bool agreed = answer == BALLOON_YES && mBalloon->id() == kQuestionBalloonId && slot >= 0 && ItemIn(slot);
    CloseBalloon();
    // Counts what is still on its way: with 100 shown and -40 pending the player has 60.
    if (agreed && slot >= kJewelCasePlaces && mCoins + mCoinsDelta < mItemPrice) {
        RefuseForWantOfCoins();
        return true;
    }
    ClearChoice();
    if (agreed && slot < kJewelCasePlaces)
        Sell(slot);
    else if (agreed)
        Buy(slot);
    return true;
}

// Returns the number of the item that lay there.
int JewelStore::EmptySlot(int slot)
{
    // The light goes out first, as ItemIn gives null once the number is 0. The grid itself stays
    // in the pool, so references to it remain good.
    ItemIn(slot)->mHighlighted = 0;
    mSlots[slot].mHover = false;
    return std::exchange(mSlots[slot].mPieceIndex, 0);
}

void JewelStore::Sell(int slot)
{
    // The price is read while the item can still be found through its slot.
    mCoinsDelta += Offer(ItemIn(slot)->mName, ItemIn(slot)->mValue);
    // Stops at 0. Magic scrolls are bought even then, so a sale can follow the last counted one.
    mSalesLeft = std::max(mSalesLeft - 1, 0);
    EmptySlot(slot);
    PlaySound(SOUND_STORE_SELL);
}

// Amulets and tools fly to the panel. Anything else needs a place in the jewel case.
void JewelStore::Buy(int slot)
{
    // Holds good to the end of the sale, since EmptySlot cuts the link and leaves the grid alive.
    // The price below is read through it.
    const Grid& item = *ItemIn(slot);
    if (item.mAmulet != 0) {
        mAmuletFlight[item.mAmulet - AMULET_THIEF] = kAmuletFlightTicks;
        BoughtAmuletEffect(slot, EmptySlot(slot) - 1);
    } else if (const std::optional<Tool> tool = ToolOf(item)) {
        mToolFlight[*tool] = kToolFlightTicks;
        // Added and not set, as uses from an earlier scroll may still be pending.
        mToolPending[*tool] += kUsesPerScroll[*tool];
        BoughtScrollEffect(slot, EmptySlot(slot) - 1);
    } else if (const int place = FreeCasePlace(); place >= 0) {
        PutInSlot(place, EmptySlot(slot));
    } else {
        RefuseForWantOfRoom();
        // Leaves before the price is taken, and the item stays on its shelf.
        return;
    }
    mCoinsDelta -= item.mValue;
    PlaySound(SOUND_STORE_BUY);
}

int JewelStore::FreeCasePlace() const
{
    for (int place = 0; place < kJewelCasePlaces; ++place) {
        if (!ItemIn(place))
            return place;
    }
    return -1;
}
