// Building the board, and putting a level into its starting state.
#include "level/GameBoard.h"

#include "framework/PCImage.h"
#include "level/SavedGame.h"
#include "platform/AdManager.h"
#include "platform/BuildSettings.h"
#include "platform/Chance.h"
#include "shell/GameApp.h"
#include "shell/OMTransition.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// Builds the board and brings it to the start of a level. The constructor lays out the fixed
// places and animations, fills the piece pool, and then opens the studio, loads a saved game or
// starts a new journey. StartJourney loads a level and calls Reset, which sets the rules first and
// then the pieces, conveyor, meters and companions. The pool mPieces is shared by these steps: an
// inactive grid counts as free, and TakeFreePiece lays it out anew before handing it over. Game
// mode, level data and coins must be in place before Reset, since its parts read them.
struct FeedPace {
    int period; // ticks between two pieces
    float beltSpeed;
};
constexpr std::array<FeedPace, kGameModeCount> kFeedPace{{
    {50, 0.75f}, // Relaxed
    {40, 0.85f}, // Normal
    {30, 0.95f}, // Intense
}};

constexpr std::array<const char*, PlayerProfile::kSongCount> kSongs{"music/song1.ogg", "music/song2.ogg",
                                                                    "music/song3.ogg", "music/song4.ogg"};

constexpr int kStartingBonus = 50;
// From this level on, every fifth level brings one more enemy into it.
constexpr int kFirstLevelOfMany = 20;
constexpr int kLevelsPerEnemy = 5;
constexpr int kMostEnemiesBelowIntense = 2;

} // namespace

GameBoard::GameBoard(GameApp* app, bool newJourney, int replayLevel, int gameMode, bool designMode)
    : mApp(app), mNewJourney(newJourney), mDesignMode(designMode),
      mReplayLevel(std::clamp(replayLevel, 0, kLevelCount)), mShowDesignGrid(designMode)
{
    AdManager::StartLoadInterstitial(INTERSTITIAL_AD_UNIT_ID);
    InitializeData();
    LayOutCaseAndAmulets();
    BuildAnimations();
    // The pool has to be filled before a level is opened, because ResetPieces walks it.
    // TakeFreePiece reuses idle entries and adds none, so this size limits how many pieces can be
    // in play.
    mPieces.assign(kPiecePoolSize, Grid(this, nullptr, nullptr));

    // Design mode outranks the other choices. A new journey skips LoadGame altogether, and a saved
    // game that does not load falls back to a new journey, the one path here that uses gameMode.
    if (designMode)
        OpenStudio();
    else if (newJourney || !LoadGame())
        StartJourney(gameMode);

    ++Profile().mLevelsSinceStore;
    LoadNextSong();
    AddedToManager();
    mApp->mTransition->SetState(TRANSITION_FADE_IN);
    if (mLevelBroken)
        StartTransitionOut();
}

GameBoard::~GameBoard()
{
    for (const int slot : {MUSIC_LEVEL, MUSIC_WIN, MUSIC_FAIL})
        mApp->UnloadMusic(slot);
}

void GameBoard::InitializeData()
{
    Grid::InitializeData();
}

void GameBoard::LayOutCaseAndAmulets()
{
    // Neighbours in a row are 65 apart. The first place past the upper row returns to x 416 and
    // drops from y 9 to y 67.
    for (int place = 0; place < kJewelCasePlaces; ++place)
        mJewelCase[place].mRect = {416 + 65 * (place % kJewelCaseColumns), place < kJewelCaseColumns ? 9 : 67, 45, 39};
    mAmuletSlots[ENEMY_THIEF].mRect = {356, 568, 36, 32};
    mAmuletSlots[ENEMY_WITCH].mRect = {393, 568, 35, 32};
    mAmuletSlots[ENEMY_DRAGON].mRect = {429, 568, 37, 32};
}

