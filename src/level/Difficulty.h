// How a level's record is scaled for the journey's GameMode, and which levels form the contests.
#pragma once

#include "shell/LevelRecord.h"

// The numbers that a level is played with. None of them can be 0 where the game divides by it.
struct LevelNumbers {
    int fitPercent = 0;
    int goal = 0;
    int timeLimit = 0; // ticks; 0 for an untimed level
    int bonusCapacity = 0;
};

LevelNumbers ScaleLevel(const LevelRecord& record, int level, int gameMode);

// The goal that the jewelry must reach to win the level.
int LevelGoal(int recordGoal, int level, int gameMode);

// The value from which a finished level counts as reached: for the contest judge, the map and the wedding. In Normal it
// is a little below LevelGoal.
int GoalMark(int recordGoal, int level, int gameMode);

struct ContestGroup {
    int firstLevel;
    int lastLevel;
    int resultStory;
    int wonPrize;
    int lostPrize;
};

// Null for a level outside the seven contests.
const ContestGroup* FindContestGroup(int level);
