// GameApp's profile.dat: the player's profile, the three high-score tables and each level's best value.

#include "framework/Board.h"
#include "shell/GameApp.h"
#include "shell/StoredFields.h"

namespace {

std::string ProfilePath()
{
    return std::string(Board::GetDataFolder()) + GameApp::kProfileFileName;
}

// The profile, then a table of entries per mode (a name and three words), then a best value per level.
constexpr std::size_t kProfileRecord = 702;
constexpr std::size_t kHiscoreEntry = PlayerProfile::kNameSize + 3 * 4;
constexpr std::size_t kFileSize = kProfileRecord + kGameModeCount * kHiscorePlaces * kHiscoreEntry + kLevelCount * 4;

template <class Stream, class Tables>
void HiscoreFields(Stream& io, Tables& tables)
{
    for (auto& table : tables) {
        for (auto& entry : table) {
            io.Text(entry.mName);
            io.Int32(entry.mScore);
            io.Int32(entry.mLevel);
            io.Int32(entry.mRanking);
        }
    }
}

template <class Stream, class Values>
void BestValueFields(Stream& io, Values& values)
{
    for (auto& value : values)
        io.Int32(value);
}

} // namespace

bool GameApp::loadProfiles()
{
    clearHiscores(kAllHiscoreTables);
    const auto file = OpenForReading(ProfilePath(), kFileSize);
    if (!file)
        return false;

    gPlayerProfile.load(file.get());
    loadHiscores(file.get());
    ReadFields(file.get(), [this](auto& io) { BestValueFields(io, mBestValue); });
    for (int& value : mBestValue)
        ClampCount(value);
    return true;
}

bool GameApp::saveProfiles() const
{
    GameFile* file = GameFileOpen(ProfilePath().c_str(), "wb");
    if (!file)
        return false;
    writeProfiles(file);
    // The writer remembers a failed write, and then keeps the old file.
    return GameFileClose(file);
}

bool GameApp::writeProfiles(GameFile* file) const
{
    const bool profile = gPlayerProfile.save(file);
    const bool hiscores = saveHiscores(file);
    return WriteFields(file, [this](auto& io) { BestValueFields(io, mBestValue); }) && profile && hiscores;
}

bool GameApp::loadHiscores(GameFile* file)
{
    const bool whole = ReadFields(file, [this](auto& io) { HiscoreFields(io, mHiscores); });
    for (HiscoreTable& table : mHiscores) {
        for (HiscoreEntry& entry : table) {
            ClampCount(entry.mScore);
            ClampCount(entry.mLevel, kLevelCount);
            entry.mRanking = std::min(entry.mRanking, kJewelerRankCount); // the default entries go below zero
        }
    }
    return whole;
}

bool GameApp::saveHiscores(GameFile* file) const
{
    return WriteFields(file, [this](auto& io) { HiscoreFields(io, mHiscores); });
}

void GameApp::clearProfiles()
{
    gPlayerProfile.clear();
}

void GameApp::deleteProfile()
{
    gPlayerProfile.clear();
}

void GameApp::newProfile(const char* name)
{
    gPlayerProfile.clear();
    gPlayerProfile.setName(name);
}
