// Which of the fairy's lessons is due. Each comes when what it explains first happens.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "level/TutorialSteps.h"
#include "shell/GameApp.h"

#include <string_view>

namespace {

// A step whose bound in mTutorialLevel is above this is not held back by level at all.
constexpr int kHighestLevelBound = 100;
constexpr int kWellOnBeltX = 120;
constexpr int kMostTurnReminders = 4;
constexpr int kIdleTicksPerReminder = 1000;
constexpr int kLentGoldenEyeTicks = 10000;

// STEP_AMULET's counter holds these instead of a count.
constexpr int kThiefAmuletTaught = 1;
// The two are bits, so a value of 3 means that both lessons have been given.
constexpr int kOtherAmuletTaught = 2;

// Opals and mixed gems are told by name alone, so changing either name would silence its lesson.
// Steps without a belt example give false.
bool Illustrates(const Grid& piece, int step)
{
    switch (step) {
    case STEP_EGG:
        return piece.mFabergeEgg != 0;
    case STEP_SCROLL:
        return piece.mScroll != 0;
    case STEP_OPAL:
        return std::string_view(piece.mName) == "Opal";
    case STEP_MIXED_GEM:
        return std::string_view(piece.mName) == "Mixed Gem";
    case STEP_POLISHED:
        return piece.mPolished != 0;
    default:
        return false;
    }
}

} // namespace

// With the tutorials switched off the steps still count as taken, so that switching them on does not bring a flood.
void GameBoard::ChooseTutorialStep()
{
    // The lowest step that is pending and due wins, and showing it ends the search. With tutorials
    // off the loop runs on and may count several steps in one call.
    for (int step = 0; step < GameApp::kTutorialStepCount; ++step) {
        if (!IsStepPending(step) || !IsStepDue(step))
            continue;
        // Done before the tutorial setting is looked at, so the place is marked even when no
        // balloon follows.
        if (step == STEP_TURN)
            HintAtTurnedPlace();
        if (step == STEP_AMULET) {
            // Adds one bit and leaves the other, so that the second amulet lesson can still come.
            Profile().mHints[step] |= UntaughtGlowingAmulet();
        } else {
            ++Profile().mHints[step];
            mHintsThisLevel[step] = 1;
        }
        if (Profile().mShowTutorials) {
            ShowTutorialStep(step);
            return;
        }
    }
}

// The bound is a lowest level: with a bound of 5, level 4 is too early. The amulet step stays
// pending for good, as its bits are judged in IsFreeHandStepDue.
bool GameBoard::IsStepPending(int step) const
{
    const int bound = mApp->mTutorialLevel[step];
    if (bound <= kHighestLevelBound && mLevel < bound)
        return false;
    const int taken = Profile().mHints[step];
    return taken == 0 || step == STEP_AMULET || (step == STEP_TURN_REMINDER && taken < kMostTurnReminders);
}

bool GameBoard::IsStepDue(int step)
{
    switch (step) {
    case STEP_WELCOME:
    case STEP_GOAL:
    case STEP_SLOTS:
    case STEP_PICK_UP:
    case STEP_TURN:
    case STEP_LEVEL_3:
    case STEP_LEVEL_4:
    case STEP_LEVEL_5:
    case STEP_CONTEST:
    case STEP_LEVEL_7:
        // Here the level must match exactly, while IsStepPending also accepts later ones. A lesson
        // missed on its level is therefore not made up for.
        return mLevel == mApp->mTutorialLevel[step];
    case STEP_BONUS_METER:
        return true;
    case STEP_BONUS_GROUP:
        return mLevel == mApp->mTutorialLevel[step] && mPuzzle.CheckBonusGroupExist();
    case STEP_HOURGLASS:
        return mLevel == mApp->mTutorialLevel[step] && RunsHourglass();
    case STEP_BURSTER:
    case STEP_JEWEL_CASE:
        return mPieceHeld;
    case STEP_MISFIT:
        return mPieceHeld && mLevel >= 2 && mBursterGlow != 0;
    case STEP_TURN_REMINDER:
        return NeedsTurnReminder();
    default:
        // The remaining steps wait until the hand is empty.
        return !mPieceHeld && IsFreeHandStepDue(step);
    }
}

