// GameApp's calls up into the screens: every way from one full screen to the next.

#include "level/GameBoard.h"
#include "screens/GameMap.h"
#include "screens/HiddenJewels.h"
#include "screens/HighScores.h"
#include "screens/JewelMemory.h"
#include "screens/JewelStore.h"
#include "screens/MainMenu.h"
#include "screens/Story.h"
#include "shell/GameApp.h"

namespace {

// Given to GameMap and GameBoard when no level is being replayed.
constexpr int kNoReplay = 0;

// Builds the next screen and hands it to Board, keeping no pointer to it here. The constructor
// runs before SetBoard does, so it must not count on the new screen being the current one yet.
template <class Next, class... Args>
void SwitchTo(Args... args)
{
    Board::SetBoard(new Next(args...), true);
}

// Reuses BoardToMap with no contest and no replay, for screens that have at most a win to report.
void ReturnToMap(GameApp* app, bool won = false)
{
    app->BoardToMap(won, CONTEST_NONE, kNoReplay);
}

} // namespace

void GameApp::splashDone()
{
    SwitchTo<MainMenu>(this);
}

void GameApp::MainMenuToMap()
{
    SwitchTo<GameMap>(this, MAP_MODE_FROM_TITLE, /*won=*/false, CONTEST_NONE, kNoReplay);
}

void GameApp::MainMenuToStory()
{
    SwitchTo<Story>(this, STORY_OPENING, 0);
}

void GameApp::MainMenuToBoard()
{
    // The one switch here that turns design mode on. MapToBoard also builds a GameBoard but passes
    // false.
    SwitchTo<GameBoard>(this, /*newJourney=*/false, kNoReplay, GAME_MODE_RELAXED, /*designMode=*/true);
}

void GameApp::MainMenuToHighScores(int origin, int score, int mode, int ranking, int level)
{
    SwitchTo<HighScores>(this, origin, score, mode, ranking, level);
}

void GameApp::MapToBoard(bool newGame, int replayLevel, int gameMode)
{
    SwitchTo<GameBoard>(this, newGame, replayLevel, gameMode, /*designMode=*/false);
}

void GameApp::MapToStory(int index, int value)
{
    SwitchTo<Story>(this, index, value);
}

void GameApp::MapToJewelStore(int level)
{
    SwitchTo<JewelStore>(this, level);
}

void GameApp::MapToMainMenu()
{
    SwitchTo<MainMenu>(this);
}

void GameApp::BoardToMap(bool won, int contest, int replay)
{
    SwitchTo<GameMap>(this, MAP_MODE_RETURNING, won, contest, replay);
}

void GameApp::BoardToStory(int index, int outcome)
{
    SwitchTo<Story>(this, index, outcome);
}

void GameApp::BoardToMainMenu()
{
    SwitchTo<MainMenu>(this);
}

void GameApp::BoardToHighScores(int origin, int score, int mode, int ranking, int level)
{
    SwitchTo<HighScores>(this, origin, score, mode, ranking, level);
}

void GameApp::StoryToBoard()
{
    // Takes the same way as the map, so a change to how MapToBoard builds the board reaches
    // stories too.
    MapToBoard(/*newGame=*/false, kNoReplay, GAME_MODE_NORMAL);
}

void GameApp::StoryToMap(int afterOpening, int outcome)
{
    // Any nonzero afterOpening opens the map as a new journey and drops outcome. Otherwise outcome
    // is narrowed to won or not: CONTEST_WON gives true, every other value false. The map is told
    // CONTEST_NONE either way.
    if (afterOpening)
        SwitchTo<GameMap>(this, MAP_MODE_NEW_JOURNEY, /*won=*/false, CONTEST_NONE, kNoReplay);
    else
        ReturnToMap(this, outcome == CONTEST_WON);
}

void GameApp::StoryToJewelMemory()
{
    SwitchTo<JewelMemory>(this);
}

void GameApp::StoryToHiddenJewels()
{
    SwitchTo<HiddenJewels>(this);
}

void GameApp::StoryToHighScores(int origin, int score, int mode, int ranking, int level)
{
    SwitchTo<HighScores>(this, origin, score, mode, ranking, level);
}

void GameApp::JewelStoreToMap()
{
    ReturnToMap(this);
}

void GameApp::MiniGameToMap()
{
    ReturnToMap(this);
}

void GameApp::HighScoresToMap(bool won)
{
    ReturnToMap(this, won);
}

void GameApp::HighScoresToMainMenu()
{
    SwitchTo<MainMenu>(this);
}
