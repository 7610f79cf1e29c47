/*
 * Loads or starts a journey's saved state and maps levels to stores.
 */
#include "screens/common/Journey.h"

#include "platform/Utilities.h"
#include "shell/PlayerProfile.h"

#include <algorithm>
#include <array>

std::optional<SavedGame> LoadJourney(const PlayerProfile& profile)
{
    return profile.mJourneyStarted ? SavedGame::Load() : std::nullopt;
}

SavedGame FreshJourney(const PlayerProfile& profile)
{
    SavedGame journey;
    CopyText(journey.mPlayerName, profile.mName);
    return journey;
}

int StoreIndexOf(int level)
{
    // The search finds the first entry not below the level: 8 gives store 0, 9 gives 1, and
    // everything past 62 gives 6.
    constexpr std::array<int, kStoreCount - 1> kLastLevels{8, 17, 27, 38, 49, 62};
    return static_cast<int>(std::lower_bound(kLastLevels.begin(), kLastLevels.end(), level) - kLastLevels.begin());
}
