// The journey map between levels: where the player stands, and the roads that lead on from there. Its rules, hint
// balloons, drawing and particles are in map/.
#pragma once

#include "framework/BRAnimation.h"
#include "framework/CubicBezierCurve.h"
#include "screens/Screen.h"
#include "shell/Balloon.h"
#include "shell/LevelRecord.h"
#include "shell/StandardDialogListener.h"
#include "shell/particles/ParticleManager.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

struct SavedGame;

enum MapMode { MAP_MODE_NEW_JOURNEY = 7, MAP_MODE_FROM_TITLE = 8, MAP_MODE_RETURNING = 9 };

// Also the ids of the map's buttons.
enum MapAction {
    MAP_ACTION_NONE = 0,
    MAP_ACTION_MAIN_MENU = 1,
    MAP_ACTION_NEW_GAME = 2,
    MAP_ACTION_PLAY = 3,
    MAP_ACTION_CONTINUE = 4,
    MAP_ACTION_STORE = 5,
    MAP_ACTION_REPLAY = 6,
};

class GameMap : public Screen, public StandardDialogListener {
public:
    // won, contest and replay describe the level just left.
    GameMap(GameApp* app, int mode, bool won, int contest, int replay);
    ~GameMap() override;

    void TouchBegan(int x, int y, unsigned touchId) override;
    void TouchMoved(int x, int y, unsigned touchId) override;
    void TouchEnded(int x, int y, unsigned touchId) override;
    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;
    void Update() override;
    void ButtonDepress(int id) override;
    void AddedToManager() override;
    void MouseMove(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseDown(int x, int y, int code) override;
    void MouseUp(int x, int y, int code) override;
    void standardDialogClosed(Board* dialog, int result) override;
    void DeleteButtons() {} // mButtons owns them
    void MouseUpdate() {}

    // How the map was entered
    int mMode;
    bool mWon;
    int mContest;
    int mReplay;

    // The journey
    std::string mPlayerName;
    int mLevel = 1; // the level to play next; one past the last when the journey is finished
    int mScore = 0;
    int mScoreCountUp = 0; // still to be counted into mScore
    int mCoins = 0;
    int mLives = 0;
    int mMedals = 0;
    int mGameMode = 0;
    std::array<int, kLevelCount> mBestValues{};
    int mCarverUses = 0;
    int mFillerUses = 0;
    bool mNoFiller = false; // the running contest forbids the tool
    bool mNoCarver = false;
    int mStoreIndex = 0;

    // Buttons, null while not on the map
    AlphaButton* mMainMenuButton = nullptr;
    AlphaButton* mNewGameButton = nullptr;
    AlphaButton* mPlayButton = nullptr;
    AlphaButton* mContinueButton = nullptr;
    AlphaButton* mStoreButton = nullptr;
    AlphaButton* mReplayButton = nullptr;
    bool mDialogOpen = false;
    bool mStartRequest = false;   // raised by the game-mode dialog
    bool mJourneyGivenUp = false; // New Game was confirmed: the old journey's carried coins go with it at Play
    int mTick = 0;

    // The played dot under the pointer
    int mHoverLevel = 0;
    int mGlowAlpha = 96;
    bool mGlowRising = true;

    // Leaving
    int mAction = MAP_ACTION_NONE;
    bool mMusicHeld = true; // false when the music plays on under a mini-game's introduction
    float mZoom = 1;
    float mZoomSpeed = 0;
    float mZoomX = 0;
    float mZoomY = 0;

    // The hint balloon
    std::unique_ptr<Balloon> mBalloon;
    bool mBalloonTapCloses = false;

    // Particles
    BRAnimation mLightAnimation;
    BRAnimation mCandleAnimation;
    CubicBezierCurve mMarkerCurve;
    ParticleManager mParticles;

private:
    static constexpr int kFirstStoreLevel = 4;
    static constexpr int kSalesmanIntroduction = 32; // the number of both its text and its hint flag

    void LoadGame();
    void TakeJourney(const SavedGame& journey);
    void SetContestRules();
    void UpdateJewelryTools();
    void StartScoreCountUp();
    void PlayerScoreUpdate();
    void RestartJourney();
    int CappedLevel() const;
    bool IsPlayed(int level) const;

    void AddButtons();
    void InitButtons();
    void RemoveButtons();
    bool CheckOverLevel();
    void ShowReplayButton(bool shown);
    void UpdateMouseOverMarker();

    void StartTransitionOut();
    void StartZoom();
    void Transition();
    void ContinueJourney();

    void AddBalloon();
    void AddSalesmanIntroduction();
    void AddSalesmanBalloon(int text);
    void AddReplayHint();
    void ShowBalloon(std::string_view text);
    Balloon* InteractiveBalloon() const;
    void handleBalloonMessage(int answer);
    void hideInfoBalloon();

    void InitLightAnimations();
    void AddMarker();
    void AddLightEffect();
    void AddCandleLight();

    std::string LevelTitle(int level) const;
    void DrawHint(Graphics* g) const;
    void DrawDot(Graphics* g, int level) const;
    void DrawCaptions(Graphics* g) const;
    void DrawPlayerPanel(Graphics* g) const;
    void DrawHoveredLevel(Graphics* g) const;
};
