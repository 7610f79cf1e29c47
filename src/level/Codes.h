// The code sets of level play. Several of them are stored in files or passed to other screens as plain numbers.
#pragma once

enum MagicTool : int { TOOL_POINTER = 0, TOOL_POLISHER = 1, TOOL_CARVER = 2, TOOL_FILLER = 3 };

// Also the order of the amulets, and of the bits of a level's enemy mask.
enum EnemyKind : int { ENEMY_THIEF = 0, ENEMY_WITCH = 1, ENEMY_DRAGON = 2 };
inline constexpr int kEnemyKindCount = 3;

enum ContestOutcome : int { CONTEST_NONE = 0, CONTEST_WON = 1, CONTEST_LOST = 2 };

enum LeaveCode : int { LEAVE_NONE = 0, LEAVE_LEVEL = 12, LEAVE_STUDIO = 13 };

enum IntroPhase : int { INTRO_START = 0, INTRO_FADE_IN = 1, INTRO_FADED_IN = 2, INTRO_OVER = 3 };

enum LevelEndState : int {
    LEVEL_PLAYING = 0,
    LEVEL_WON = 1,
    LEVEL_WIN_EFFECT = 2,
    LEVEL_WIN_SIGN = 3,
    LEVEL_LOST = 4,
    LEVEL_LOSE_EFFECT = 5,
    LEVEL_LOSE_SIGN = 6,
};

enum HourglassState : int { HOURGLASS_RUNNING = 0, HOURGLASS_PAYING_OUT = 1, HOURGLASS_EMPTY = 2 };

enum BursterPhase : int { BURSTER_OPEN = 0, BURSTER_CLOSING = 1, BURSTER_CLOSED = 2 };

enum GameBoardButtonId : int {
    GAME_BUTTON_MENU = 1,
    GAME_BUTTON_POLISHER = 2,
    GAME_BUTTON_CARVER = 3,
    GAME_BUTTON_POINTER = 4,
    GAME_BUTTON_FILLER = 5,
    GAME_BUTTON_FEED = 6,
    GAME_BUTTON_CLEAR = 7,
    GAME_BUTTON_SAVE = 8,
    GAME_BUTTON_GRID = 9,
};

enum DesignWindow : int { DESIGN_WINDOW_NONE = 0, DESIGN_WINDOW_PICTURES = 1, DESIGN_WINDOW_CROWN_JEWELS = 2 };
