// The title screen. Its rules, drawing and particles are in menu/.
#pragma once

#include "engine/Renderer.h"
#include "framework/BRAnimation.h"
#include "screens/Screen.h"
#include "screens/common/Lettering.h"
#include "shell/StandardDialogListener.h"
#include "shell/particles/ParticleManager.h"

#include <optional>
#include <string>

class MainMenu : public Screen, public StandardDialogListener {
public:
    // The design studio and the quit question have no button on the screen.
    enum ButtonId {
        BUTTON_NONE = 0,
        BUTTON_JOURNEY = 2,
        BUTTON_DESIGN = 3,
        BUTTON_HIGH_SCORES = 4,
        BUTTON_OPTIONS = 5,
        BUTTON_HOW_TO_PLAY = 6,
        BUTTON_QUIT = 7,
        BUTTON_STUDIO = 11,
        BUTTON_SHARE = 12,
    };
    enum class TitleState { Appearing, ShineRising, ShineFalling };
    static constexpr float kSmallestBreath = 0.95f; // the panel's least scale once it has grown

    // The line under "Welcome" that names the player, kept to one line so that the journey button never covers it.
    static FittedName WelcomeNameLine(const std::string& name);

    explicit MainMenu(GameApp* app);
    ~MainMenu() override;

    void TouchBegan(int x, int y, unsigned touchId) override;
    void TouchMoved(int x, int y, unsigned touchId) override;
    void TouchEnded(int x, int y, unsigned touchId) override;
    Board* UpdateF(float step) override;
    void UpdateIdleF(float step) override;
    void Draw(Graphics* g) override;
    using Board::InputEnded;
    void InputEnded(int id, const char* text) override;
    void BackButtonPressed() override;
    void Update() override;
    void ButtonDepress(int id) override;
    void AddedToManager() override;
    void standardDialogClosed(Board* dialog, int result) override;

    // Rules
    AlphaButton* mJourneyButton = nullptr;
    AlphaButton* mHighScoresButton = nullptr;
    AlphaButton* mOptionsButton = nullptr;
    AlphaButton* mHowToPlayButton = nullptr;
    AlphaButton* mStudioButton = nullptr;
    AlphaButton* mShareButton = nullptr;
    int mTick = 0;
    int mAction = BUTTON_NONE; // waits for the transition to cover the screen
    bool mRatePending = false;
    float mRateDelay = 0;

    // The framed panel, the title and the water
    float mFrameX = 582;
    float mFrameY = 363;
    bool mIntroDone = false;
    bool mFramePulseUp = false;
    float mFrameScale = 0.05f;
    float mFrameAlpha = 0;
    float mFrameAlphaSpeed = 1;
    float mGlowAlpha = 0;
    bool mGlowRising = true;
    float mGlowSpeed = 2;
    TitleState mTitleState = TitleState::Appearing;
    float mTitleScale = 0.8f;
    float mTitleAlpha = 0;
    float mTitleAlphaSpeed = 1;
    float mTitleShine = 0;
    float mTitleX = 400;
    float mTitleY = 85;
    float mWaterOffset = 0;
    bool mDrawWhole = false; // else the parts of the panel's and the title's pictures that don't show are left out

    // Particles
    BRAnimation mGoldDustAnimation;
    BRAnimation mVeilAnimationA;
    BRAnimation mVeilAnimationB;
    ParticleManager mGoldDust;
    ParticleManager mSparkles;
    ParticleManager mVeilParticles;

    // The still parts of the screen, kept as pictures while they stay the same: the scenery under the running water,
    // the water's edge, the bridal pair, the welcome and the buttons over the breathing panel and, once it has
    // appeared, the title.
    mutable engine::Layer mSceneryLayer{.opaque = true};
    mutable engine::Layer mWaterEdgeLayer;
    mutable engine::Layer mCoupleLayer;
    mutable engine::Layer mPanelLayer;
    mutable engine::Layer mTitleLayer;

private:
    void InitButtons();
    void Transition();
    void StartJourney();
    void LeaveFor(int action, Cover cover);
    bool ShowDueRatePrompt(float step);

    void Animate(float step);
    void GrowPanel(float step);
    void BreathePanel(float step);
    void PulseGlow(float step);
    void AnimateTitle(float step);

    void DrawScenery(Graphics* g);
    void DrawFrame(Graphics* g) const;
    void DrawInnerFrameAndGlow(Graphics* g) const;
    void DrawPanelPart(Graphics* g, PCImage* picture, FRect shown, std::optional<FRect> hole) const;
    void DrawPanelContent(Graphics* g);
    void DrawTitle(Graphics* g) const;

    void InitParticleAnimations();
    void EmitParticles();
    void AddParticle();
    void UISparklesUpdate();
    void AddBrideParticle();
};