bool GameBoard::IsFreeHandStepDue(int step) const
{
    const bool canCarve = mCarverUses > 0 && !mCarverLocked;
    // With a least meter of 16 the lesson may come from 16 to below 90. Nearer to the attack it is
    // no longer given.
    const auto enemyThreatens = [this](int leastMeter) {
        return mEnemy.IsApproaching() && mEnemy.mMeter >= leastMeter && mEnemy.mMeter < 90;
    };
    switch (step) {
    case STEP_FIRST_PLACED:
        return mLevel == 1 && mPuzzle.mValue > 0;
    case STEP_FILLER:
        return mFillerUses > 0 && !mFillerLocked;
    case STEP_POLISHER:
        return mPolisherUses > 0 && !mPolisherLocked;
    case STEP_CARVER:
        return canCarve;
    case STEP_CARVE_JEWELRY:
        return canCarve && mLevel >= 12;
    case STEP_CARVE_MORE:
        return canCarve && mLevel >= 14;
    case STEP_THIEF:
        return mEnemy.mKind == ENEMY_THIEF && enemyThreatens(11);
    case STEP_WITCH:
        return mEnemy.mKind == ENEMY_WITCH && enemyThreatens(16);
    case STEP_DRAGON:
        return mEnemy.mKind == ENEMY_DRAGON && enemyThreatens(16);
    case STEP_AMULET:
        return !mAmuletsLocked && enemyThreatens(16) && UntaughtGlowingAmulet() != 0;
    default:
        return ExampleOnBelt(step) != nullptr;
    }
}

// The belt piece that a step talks about, if it has one.
const Grid* GameBoard::ExampleOnBelt(int step) const
{
    // Takes the first match in array order, not the one furthest along. StartTutorialPointer asks
    // again, and a null there leaves the pointer at its table position.
    for (const Grid& piece : mPieces)
        if (IsRiding(piece) && piece.mX > kWellOnBeltX && Illustrates(piece, step))
            return &piece;
    return nullptr;
}

// If both kinds glow untaught, the thief's comes first and the other on a later call. The witch
// and the dragon share one lesson.
int GameBoard::UntaughtGlowingAmulet() const
{
    const int taught = Profile().mHints[STEP_AMULET];
    if (mAmuletSlots[ENEMY_THIEF].mGlow > 0 && !(taught & kThiefAmuletTaught))
        return kThiefAmuletTaught;
    const bool otherGlows = mAmuletSlots[ENEMY_WITCH].mGlow > 0 || mAmuletSlots[ENEMY_DRAGON].mGlow > 0;
    return otherGlows && !(taught & kOtherAmuletTaught) ? kOtherAmuletTaught : 0;
}

// Each reminder waits longer than the last.
bool GameBoard::NeedsTurnReminder()
{
    const Grid* piece = HeldPiece();
    // The four reminders need more than 1000, 2000, 3000 and 4000 idle ticks in turn.
    return piece && !piece->mFits && CanTurn(*piece) && !mHasRotated &&
           mRotateIdleCount > kIdleTicksPerReminder * (Profile().mHints[STEP_TURN_REMINDER] + 1);
}

// The search starts one turn on, so that the place it marks needs the piece turned if any does.
void GameBoard::HintAtTurnedPlace()
{
    Grid* piece = HeldPiece();
    if (!piece || piece->mFits)
        return;
    // The marks pulse in GoldenEye only while this is above 0 and a piece is held. It also keeps
    // TipUpdate from giving its own tip meanwhile.
    mGoldenEyeTicks = kLentGoldenEyeTicks;
    Turn(*piece, 1);
    piece->GoldenEye(mPuzzle);
    // One turn and five more make a full circle of six, so the piece is back as the player held
    // it.
    Turn(*piece, 5);
}
