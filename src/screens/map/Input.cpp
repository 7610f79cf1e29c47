// The map's buttons, and the played dot under the pointer.
#include "screens/GameMap.h"

#include "framework/AlphaButton.h"
#include "framework/PCImage.h"
#include "screens/GameModeDialog.h"
#include "screens/common/PressFlags.h"
#include "screens/map/MapDots.h"
#include "shell/GameMode.h"
#include "shell/PlayerProfile.h"
#include "shell/Resources.h"
#include "shell/StandardDialog.h"
#include "shell/Widgets.h"

namespace {

constexpr int kNewGameQuestionId = 13;
constexpr int kHoverRadius = 32;

// Does nothing for a null button, so InitButtons can name buttons that the current mode did not
// create.
void Place(AlphaButton* button, int x, int y)
{
    if (button)
        button->setPosition(x, y);
}

} // namespace

void GameMap::AddedToManager()
{
    AddButtons();
}

// Creates only what the mode allows. A new journey gets Play in place of Store and Continue; Store
// needs the first store level, and Continue a level left to play. New Game appears when coming
// from the title or after the last level.
void GameMap::AddButtons()
{
    const bool finished = mLevel > kLevelCount;
    mMainMenuButton = AddPictureButton(mButtons, MAP_ACTION_MAIN_MENU, MAIN_MENU);
    if (mMode == MAP_MODE_NEW_JOURNEY) {
        mPlayButton = AddPictureButton(mButtons, MAP_ACTION_PLAY, PLAY_GAME);
        mGameMode = GAME_MODE_NORMAL;
    } else {
        if (mLevel >= kFirstStoreLevel)
            mStoreButton = AddPictureButton(mButtons, MAP_ACTION_STORE, JEWEL_STORE);
        if (!finished)
            mContinueButton = AddPictureButton(mButtons, MAP_ACTION_CONTINUE, CONTINUE);
    }
    if (mMode == MAP_MODE_FROM_TITLE || finished)
        mNewGameButton = AddPictureButton(mButtons, MAP_ACTION_NEW_GAME, NEW_GAME);
    mReplayButton = AddDialogButton(mButtons, MAP_ACTION_REPLAY, "Replay");
    InitButtons();
}

// The buttons make room for each other and for the hint line above them.
void GameMap::InitButtons()
{
    const bool returning = mMode == MAP_MODE_RETURNING;
    const int rowY = returning ? 534 : 540;
    Place(mMainMenuButton, 16, returning && mLevel <= kFirstStoreLevel ? 534 : 538);
    Place(mPlayButton, 493, 540);
    Place(mStoreButton, 392, rowY);

    if (mLevel > kLevelCount) {
        Place(mNewGameButton, 586, rowY);
    } else if (mLevel >= kFirstStoreLevel) {
        Place(mContinueButton, 586, rowY);
        Place(mNewGameButton, 482, 497);
    } else if (returning) {
        Place(mContinueButton, 492, 540);
    } else {
        Place(mContinueButton, 586, 534);
        Place(mNewGameButton, 392, 534);
    }
    // Replay belongs to the panel of a hovered dot, so it stays hidden until CheckOverLevel finds
    // one.
    ShowReplayButton(false);
}

void GameMap::RemoveButtons()
{
    mButtons.Clear();
    // The pointers are cleared with the list, so that a button which is not added again is skipped
    // by Place.
    mMainMenuButton = mNewGameButton = mPlayButton = mContinueButton = mStoreButton = mReplayButton = nullptr;
}

void GameMap::ShowReplayButton(bool shown)
{
    mReplayButton->setVisible(shown);
    // Hiding alone is not enough: the button must also stop taking touches, or it would catch them
    // unseen.
    mReplayButton->mHitEnabled = shown;
}

