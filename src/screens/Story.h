// The tale between the levels: the opening, each contest's announcement and result, the wedding, and the card before
// a mini-game. Its pages, motion, drawing and particles are in story/.
#pragma once

#include "framework/BRAnimation.h"
#include "screens/Screen.h"
#include "screens/common/PressFlags.h"
#include "screens/story/StoryText.h"
#include "shell/LevelRecord.h"
#include "shell/particles/ParticleManager.h"

#include <array>
#include <memory>
#include <string>

class PCImage;
class PowerUp;

enum MiniGameKind { MINI_GAME_HIDDEN_JEWELS = 1, MINI_GAME_JEWEL_MEMORY = 2 };

class Story : public Screen {
public:
    static constexpr int kContinueButtonId = 2;
    static constexpr int kWeddingJewelryCount = 6;

    // value is the MiniGameKind of a mini-game's introduction, and the contest's outcome of a result.
    Story(GameApp* app, int index, int value);
    ~Story() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    void Update() override;
    void ButtonDepress(int id) override;
    void AddedToManager() override;
    void MouseDown(int x, int y, int code) override;
    void MouseUp(int x, int y, int code) override;
    void AddButtons();
    // The one button stays for as long as the board does, and mButtons owns it.
    void RemoveButtons() {}
    void DeleteButtons() {}
    void MouseUpdate() {}

    // What is told
    int mIndex; // a StoryIndex
    int mOutcome = 0;
    int mMiniGameKind = 0;
    int mTextPicture = 0; // which lettering introduces the mini-game
    int mPage = 1;
    std::array<std::string, kStoryHeadingCount> mHeadings;
    std::string mBody;

    // The journey
    int mLevel = 1;
    int mScore = 0;
    std::string mName;
    int mMedals = 0;
    int mGameMode = 0;
    std::array<int, kLevelCount> mBestValues{};

    // Input and leaving
    AlphaButton* mContinueButton = nullptr;
    PressFlags mMouseDown;
    int mLeaveId = 0;
    int mTick = 0;
    int mPageTicks = 0;

    // The backdrop
    float mFade = 0; // brightness of the whole screen
    float mFadeSpeed = 0.6f;
    bool mFadingIn = true;
    float mBackAlpha = 0; // the second backdrop over the first
    float mPictureAlpha = 0;
    float mPictureSpeed = 0.8f;
    float mCastleTint = 0; // above 0 once the finale's result has been read
    float mCastleTintSpeed = 0;

    // The scroll
    float mScrollX = 400;
    float mScrollY = -10;
    float mSwing = 0;
    float mSwingAngle = 0;
    bool mScrollOpen = false; // it has swung in and may unroll
    float mScrollScale = kScrollStartScale;
    float mScrollAlpha = 0;
    float mScrollAccel = 1;
    float mUnroll = 0;
    bool mClosing = false;
    bool mScrollSound = false; // this movement has been heard
    float mWeddingWidth = 0;
    // The scroll with its words, kept as one picture once it has come to rest.
    engine::Layer mScrollLayer;

    // Particles
    BRAnimation mGoldDustAnimation;
    ParticleManager mParticles;

    // One of the bride's six jewels. The player's own picture of it, if there is one, flies in first.
    struct WeddingJewelry {
        enum class Phase { Hidden, Waiting, Appearing, Shown };

        std::unique_ptr<PCImage> mPicture;
        std::unique_ptr<PowerUp> mPowerUp;
        Phase mPhase = Phase::Hidden;
        float mDelay = 0;
        float mSpeed = 3;
        float mAlpha = 0;
    };
    std::array<WeddingJewelry, kWeddingJewelryCount> mJewelries;

private:
    static constexpr int kMiniGameLetterings = 6;
    static constexpr float kScrollStartScale = 0.05f;
    static constexpr float kUnrollReadable = 412;
    static constexpr float kUnrollFull = 530; // the last stretch only lets the seal's ribbon fall
    static constexpr float kWeddingScrollWidth = 625;

    // The opening's pages 1 to 3 are on one scroll.
    static constexpr int kDeparturePage = 3;
    static constexpr int kLetteringPage = 4;
    static constexpr int kProclamationPage = 5;
    // The finale's page 1 is the last contest's result.
    static constexpr int kWeddingPage = 2;
    static constexpr int kJewelsPage = 3;
    static constexpr int kFarewellPage = 4;

    bool IsOpening(int page) const;
    bool IsFinaleResult() const;
    bool IsWedding() const;

    void LoadGame();
    void TakeResources();
    void LoadStory();
    void InitButtons();
    void HandleTapOrTimeout();
    void StartTransitionOut();
    void Transition();
    void LeaveFinale();

    void SkipScrollOpening();
    void OpenProclamation();
    void TurnPage();
    void FadeToNextPage(float speed);
    void ShowWeddingCard();
    void Animate(float step);
    void UpdateFade(float step);
    void ReachNextPageInTheDark();
    void BeginWedding();
    void UpdateScroll(float step);
    void SwingScrollIn(float step);
    void FinishSwing();
    bool ScrollIsStill() const;
    void UnrollScroll(float step);
    void RollScrollUp(float step);
    void FadeScroll(float step, float direction);
    void DarkenCastle(float step);
    void UpdateWeddingScroll(float step);
    void RollWeddingScrollUp(float step);
    void PlayScrollSound(SoundEffect* sound);

    void LoadJewelryPictures();
    void CreateJewelries();
    void UpdateJewelries(float step);
    void UISparklesUpdate();

    void DrawBackdrop(Graphics* g) const;
    void DrawLettering(Graphics* g) const;
    void DrawScroll(Graphics* g);
    void DrawOpeningPage(Graphics* g) const;
    void DrawAnnouncement(Graphics* g) const;
    void DrawResult(Graphics* g) const;
    void DrawSeal(Graphics* g) const;
    void DrawWeddingScroll(Graphics* g);
    void DrawContinueButton(Graphics* g);
    void DrawJewelries(Graphics* g) const;
};
