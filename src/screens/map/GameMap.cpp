/*
 * Runs the map between levels: it loads the journey, opens design tools, counts the new score up
 * and steps the screen until the player leaves. The constructor settles the journey first, because
 * marker, balloon and buttons are all chosen from the level and the mode. After that, ticks drive
 * the counting, balloon and glow, while particles and zoom follow the time of the frame. Starting
 * over replaces only the journey's values and builds the buttons and particles anew on the same
 * screen.
 */
#include "screens/GameMap.h"

#include "framework/TickClock.h"
#include "level/CoinCounter.h"
#include "screens/common/Journey.h"
#include "shell/GameApp.h"
#include "shell/OMTransition.h"
#include "shell/Resources.h"

#include <algorithm>
#include <utility>

namespace {

// What reaching a level opens in the design studio.
struct BrushUnlock {
    int level;
    int brush;
};
// A level may open several brushes and therefore appear more than once. The entries are compared
// for equality with the current level, not as a minimum.
constexpr std::array<BrushUnlock, PlayerProfile::kBrushCount> kBrushUnlocks{{{2, 0},
                                                                             {2, 1},
                                                                             {3, 2},
                                                                             {4, 3},
                                                                             {4, kPictureBrush},
                                                                             {5, kCrownJewelBrush},
                                                                             {7, 4},
                                                                             {8, 5},
                                                                             {8, kPearlBrush},
                                                                             {15, 6}}};
constexpr int kLevelsPerPicture = 6;

constexpr std::array<CountingStep, 4> kScoreSteps{{{20002, 11111}, {2002, 1111}, {202, 111}, {17, 11}}};
constexpr float kReplayScoreShare = 0.2f;

TickClock sClock;

} // namespace

GameMap::GameMap(GameApp* app, int mode, bool won, int contest, int replay)
    : Screen(app), mMode(mode), mWon(won), mContest(contest), mReplay(replay)
{
    mApp->saveProfiles();
    // The resources are held before the animations are built, because those take their images from
    // them.
    Hold(sGameMapResources);
    InitLightAnimations();

    LoadGame();
    UpdateJewelryTools();
    StartScoreCountUp();

    AddMarker();
    AddLightEffect();
    AddBalloon();
    AddCandleLight();
    AddedToManager();
    StartMusic(MUSIC_MAP, "music/gamemap.ogg");
    StartFadeIn();
}

GameMap::~GameMap()
{
    // The music is given back only if this screen really holds it.
    if (mMusicHeld)
        mApp->UnloadMusic(MUSIC_MAP);
}

void GameMap::LoadGame()
{
    const std::optional<SavedGame> saved = LoadJourney(Profile());
    // Without a saved game the map shows a new journey, whatever mode the caller asked for.
    if (!saved)
        mMode = MAP_MODE_NEW_JOURNEY;
    const SavedGame journey = saved.value_or(FreshJourney(Profile()));
    TakeJourney(journey);
    // Coins carried in the profile come on top of those in the journey.
    mCoins = journey.mCoins + Profile().mCarriedCoins;
    mCarverUses = journey.mCarverUses;
    mFillerUses = journey.mFillerUses;
    // The rules depend on mLevel, so they are set after the journey has been taken over.
    SetContestRules();
}

// Everything that a new journey starts over. The coins are not among it.
void GameMap::TakeJourney(const SavedGame& journey)
{
    mPlayerName = journey.mPlayerName;
    mLevel = journey.mLevel;
    mScore = journey.mScore;
    mLives = journey.mLives;
    mMedals = journey.mMedals;
    mGameMode = journey.mGameMode;
    mBestValues = journey.mLevelBest;
    mStoreIndex = StoreIndexOf(mLevel);
}

// Some contest levels do without a tool: the filler at 15 to 17 and 58 to 62, the carver at 24 to
// 27, both ends included. Outside a contest both flags are false.
void GameMap::SetContestRules()
{
    const auto inContest = [this](int first, int last) { return mContest != 0 && mLevel >= first && mLevel <= last; };
    mNoFiller = inContest(15, 17) || inContest(58, 62);
    mNoCarver = inContest(24, 27);
}

