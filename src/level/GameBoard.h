// The screen on which one level is played, or, in design mode, the jewelry design studio. GameApp builds a new one for
// every level and the scene owns it. Its member functions are in level/board/, in the files named beside each topic
// below; the private steps follow under the names of their files, in the same order.
//
// Rules count ticks (Update); motion and fades follow the frame's time (UpdateF).
#pragma once

#include "engine/Renderer.h"
#include "framework/AlphaButtonManager.h"
#include "framework/BRAnimation.h"
#include "framework/Board.h"
#include "framework/drawing/DrawnBox.h"
#include "grid/Grid.h"
#include "level/BoardRecords.h"
#include "level/Codes.h"
#include "level/CoinCounter.h"
#include "level/Enemy.h"
#include "level/Fairy.h"
#include "level/FlyingText.h"
#include "level/GameSign.h"
#include "level/JewelCase.h"
#include "level/PowerUp.h"
#include "shell/Balloon.h"
#include "shell/GameMode.h"
#include "shell/LevelRecord.h"
#include "shell/PlayerProfile.h"
#include "shell/ResourceGroup.h"
#include "shell/StandardDialogListener.h"
#include "shell/particles/ParticleManager.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AlphaButton;
class GameApp;
struct SavedGame;

class GameBoard : public Board, public StandardDialogListener {
public:
    static constexpr int kUnlimitedBursterUses = 100000;
    static constexpr int kBonusSlots = 10;
    static constexpr int kToolCount = 3; // polisher, carver, filler: a MagicTool less 1
    static constexpr int kNewJewelryDialog = 14;

    // `gameMode` counts only for a new journey. `replayLevel` is 0 to play the journey's next level.
    GameBoard(GameApp* app, bool newJourney, int replayLevel, int gameMode, bool designMode);
    ~GameBoard() override;

    // Life and set-up (Construction, LevelSetUp)
    static void InitializeData();
    void Reset(bool keepCase);
    // False when a shipped level cannot be read.
    bool LoadLevel();
    void ResetLevel();
    // Writes the studio's design to the file of its slot; false without a slot. No button does this.
    bool SaveLevel() const;
    void SaveLevelDefaultData() {}
    void SaveLevelData() {}

    // The tick, and leaving (Tick)
    Board* UpdateF(float step) override;
    virtual void Update();
    void Popped(int) override {}
    void Transition();
    void StartTransitionOut();
    // Nothing lies over the board, and it is not fading in or out.
    bool IsFree() const;
    bool IsRunning() const { return IsFree() && !HasEnded(); }
    bool HasEnded() const { return mJewelryComplete || mTimeUp; }
    bool HasWon() const { return mJewelryComplete && !mTimeUp && mValueSeen >= mGoalValue; }
    bool HasBlockingBalloon() const { return mBalloon && !mBalloonNonBlocking; }
    // A contest in Relaxed has the bonus meter like any other level.
    bool RunsHourglass() const { return mContest && mGameMode != GAME_MODE_RELAXED; }
    // The filled part of the jewelry, 0 to 1.
    float JewelryProgress() const;

