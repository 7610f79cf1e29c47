// What the two mini-games share: the fairy's introduction, the signs, the clock, the coins and the way back to the map.
// Winnings are not saved here: they travel in the profile until the saved game is next written.
#pragma once

#include "framework/BRAnimation.h"
#include "level/CoinCounter.h"
#include "screens/Screen.h"
#include "screens/common/PressFlags.h"
#include "shell/Balloon.h"
#include "shell/particles/Emitting.h"
#include "shell/particles/ParticleManager.h"

#include <memory>

class GameSign;

class MiniGame : public Screen {
public:
    static constexpr int kExitButtonId = 1;

    ~MiniGame() override;

    void TouchBegan(int x, int y, unsigned touchId) override;
    void TouchEnded(int x, int y, unsigned touchId) override;
    void ButtonDepress(int id) override;
    void AddedToManager() override;
    void MouseMove(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseDown(int x, int y, int code) override;
    void MouseUp(int x, int y, int code) override;

    // The journey
    int mLevel = 1;
    int mGameMode = 1;

    // Input and leaving
    AlphaButton* mExitButton = nullptr;
    PressFlags mMouseDown;
    int mLeaveId = 0;

    // The clock, in ticks
    int mTick = 0; // stands still under a balloon
    int mTimeLimit = 0;
    int mTimeElapsed = 0;
    int mWellDoneTicks = 0; // both count from 1 once the game has ended that way
    int mTimeUpTicks = 0;

    // Coins
    CoinCounter mPurse;
    int mCoinsAtStart = 0;
    int mCarriedAtStart = 0;

    // Particles
    BRAnimation mSparkleAnimation;
    BRAnimation mSmokeAnimation;
    ParticleManager mParticles;

    // Announcements
    std::unique_ptr<GameSign> mSign; // null during the introduction
    std::unique_ptr<Balloon> mBalloon;
    bool mHintBalloon = false; // the balloon lets touches through to the game
    bool mGetReadyAfterBalloon = false;

protected:
    struct Frame {
        ResourceGroup* group;
        int musicSlot;
        int intro; // the number of both the tutorial text and the profile's hint flag
        int introBalloonY;
        int exitX, exitY;
        int coinFlightTicks;
    };

    // How stars fly apart from a box.
    struct StarBurst {
        int count;
        float inset; // in star cels, up and to the left
        float speed, speedSpread, endSpeed;
        float fadeSpeed;
        int pause, pauseSpread;
    };

    static constexpr int kGetReadyTicks = 300;

    MiniGame(GameApp* app, const Frame& frame);

    // Ends a subclass's constructor, once its game is dealt.
    void Begin();

    void BeginTick();
    bool ClockRuns() const;
    float TimeSpent() const; // from 0 to 1
    void UpdateEnding();
    void UpdateBalloon();
    void EndTick();
    void UpdateEffects(float step);

    bool HasEnded() const { return mWellDoneTicks != 0 || mTimeUpTicks != 0; }
    bool IntroIsShown() const { return mBalloon && !mHintBalloon; }
    bool SignIsActive() const;
    void DismissSign();
    void Win();
    void ShowHintBalloon(int text, int y, int lifeTicks);

    // Pays the coins, which are counted once they have flown to the counter.
    void LaunchCoin(int coins, Vector2 start, Vector2 via1, Vector2 via2, Vector2 counter);
    void BurstStars(const StarBurst& burst, int centreX, int centreY, int width, int height);

    void DrawEffects(Graphics* g);

private:
    void LoadGame();
    void InitButtons();
    void InitParticleAnimations();
    void PlayerCoinsUpdate();
    void AddBalloon();
    void ShowFairyBalloon(int text, int y, const char* button);
    void handleBalloonMessage(int answer);
    void hideInfoBalloon();
    void ShowSign(int kind, BRAnimation* smoke);
    void Leave();

    Frame mFrame;
};
