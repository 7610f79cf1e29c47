/*
 * Moves the profile to and from its file through one field list, which load and save both run,
 * each with its own kind of stream. Load then forces the numbers into range, even after a short
 * read.
 */
#include "shell/PlayerProfile.h"

#include "platform/Utilities.h"
#include "shell/StoredFields.h"

constinit PlayerProfile gPlayerProfile;

namespace {

constexpr int kOnlySaveSlot = 1;
constexpr int kStoredMiniGames = 7;

// The order and width of these calls are the file format, so a change shifts every later field of
// existing files. Profile is a parameter because save passes a const object.
template <class Stream, class Profile>
void Fields(Stream& io, Profile& profile)
{
    io.Text(profile.mName);
    io.Byte(profile.mJourneyStarted);
    io.Int32(profile.mSaveSlot);
    for (int design = 0; design < PlayerProfile::kDesignCount; ++design) {
        io.Byte(profile.mDesignUsed[design]);
        io.Text(profile.mDesignName[design]);
    }
    for (auto& hint : profile.mHints)
        io.Int32(hint);
    io.Int32(profile.mLevelsSinceStore);
    for (auto& brush : profile.mBrushUnlocked)
        io.Int32(brush);
    io.Int32(profile.mPicturesUnlocked);
    io.Int32(profile.mCrownJewelsUnlocked);
    for (int game = 0; game < kStoredMiniGames; ++game)
        io.Byte(profile.mMiniGameSeen[game]);
    io.Byte(profile.mShowTutorials);
    io.Int32(profile.mCarriedCoins);
    io.Int32(profile.mSongIndex);
}

} // namespace

void PlayerProfile::clear()
{
    *this = {};
}

void PlayerProfile::newGame()
{
    mMiniGameSeen = {};
    mCarriedCoins = 0;
    mSongIndex = 0;
}

void PlayerProfile::setName(const char* name)
{
    CopyText(mName, name);
}

bool PlayerProfile::load(GameFile* file)
{
    const bool whole = ReadFields(file, [this](auto& io) { Fields(io, *this); });

    // The stored number is read only to keep its place in the record.
    mSaveSlot = kOnlySaveSlot;
    for (int& hint : mHints)
        ClampCount(hint);
    ClampCount(mLevelsSinceStore);
    ClampCount(mPicturesUnlocked, kPictureCount);
    ClampCount(mCrownJewelsUnlocked, kCrownJewelCount);
    ClampCount(mCarriedCoins);
    // This is an index, so it stops at 3, while the picture count may equal its full 8.
    ClampCount(mSongIndex, kSongCount - 1);
    return whole;
}

bool PlayerProfile::save(GameFile* file) const
{
    return WriteFields(file, [this](auto& io) { Fields(io, *this); });
}
