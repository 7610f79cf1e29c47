// The salesman's balloons.
#include "screens/JewelStore.h"

#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "screens/store/StoreLayout.h"
#include "screens/store/Wares.h"
#include "shell/PlayerProfile.h"
#include "shell/Resources.h"

namespace {

// This entry counts how often the remark on rare jewels was made.
constexpr int kRareJewelsGreetings = 55; // entries of the profile's hints
// This one is a flag, set by the first welcome.
constexpr int kWelcomed = 56;

struct BalloonShape {
    BalloonSize size;
    bool centred;
    int tipX; // from the salesman's left edge
    int tipY;
    BalloonSide side;
};

constexpr BalloonShape kWelcome{BALLOON_MEDIUM_LARGE, true, 95, 185, BALLOON_ABOVE_LEFT};
constexpr BalloonShape kRareJewels{BALLOON_LARGE, true, 95, 185, BALLOON_ABOVE_LEFT};
constexpr BalloonShape kAboutCarried{BALLOON_NORMAL, false, 95, 185, BALLOON_ABOVE_LEFT};
constexpr BalloonShape kAboutStock{BALLOON_NORMAL, false, 120, 180, BALLOON_ABOVE_RIGHT};
constexpr BalloonShape kShrug{BALLOON_MEDIUM, true, 85, 175, BALLOON_ABOVE_LEFT};
constexpr BalloonShape kNoCoins{BALLOON_MEDIUM, true, 130, 175, BALLOON_ABOVE_RIGHT};
constexpr BalloonShape kNoRoom{BALLOON_NORMAL, true, 120, 180, BALLOON_ABOVE_RIGHT};

// The text goes in before submit, so a caller that adds buttons afterwards has to submit again.
// The caller owns the balloon, and storing it in mBalloon destroys the one before.
std::unique_ptr<Balloon> NewBalloon(int store, const BalloonShape& shape, int id, std::string_view text)
{
    auto balloon = std::make_unique<Balloon>(id, shape.size, PORTRAIT_NONE, shape.centred);
    balloon->setPos(mSalesPersonX[store] + shape.tipX, shape.tipY, shape.side);
    balloon->addPage(text);
    balloon->setFastText(true);
    balloon->setOkToPass(true);
    balloon->submit();
    return balloon;
}

} // namespace

void JewelStore::Greet(bool hasRareJewels)
{
    auto& hints = Profile().mHints;
    const int told = hints[kRareJewelsGreetings];
    // The remark on rare jewels waits until the player has been welcomed once. It is then certain
    // the first time, and comes 1 time in 3 while the count is 1 or 2. At 3 it stops, and the
    // welcome is used from then on.
    if (hasRareJewels && hints[kWelcomed] != 0 && (told == 0 || (told <= 2 && Rand(3) == 2))) {
        mBalloon =
            NewBalloon(mStoreIndex, kRareJewels, kRemarkBalloonId,
                       "Ahh, you've collected some rare jewels! I'll give you a fair deal if you want to sell "
                       "any of them. Point at your jewels at the bottom of my desk, and I'll give you my opinion.");
        ++hints[kRareJewelsGreetings];
    } else {
        mBalloon = NewBalloon(mStoreIndex, kWelcome, kRemarkBalloonId,
                              "Welcome to my store!\n\nPoint at any item you'd like to know more about!");
        hints[kWelcomed] = 1;
    }
    mBalloon->setPause(100);
    // Not an info balloon, so CheckJewelCase leaves the greeting up when the pointer moves off an
    // item.
    mInfoBalloon = false;
}

// Remarks on the item held in mItemName and mItemPrice, so Discuss must have run for it.
void JewelStore::showInfoBalloon(int)
{
    // mHoverSlot counts from 1, so the last place of the case is still included.
    const bool carried = mHoverSlot <= kJewelCasePlaces;
    const Remark remark =
        carried ? RemarkOnCarried(mItemName, mItemPrice, mSalesLeft) : RemarkOnStock(mItemName, mItemPrice);
    // An empty remark means that he has no offer to make, and he shrugs it off.
    if (mNotInterested || (carried && remark.text.empty())) {
        mBalloon = NewBalloon(mStoreIndex, kShrug, kRemarkBalloonId, kNotInterested);
    } else {
        mBalloon = NewBalloon(mStoreIndex, carried ? kAboutCarried : kAboutStock, kRemarkBalloonId, remark.text);
        mBalloon->setPopUpSound(nullptr);
    }
    // Lets CheckJewelCase close the balloon once the item's highlight has faded.
    mInfoBalloon = true;
}

void JewelStore::AskAboutChoice()
{
    // Has to be read before CloseBalloon takes the old balloon away.
    const bool wasTalking = mBalloon != nullptr;
    const bool carried = mSelectedSlot <= kJewelCasePlaces;
    const Remark remark =
        carried ? RemarkOnCarried(mItemName, mItemPrice, mSalesLeft) : RemarkOnStock(mItemName, mItemPrice);
    const BalloonShape& shape = carried ? kAboutCarried : kAboutStock;

    CloseBalloon();
    // Three outcomes. An item with a question can be traded. A Time Scroll has a text but no
    // question, so no buttons appear. A gem worth 150 is rare enough to be chosen but too cheap
    // for an offer, so both strings are empty and he shrugs.
    if (!remark.question.empty()) {
        mBalloon = NewBalloon(mStoreIndex, shape, kQuestionBalloonId, remark.question);
        mBalloon->setYesButton("Yes");
        mBalloon->setNoButton("No");
        // NewBalloon submitted the balloon before it had buttons.
        mBalloon->submit();
    } else if (!remark.text.empty()) {
        mBalloon = NewBalloon(mStoreIndex, shape, kQuestionBalloonId, remark.text);
    } else {
        mBalloon = NewBalloon(mStoreIndex, kShrug, kQuestionBalloonId, kNotInterested);
    }
    mBalloon->setShowAllText(true);
    // The new balloon takes over from one already on screen, so it starts at full strength and
    // does not fade in.
    if (wasTalking)
        mBalloon->mAlpha = 255;
    // An answer is awaited, so moving the pointer away must not close it.
    mInfoBalloon = false;
}

// The choice still stands when this is called, and CheckJewelCase closes nothing while it does.
// The next press clears both balloon and choice.
void JewelStore::RefuseForWantOfCoins()
{
    constexpr std::array kRegrets{"Sorry, but you can't afford it...",
                                  "It seems this item is a bit too expensive for you...",
                                  "I'm afraid you don't have enough money..."};
    mBalloon = NewBalloon(mStoreIndex, kNoCoins, kRemarkBalloonId, AnyOf(kRegrets));
    mInfoBalloon = true;
    PlaySound(SOUND_STORE_NOT_AFFORD);
}

// Buy calls this after the choice was cleared, so the balloon goes as soon as the item's highlight
// fades.
void JewelStore::RefuseForWantOfRoom()
{
    mBalloon = NewBalloon(mStoreIndex, kNoRoom, kRemarkBalloonId,
                          "Sorry, but you don't seem to have any empty spots in your jewel case.\n\n"
                          "If you like, you could sell something to me first?");
    mInfoBalloon = true;
    PlaySound(SOUND_STORE_NOT_AFFORD);
}

void JewelStore::CloseBalloon()
{
    mBalloon.reset();
    // The mouth must be shut here as well, or it could stay open on the cel it had reached.
    mTalking = false;
    mMouthCel = 0;
}
