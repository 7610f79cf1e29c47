// Facts about the journey that several screens need.
#pragma once

#include "level/SavedGame.h"

#include <optional>

class PlayerProfile;

inline constexpr int kStoreCount = 7;

// The saved game, provided that the profile has started a journey.
std::optional<SavedGame> LoadJourney(const PlayerProfile& profile);
// Where a journey stands before its first level.
SavedGame FreshJourney(const PlayerProfile& profile);

// The village store, from 0, that serves a level.
int StoreIndexOf(int level);
