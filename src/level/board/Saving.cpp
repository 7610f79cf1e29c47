// What the board takes from the saved journey, and what a level leaves in it.
#include "level/GameBoard.h"

#include "engine/Log.h"
#include "level/JourneySave.h"
#include "level/SavedGame.h"
#include "platform/Utilities.h"
#include "shell/GameApp.h"

#include <algorithm>

int GameBoard::LoadCoins() const
{
    const std::optional<SavedGame> game = SavedGame::Load();
    // Coins won before there was a journey to hold them go into the new one.
    return (game ? game->mCoins : 0) + Profile().mCarriedCoins;
}

bool GameBoard::LoadGame()
{
    const std::optional<SavedGame> game = SavedGame::Load();
    if (!game)
        return false;
    // A finished journey has no next level, so it can only be replayed.
    if (mReplayLevel == 0 && game->mLevel > kLevelCount)
        mReplayLevel = kLevelCount;
    mJourneyLevel = game->mLevel;
    mLevel = mReplayLevel != 0 ? mReplayLevel : game->mLevel;
    mScore = game->mScore;
    mPurse.mCoins = game->mCoins + Profile().mCarriedCoins;
    mLives = game->mLives;
    TakeEquipment(*game);
    mGoldenEyeTicks = game->mGoldenEyeTicks;
    CopyText(mPlayerName, game->mPlayerName);
    mMedals = game->mMedals;
    mGameMode = game->mGameMode;
    mLevelBest = game->mLevelBest;
    mJourneyId = game->mJourneyId;

    LoadLevel();
    Reset(false);
    LoadCase(*game);
    return true;
}

void GameBoard::TakeEquipment(const SavedGame& game)
{
    std::ranges::copy(game.mAmulets, mAmulets.begin());
    mPolisherUses = game.mPolisherUses;
    mCarverUses = game.mCarverUses;
    mFillerUses = game.mFillerUses;
}

void GameBoard::LoadCase(const SavedGame& game)
{
    for (int place = 0; place < kJewelCasePlaces; ++place) {
        game.RestoreSlot(place, mJewelCase[place]);
        Grid* piece = PieceInCase(place);
        if (!piece)
            continue;
        game.RestorePiece(place, *piece);
        for (const Cell& cell : piece->FilledCells())
            engine::Log("PIECE %d %d color = %d", IndexOf(*piece), piece->IndexOf(cell), cell.mContent);
    }
    SettleCasePieces();
}

void GameBoard::SaveGame()
{
    if (HasWon())
        mValueSeen = mPuzzle.mValue;
    LandWhatStillFlies();
    // An unfinished level neither costs nor earns tools and amulets.
    if (!mNewJourney && !mJewelryComplete)
        if (const std::optional<SavedGame> before = SavedGame::Load())
            TakeEquipment(*before);
    CheckContestResult();
    if (HasWon())
        RecordBestValue();
    else if (!mContest)
        ForgetLevelHints();

    SaveJourneyAndProfile(JourneySoFar(), *mApp);
}

void GameBoard::LandWhatStillFlies()
{
    mPurse = {.mCoins = std::max(mPurse.Total(), 0)};
    mPolisherUses += mToolArriving[TOOL_POLISHER - 1];
    mCarverUses += mToolArriving[TOOL_CARVER - 1];
    mFillerUses += mToolArriving[TOOL_FILLER - 1];
    mToolArriving = {};
    for (int kind = 0; kind < kEnemyKindCount; ++kind)
        if (mAmulets[kEnemyKindCount + kind] > 0)
            mAmulets[kind] = 1;
    for (JewelCaseSlot& slot : mJewelCase) {
        if (slot.mEffect == CASE_EFFECT_POLISHER_FIRST_WAVE) {
            slot.mEffect = CASE_EFFECT_NONE;
            slot.mEffectTicks = 0;
        }
    }
}

// A replay adds only its improvement to the score.
void GameBoard::RecordBestValue()
{
    int& best = mLevelBest[mLevel - 1];
    if (mValueSeen > best) {
        mScore += mValueSeen - (mReplayLevel != 0 ? best : 0);
        best = mValueSeen;
    }
    mApp->mBestValue[mLevel - 1] = std::max(mApp->mBestValue[mLevel - 1], mValueSeen);
}

// The player will see this level again, and may need its tips again.
void GameBoard::ForgetLevelHints()
{
    for (int hint = 0; hint < PlayerProfile::kHintCount; ++hint)
        if (mHintsThisLevel[hint] && Profile().mHints[hint] > 0)
            --Profile().mHints[hint];
}

// A contest moves on whether a level was won or not.
int GameBoard::NextJourneyLevel() const
{
    if (mReplayLevel != 0)
        return mJourneyLevel;
    return (mContest ? HasEnded() : HasWon()) ? mLevel + 1 : mLevel;
}

SavedGame GameBoard::JourneySoFar()
{
    SavedGame game;
    game.mLevel = NextJourneyLevel();
    // With the last life go the score and the medals, but not the way that the player has come.
    if (mLives > 0) {
        game.mScore = mScore;
        game.mLives = mLives;
        game.mMedals = mMedals;
    }
    game.mCoins = mPurse.mCoins + mContestPrize;
    std::copy_n(mAmulets.begin(), kEnemyKindCount, game.mAmulets.begin());
    game.mPolisherUses = mPolisherUses;
    game.mCarverUses = mCarverUses;
    game.mFillerUses = mFillerUses;
    // The Golden Eye that the tutorial lends stays in the first level.
    game.mGoldenEyeTicks = mLevel == 1 && mReplayLevel == 0 ? 0 : mGoldenEyeTicks;
    CopyText(game.mPlayerName, mPlayerName);
    game.mGameMode = mGameMode;
    game.mLevelBest = mLevelBest;
    game.mJourneyId = mJourneyId;
    for (int place = 0; place < kJewelCasePlaces; ++place)
        game.KeepPlace(place, mJewelCase[place], PieceInCase(place));
    return game;
}