void GameBoard::BuildAnimations()
{
    BuildCelAnimation(mFairyParticleAnim, IMAGE_FAIRY_PARTICLE, 3, Playback::Once);
    BuildCelAnimation(mGlitterAnim, IMAGE_PARTICLE_GOLDGLITTER, 5, Playback::Looped);
    BuildCelAnimation(mGlitterAddAnim, IMAGE_PARTICLE_GOLDGLITTER_ADD, 5, Playback::Looped);
    BuildCelAnimation(mGoldDustAnim, IMAGE_PARTICLE_GOLDDUST, 5, Playback::Looped);
    BuildCelAnimation(mGoldSparkleAnim, IMAGE_PARTICLE_GOLD_SPARKLE, 10, Playback::Looped);
    BuildCelAnimation(mSparkle1Anim, IMAGE_SPARKLE1, 25, Playback::Once);
    BuildCelAnimation(mSparkle2Anim, IMAGE_SPARKLE2, 25, Playback::Once);
    BuildCelAnimation(mSparkle3Anim, IMAGE_SPARKLE3, 20, Playback::Once);
    BuildCelAnimation(mSparkle4Anim, IMAGE_SPARKLE4, 20, Playback::Once);
    BuildCelAnimation(mThiefAnim, IMAGE_THIEF_PARTICLE, 3, Playback::Looped);
    BuildCelAnimation(mWitchAnim, IMAGE_WITCH_PARTICLE, 3, Playback::Looped);
    BuildCelAnimation(mDragonAnim, IMAGE_DRAGON_PARTICLE, 3, Playback::Looped);
}

void GameBoard::StartJourney(int gameMode)
{
    mNewJourney = true;
    mReplayLevel = 0;
    // ResetConveyor uses the mode as an index into kFeedPace, so a value outside the table must
    // not get through.
    mGameMode = std::clamp<int>(gameMode, GAME_MODE_RELAXED, GAME_MODE_INTENSE);
    mLives = SavedGame::kFullLives;
    mPurse.mCoins = LoadCoins();
    mJourneyId = Rand(1000000);
    CopyText(mPlayerName, Profile().mName);
    // The level is loaded first because Reset reads mLevel, mTimeLimit and the level's masks.
    LoadLevel();
    Reset(false);
}

void GameBoard::LoadNextSong()
{
    // This is a reference into the profile, so the step at the end carries over to the next board.
    // A stored 7 is out of range and becomes 3: song4 is played and 0 is left for next time.
    int& index = Profile().mSongIndex;
    if (index < 0 || index >= PlayerProfile::kSongCount)
        index = PlayerProfile::kSongCount - 1;
    mApp->LoadMusic(MUSIC_LEVEL, kSongs[index]);
    index = (index + 1) % PlayerProfile::kSongCount;
}

void GameBoard::Reset(bool keepCase)
{
    ResetRules();
    ResetPieces(keepCase);
    ResetConveyor();
    ResetMeters();
    ResetCompanions();

    mTickCount = 0;
    mIntroPhase = mDesignMode ? INTRO_FADED_IN : INTRO_START;
    mMusicDelay = mDesignMode ? 50 : 230;
    mMagicTool = TOOL_POINTER;
    mPuzzle.mSparkleLimit = 1;
    mBonusGroupFound = true;
    // The amulets for the enemy kinds outlast ResetMeters, which clears just the entries after
    // them. Those still owned are set up again here, numbered from 1, unless the contest rules
    // locked them.
    for (int kind = 0; kind < kEnemyKindCount; ++kind)
        if (mAmulets[kind] && !mAmuletsLocked)
            AmuletesSet(kind + 1);

    if (mDesignMode) {
        ShowStudioHelp();
    } else {
        ClearInfo();
        mPuzzle.CheckNeededColors();
    }
}

void GameBoard::ResetRules()
{
    mLevelEndState = LEVEL_PLAYING;
    mJewelryComplete = mTimeUp = mMeterToppedUp = false;
    mEndSignTicks = 0;
    mContestOutcome = CONTEST_NONE;
    mContestStoryIndex = mContestPrize = 0;
    // A time limit is what makes a level a contest. This must be settled before SetContestRules,
    // which reads mContest.
    mContest = mTimeLimit != 0;
    if (!mDesignMode)
        SetContestRules();
    if (!RunsHourglass())
        ForbidScroll(SCROLL_TIME);

    // Level 19 gets one enemy, level 20 gets 20 / 5 = 4 and level 25 gets 5. Below Intense the cap
    // brings those down to 2.
    mEnemiesLeft = mLevel < kFirstLevelOfMany ? 1 : mLevel / kLevelsPerEnemy;
    if (mGameMode != GAME_MODE_INTENSE)
        mEnemiesLeft = std::min(mEnemiesLeft, kMostEnemiesBelowIntense);
    mLastEnemyKind = 0;
    // AddEnemy waits for 3000 ticks after this mark and then acts on multiples of 40, so the first
    // enemy can come at tick 520.
    mEnemyRestTick = -2500;
}

