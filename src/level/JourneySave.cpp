/*
 * Writes the journey and the profile in one commit, with the carried coins taken out of the
 * profile for the write and put back if it fails.
 */
#include "level/JourneySave.h"

#include "framework/Board.h"
#include "framework/FileCommit.h"
#include "level/SavedGame.h"
#include "shell/GameApp.h"

#include <utility>

bool SaveJourneyAndProfile(const SavedGame& journey, const GameApp& app)
{
    PlayerProfile& profile = *app.profile();
    const int carried = std::exchange(profile.mCarriedCoins, 0);
    const std::string folder = Board::GetDataFolder();
    FileCommit commit(folder);
    // Path() begins with the data folder, while the commit takes names relative to it.
    if (GameFile* file = commit.Add(SavedGame::Path().substr(folder.size()))) {
        const std::vector<std::uint8_t> bytes = journey.ToBytes();
        file->Write(bytes.data(), 1, int(bytes.size()));
    }
    if (GameFile* file = commit.Add(GameApp::kProfileFileName))
        app.writeProfiles(file);
    if (commit.Commit())
        return true;
    // The coins have to be back before the profile is saved alone.
    profile.mCarriedCoins = carried;
    app.saveProfiles();
    return false;
}
