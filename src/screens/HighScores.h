// The three top-ten tables on a scroll. After a journey it first enters the journey's score.
#pragma once

#include "screens/Screen.h"
#include "shell/StandardDialogListener.h"

enum HighScoresOrigin { HIGH_SCORES_AFTER_GAME_OVER = 0, HIGH_SCORES_AFTER_FINALE = 1, HIGH_SCORES_FROM_TITLE = 2 };

class HighScores : public Screen, public StandardDialogListener {
public:
    enum ButtonId {
        BUTTON_NONE = 0,
        BUTTON_MAIN_MENU = 1,
        BUTTON_CONTINUE = 2,
        BUTTON_CLEAR = 3,
        BUTTON_PREV_TABLE = 4,
        BUTTON_NEXT_TABLE = 5,
    };

    HighScores(GameApp* app, int origin, int score, int mode, int ranking, int level);
    ~HighScores() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;
    void Update() override;
    void ButtonDepress(int id) override;
    void AddedToManager() override;
    void standardDialogClosed(Board* dialog, int result) override;

    int mOrigin;
    int mShownTable;
    int mAction = BUTTON_NONE; // waits for the transition to cover the screen
    float mScrollX = 405;
    float mScrollY = -200;
    float mUnroll = 0;
    AlphaButton* mPrevButton = nullptr;
    AlphaButton* mNextButton = nullptr;
    AlphaButton* mClearButton = nullptr;
    AlphaButton* mMainMenuButton = nullptr;
    AlphaButton* mContinueButton = nullptr;

    // The journey's entry
    int mNewPlace = -1;
    int mScore;
    int mMode;
    int mRanking;
    int mLevel;
    int mLockTicks = 0; // frames until the buttons wake, so that the new row is seen
    int mPulse = 0;
    int mPulseStep = -3;

private:
    static constexpr float kUnrolled = 412;

    void InitButtons();
    void EnterScore();
    void Leave();

    void DrawHeadings(Graphics* g) const;
    // The row's shadow, its words unless they are left for later, and its medal.
    void DrawRow(Graphics* g, int place, bool words) const;
    void DrawRowWords(Graphics* g, int place) const;
    void DrawRollers(Graphics* g) const;
};
