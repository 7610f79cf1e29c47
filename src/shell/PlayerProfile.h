#pragma once

#include <array>

class GameFile;

// Indexes into the studio's brushes. Those before the first are gold and the gems, in GemColor order.
inline constexpr int kPictureBrush = 7;
inline constexpr int kPearlBrush = 8;
inline constexpr int kCrownJewelBrush = 9;

// What the game remembers of the player outside the saved journey. There is one, gPlayerProfile; the screens reach it
// through GameApp::profile(), change its fields directly and decide when to save.
class PlayerProfile {
public:
    static constexpr int kNameSize = 64;
    static constexpr int kSongCount = 4;
    static constexpr int kDesignCount = 5;
    static constexpr int kHintCount = 60;
    static constexpr int kBrushCount = 10;
    static constexpr int kPictureCount = 8;
    static constexpr int kCrownJewelCount = 30;
    static constexpr int kMiniGameCount = 9;

    void clear();
    // Forgets what belongs to one journey.
    void newGame();
    void setName(const char* name);

    // Both return false when the file gives out. A short record leaves the fields after its end as they were.
    bool load(GameFile* file);
    bool save(GameFile* file) const;

    char mName[kNameSize]{};      // UTF-8
    bool mJourneyStarted = false; // the saved game is read only while this is set
    bool mShowTutorials = true;
    int mSaveSlot = 1;     // the number in the names of the player's files
    int mCarriedCoins = 0; // won in a mini-game and not yet in the saved game
    int mSongIndex = 0;    // the next level's song
    std::array<bool, kDesignCount> mDesignUsed{};
    char mDesignName[kDesignCount][kNameSize]{};
    std::array<int, kHintCount> mHints{}; // how often each tutorial step (0 to 31) and each later hint was shown
    int mLevelsSinceStore = 0;
    std::array<int, kBrushCount> mBrushUnlocked{}; // gold, the six gems, picture, pearl, crown jewel
    int mPicturesUnlocked = 0;
    int mCrownJewelsUnlocked = 0;
    std::array<bool, kMiniGameCount> mMiniGameSeen{}; // the file has room for the first seven only
};

extern PlayerProfile gPlayerProfile;
