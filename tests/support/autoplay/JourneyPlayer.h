// Plays the game from whatever screen is up, by touches alone: it reads the stories, shops every few levels, and plays
// the levels and the mini-games. It keeps a diary of what it has seen.
#pragma once

#include "shell/GameMode.h"
#include "support/GameDriver.h"
#include "support/autoplay/MiniGamePlayer.h"

#include <set>

class GameBoard;
class GameMap;
class GameModeDialog;
class JewelStore;
class Story;

class JourneyPlayer {
public:
    struct Diary {
        std::vector<int> levelsPlayed; // with the repeats
        int levelsLost = 0;
        std::set<int> stories; // by StoryIndex
        bool sawWedding = false;
        std::set<int> miniGamesWon; // by the level that they come before
        int purchases = 0;
        int sales = 0;
        bool gotStuck = false;
    };

    JourneyPlayer(GameDriver& game, GameMode mode) : mGame(game), mMode(mode), mHand(game), mMiniGames(mHand) {}

    // `done` is asked between two moves. False when the player got stuck before that.
    bool PlayUntil(const std::function<bool()>& done);
    const Diary& GetDiary() const { return mDiary; }

private:
    void Move();
    void ChooseMode(const GameModeDialog& dialog);
    void Travel(const GameMap& map);
    void Read(const Story& story);
    void PlayLevel(const GameBoard& board);
    void PlayMiniGame(const MiniGame& game);
    void Shop(const JewelStore& store);
    bool Trade(const JewelStore& store, int slot);

    GameDriver& mGame;
    GameMode mMode;
    Hand mHand;
    MiniGamePlayer mMiniGames;
    Diary mDiary;
    int mLevelOfLastShopping = 0;
};
