// The roads that lead off the map.
#include "screens/GameMap.h"

#include "level/Difficulty.h"
#include "screens/Story.h"
#include "screens/map/MapDots.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

#include <utility>

namespace {

struct MiniGameStop {
    int level; // it comes before this one
    MiniGameKind kind;
};

// In the order of the profile's flags.
constexpr std::array<MiniGameStop, PlayerProfile::kMiniGameCount> kMiniGames{{
    {5, MINI_GAME_HIDDEN_JEWELS},
    {11, MINI_GAME_JEWEL_MEMORY},
    {21, MINI_GAME_HIDDEN_JEWELS},
    {29, MINI_GAME_JEWEL_MEMORY},
    {32, MINI_GAME_HIDDEN_JEWELS},
    {40, MINI_GAME_HIDDEN_JEWELS},
    {43, MINI_GAME_JEWEL_MEMORY},
    {54, MINI_GAME_HIDDEN_JEWELS},
    {67, MINI_GAME_HIDDEN_JEWELS},
}};

// The index of the mini-game that waits before the level, or -1.
int UnseenMiniGame(const PlayerProfile& profile, int level)
{
    for (int i = 0; i < PlayerProfile::kMiniGameCount; ++i) {
        if (kMiniGames[i].level == level && !profile.mMiniGameSeen[i])
            return i;
    }
    return -1;
}

// The story that announces the contest starting at the level, or 0.
int AnnouncementBefore(int level)
{
    const ContestGroup* contest = FindContestGroup(level);
    if (!contest || contest->firstLevel != level)
        return 0;
    return contest->resultStory - STORY_FIRST_RESULT + STORY_FIRST_ANNOUNCEMENT;
}

} // namespace

void GameMap::StartTransitionOut()
{
    ShowReplayButton(false);
    mButtons.SetDisabled(true);
    if (mAction == MAP_ACTION_CONTINUE && UnseenMiniGame(Profile(), mLevel) >= 0)
        mMusicHeld = false;
    if (mMusicHeld)
        mApp->FadeOutMusic(MUSIC_MAP);

    if (mAction == MAP_ACTION_MAIN_MENU) {
        StartFadeOut(Cover::Glitter);
    } else {
        StartZoom();
        StartFadeOut(Cover::Black);
    }
}

void GameMap::StartZoom()
{
    // The pivot lies a little beyond the target, which therefore drifts towards the middle as the map grows.
    constexpr float kOvershoot = 0.15f;

    const bool toStore = mAction == MAP_ACTION_STORE;
    const MapDot dot = DotOf(mAction == MAP_ACTION_REPLAY ? mHoverLevel : mLevel);
    const int x = toStore ? mVisitStorePosX[mStoreIndex] : dot.CentreX();
    const int y = toStore ? mVisitStorePosY[mStoreIndex] : dot.CentreY();
    mZoomX = x + kOvershoot * (x - GetWidth() / 2);
    mZoomY = y + kOvershoot * (y - GetHeight() / 2);
    mZoomSpeed = toStore ? 0.025f : 0.02f;
    mZoom = 1.00001f;
    hideInfoBalloon();
    PlaySound(SOUND_MAP_ZOOM);
}

void GameMap::Transition()
{
    if (!PollCovered())
        return;
    switch (std::exchange(mAction, MAP_ACTION_NONE)) {
    case MAP_ACTION_MAIN_MENU:
        mApp->MapToMainMenu();
        break;
    case MAP_ACTION_PLAY: {
        // Without a New Game nothing was given up: coins carried where no saved game could be read go into the new
        // journey.
        const int carried = Profile().mCarriedCoins;
        Profile().newGame();
        if (!mJourneyGivenUp)
            Profile().mCarriedCoins = carried;
        Profile().mJourneyStarted = true;
        mApp->MapToBoard(true, 0, mGameMode);
        break;
    }
    case MAP_ACTION_CONTINUE:
        ContinueJourney();
        break;
    case MAP_ACTION_STORE:
        mApp->MapToJewelStore(CappedLevel());
        break;
    case MAP_ACTION_REPLAY:
        mApp->MapToBoard(false, mHoverLevel, GAME_MODE_NORMAL);
        break;
    }
}

// A contest's announcement comes first, then a mini-game not yet seen, then the level itself. The level takes its game
// mode from the saved game.
void GameMap::ContinueJourney()
{
    const int announcement = AnnouncementBefore(mLevel);
    if (announcement != 0 && mApp->mContestStory == 0) {
        mApp->mContestStory = announcement;
        mApp->MapToStory(announcement, 0);
        return;
    }
    mApp->mContestStory = 0;

    if (const int miniGame = UnseenMiniGame(Profile(), mLevel); miniGame >= 0) {
        Profile().mMiniGameSeen[miniGame] = true;
        mApp->MapToStory(STORY_MINI_GAME, kMiniGames[miniGame].kind);
    } else {
        mApp->MapToBoard(false, 0, GAME_MODE_NORMAL);
    }
}
