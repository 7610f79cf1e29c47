// The board's buttons, the back key and the answers of its dialogs.
#include "level/GameBoard.h"

#include "engine/Log.h"
#include "framework/AlphaButton.h"
#include "framework/PCImage.h"
#include "framework/Transition.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

namespace {

// The hint's number in the profile and the index of its text are counted separately and differ.
constexpr int kPolisherHint = 58;
constexpr int kPolisherHintText = 50;
constexpr int kNoticeDialog = 15;
constexpr int kLeaveDialog = 16;
constexpr int kStudioPressedCel = 2;

AlphaButton* AddButton(AlphaButtonManager& manager, int id, int x, int y)
{
    auto* button = new AlphaButton(id);
    button->setPosition(x, y);
    // The manager handles the button but does not draw it.
    button->setLetManagerDraw(false);
    manager.AddButton(button);
    return button;
}

// The background shows such a button at rest.
AlphaButton* AddPaintedButton(AlphaButtonManager& manager, int id, PCImage* pressed, int x, int y, bool locked = false)
{
    AlphaButton* button = AddButton(manager, id, x, y);
    button->setPressedImage(pressed);
    // Such a button has only a pressed image and no normal one, so its touch area is set from that
    // image's cel.
    button->setSize(pressed->GetCelWidth(), pressed->GetCelHeight());
    // A locked button is disabled and also takes no hits. ButtonsUpdate asks for the lock again
    // each time, so it does not switch the hits back on.
    if (locked) {
        button->setDisabled(true, 255);
        button->mHitEnabled = false;
    }
    return button;
}

AlphaButton* AddStudioButton(AlphaButtonManager& manager, int id, PCImage* image, int x, int y)
{
    AlphaButton* button = AddButton(manager, id, x, y);
    button->setImage(image, true);
    // All states come from one image, so each needs its cel named: 0 at rest and kStudioPressedCel
    // while pressed.
    button->setCel(BUTTON_STATE_NORMAL, 0, true);
    button->setCel(BUTTON_STATE_PRESSED, kStudioPressedCel, false);
    return button;
}

} // namespace

// The lock flags are read while the buttons are made, so they must be settled before this is
// called. In design mode the feed, polisher and filler buttons are not made at all, and
// ButtonsUpdate does not run from here.
void GameBoard::AddedToManager()
{
    AlphaButtonManager& all = mButtonManager;
    if (mDesignMode) {
        mMenuButton = AddStudioButton(all, GAME_BUTTON_MENU, IMAGE_JEWELRY_DESIGN_MENU, 742, 95);
        mCarverButton = AddPaintedButton(all, GAME_BUTTON_CARVER, IMAGE_CARVER_BUTTON_DOWN, 664, 419);
        mPointerButton = AddPaintedButton(all, GAME_BUTTON_POINTER, IMAGE_POINTER_BUTTON_DOWN, 730, 408);
        mClearButton = AddStudioButton(all, GAME_BUTTON_CLEAR, IMAGE_JEWELRY_DESIGN_CLEAR, 699, 100);
        mSaveButton = AddStudioButton(all, GAME_BUTTON_SAVE, IMAGE_JEWELRY_DESIGN_SAVE, 755, 152);
        mGridButton = AddStudioButton(all, GAME_BUTTON_GRID, IMAGE_JEWELRY_DESIGN_GRID, 715, 139);
        return;
    }
    mMenuButton = AddPaintedButton(all, GAME_BUTTON_MENU, IMAGE_MENU_BUTTON_DOWN, 744, 116);
    mFeedButton = AddPaintedButton(all, GAME_BUTTON_FEED, IMAGE_FEED_BUTTON_DOWN, 31, 510);
    mPolisherButton =
        AddPaintedButton(all, GAME_BUTTON_POLISHER, IMAGE_POLISHER_BUTTON_DOWN, 126, 434, mPolisherLocked);
    mFillerButton = AddPaintedButton(all, GAME_BUTTON_FILLER, IMAGE_FILLER_BUTTON_DOWN, 607, 432, mFillerLocked);
    mCarverButton = AddPaintedButton(all, GAME_BUTTON_CARVER, IMAGE_CARVER_BUTTON_DOWN, 191, 444, mCarverLocked);
    mPointerButton = AddPaintedButton(all, GAME_BUTTON_POINTER, IMAGE_POINTER_BUTTON_DOWN, 543, 442);
    ButtonsUpdate();
}