bool GameMap::CheckOverLevel()
{
    // The hover is left as it was while a dialog is open or a transition runs, so the chosen level
    // does not change underneath.
    if (mDialogOpen || mTransitionState != TRANSITION_IDLE)
        return false;

    mHoverLevel = 0;
    // Squared distances are compared, which saves the root. An offset of 20 by 20 gives 800, below
    // 1024, and hits; 25 by 25 gives 1250 and misses. Shrinking the limit with each hit leaves the
    // nearest dot, and on a tie the lower level.
    int nearest = kHoverRadius * kHoverRadius;
    for (int level = 1; IsPlayed(level); ++level) {
        const MapDot dot = DotOf(level);
        const int dx = dot.middleX - mPointerX;
        const int dy = dot.middleY - mPointerY;
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            mHoverLevel = level;
        }
    }

    ShowReplayButton(mHoverLevel != 0);
    if (mHoverLevel == 0)
        return false;
    const DotPanel panel = PanelOf(DotOf(mHoverLevel));
    // The position is that of the left edge, so half the width comes off the panel's centre.
    mReplayButton->setPosition(panel.CentreX() - DIALOG_BUTTON->GetWidth() / 2, panel.replayTop);
    return true;
}

void GameMap::UpdateMouseOverMarker()
{
    if (IsLeaving() || mBalloon || mHoverLevel == 0)
        return;
    // The turn is decided before the step is added, so a rising alpha of 247 still goes to 249
    // before it falls, and a falling 129 goes to 127 before it rises.
    const bool turns = mGlowRising ? mGlowAlpha >= 247 : mGlowAlpha <= 129;
    mGlowAlpha += mGlowRising ? 2 : -2;
    if (turns)
        mGlowRising = !mGlowRising;
}

void GameMap::TouchBegan(int x, int y, unsigned)
{
    // Buttons have the first claim on a touch. What they take does not reach the dots or the
    // balloon.
    if (mButtons.TouchBegan(x, y, 0) != 0)
        return;
    // The position is reported before the dots are searched, since the search measures from
    // mPointerX and mPointerY.
    MouseMove(x, y);
    CheckOverLevel();
    MouseDown(x, y, PRESS_PRIMARY);
}

void GameMap::TouchMoved(int x, int y, unsigned)
{
    if (mButtons.TouchMoved(x, y, 0) != 0)
        return;
    CheckOverLevel();
    MouseDrag(x, y);
}

void GameMap::TouchEnded(int x, int y, unsigned)
{
    // An id of 0 means that no button was released, so a button's action must not be 0.
    if (const int id = mButtons.TouchEnded(x, y, 0)) {
        ButtonDepress(id);
        return;
    }
    CheckOverLevel();
    MouseUp(x, y, PRESS_PRIMARY);
}

void GameMap::ButtonDepress(int id)
{
    // Replay needs a played level under the pointer, because that is the level it is about.
    if (IsLeaving() || (id == MAP_ACTION_REPLAY && !IsPlayed(mHoverLevel)))
        return;
    PlaySound(SOUND_MOUSE_CLICK);
    switch (id) {
    case MAP_ACTION_NEW_GAME:
        // This only asks. The journey starts over in standardDialogClosed, and until then
        // mDialogOpen keeps the hover still.
        mDialogOpen = true;
        StandardDialog::Show(kNewGameQuestionId, this, "New Game",
                             "Your progress will be lost. Do you really want to start a new game?", "Yes", "No");
        PlaySound(SOUND_STORE_NOT_AFFORD);
        break;
    case MAP_ACTION_PLAY:
        mDialogOpen = true;
        ShowPopup(new GameModeDialog(this, true, true));
        break;
    case MAP_ACTION_REPLAY:
        // Someone who replays a level is no longer given the salesman's introduction. The rest is
        // the same as for any other way out.
        Profile().mHints[kSalesmanIntroduction] = 1;
        [[fallthrough]];
    // The remaining buttons leave the map, and their id serves as the action.
    default:
        mAction = id;
        StartTransitionOut();
        break;
    }
}

void GameMap::standardDialogClosed(Board* dialog, int result)
{
    // Answers from other dialogs are ignored, so they do not clear mDialogOpen here.
    if (dialog->mBoardId != kNewGameQuestionId)
        return;
    mDialogOpen = false;
    // Any other result just closes the question and leaves the journey as it is.
    if (result == 1)
        RestartJourney();
}

void GameMap::BackButtonPressed()
{
    if (!TakesInput())
        return;
    mAction = MAP_ACTION_MAIN_MENU;
    StartTransitionOut();
}
