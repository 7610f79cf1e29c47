// How the fairy shows a lesson, and her notes on contests and levels.
#include "level/GameBoard.h"

#include "level/TutorialSteps.h"
#include "platform/Chance.h"
#include "shell/GameApp.h"
#include "shell/NameInText.h"

#include <algorithm>
#include <cmath>

namespace {

// Bits to be combined. OK gives the balloon its button, POINTS starts the pointer, and STOPS_FEED
// holds back CounterUpdate for as long as the balloon is up.
enum Manner { FREE = 0, OK = 1, POINTS = 2, STOPS_FEED = 4 };

// The pause is handed to the balloon, and the pointer does not move or brighten until the
// balloon's mPause has come down to 0.
struct StepLook {
    int manner;
    int pause;
    int life = 0; // 0 stays until it is closed
};
constexpr int kAfterIntro = 176;
constexpr StepLook kLevelOpening{OK | POINTS | STOPS_FEED, kAfterIntro};
constexpr StepLook kAboutBeltPiece{OK | POINTS, 10};
constexpr StepLook kAboutControl{OK | POINTS, 40};
constexpr StepLook kPlain{OK, 40};

// Indexed by step, so the rows must keep the order of the STEP_ values. A row left out would shift
// all those after it and leave a zeroed look at the end without an error.
constexpr std::array<StepLook, GameApp::kTutorialStepCount> kStepLooks{{
    {OK | STOPS_FEED, kAfterIntro}, // welcome
    {OK | STOPS_FEED, 40},          // goal
    {OK | STOPS_FEED, 40},          // slots
    {FREE, 40},                     // pick up
    {FREE, 40, 800},                // turn
    {FREE, 40, 200},                // first placed
    {POINTS, 1, 800},               // burster
    {POINTS, 1, 800},               // jewel case
    kLevelOpening,                  // bonus meter
    {OK | POINTS | STOPS_FEED, 40}, // bonus group
    kLevelOpening,                  // level 3
    kLevelOpening,                  // level 4
    kAboutBeltPiece,                // egg
    kLevelOpening,                  // level 5
    kAboutBeltPiece,                // scroll
    kAboutControl,                  // filler
    kAboutControl,                  // polisher
    kPlain,                         // thief
    {OK | STOPS_FEED, kAfterIntro}, // contest
    kLevelOpening,                  // level 7
    kAboutBeltPiece,                // opal
    kAboutBeltPiece,                // mixed gem
    kAboutControl,                  // carver
    kPlain,                         // witch
    kPlain,                         // dragon
    {FREE, 10, 800},                // turn reminder
    {OK | POINTS | STOPS_FEED, 40}, // hourglass
    kAboutControl,                  // amulet
    kPlain,                         // carve jewelry
    kPlain,                         // carve more
    kAboutBeltPiece,                // polished
    {POINTS, 10, 1100},             // misfit
}};

// The hint is an index into the profile's mHints, which the tutorial steps use too, so it must not
// coincide with a step. The text is an index into mTutorialText.
struct ContestNote {
    int level;
    int hint;
    int text;
    const char* inRelaxed = nullptr; // where its rules differ
};
constexpr std::array<ContestNote, 6> kContestNotes{{
    {15, 41, 40},
    {24, 42, 41},
    {35, 43, 42, "   Remember that the gaming rules state you may not use the Polisher tool in this contest."},
    {46, 44, 43},
    {58, 45, 44, "   Remember that this contest does not allow you to use the Filler tool."},
    {71, 46, 45,
     "   Remember that you may only use the Gem Burster three times and not use your Filler tool in this contest."},
}};

// Indexes into GameApp::mTutorialText.
constexpr int kGoldSlotText = 46;
constexpr int kGemSlotText = 47;
constexpr int kTimedContestText = 48;
constexpr int kUntimedContestText = 49;
constexpr int kFirstTipText = 52;

constexpr std::size_t kLongestText = 511;
constexpr int kBreatherTicks = 400;
constexpr int kAmuletSpacing = 38;
constexpr int kFirstLevelWithTipInPlay = 18;
constexpr int kLastLevelWithTipInPlay = 70;

// The OK button takes room, so a balloon with one never gets the two smallest sizes and reaches
// the largest sooner. A text of 120 characters gets BALLOON_NORMAL with the button and
// BALLOON_MEDIUM_LARGE without it.
int SizeFor(std::size_t length, bool hasOk)
{
    if (!hasOk && length < 80)
        return length < 20 ? BALLOON_SMALL : BALLOON_MEDIUM;
    return length < (hasOk ? 110 : 140) ? BALLOON_MEDIUM_LARGE : BALLOON_NORMAL;
}

} // namespace

