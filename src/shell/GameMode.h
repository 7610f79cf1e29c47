#pragma once

#include <array>

// The difficulty of a journey, and the index of its high-score table.
enum GameMode : int { GAME_MODE_RELAXED = 0, GAME_MODE_NORMAL = 1, GAME_MODE_INTENSE = 2 };

inline constexpr int kGameModeCount = 3;
inline constexpr std::array<const char*, kGameModeCount> kGameModeNames{"Relaxed", "Normal", "Intense"};
