// Puts a started game straight onto any screen, as a well-equipped journey would find it.
#pragma once

#include "grid/Codes.h"
#include "level/SavedGame.h"
#include "support/GameDriver.h"

class GameBoard;

// Puts a special piece into a place of the journey's jewel case.
void Carry(SavedGame& journey, int place, int specialType, int kind, int shape = 0, int gridType = GRID_TRIANGLES);
// Tools, coins, amulets and a full jewel case.
SavedGame RichJourney(int level, int gameMode);
// Makes that the player's saved journey, with the lessons switched off.
void StageJourney(const SavedGame& journey);
GameBoard& StageLevel(int level, int gameMode = GAME_MODE_NORMAL);
// Sets the first share (0..1) of the jewelry's ordinary slots, as a player would have.
void FillShare(Grid& jewelry, float share);

struct Stage {
    const char* name;
    void (*open)(int level); // needs a staged journey
    bool needsContest = false;
};
std::span<const Stage> EveryStage();
// The level at which the stage can be met, at or after the one asked for.
int LevelFor(const Stage& stage, int level);
