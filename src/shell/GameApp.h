#pragma once

#include "shell/GameMode.h"
#include "shell/HiscoreEntry.h"
#include "shell/LevelRecord.h"
#include "shell/MusicSlot.h"
#include "shell/PlayerProfile.h"

#include <array>
#include <string>

class BoardScene;
class OMTransition;
class GameFile;

// The application: it loads what lives for the whole run, switches between screens, plays their music and keeps the
// tables that they share. The host scene creates the one instance, gGameApp. The member functions are in shell/app/,
// by topic.
class GameApp {
public:
    static constexpr int kTutorialTextCount = 86;
    static constexpr int kTutorialStepCount = 32;
    static constexpr int kTipCount = 32;
    static constexpr int kAllHiscoreTables = -1;

    explicit GameApp(BoardScene* scene);
    virtual ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    virtual void InitHook();
    void Update(float step);

    // Hooks for a windowed host. The game needs none of them.
    virtual void ShutdownHook() {}
    virtual void LoadingThreadProc() {}
    virtual void LoadingThreadCompleted() {}
    virtual void ButtonPress(int) {}
    virtual void LostFocus() {}
    virtual void GotFocus() {}
    virtual void SwitchScreenMode() {}
    virtual void SwitchScreenMode(bool) {}
    virtual void SwitchScreenMode(bool, bool, bool) {}
    void LoadingIsFinished() {}
    void CacheSounds() {}
    void SetFocusToBoard() {}

    // Screen switches. A leaving screen calls its own once the transition has covered it, and is deleted at the end of
    // that frame.
    void splashDone();
    void MainMenuToMap();
    void MainMenuToStory();
    void MainMenuToBoard();
    void MainMenuToHighScores(int origin, int score, int mode, int ranking, int level);
    void MapToBoard(bool newGame, int replayLevel, int gameMode);
    void MapToStory(int index, int value);
    void MapToJewelStore(int level);
    void MapToMainMenu();
    void BoardToMap(bool won, int contest, int replay);
    void BoardToStory(int index, int outcome);
    void BoardToMainMenu();
    void BoardToHighScores(int origin, int score, int mode, int ranking, int level);
    void StoryToBoard();
    void StoryToMap(int afterOpening, int outcome);
    void StoryToJewelMemory();
    void StoryToHiddenJewels();
    void StoryToHighScores(int origin, int score, int mode, int ranking, int level);
    void JewelStoreToMap();
    void MiniGameToMap();
    void HighScoresToMap(bool won);
    void HighScoresToMainMenu();

    // Music. One track plays at a time, so starting a slot restarts its track and stopping any slot stops the music.
    bool LoadMusic(int slot, const char* path);
    void UnloadMusic(int slot);
    void PlayMusic(int slot, int unused = 0, bool noLoop = false);
    void FadeInMusic(int slot, int unused = -1, float rate = kMusicFadeInRate, bool noLoop = false);
    void FadeOutMusic(int slot, bool stop = true, float rate = kMusicFadeOutRate);
    void StopMusic(int slot);
    void StopAllMusic();
    void PauseMusic(int slot);
    void ResumeMusic(int slot);
    bool IsPlaying(int slot) const;

    // The profile file: the profile, the high scores and the best values. Nothing here saves unless it says so.
    PlayerProfile* profile() const { return &gPlayerProfile; }
    static constexpr char kProfileFileName[] = "profile.dat";
    bool loadProfiles();
    bool saveProfiles() const;
    // The profile file's contents into a writer that the caller opened and closes: for a save that goes with another.
    bool writeProfiles(GameFile* file) const;
    void clearProfiles();
    void deleteProfile();
    void newProfile(const char* name);

    // High scores; a table is a GameMode.
    bool loadHiscores(GameFile* file);
    bool saveHiscores(GameFile* file) const;
    void clearHiscores(int table);
    // Null when there is no such place.
    HiscoreEntry* hiscorePost(int table, int place);
    // Enters the player's score above any equal one and returns its place, or -1 when it is too low.
    int pokeHiscore(int table, int score, int ranking, int level);

    // The shipped text files.
    void LoadLevelData();
    void LoadTutorial();

    BoardScene* mScene = nullptr;
    int mWidth = 800;
    int mHeight = 600;
    OMTransition* mTransition = nullptr; // the scene owns it
    int mContestStory = 0;               // the announcement that the map has just shown, so that it is not shown twice

    std::array<std::string, kMusicSlotCount> mMusicPath;
    int mMusicSlot = MUSIC_NONE;
    MusicFadeMode mMusicFadeMode = MUSIC_FADE_NONE;
    float mMusicFadeRate = 0.002f;

    std::array<HiscoreTable, kGameModeCount> mHiscores{};
    std::array<int, kLevelCount> mBestValue{};

    std::array<LevelRecord, kLevelCount> mLevelRecords{};
    // These come from a file: fill them with platform/TextFiller.h, never through printf.
    std::array<std::string, kTutorialTextCount> mTutorialText;
    // The first level at which each step may show; a value above 100 is a code that is not compared with the level.
    std::array<int, kTutorialStepCount> mTutorialLevel{};
    std::array<int, kTipCount> mTipLevel{};                                // the level whose end shows each tip
    std::array<std::array<int, 2>, kTutorialStepCount> mTutorialPointer{}; // x and y of each step's pointer
};

extern GameApp* gGameApp;