void GameMap::UpdateJewelryTools()
{
    PlayerProfile& profile = Profile();
    for (const BrushUnlock& unlock : kBrushUnlocks) {
        if (unlock.level == mLevel)
            profile.mBrushUnlocked[unlock.brush] = 1;
    }
    if (profile.mBrushUnlocked[kPictureBrush]) {
        // Every six levels open another picture, but the brush comes with at least one: level 4
        // gives 0, raised to 1, and level 20 gives 3.
        const int pictures = std::clamp(mLevel / kLevelsPerPicture, 1, PlayerProfile::kPictureCount);
        // The larger number is kept, so a new journey at a low level does not take pictures away.
        profile.mPicturesUnlocked = std::max(profile.mPicturesUnlocked, pictures);
    }
    if (profile.mBrushUnlocked[kCrownJewelBrush]) {
        const int crownJewels = mApp->mLevelRecords[CappedLevel() - 1].mCrownJewelRange;
        profile.mCrownJewelsUnlocked = std::max(profile.mCrownJewelsUnlocked, crownJewels);
    }
}

// The saved score already holds the level just won. It is taken off again so that the player sees it arrive.
void GameMap::StartScoreCountUp()
{
    if (!mWon || mLevel <= 1)
        return;
    // The level just won is mLevel - 1, which lies at index mLevel - 2. The return above keeps
    // that index from going negative.
    int gain = mBestValues[mLevel - 2];
    // A replay counts for a fifth: a value of 5000 makes 1000 run up.
    if (mReplay != 0)
        gain = static_cast<int>(gain * kReplayScoreShare);
    // Kept between 0 and the score itself, so the displayed score cannot start below zero.
    mScoreCountUp = std::max(std::min(gain, mScore), 0);
    mScore -= mScoreCountUp;
}

// Moves a part of the remainder into the score on every third tick. Both change by the same step,
// so their sum stays the saved score. The sound comes with every third step, because a tick
// divisible by 9 is also divisible by 3.
void GameMap::PlayerScoreUpdate()
{
    if (mScoreCountUp <= 0 || mTick % 3 != 0)
        return;
    const int step = NextCountingStep(mScoreCountUp, kScoreSteps);
    mScore += step;
    mScoreCountUp -= step;
    if (mTick % 9 == 0)
        PlaySound(SOUND_SCORE_UP);
}

// Only the map starts over. The old journey stays whole, and can be resumed, until Play begins the new one.
void GameMap::RestartJourney()
{
    TakeJourney(FreshJourney(Profile()));
    mMode = MAP_MODE_NEW_JOURNEY;
    mJourneyGivenUp = true;
    // The win and the contest are forgotten before AddMarker runs, and the remaining count is
    // dropped, or points of the old journey would run into the new score.
    mWon = false;
    mContest = 0;
    mReplay = 0;
    mScoreCountUp = 0;
    mHoverLevel = 0;
    hideInfoBalloon();

    // The mode has changed, and with it the set of buttons, so they are removed and added again
    // instead of only moved.
    RemoveButtons();
    AddButtons();
    mParticles.clear();
    AddLightEffect();
    AddCandleLight();
    AddMarker();
}

int GameMap::CappedLevel() const
{
    return std::min(mLevel, kLevelCount);
}

bool GameMap::IsPlayed(int level) const
{
    // mLevel is the next level to play, so it does not count as played itself. Level 0, which
    // stands for no hover, is refused too.
    return level >= 1 && level < mLevel;
}

Board* GameMap::UpdateF(float step)
{
    for (int ticks = sClock.NextFrame(); ticks > 0; --ticks)
        Update();
    mParticles.updateF(step);
    // The growth is proportional to the zoom already reached, so the map rushes nearer ever
    // faster. A glitter transition leaves the zoom alone.
    if (mTransitionState == TRANSITION_FADE_OUT && !mApp->mTransition->mGlitter)
        mZoom += mZoom * mZoomSpeed * step;
    return nullptr;
}

void GameMap::Update()
{
    Transition();
    ++mTick;
    PlayerScoreUpdate();
    if (mBalloon)
        mBalloon->update();
    UpdateMouseOverMarker();
    // The request is cleared as it is read, so one request starts one transition.
    if (std::exchange(mStartRequest, false)) {
        mAction = MAP_ACTION_PLAY;
        StartTransitionOut();
    }
}
