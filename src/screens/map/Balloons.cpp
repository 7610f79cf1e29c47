// The one hint that may greet the player on the map, from the village's salesman or from the fairy.
#include "screens/GameMap.h"

#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "screens/common/Lettering.h"
#include "screens/map/MapDots.h"
#include "shell/GameApp.h"
#include "shell/NameInText.h"

namespace {

constexpr int kInvitationText = 33;
constexpr int kReplayHint = 37; // the number of both its text and its hint flag
constexpr int kToolsText = 38;
constexpr int kFillerText = 39;

// These are upper limits: 19 carver uses left still count as few, 20 do not.
constexpr int kFewCarvers = 19;
constexpr int kFewFillers = 9;

constexpr int kFairyBalloonId = 0;
constexpr int kSalesmanBalloonId = 1;
constexpr int kBalloonPause = 50;

std::unique_ptr<Balloon> NewSalesmanBalloon(int store)
{
    auto balloon = std::make_unique<Balloon>(kSalesmanBalloonId, BALLOON_WIDE, PORTRAIT_FIRST_SALESMAN + store, true);
    balloon->setPos(mStorePosX[store], mStorePosY[store], mBallonType[store]);
    return balloon;
}

} // namespace

// The first branch that holds wins, so at most one balloon appears. The chances are rolled last in
// their conditions, and a failed roll passes on to the branches below. If only fillers are short,
// two or three levels after the store, the odds are 1/3 plus 2/3 of 1/4, which makes one half,
// provided the replay hint is not due.
void GameMap::AddBalloon()
{
    const PlayerProfile& profile = Profile();
    const bool mayNag = mLevel >= 10 && profile.mLevelsSinceStore >= 2;
    // A tool that the contest forbids is not missed, however few uses are left.
    const bool needsCarvers = mCarverUses <= kFewCarvers && !mNoCarver;
    const bool needsFillers = mFillerUses <= kFewFillers && !mNoFiller;

    if (mLevel == kFirstStoreLevel && profile.mHints[kSalesmanIntroduction] == 0)
        AddSalesmanIntroduction();
    else if (mLevel >= 6 && profile.mLevelsSinceStore >= 4 && OneIn(2))
        AddSalesmanBalloon(kInvitationText);
    else if (mLevel >= 8 && mLevel <= 39 && profile.mHints[kReplayHint] == 0)
        AddReplayHint();
    else if (mayNag && (needsCarvers || needsFillers) && OneIn(3))
        AddSalesmanBalloon(needsCarvers ? kToolsText + Rand(2) : kToolsText);
    else if (mayNag && needsFillers && OneIn(4))
        AddSalesmanBalloon(kFillerText);
}

void GameMap::AddSalesmanIntroduction()
{
    mBalloon = NewSalesmanBalloon(mStoreIndex);
    mBalloon->setYesButton("Ok");
    mBalloon->setOkToPass(true);
    // This balloon has a button to answer with, so it must receive the pointer instead of closing
    // at any tap.
    mBalloonTapCloses = false;
    ShowBalloon(FillWithName(mApp->mTutorialText[kSalesmanIntroduction], UTF8ToExtendedASCII(mPlayerName.c_str())));
    // Marks the introduction as given, so AddBalloon passes it over from now on. Choosing Replay
    // on the map sets the same flag.
    ++Profile().mHints[kSalesmanIntroduction];
}

void GameMap::AddSalesmanBalloon(int text)
{
    mBalloon = NewSalesmanBalloon(mStoreIndex);
    mBalloonTapCloses = true;
    ShowBalloon(mApp->mTutorialText[text]);
    // The count starts again, so the salesman's reminders, which need at least two or four levels
    // since the store, pause for a while.
    Profile().mLevelsSinceStore = 0;
}

void GameMap::AddReplayHint()
{
    // AddBalloon comes here only from level 8 on, so there is always a level before the current
    // one to point at.
    const MapDot lastPlayed = DotOf(mLevel - 1);
    mBalloon = std::make_unique<Balloon>(kFairyBalloonId, BALLOON_WIDE, PORTRAIT_FAIRY, true);
    mBalloon->setPos(lastPlayed.middleX - 35, lastPlayed.middleY, BALLOON_ABOVE_RIGHT);
    mBalloonTapCloses = true;
    ShowBalloon(mApp->mTutorialText[kReplayHint]);
    Profile().mHints[kReplayHint] = 1;
}

// Expects mBalloon to have been made and placed by the caller. The last call tells the new balloon
// where the pointer already is, without waiting for it to move.
void GameMap::ShowBalloon(std::string_view text)
{
    mBalloon->addPage(text);
    mBalloon->setFastText(true);
    mBalloon->setPause(kBalloonPause);
    mBalloon->submit();
    mBalloon->mouseMove(mPointerX, mPointerY, true);
}

void GameMap::hideInfoBalloon()
{
    mBalloon.reset();
    mBalloonTapCloses = false;
}

// Null means either that there is no balloon or that any tap closes it; in both cases pointer
// events are not passed on.
Balloon* GameMap::InteractiveBalloon() const
{
    return mBalloonTapCloses ? nullptr : mBalloon.get();
}

void GameMap::MouseMove(int x, int y)
{
    Screen::MouseMove(x, y);
    if (Balloon* balloon = InteractiveBalloon())
        balloon->mouseMove(x, y);
}

void GameMap::MouseDrag(int x, int y)
{
    Screen::MouseDrag(x, y);
    if (Balloon* balloon = InteractiveBalloon())
        balloon->mouseDrag(x, y);
}

void GameMap::MouseDown(int x, int y, int)
{
    Balloon* balloon = InteractiveBalloon();
    if (balloon && balloon->mouseDown(x, y)) {
        // The local pointer is dead after this. MouseMove asks for the balloon again, finds none,
        // and only brings the screen up to date.
        hideInfoBalloon();
        MouseMove(x, y);
    }
}

void GameMap::MouseUp(int x, int y, int)
{
    // A balloon without buttons closes when the finger lifts, wherever that is. The flag is
    // cleared along with the balloon, so later taps go on to the other branch.
    if (mBalloonTapCloses)
        hideInfoBalloon();
    else if (mBalloon)
        handleBalloonMessage(mBalloon->mouseUp(x, y));
}

void GameMap::handleBalloonMessage(int answer)
{
    if (answer != BALLOON_YES && answer != BALLOON_NO)
        return;
    // The id has to be read before hideInfoBalloon destroys the balloon. Only a yes to the
    // salesman leads to the store; the fairy's balloon just closes.
    const bool invited = answer == BALLOON_YES && mBalloon->id() == kSalesmanBalloonId;
    hideInfoBalloon();
    if (invited && !IsLeaving()) {
        mAction = MAP_ACTION_STORE;
        StartTransitionOut();
    }
}
