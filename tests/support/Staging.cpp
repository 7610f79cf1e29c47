/*
 * Builds a well-stocked saved game, makes it the player's journey and opens screens through the
 * app's own transitions. RichJourney fills the jewel case through Carry, StageJourney writes the
 * journey and the profile, and only then should a stage be opened; StageLevel does all of this in
 * one call. The work goes through the global app and profile, so the game must have been started
 * first.
 */
#include "support/Staging.h"

#include "level/Difficulty.h"
#include "level/GameBoard.h"
#include "platform/Utilities.h"
#include "screens/HighScores.h"
#include "screens/Story.h"
#include "shell/GameApp.h"

namespace {

// The level must belong to a contest group, since the result isn't checked for null; LevelFor
// finds such a level.
void ShowResult(int level, ContestOutcome outcome)
{
    gGameApp->BoardToStory(FindContestGroup(level)->resultStory, outcome);
}

// Stages marked true look up a contest group for their level. A replay opens the level before the
// one given, but at least 1, and the card alternates between the two mini games with odd and even
// levels.
constexpr Stage kStages[]{
    {"title", [](int) { gGameApp->MapToMainMenu(); }},
    {"opening", [](int) { gGameApp->MainMenuToStory(); }},
    {"map", [](int) { gGameApp->MainMenuToMap(); }},
    {"level", [](int) { gGameApp->StoryToBoard(); }},
    {"replay", [](int level) { gGameApp->MapToBoard(false, std::max(level - 1, 1), 0); }},
    {"store", [](int level) { gGameApp->MapToJewelStore(level); }},
    {"announcement",
     [](int level) { gGameApp->MapToStory(FindContestGroup(level)->resultStory - STORY_FIRST_RESULT + 1, 0); }, true},
    {"won", [](int level) { ShowResult(level, CONTEST_WON); }, true},
    {"lost", [](int level) { ShowResult(level, CONTEST_LOST); }, true},
    {"card", [](int level) { gGameApp->MapToStory(-1, level % 2 ? MINI_GAME_HIDDEN_JEWELS : MINI_GAME_JEWEL_MEMORY); }},
    {"hidden", [](int) { gGameApp->StoryToHiddenJewels(); }},
    {"memory", [](int) { gGameApp->StoryToJewelMemory(); }},
    {"scores",
     [](int level) {
         gGameApp->BoardToHighScores(HIGH_SCORES_AFTER_GAME_OVER, 9000 * level, GAME_MODE_NORMAL, level / 11, level);
     }},
    {"studio", [](int) { gGameApp->MainMenuToBoard(); }},
};

} // namespace

void Carry(SavedGame& journey, int place, int specialType, int kind, int shape, int gridType)
{
    Grid::InitializeData();
    const auto piece = std::make_unique<Grid>();
    piece->CreatePieceGrid(gridType);
    piece->SetSpecialPiece(specialType, kind, shape);
    piece->mActive = piece->mInJewelCase = true;
    // Places count from 0 but piece indices from 1, so place 0 holds piece 1. The piece is freed
    // on return.
    journey.KeepPlace(place, {.mPieceIndex = place + 1}, piece.get());
}

SavedGame RichJourney(int level, int gameMode)
{
    // Score and medals follow from the levels already played: level 12 gives 4200 * 11 = 46200
    // points and 11 / 11 = 1 medal.
    SavedGame journey{.mLevel = level,
                      .mScore = 4200 * (level - 1),
                      .mCoins = 1250,
                      .mLives = 4,
                      .mAmulets = {1, 0, 1},
                      .mPolisherUses = 5,
                      .mCarverUses = 8,
                      .mFillerUses = 6,
                      .mMedals = (level - 1) / 11,
                      .mGameMode = gameMode};
    CopyText(journey.mPlayerName, "Robin");
    // Level n is kept at index n - 1. Levels before the current one get twice their goal as best
    // score, so each of them needs a record; level 1 fills in nothing.
    for (int played = 1; played < level; ++played)
        journey.mLevelBest[played - 1] = 2 * gGameApp->mLevelRecords[played - 1].mGoal;

    struct Item {
        int type, kind, shape;
    };
    constexpr Item kCase[]{
        {SPECIAL_GEM, GEM_RUBY, 3},  {SPECIAL_FABERGE_EGG, 2, 0},  {SPECIAL_SCROLL, SCROLL_GOLDEN_EYE, 0},
        {SPECIAL_GEM, GEM_OPAL, 1},  {SPECIAL_PICTURE, 3, 0},      {SPECIAL_SCROLL, SCROLL_MAGIC_POLISHER, 0},
        {SPECIAL_CROWN_JEWEL, 4, 0}, {SPECIAL_GEM, GEM_EMERALD, 4}};
    int place = 0;
    for (const Item& item : kCase)
        Carry(journey, place++, item.type, item.kind, item.shape);
    return journey;
}

void StageJourney(const SavedGame& journey)
{
    gPlayerProfile.setName(journey.mPlayerName);
    gPlayerProfile.mJourneyStarted = true;
    gPlayerProfile.mShowTutorials = false;
    journey.Save();
    // The profile is saved last, so that the name and flags set above are in it.
    gGameApp->saveProfiles();
}

GameBoard& StageLevel(int level, int gameMode)
{
    StageJourney(RichJourney(level, gameMode));
    gPlayerProfile.mHints.fill(1);
    gGameApp->StoryToBoard();
    return *GameDriver::Top<GameBoard>();
}

void FillShare(Grid& jewelry, float share)
{
    // The share is of all filled cells, rounded down, and a skipped cell uses up its turn too.
    // With 40 cells and 0.5 the first 20 are visited, and those already set or special stay as
    // they are.
    int left = int(share * float(jewelry.mFilledCount));
    for (Cell& cell : jewelry.FilledCells()) {
        if (left-- <= 0 || !cell.IsEmpty() || cell.mSlot != 0)
            continue;
        // The gem comes from the group number, so all the any-gem slots of one group get the same
        // kind.
        const int anyGem = GEM_AMETHYST + cell.mGroup % (GEM_DIAMOND - GEM_GOLD);
        cell.mContent = cell.mContent == SLOT_GOLD      ? GEM_GOLD
                        : cell.mContent == SLOT_ANY_GEM ? anyGem
                                                        : GemForSlot(cell.mContent);
    }
    // Borders and value depend on the contents, so they are worked out again once the loop is
    // done.
    jewelry.SetBorders();
    jewelry.CalcValue();
}

std::span<const Stage> EveryStage()
{
    return kStages;
}

int LevelFor(const Stage& stage, int level)
{
    // The search has no upper end: a contest group must exist at or after the level. Other stages
    // keep the level as given.
    while (stage.needsContest && !FindContestGroup(level))
        ++level;
    return level;
}