void GameBoard::SetTouchable(std::initializer_list<AlphaButton*> buttons, bool touchable)
{
    // Null entries are skipped, so a caller may list a button that this mode did not make.
    for (AlphaButton* button : buttons)
        if (button)
            button->mHitEnabled = touchable;
}

void GameBoard::ButtonsUpdate()
{
    if (mDesignMode) {
        SetTouchable({mMenuButton, mSaveButton, mClearButton, mGridButton}, !mPieceHeld);
        SetTouchable({mCarverButton, mPointerButton}, !mPieceHeld && mDesignWindow == DESIGN_WINDOW_NONE);
        return;
    }
    const bool handsFree = !mPieceHeld && !HasBlockingBalloon();
    // Three cases: a held piece switches the menu off, free hands switch it on, and a blocking
    // balloon without a held piece leaves it as it was. The other buttons are switched off by the
    // balloon too.
    if (mPieceHeld || handsFree)
        SetTouchable({mMenuButton}, handsFree);
    SetTouchable({mPointerButton, mFeedButton}, handsFree);
    // Also switches the button off once the last use is spent.
    SetTouchable({mPolisherButton}, handsFree && !mPolisherLocked && mPolisherUses > 0);
    SetTouchable({mCarverButton}, handsFree && !mCarverLocked && mCarverUses > 0);
    SetTouchable({mFillerButton}, handsFree && !mFillerLocked && mFillerUses > 0);
}

// Presses and the back key both ask here first, so neither can open a menu or change a tool once
// the board is being left or has ended.
bool GameBoard::TakesCommands() const
{
    const bool isLeaving =
        mLeaveCode != LEAVE_NONE || mTransitionState == TRANSITION_FADE_OUT || mTransitionState == TRANSITION_COVERED;
    return !isLeaving && !HasEnded();
}

void GameBoard::ButtonDepress(int id)
{
    engine::Log("BUTTON depress");
    if (!TakesCommands())
        return;
    // The click sounds before the command is carried out, so it is heard even if ToggleTool then
    // ignores the press.
    PlaySound(id == GAME_BUTTON_FEED ? SOUND_FEEDBUTTON : SOUND_MOUSE_CLICK);
    switch (id) {
    case GAME_BUTTON_POLISHER:
        return ToggleTool(TOOL_POLISHER);
    case GAME_BUTTON_CARVER:
        return ToggleTool(TOOL_CARVER);
    case GAME_BUTTON_FILLER:
        return ToggleTool(TOOL_FILLER);
    case GAME_BUTTON_POINTER:
        return ToggleTool(TOOL_POINTER);
    case GAME_BUTTON_FEED:
        return RequestFeed();
    default:
        // In design mode the menu button too goes to PressStudioButton; only on a level does it
        // open the pause menu from here.
        if (mDesignMode)
            PressStudioButton(id);
        else if (id == GAME_BUTTON_MENU)
            OpenPauseMenu();
    }
}

void GameBoard::ToggleTool(int tool)
{
    if (mPieceHeld)
        return;
    // Pressing the button of the tool in use puts it away: carver, then carver again, gives the
    // pointer. The pointer's own button gives the pointer in either case.
    mMagicTool = mMagicTool == tool ? TOOL_POINTER : tool;
    // Looks at the button and not at the resulting tool, so the brush is dropped when the carver
    // is put away as well.
    if (mDesignMode && tool == TOOL_CARVER)
        DropBrush();
    // If a balloon is already up, the hint is neither shown nor marked, and gets another chance
    // the next time the polisher is taken.
    if (mMagicTool == TOOL_POLISHER && !mBalloon && Profile().mHints[kPolisherHint] == 0) {
        Say(mApp->mTutorialText[kPolisherHintText]);
        MarkHintShown(kPolisherHint);
    }
}

void GameBoard::BackButtonPressed()
{
    if (!TakesCommands())
        return;
    OpenPauseMenu();
    mDialogOpen = true;
}

void GameBoard::standardDialogClosed(Board* dialog, int result)
{
    const int id = dialog->mBoardId;
    // Only these three dialogs give the board back; the flag stays as it is for others. The notice
    // needs nothing more.
    if (id == kNewJewelryDialog || id == kNoticeDialog || id == kLeaveDialog)
        mDialogOpen = false;
    if (id == kNewJewelryDialog)
        StartNewDesign(result == 1 ? GRID_DIAMONDS : GRID_TRIANGLES);
    else if (id == kLeaveDialog)
        StartTransitionOut();
}
