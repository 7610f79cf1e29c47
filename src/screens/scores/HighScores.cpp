/*
 * Runs the high score screen, reached from the title or with a score to enter. A new score is
 * entered during construction, before the buttons are made. The buttons stay disabled until the
 * scroll has unrolled and the lock for a new entry has run out. Leave stores the destination in
 * mAction, and Update goes there when the screen is covered.
 */
#include "screens/HighScores.h"

#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "shell/StandardDialog.h"
#include "shell/Widgets.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kClearQuestionId = 6;
constexpr int kNewEntryLockFrames = 200;
constexpr int kDeepestPulse = 128;
constexpr float kUnrollSpeed = 3;

} // namespace

HighScores::HighScores(GameApp* app, int origin, int score, int mode, int ranking, int level)
    : Screen(app), mOrigin(origin), mShownTable(GAME_MODE_NORMAL), mScore(score), mMode(mode), mRanking(ranking),
      mLevel(level)
{
    if (mOrigin != HIGH_SCORES_FROM_TITLE)
        EnterScore();
    Hold(sScrollResources);
    Hold(sLeaveVillageResources);
    AddedToManager();
    // Disabled here and enabled by UpdateF, so a press cannot interrupt the unrolling.
    mButtons.SetDisabled(true);
    StartMusic(MUSIC_HIGH_SCORES, "music/jewelstore.ogg");
    StartFadeIn();
    PlaySound(SOUND_DIALOG_SCROLL_LARGE);
}

HighScores::~HighScores()
{
    mApp->UnloadMusic(MUSIC_HIGH_SCORES);
}

// Shows the table of the mode played. A negative place means that the score did not make the list:
// there is then nothing to save and no lock.
void HighScores::EnterScore()
{
    mShownTable = mMode;
    mNewPlace = mApp->pokeHiscore(mMode, mScore, mRanking, mLevel);
    if (mNewPlace < 0)
        return;
    mLockTicks = kNewEntryLockFrames;
    mApp->saveProfiles();
}

void HighScores::AddedToManager()
{
    InitButtons();
}

void HighScores::InitButtons()
{
    mPrevButton = AddPictureButton(mButtons, BUTTON_PREV_TABLE, BUTTON_PREV, 315, 135);
    mNextButton = AddPictureButton(mButtons, BUTTON_NEXT_TABLE, BUTTON_NEXT, 442, 135);
    // The origin decides which one of the two exit buttons exists; the other pointer is not set
    // here.
    if (mOrigin == HIGH_SCORES_FROM_TITLE)
        mMainMenuButton = AddDialogButton(mButtons, BUTTON_MAIN_MENU, "Main Menu", 405, 415);
    else
        mContinueButton = AddDialogButton(mButtons, BUTTON_CONTINUE, "Continue", 405, 415);
    mClearButton = AddDialogButton(mButtons, BUTTON_CLEAR, "Clear", 247, 415);
}

Board* HighScores::UpdateF(float step)
{
    // Runs once a frame whatever the step, so the lock and the pulse count frames, while the
    // unrolling follows the step and may end slightly past kUnrolled.
    Update();
    if (mUnroll < kUnrolled)
        mUnroll += kUnrollSpeed * step;
    else if (mLockTicks == 0 && !IsLeaving())
        mButtons.SetDisabled(false);
    return nullptr;
}

void HighScores::Update()
{
    if (PollCovered()) {
        // Taken and cleared together, so the screen change happens once. The map is told whether
        // the visit followed a lost game: the argument is false in that case.
        const int action = std::exchange(mAction, BUTTON_NONE);
        if (action == BUTTON_MAIN_MENU)
            mApp->HighScoresToMainMenu();
        else if (action == BUTTON_CONTINUE)
            mApp->HighScoresToMap(mOrigin != HIGH_SCORES_AFTER_GAME_OVER);
    }

    mPulse += mPulseStep;
    if (mPulse < 0 || mPulse > kDeepestPulse) {
        // Clamped before the direction turns, so the next step leads back inside. A pulse of 130
        // becomes 128 and then sinks. Drawing takes it from a red of 176, so the limit must stay
        // below that.
        mPulse = std::clamp(mPulse, 0, kDeepestPulse);
        mPulseStep = -mPulseStep;
    }
    if (mLockTicks > 0)
        --mLockTicks;
}

void HighScores::ButtonDepress(int id)
{
    if (IsLeaving())
        return;
    PlaySound(SOUND_MOUSE_CLICK);
    switch (id) {
    case BUTTON_MAIN_MENU:
    case BUTTON_CONTINUE:
        Leave();
        break;
    case BUTTON_CLEAR:
        PlaySound(SOUND_STORE_NOT_AFFORD);
        StandardDialog::Show(kClearQuestionId, this, "Clear", "Do you really want to clear all high score entries?",
                             "Yes", "No");
        break;
    case BUTTON_PREV_TABLE:
        // Adding the count less one steps back without going negative: with three tables, 0
        // becomes 2.
        mShownTable = (mShownTable + kGameModeCount - 1) % kGameModeCount;
        break;
    case BUTTON_NEXT_TABLE:
        mShownTable = (mShownTable + 1) % kGameModeCount;
        break;
    }
}

void HighScores::BackButtonPressed()
{
    if (TakesInput())
        Leave();
}

void HighScores::Leave()
{
    const bool toTitle = mOrigin == HIGH_SCORES_FROM_TITLE;
    mAction = toTitle ? BUTTON_MAIN_MENU : BUTTON_CONTINUE;
    StartLeaving(MUSIC_HIGH_SCORES, toTitle ? Cover::Glitter : Cover::Black);
}

void HighScores::standardDialogClosed(Board* dialog, int result)
{
    if (dialog->mBoardId != kClearQuestionId || result != 1)
        return;
    mApp->clearHiscores(GameApp::kAllHiscoreTables);
    // The new entry went with the rest, so no row may be highlighted as new any more.
    mNewPlace = -1;
    mApp->saveProfiles();
}