// At most one of the three sources speaks: a lesson first, then a contest note, then a tip. The
// pointer is updated apart from the balloon, because it may still be fading out when the balloon
// has gone.
void GameBoard::TutorialUpdate()
{
    if (mTutorialPointerStep != 0 && (!mBalloon || mBalloon->mPause == 0))
        UpdateTutorialPointer();
    if (mBalloon)
        UpdateBalloons();
    // TakesBreather must stay last, since calling it counts the delay down. In this place the
    // breather runs only in play, after the intro and with no balloon up.
    if (mBalloon || !IsRunning() || mIntroPhase != INTRO_OVER || TakesBreather())
        return;
    ChooseTutorialStep();
    if (!mBalloon)
        ShowContestNote();
    if (!mBalloon)
        ShowTipInPlay();
}

// The pause between the first lessons stands still under a held piece while the lessons on holding one are to come.
bool GameBoard::TakesBreather()
{
    // A delay of 400 holds back 399 calls, and the call that brings it to 0 already lets a lesson
    // through.
    if (mTutorialDelay == 0)
        return false;
    if (!mPieceHeld || !(IsStepPending(STEP_BURSTER) || IsStepPending(STEP_JEWEL_CASE)))
        --mTutorialDelay;
    return mTutorialDelay != 0;
}

void GameBoard::ShowTutorialStep(int step)
{
    const StepLook& look = kStepLooks[step];
    const Speech speech{
        .text = TextOfStep(step), .pause = look.pause, .life = look.life, .hasOk = (look.manner & OK) != 0};
    if (step == STEP_TURN || step == STEP_TURN_REMINDER) {
        // Setting mHasRotated keeps NeedsTurnReminder quiet until the flag is cleared again.
        RaiseFairyBalloon(BALLOON_NORMAL, PORTRAIT_ROTATE_HINT, speech);
        mHasRotated = true;
    } else {
        // The welcome is measured before the name is filled in, so the balloon's size does not
        // depend on how long the player's name is.
        const std::size_t length = step == STEP_WELCOME ? mApp->mTutorialText[step].size() : speech.text.size();
        RaiseFairyBalloon(SizeFor(length, speech.hasOk), PORTRAIT_NONE, speech);
    }
    if (step == STEP_SLOTS)
        LabelSlots();
    if (step == STEP_FIRST_PLACED || step == STEP_BURSTER)
        mTutorialDelay = kBreatherTicks;
    if (look.manner & POINTS)
        StartTutorialPointer(step);
    mFairy.Speak();
    // The wait for the next turn reminder starts anew after any lesson.
    mRotateIdleCount = 0;
    mTutorialStopsFeed = look.manner & STOPS_FEED;
}

std::string GameBoard::TextOfStep(int step) const
{
    std::string text = mApp->mTutorialText[step];
    if (step == STEP_WELCOME)
        text = FillWithName(text, UTF8ToExtendedASCII(Profile().mName));
    else if (step == STEP_CONTEST)
        text += mApp->mTutorialText[RunsHourglass() ? kTimedContestText : kUntimedContestText];
    // The cut comes last, so that the name and the added contest rule count towards the limit too.
    return text.substr(0, kLongestText);
}

// Two more balloons point into the first jewelry. Any tap closes all three.
void GameBoard::LabelSlots()
{
    // Pauses of 80 and 140, after the 40 of the main balloon, bring the three up one after
    // another.
    mBalloon2 = std::make_unique<Balloon>(0, BALLOON_SMALL, PORTRAIT_NONE, true, 255, 245, 135);
    Raise(*mBalloon2, {.text = mApp->mTutorialText[kGoldSlotText], .pause = 80, .x = 381, .y = 255});
    mBalloon3 = std::make_unique<Balloon>(0, BALLOON_MEDIUM, PORTRAIT_NONE, true, 252, 209, 255);
    Raise(*mBalloon3,
          {.text = mApp->mTutorialText[kGemSlotText], .pause = 140, .x = 408, .y = 291, .side = BALLOON_BELOW_LEFT});
    mBalloonNonBlocking = true;
}