    // Input (Input, Buttons, PauseMenu)
    void TouchBegan(int x, int y, unsigned touchID) override;
    void TouchMoved(int x, int y, unsigned touchID) override;
    void TouchEnded(int x, int y, unsigned touchID) override;
    void BackButtonPressed() override;
    void standardDialogClosed(Board* dialog, int result) override;
    virtual void ButtonDepress(int id);
    virtual void AddedToManager();
    virtual void RemovedFromManager() {}
    virtual void MouseMove(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseDown(int x, int y, int button);
    virtual void MouseUp(int x, int y, int button);
    virtual void MouseWheel(int amount);
    void MouseUpdate() {}
    void OptionsDialogDone() {}
    void CheckboxChecked(int, bool) {}
    void screenModeSwitched() {}
    void ButtonsUpdate();

    // Conveyor (Feed, Belt, BeltPresses)
    void CounterUpdate();
    void CheckConveyer();
    void CarverConveyerPiece();
    void FourLeafUpdate();
    void AddJewelsToConveyer(int count);
    enum FabergeFit { FABERGE_UNTESTED = 1, FABERGE_FITS = 2 };
    FabergeFit CreateFabergePiece(int index);

    // The held piece, and placing it (HeldPiece, Placing)
    Grid* HeldPiece();
    void MouseRotateUpdate();
    void MouseOverUpate();
    // Lets the held piece go. Returns its index when it is to be placed in the jewelry, else -1.
    int PieceCheckUpdate();
    void AddPieceToPuzzle(int index);
    void OpalAndJewelGroupUpdate();

    // Rewards (Rewards)
    void GoldDustTail(int x, int y, int amount);
    // Null when all are busy.
    FlyingText* FreeFlyingText();
    FlyingText* ShowAward(int award, int x, int y, int hold);
    // The praise for a group of jewels worth `value`, kept clear of the other awards. False when no text is free.
    bool ShowGroupAward(int value, int x, int y);

    // Meters (Meters)
    void HourGlasUpdate();
    void TimeLeftBonusEffect();
    void BonusHolderUpdate();
    void HourGlasGlowUpdate();
    void PlayerCoinsUpdate();
    void JewelryValueUpdate();
    void BlingJewelry();

    // Magic tools (Tools)
    void MagicToolPuzzle();
    void MagicToolsUpdate();
    void GoldenEye();
    // The Golden Eye that the fairy lends to a player who has long held a piece without finding its place.
    void TipUpdate();

    // Jewel case and amulets (Case, Amulets)
    void CheckJewelCase();
    void JewelCasePieceEffectsUpdate();
    void JewelCasePieceGlowsUpdate();
    // Null for an empty place.
    Grid* PieceInCase(int place);
    void CheckAmulets();
    void AmuletsGlow();
    void AmuletesUpdate();
    void AmuletesSet(int amuletKind);

    // Enemies (Enemies; the enemy's own rules are in Enemy.cpp and enemy/)
    void AddEnemy();
    void BringEnemy(int kind);
    void UpdateEnemy();
    void EnemyDefeated(int kind);
    // `slot` is the robbed place of the jewel case, from 1, or 0.
    void EnemyWon(int kind, int slot);

    // The fairy, her balloons and the tutorial (Balloons, Tutorial, TutorialChoice)
    void FairyUpdate();
    void AddFairyBalloon(const char* text, int pause, int side, bool nonBlocking);
    void hideInfoBalloon();
    bool handleBalloonMessage(int result);
    void TutorialUpdate();

    // The life of pieces and jewelry, and the gem burster (JewelLife, Burster)
    void PiecesEffectUpdate();
    void DropZoneUpdate();
    void PuzzleUpdate();
    void JewelryGroupUpdate();
    void JewelryGlowUpdate();
    void JewelrySparklesUpdate();
    void BonusGroupCompleteEffect();

    // The end of the level, contests and the saved game (LevelEnd, Contests, Saving)
    void JewelryCompleteUpdate();
    void SaveJewelryImage() {}
    void SetContestRules();
    void CheckContestResult();
    void SaveGame();
    // False when there is no saved game; nothing is set up then.
    bool LoadGame();
    int LoadCoins() const;

    // Particle effects (Flights, Bursts, Glitter)
    void UISparklesUpdate();
    void AddFairyParticle();
    void AddSmokePuffEffect(int x, int y, int width, int height);
    enum GlitterKind { GLITTER_LEVEL_START = 0, GLITTER_LEVEL_WON = 1 };
    void GoldGlitter(GlitterKind kind);
    void LevelCompleteScoreEffect(int count, bool delayed);
    void BurnUp();

    // Design studio (Studio, StudioPainting)
    void UpdateBrushButtons();
    void UpdateJewelryButtons();
    void UpdateDesignWindow();
    void JewelryDesign();
    void DesignMouseOverUpate();
    void DesignAddPieceToPuzzle(int index);

    // Paints the pictures of the pieces in the case (Case).
    void Arrive() override;
    // Drawing (Drawing, PanelDrawing, MeterDrawing, StudioDrawing)
    void Draw(Graphics* g) override;
    virtual void DrawOverlay(Graphics*) {}
    void Draw3DBG(Graphics* g);
    // The whole board is drawn every frame, so there is nothing to repair after a wide jewelry.
    void Redraw2DHourGlas(bool) {}
    void Redraw2DPolisherButton() {}
    void Redraw2DFillerButton() {}
    void Redraw2DCarverButton() {}

    // The journey. Reset leaves these alone.
    GameApp* mApp = nullptr;
    bool mNewJourney = false;
    bool mDesignMode = false;
    bool mLevelEditor = false; // the game never sets it
    int mLevel = 1;
    int mReplayLevel = 0;
    int mJourneyLevel = 0; // where the journey stands during a replay
    int mGameMode = GAME_MODE_RELAXED;
    int mScore = 0;
    int mLives = 0;
    int mMedals = 0;
    CoinCounter mPurse;
    int mPolisherUses = 0;
    int mCarverUses = 0;
    int mFillerUses = 0;
    std::array<int, 2 * kEnemyKindCount> mAmulets{}; // those owned, then the ticks until those flying in land
    int mGoldenEyeTicks = 0;
    std::array<int, kLevelCount> mLevelBest{};
    char mPlayerName[PlayerProfile::kNameSize]{};
    int mJourneyId = 0;

    // The level
    std::optional<ResourceHold> mBackgroundHold;
    std::array<std::optional<ResourceHold>, 2> mCellSheetHolds; // by GridType
    PCImage* mBackground = nullptr;
    bool mLevelBroken = false; // its file cannot be read, so the board leaves at once without saving
    int mGridType = 0;
    int mGoalValue = 100;
    int mConveyerFitPercent = 0;
    int mTimeLimit = 0;
    int mBonusCapacity = 100;
    int mLevelKinds = 4095;
    int mLevelEggs = 31;
    int mLevelScrolls = 63;
    int mLevelAmulets = 7;
    int mLevelCoins = 1;
    int mLevelCrownRange = 30;
    Grid mPuzzle;
    mutable engine::Layer mJewelryLayer;          // its still parts, which change far less often than they are drawn
    engine::Layer mBackdropLayer{.opaque = true}; // the background with its names and hearts, drawn first
    Grid mDesignGrid{this, nullptr, nullptr};     // the whole lattice, which the studio draws as lines
    std::vector<Grid> mPieces;                    // the pool: on the belt, held, in the case or free

    // The tick
    int mTickCount = 0;
    int mIntroPhase = INTRO_START;
    int mIntroTicks = 0; // also times the steps of the level's end
    int mMusicDelay = 0;
    int mTransitionState = 0;
    int mLeaveCode = LEAVE_NONE;
    bool mAdsAllowed = true;
    bool mDialogOpen = false;
    bool mJewelryChanged = false;  // in this tick
    bool mBonusGroupFound = false; // set while a search for a bonus group is due
    float mPhase = 0;

    // Input. A press is set by MouseDown and cleared by the rule that takes it.
    AlphaButtonManager mButtonManager;
    AlphaButton* mMenuButton = nullptr;
    AlphaButton* mPolisherButton = nullptr;
    AlphaButton* mCarverButton = nullptr;
    AlphaButton* mPointerButton = nullptr;
    AlphaButton* mFillerButton = nullptr;
    AlphaButton* mFeedButton = nullptr;
    AlphaButton* mClearButton = nullptr;
    AlphaButton* mSaveButton = nullptr;
    AlphaButton* mGridButton = nullptr;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mPressPrimary = false;
    bool mPressSecondary = false;
    bool mPressPrimaryDouble = false;
    bool mPressSecondaryDouble = false;
    int mSecondTouchX = 0;
    int mSecondTouchY = 0;
    bool mSecondTouchDone = false; // it has turned the piece already

    // Conveyor
    int mFeedPeriod = 0;
    int mFeedCounter = 0;
    bool mFeedCatchUp = false; // the counter has been hurried for a short belt
    float mBeltSpeed = 0;
    float mFeedSpeed = 0; // of the next piece
    int mFastFeed = 0;    // pieces that the feed button still owes
    bool mFeedRequested = false;
    int mCloverTicks = 0;
    std::array<BeltHolder, kPiecePoolSize> mBeltHolders{};

    // The held piece
    bool mPieceHeld = false;
    RecordedPicture mPieceImage{120, 120}; // drawn in its stead while it turns
    int mRotateRequest = 0;                // 1 turns one way, any other number the other
    bool mRotateDirection = true;
    int mRotateIdleCount = 0;
    bool mHasRotated = false;
    std::string mInfoName; // the side panel
    int mInfoValue = 0;
    int mPlayClock = 0;               // stands still under the hourglass, so no placement is fast there
    std::array<int, 5> mPlaceTimes{}; // a ring of mPlayClock at the last placements
    int mPlaceNewest = 0;
    int mPlaceOldest = 0;
    int mSlowPlacements = 0;

    // Meters
    int mHourglassState = HOURGLASS_RUNNING;
    int mTimeElapsed = 0;
    int mTimeRestore = 0;
    int mTimeRestoreDelay = 0;
    bool mTimeUp = false;
    int mBonusMeter = 0;
    std::array<int, kBonusSlots> mBonusPending{}; // slot 0 flows at once, the others are gold dust in flight
    std::array<int, kBonusSlots> mBonusDelay{};
    bool mBonusDraining = false;
    int mMeterFill = 0;
    int mMeterGlow = 0;
    bool mMeterGlowRising = false;
    bool mMeterGlowStop = false;
    int mValueSeen = 0; // the jewelry's value at the last tick, and the level's result
    int mValueShown = 0;
    int mValueToCount = 0;

    // Magic tools
    int mMagicTool = TOOL_POINTER;
    std::array<int, kToolCount> mToolArrivalDelay{};
    std::array<int, kToolCount> mToolArriving{};
    std::array<float, kToolCount> mToolGlow{};
    int mPolishCount = 0;
    int mCarveCount = 0;
    int mFillCount = 0;

    // Jewel case and amulets
    std::array<JewelCaseSlot, kJewelCasePlaces> mJewelCase{};
    bool mArrived = false; // from then on a piece's picture is painted as it goes into the case
    std::array<RecordedPicture, kJewelCasePlaces> mCaseSlotImages;
    engine::Layer mCaseLayer; // the case as drawn, which changes far less often
    RecordedPicture mCasePieceImage{120, 120};
    std::array<AmuletSlot, kEnemyKindCount> mAmuletSlots{};
    int mAmuletFlightTicks = 0;

    // Gem burster
    int mBursterUses = kUnlimitedBursterUses;
    int mGemBursterState = 0; // how far the lid is shut
    int mBursterPhase = BURSTER_OPEN;
    int mBursterTicks = 0;
    int mBursterGlow = 0;
    bool mBursterGlowRising = false;
    bool mBursterGlowStop = false;
    int mBursterLidIdle = 0;

    // Enemies
    Enemy mEnemy;
    int mEnemyMask = 0;
    int mEnemiesLeft = 0;
    int mLastEnemyKind = 0; // an EnemyKind plus 1
    int mEnemyRestTick = 0;

    // The fairy and the tutorial
    Fairy mFairy;
    std::unique_ptr<Balloon> mBalloon;
    std::unique_ptr<Balloon> mBalloon2;
    std::unique_ptr<Balloon> mBalloon3;
    bool mBalloonNonBlocking = false;
    int mTipIdleTicks = 0;
    std::array<int, PlayerProfile::kHintCount> mHintsThisLevel{};
    int mTutorialPointerStep = 0; // 0 shows no pointer
    int mTutorialPointerX = 0;
    int mTutorialPointerY = 0;
    int mTutorialPointerPiece = 0; // the number, from 1, of the belt piece that it follows
    float mTutorialPointerPhase = 0;
    float mTutorialPointerBob = 0;
    int mTutorialPointerAlpha = 0;
    bool mTutorialPointerShowing = false;
    int mTutorialDelay = 0;
    bool mTutorialStopsFeed = false;
    bool mEndTipShown = false;

    // The end of the level, and contests
    int mLevelEndState = LEVEL_PLAYING;
    bool mJewelryComplete = false;
    int mEndSignTicks = 0;
    bool mMeterToppedUp = false;
    int mLivesBlinkTicks = 0;
    int mLivesBlinkCount = 0;
    bool mLivesBlinkOn = false;
    bool mContest = false;
    bool mPolisherLocked = false;
    bool mFillerLocked = false;
    bool mCarverLocked = false;
    bool mAmuletsLocked = false;
    int mContestOutcome = CONTEST_NONE;
    int mContestStoryIndex = 0;
    int mContestPrize = 0;

    // Design studio
    bool mShowDesignGrid = false;
    int mDesignBrush = 0; // from 1; 0 is none
    int mDesignWindow = DESIGN_WINDOW_NONE;
    int mDesignSlot = 0; // from 1; 0 is a new design
    std::array<DesignBrush, PlayerProfile::kBrushCount> mDesignBrushes{};
    std::array<DesignSlot, PlayerProfile::kDesignCount> mDesignSlots{};
    std::array<DesignWindowSlot, PlayerProfile::kCrownJewelCount> mWindowSlots{};
    std::array<std::unique_ptr<PCImage>, PlayerProfile::kDesignCount> mDesignThumbs;

    // What floats over the board
    BRAnimation mFairyParticleAnim;
    BRAnimation mGlitterAnim;
    BRAnimation mGlitterAddAnim;
    BRAnimation mGoldDustAnim;
    BRAnimation mGoldSparkleAnim;
    BRAnimation mSparkle1Anim;
    BRAnimation mSparkle2Anim;
    BRAnimation mSparkle3Anim;
    BRAnimation mSparkle4Anim;
    BRAnimation mThiefAnim;
    BRAnimation mWitchAnim;
    BRAnimation mDragonAnim;
    std::array<FlyingText, 100> mFlyingTexts;
    FlyingText mSpareFlyingText;
    std::array<PowerUp, 10> mPowerUps; // free while inactive
    std::unique_ptr<GameSign> mSign;
    ParticleManager mParticles;  // over the jewelry and the belt
    ParticleManager mParticles2; // over the fairy and the enemy too
    ParticleManager mParticles3; // under the belt's pieces
    ParticleManager mParticles4; // inside the bonus meter

private:
    struct Placement;
    enum class GainHold { Short, Long };
    struct Speech {
        std::string text;
        int pause = 0;
        int life = 0; // ticks; 0 stays until it is closed
        bool hasOk = false;
        int x = 775; // the tip of the balloon's pointer
        int y = 325;
        int side = BALLOON_ABOVE_LEFT;
    };

    // The steps of the operations above, under the names of their files.

    // Construction
    void LayOutCaseAndAmulets();
    void BuildAnimations();
    void StartJourney(int gameMode);
    void LoadNextSong();
    void ResetRules();
    void ResetPieces(bool keepCase);
    void ResetConveyor();
    void ResetMeters();
    void ResetCompanions();
    void EmptyPiece(Grid& piece) const;
    void ApplyLevelMasks(Grid& piece) const;
    Grid* TakeFreePiece();
    int IndexOf(const Grid& piece) const;
    PlayerProfile& Profile() const;

    // LevelSetUp
    void TakeLevelNumbers(const LevelRecord& record);
    std::string DesignPath() const;
    bool ReadJewelry();
    void PlaceJewelry();
    void LayOutLattice(Grid& grid) const;
    void HoldCellSheets();

    // Tick
    void MoveCompanions(float step);
    void UpdateIntro();
    void UpdatePlay();
    void UseTool();
    void UpdateBonusGroup();
    void UpdateSurroundings();
    bool LeadsToContestStory() const;
    void LeaveLevel();

    // Input
    void TurnBySecondFinger(int request);
    void LiftFinger(int x, int y);
    bool IsPressed() const;
    void TakePress();
    void ShowInfo(const std::string& name, int value);
    void ClearInfo();

    // Buttons
    static void SetTouchable(std::initializer_list<AlphaButton*> buttons, bool touchable);
    bool TakesCommands() const;
    void ToggleTool(int tool);

    // PauseMenu
    void OpenPauseMenu();

    // Feed
    int CountBeltPieces(int leftOf) const;
    bool MayFeed() const;
    void FeedPiece();
    float TakeFeedSpeed(float usual);
    void HurryShortBelt();
    bool RerollWaitingPieces();
    void Reroll(Grid& piece);
    bool MayEnter(Grid& piece);
    void DropWaitingPieces();
    void RequestFeed();
    int GiftSize() const;
    bool GiftMustFit() const;
    void RollGift(Grid& piece);
    FabergeFit RollFabergePiece(Grid& piece);

    // Belt
    void MoveBelt(float step);
    void PaceRider(Grid& piece, const Grid* ahead) const;
    void AgeRider(Grid& piece);
    void MoveHolders();
    void KeepPlaceOnBelt(const Grid& piece);
    BeltHolder* HolderOf(const Grid& piece);

    // BeltPresses
    void PressBeltPiece(Grid& piece);
    void PickUpFromBelt(Grid& piece);
    void OpenEggOnBelt(Grid& piece);
    bool OpenEgg(Grid& piece);
    void Collect(Grid& item);
    void CollectScroll(const Grid& scroll);
    void PolishOnBelt(Grid& piece);
    void CarveOnBelt(Grid& piece, Cell& cell);

    // HeldPiece
    void Hold(Grid& piece, bool fitsSomewhere);
    static void PlayPickUpSound(const Grid& piece);
    void RecordHeldPiece(Grid& piece);
    void CarryHeldPiece();
    void AnimateTurn(Grid& piece);
    void StartTurn(Grid& piece);
    void CompleteTurn(Grid& piece);
    bool PutDown(Grid& piece);
    void LetGo(Grid& piece);
    void ReturnToBelt(Grid& piece, BeltHolder& holder);
    void LoseHeldPiece();

    // Placing
    Placement FillPendingCells();
    bool TimePlacement();
    void PraisePlacement(const Placement& placement, int gain);
    void FeedBonusMeter(const Placement& placement);
    void SpreadColors();
    void TurnOpal(Cell& cell);
    void TurnGroupSlot(Cell& cell);

    // Rewards
    FlyingText* ShowNumber(int gain, int x, int y, ImageFont* font, int hold);
    void ShowGain(int gain, int x, int y, GainHold hold);
    FlyingText* ShowValueAward(int value, int x, int y);
    void AddPowerUp(int kind, int x, int y, const BRAnimation& trail, int path);

    // Meters
    void RunSand();
    void UseTimeScroll(const Grid& scroll, ParticleManager& layer, int flightTicks);
    void FillBonusMeter();
    void DrainBonusMeter();
    void ReleaseGlitter();
    void WarnByGlow(bool start, bool stop);
    float ProgressBarWidth() const;
    void TakeNewValue();

    // Tools
    void MarkToolTarget(Cell& cell, bool fills);
    void CarveCell(Cell& cell);
    void FillCell(Cell& cell);
    void SpendTool(int& uses, int& usedInLevel);
    void SendToolUses(int tool, int uses, int flightTicks);
    void EndHint();
    void ClearHintMarks();

    // Case
    int FreeCasePlaceUnder(const Grid& piece) const;
    void StoreInCase(Grid& piece, int place);
    void ShowInCase(Grid& piece, int place);
    void SettleCasePieces();
    void HoverCasePlace(Grid& piece, JewelCaseSlot& slot);
    void UseCasePlace(Grid& piece, int place);
    void TakeFromCase(Grid& piece, int place);
    bool CanUseScroll(const Grid& scroll) const;
    void UseCaseScroll(Grid& scroll, int place);
    void UseClover(const Grid& scroll, int flightTicks);
    static void PlayScrollSounds();
    void UseUpGoldenEyeScroll();
    void OpenScrollsGoldenEye();
    void RunMagicPolisher(JewelCaseSlot& slot);

    // Enemies
    int DrawEnemyKind() const;
    const BRAnimation& SparkleOf(int enemyKind) const;
    void DropLoot(int kind);

    // Balloons
    void Raise(Balloon& balloon, const Speech& speech) const;
    void RaiseFairyBalloon(int size, int portrait, const Speech& speech);
    void PlaceRemark(Speech& speech, int size) const;
    int CellsUnder(const BRRect& area) const;
    void Say(const std::string& text);
    void UpdateBalloons();
    void ActOutSpeech(int balloonEvent);
    void DeleteBalloons();

    // Tutorial
    bool TakesBreather();
    void ShowTutorialStep(int step);
    std::string TextOfStep(int step) const;
    void LabelSlots();
    void StartTutorialPointer(int step);
    void FollowExample();
    void UpdateTutorialPointer();
    void MarkHintShown(int hint);
    void ShowContestNote();
    void ShowTipInPlay();
    void GiveLevelTip(int tip);

    // TutorialChoice
    void ChooseTutorialStep();
    bool IsStepPending(int step) const;
    bool IsStepDue(int step);
    bool IsFreeHandStepDue(int step) const;
    const Grid* ExampleOnBelt(int step) const;
    int UntaughtGlowingAmulet() const;
    bool NeedsTurnReminder();
    void HintAtTurnedPlace();

    // JewelLife
    void FadeScroll(Grid& scroll);
    void UpdatePieceSparkles(Grid& piece) const;

    // Burster
    bool BursterTakes(const Grid& piece) const;
    void Burst(Grid& piece);
    void ChargeForBurst(int price);
    void LightBurster();
    void DimBurster();
    void CloseBurster();
    void DigestInBurster();
    void PulseBurster();

    // LevelEnd
    void WatchForEnd();
    bool GainsHaveLanded() const;
    bool TopUpBonusMeter();
    void Judge();
    void ShowOffJewelry();
    void Congratulate();
    void UpdateWinSign();
    void ShowEndSign(int jingle, int kind);
    bool FadeJewelry();
    void Console();
    const char* ToolAdvice() const;
    void BlinkLives();

    // Contests
    void ForbidScroll(int kind);

    // Saving
    void TakeEquipment(const SavedGame& game);
    void LoadCase(const SavedGame& game);
    void LandWhatStillFlies();
    void RecordBestValue();
    void ForgetLevelHints();
    int NextJourneyLevel() const;
    SavedGame JourneySoFar();

    // Flights
    void FlyToolScroll(const Grid& scroll, int tool);
    void FlyTimeScroll(const Grid& scroll, ParticleManager& layer);
    void FlyWitchScroll(Vector2 from);
    void FlyAmuletHome(const Grid& amulet);
    void FlyAmuletAtEnemy(int kind);
    void FlyCoin(ParticleManager& layer, float x, float y, int sparkles);
    void FlyDustToMeter(int x, int y, int density, float speed);
    void FlyDustToValue(int density);
    void FlyDust(Vector2 from, const CubicBezierCurve& curve, int density, float speed);

    // Bursts
    void AddSplinters(const BRRect& cellBox, int color);
    void AddEggStars(const Grid& piece);
    void AddBursterLightning();
    // Where the last sparkle starts, or the cell's centre when there is none.
    Vector2 AddGoldSparkles(const Cell& cell, int count);

    // Glitter
    void AddPieceGlitter(const Grid& piece);
    void AddSlotGlitter(const Cell& slot);
    void AddMeterBubble();
    void AddProgressBubbles(float barWidth, bool counting);

    // Studio
    void OpenStudio();
    void OpenDesign();
    void ShowStudioHelp();
    void UpdateStudio();
    void UseStudioTool();
    void ChooseBrush(int index);
    void DropBrush();
    void OpenDesignWindow(int window, int unlocked);
    void CloseDesignWindow();
    void PickFromWindow(int place);
    void PressStudioButton(int id);
    void StartNewDesign(int gridType);

    // StudioPainting
    void Paint(Cell& cell, int color, bool withPearl);
    void OutlineDesign();
    void MarkPicture(int slot);
    void ErasePicture(int slot);

    // Drawing
    void DrawPlay(Graphics* g);
    DrawnBox DrawBetweenBackdropAndJewelry(Graphics* g, const DrawnBox& jewelry);
    void DrawJewelry(Graphics* g) const;
    static void DrawButton(Graphics* g, AlphaButton* button);
    void DrawConveyor(Graphics* g);
    void DrawHolder(Graphics* g, const BeltHolder& holder) const;
    void DrawJewelCase(Graphics* g);
    static void DrawWorkingEye(Graphics* g, const Grid& scroll, const JewelCaseSlot& slot);
    void DrawBurster(Graphics* g) const;
    void DrawBursterMouth(Graphics* g) const;
    void DrawTutorialPointer(Graphics* g) const;
    void DrawHeldPiece(Graphics* g);

    // PanelDrawing
    // Returns what each of its parts covered, which lie apart.
    std::array<DrawnBox, 3> DrawPanels(Graphics* g) const;
    void DrawInfo(Graphics* g, int x, int nameY, int aloneY) const;
    void DrawPurse(Graphics* g) const;
    void DrawValue(Graphics* g) const;
    void DrawAmulets(Graphics* g) const;
    void DrawTools(Graphics* g) const;

    // MeterDrawing
    void DrawHourglass(Graphics* g) const;
    void DrawBonusMeter(Graphics* g);
    void DrawMeterGlow(Graphics* g) const;

    // StudioDrawing
    void DrawStudio(Graphics* g);
    void DrawStudioLabels(Graphics* g) const;
    void DrawDesignThumbs(Graphics* g) const;
    void DrawBrushes(Graphics* g) const;
    void DrawDesignWindow(Graphics* g) const;
};
