// What a level forbids, and the judge of the seven contests.
#include "level/GameBoard.h"

#include "level/Difficulty.h"
#include "shell/GameApp.h"

#include <algorithm>

namespace {

// Decides which tools, scrolls and burster uses a level allows, and judges a contest once its
// levels have been played. SetContestRules runs from ResetRules after mContest is known, joins the
// contest's locks with those for tools not yet taught, and strips matching scrolls from the level
// and the piece pool. CheckContestResult later compares the best marks of the group's other levels
// with their goals and adds the outcome of the current one.
enum Lock { NOTHING = 0, POLISHER = 1, CARVER = 2, FILLER = 4, AMULETS = 8 };

struct ContestRules {
    int firstLevel;
    int relaxedLocks; // Relaxed has no enemies, so it locks a tool where the others lock the amulets
    int locks;
    int bursterUses = GameBoard::kUnlimitedBursterUses;
};
// Rows are found by a contest's first level; a contest without a row has no locks. In the last row
// Relaxed locks the filler, the other modes lock the amulets, and the burster has three uses.
constexpr std::array<ContestRules, 6> kContestRules{{
    {15, FILLER, FILLER},
    {24, CARVER, CARVER},
    {35, POLISHER, AMULETS},
    {46, NOTHING, NOTHING, 5},
    {58, FILLER, FILLER | AMULETS},
    {71, FILLER, AMULETS, 3},
}};

// The last level before each tool is taught.
constexpr int kLastWithoutFiller = 2;
constexpr int kLastWithoutPolisher = 4;
constexpr int kLastWithoutCarver = 9;

constexpr float kFitFactorWithoutCarver = 1.15f;

ContestRules RulesOf(int level)
{
    if (const ContestGroup* group = FindContestGroup(level))
        for (const ContestRules& rules : kContestRules)
            if (rules.firstLevel == group->firstLevel)
                return rules;
    return {level, NOTHING, NOTHING};
}

} // namespace

void GameBoard::SetContestRules()
{
    // In a replay the journey's own level counts too. Replaying level 3 from journey level 12
    // gives 12, so no tool is locked as untaught.
    const int furthestLevel = std::max(mLevel, mReplayLevel != 0 ? mJourneyLevel : 0);
    const ContestRules rules = RulesOf(mContest ? mLevel : 0);
    const int locks = mGameMode == GAME_MODE_RELAXED ? rules.relaxedLocks : rules.locks;
    mPolisherLocked = furthestLevel <= kLastWithoutPolisher || (locks & POLISHER);
    mFillerLocked = furthestLevel <= kLastWithoutFiller || (locks & FILLER);
    mCarverLocked = furthestLevel <= kLastWithoutCarver || (locks & CARVER);
    mAmuletsLocked = locks & AMULETS;
    mBursterUses = rules.bursterUses;
    if (!mContest)
        return;

    if (mFillerLocked)
        ForbidScroll(SCROLL_FILLER);
    if (mPolisherLocked)
        ForbidScroll(SCROLL_POLISHER);
    if (mCarverLocked) {
        ForbidScroll(SCROLL_CARVER);
        // Starts from the level record, not the current percentage, so repeated resets do not add
        // up. A chance of 50 becomes 57, and 90 is capped at 100.
        const float fit = mApp->mLevelRecords[mLevel - 1].mFitChance * kFitFactorWithoutCarver;
        mConveyerFitPercent = static_cast<int>(std::clamp(fit, 0.f, 100.f));
    }
}

void GameBoard::ForbidScroll(int kind)
{
    mLevelScrolls &= ~ItemBit(kind);
    for (Grid& piece : mPieces)
        piece.mAllowedScrolls = mLevelScrolls;
}

// A contest is judged after its last level, and again whenever a level of it that was not won is replayed.
void GameBoard::CheckContestResult()
{
    const ContestGroup* group = FindContestGroup(mLevel);
    // A level with a best mark is not judged again, so this check has to run before the new mark
    // is stored.
    if (!mContest || !group || !HasEnded() || mLevelBest[mLevel - 1] != 0)
        return;
    mContestStoryIndex = group->resultStory;
    if (mLevel != group->lastLevel && mReplayLevel == 0)
        return;

    bool othersReached = true;
    // The current level is left out because its stored mark is still zero; HasWon speaks for it
    // below.
    for (int level = group->firstLevel; level <= group->lastLevel; ++level)
        if (level != mLevel && mLevelBest[level - 1] < GoalMark(mApp->mLevelRecords[level - 1].mGoal, level, mGameMode))
            othersReached = false;

    if (othersReached && HasWon()) {
        mContestOutcome = CONTEST_WON;
        mContestPrize += group->wonPrize;
        ++mMedals;
    } else if (!othersReached || mReplayLevel == 0) {
        // A replay that fails while the other levels reached their goals takes neither branch, so
        // the contest stays undecided.
        mContestOutcome = CONTEST_LOST;
        mContestPrize += group->lostPrize;
    }
}