void GameBoard::StartTutorialPointer(int step)
{
    const Grid* example = ExampleOnBelt(step);
    mTutorialPointerStep = step;
    // Stored as index plus one, so that 0 can mean no piece. The piece at index 3 is kept as 4,
    // and FollowExample takes the one off again.
    mTutorialPointerPiece = example ? IndexOf(*example) + 1 : 0;
    mTutorialPointerX = mApp->mTutorialPointer[step][0];
    mTutorialPointerY = mApp->mTutorialPointer[step][1];
    // The amulets stand 38 apart: the thief's at the table's position, the witch's at 38 and the
    // dragon's at 76. If both of the latter glow, the dragon's is pointed at.
    if (step == STEP_AMULET && mAmuletSlots[ENEMY_DRAGON].mGlow > 0)
        mTutorialPointerX += 2 * kAmuletSpacing;
    else if (step == STEP_AMULET && mAmuletSlots[ENEMY_WITCH].mGlow > 0)
        mTutorialPointerX += kAmuletSpacing;
    mTutorialPointerPhase = 0;
    mTutorialPointerAlpha = 0;
    mTutorialPointerShowing = true;
    FollowExample();
}

// Once the piece is no longer active the pointer stays where it last was. Without a piece it keeps
// the position from the table.
void GameBoard::FollowExample()
{
    if (mTutorialPointerPiece == 0)
        return;
    if (const Grid& piece = mPieces[mTutorialPointerPiece - 1]; piece.mActive) {
        mTutorialPointerX = piece.mX + piece.mWidth / 2;
        mTutorialPointerY = piece.mY;
    }
}

void GameBoard::UpdateTutorialPointer()
{
    FollowExample();
    mTutorialPointerPhase += 0.05f;
    mTutorialPointerBob = 10 * std::sin(mTutorialPointerPhase);
    // Full strength takes 128 ticks and fading from it 64. The step is added before the test
    // below, so a pointer that starts at 0 is not ended on its first tick.
    mTutorialPointerAlpha = std::min(mTutorialPointerAlpha + (mTutorialPointerShowing ? 2 : -4), 255);
    if (mTutorialPointerAlpha <= 0)
        mTutorialPointerStep = 0;
}

// Also called from CarveCell, so a player who has already carved the jewelry is not taught it
// afterwards.
void GameBoard::MarkHintShown(int hint)
{
    Profile().mHints[hint] = mHintsThisLevel[hint] = 1;
}

// A contest's rules are told even with the tutorials switched off.
void GameBoard::ShowContestNote()
{
    const auto note = std::ranges::find(kContestNotes, mLevel, &ContestNote::level);
    if (note == kContestNotes.end() || Profile().mHints[note->hint] != 0)
        return;
    // Contests without a relaxed text of their own fall back to the common one.
    const bool differs = mGameMode == GAME_MODE_RELAXED && note->inRelaxed;
    const std::string text = differs ? note->inRelaxed : mApp->mTutorialText[note->text];
    RaiseFairyBalloon(text.size() < 105 ? BALLOON_MEDIUM_LARGE : BALLOON_NORMAL, PORTRAIT_NONE,
                      {.text = text, .pause = kAfterIntro, .life = 700, .hasOk = true});
    MarkHintShown(note->hint);
}

// Given when the level is as good as won, so that it does not distract.
void GameBoard::ShowTipInPlay()
{
    // The goal's four fifths are whole numbers: a goal of 1003 asks for a value of 802.
    const bool isCalm = !mEnemy.mActive && JewelryProgress() > 0.85f && mValueSeen >= mGoalValue * 4 / 5;
    if (mEndTipShown || mTickCount % 100 != 0 || !isCalm || mLevel < kFirstLevelWithTipInPlay ||
        mLevel > kLastLevelWithTipInPlay)
        return;
    // Holds one level for each tip. Tips for the same level must stand side by side, because the
    // choice is the first index plus a random offset. With three from index 5, the texts are 57 to
    // 59.
    const auto& levels = mApp->mTipLevel;
    if (const int tips = std::ranges::count(levels, mLevel); tips > 0)
        GiveLevelTip(static_cast<int>(std::ranges::find(levels, mLevel) - levels.begin()) + Rand(tips));
}

void GameBoard::GiveLevelTip(int tip)
{
    Say(mApp->mTutorialText[kFirstTipText + tip]);
    mEndTipShown = true;
}