void GameBoard::ResetPieces(bool keepCase)
{
    // With keepCase set, active pieces in the jewel case keep their contents and skip EmptyPiece;
    // all other grids are wiped.
    for (Grid& piece : mPieces)
        if (!keepCase || !piece.mActive || !piece.mInJewelCase)
            EmptyPiece(piece);
    if (keepCase)
        SettleCasePieces();

    mPieceHeld = mHasRotated = false;
    mRotateIdleCount = mTipIdleTicks = 0;
    mPlayClock = mPlaceNewest = mPlaceOldest = mSlowPlacements = 0;
    mPlaceTimes = {};
    mGemBursterState = mBursterTicks = mBursterGlow = mBursterLidIdle = 0;
    mBursterPhase = BURSTER_OPEN;
    mBursterGlowRising = mBursterGlowStop = false;
}

void GameBoard::ResetConveyor()
{
    mFeedPeriod = kFeedPace[mGameMode].period;
    // CounterUpdate finds a feed due when the counter reaches the period, so an empty belt is due
    // its first piece on the second update.
    mFeedCounter = mFeedPeriod - 2;
    mFeedSpeed = mBeltSpeed = kFeedPace[mGameMode].beltSpeed;
    mFeedCatchUp = mFeedRequested = false;
    mFastFeed = mCloverTicks = 0;
    mBeltHolders.fill({.mWidth = IMAGE_JEWEL_HOLDER->GetWidth(), .mHeight = IMAGE_JEWEL_HOLDER->GetHeight()});
}

void GameBoard::ResetMeters()
{
    mHourglassState = HOURGLASS_RUNNING;
    mTimeElapsed = mTimeRestore = mTimeRestoreDelay = 0;
    mBonusMeter = kStartingBonus;
    mBonusPending = mBonusDelay = {};
    mMeterFill = mMeterGlow = 0;
    mBonusDraining = mMeterGlowRising = mMeterGlowStop = false;
    mValueSeen = mValueShown = mValueToCount = 0;
    // The new purse is built from the old coin count and then assigned, so the coins survive while
    // the other fields return to their defaults.
    mPurse = {.mCoins = mPurse.mCoins};
    mToolArrivalDelay = mToolArriving = {};
    std::fill(mAmulets.begin() + kEnemyKindCount, mAmulets.end(), 0);
    mAmuletFlightTicks = 0;
}

void GameBoard::ResetCompanions()
{
    mSpareFlyingText.mDone = true;
    for (FlyingText& text : mFlyingTexts)
        text.mDone = true;
    for (PowerUp& powerUp : mPowerUps)
        powerUp.mActive = false;
    // DrawPlay follows mSign without a null test, so the pointer has to stay set; a fresh sign
    // replaces the old one.
    mSign = std::make_unique<GameSign>();
    mParticles.clear();
    mParticles2.clear();
    mParticles3.clear();

    mFairy.Init();
    DeleteBalloons();
    mHintsThisLevel = {};
    mTutorialPointerStep = mTutorialDelay = 0;
    mEndTipShown = false;
}

void GameBoard::EmptyPiece(Grid& piece) const
{
    piece.Init();
    piece.CreatePieceGrid(mGridType);
    ApplyLevelMasks(piece);
}

// The masks are copied into the piece, so a later change to a level mask does not reach it by
// itself. ForbidScroll therefore writes its change to the whole pool.
void GameBoard::ApplyLevelMasks(Grid& piece) const
{
    piece.mAllowedKinds = mLevelKinds;
    piece.mAllowedEggs = mLevelEggs;
    piece.mAllowedScrolls = mLevelScrolls;
    piece.mAllowedAmulets = mLevelAmulets;
    piece.mAllowCoins = mLevelCoins;
    piece.mCrownJewelRange = mLevelCrownRange;
}

// The grid may last have held a piece from another level, so it is laid out anew. Null when all are in use.
Grid* GameBoard::TakeFreePiece()
{
    for (Grid& piece : mPieces) {
        if (!piece.mActive) {
            // The piece is still inactive when it is handed over. The caller must activate it
            // before asking for another, or the same grid comes back.
            EmptyPiece(piece);
            return &piece;
        }
    }
    return nullptr;
}

// Works by distance from the start of the pool, so the argument must be an element of mPieces and
// not a copy.
int GameBoard::IndexOf(const Grid& piece) const
{
    return static_cast<int>(&piece - mPieces.data());
}

PlayerProfile& GameBoard::Profile() const
{
    return *mApp->profile();
}
