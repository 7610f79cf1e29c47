/*
 * Runs the pause scroll over a level: four stacked buttons resume, leave the level or put another
 * dialog on top. Resuming rolls the scroll up and ends in RolledUp, which clears the board's
 * mDialogOpen, while ExitToMap pops the dialog itself and leaves that flag alone. Opening another
 * dialog clears mDim, and both Popped and standardDialogClosed set it again.
 */
#include "screens/MenuDialog.h"

#include "framework/AlphaButton.h"
#include "level/GameBoard.h"
#include "screens/HelpDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/common/Lettering.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

MenuDialog::MenuDialog(GameBoard* board, bool dim, bool fadeDim)
    : ScrollDialog(kBoardId, Size::Standard, dim, fadeDim), mBoard(board)
{
    Show();
}

void MenuDialog::AddedToManager()
{
    mResumeButton = AddLargeButton(mButtons, BUTTON_RESUME, "Resume Game");
    mExitButton = AddLargeButton(mButtons, BUTTON_EXIT, "Exit to Map");
    mOptionsButton = AddLargeButton(mButtons, BUTTON_OPTIONS, "Options");
    mHelpButton = AddLargeButton(mButtons, BUTTON_HELP, "Help");
}

void MenuDialog::Resize(int x, int y, int width, int height)
{
    constexpr int kFirstRow = 50;
    constexpr int kRowHeight = 60;

    ScrollDialog::Resize(x, y, width, height);
    int row = y + kFirstRow;
    // Each button is centred by its own width, and the rows are a fixed step apart: with y at 100
    // they stand at 150, 210, 270 and 330.
    for (AlphaButton* button : {mResumeButton, mExitButton, mOptionsButton, mHelpButton}) {
        button->setPosition(x + (width - button->mWidth) / 2, row);
        row += kRowHeight;
    }
}

void MenuDialog::ButtonDepress(int id)
{
    if (!AcceptPress())
        return;
    switch (id) {
    case BUTTON_RESUME:
        RollUp();
        break;
    case BUTTON_EXIT:
        ExitToMap();
        break;
    case BUTTON_OPTIONS:
        // The second "this" makes the menu the listener, so the options report back through
        // standardDialogClosed once they have rolled up.
        OpenOver(new OptionsDialog(OptionsDialog::kBoardId, this, this, true, false, "Options"));
        break;
    case BUTTON_HELP:
        OpenOver(new HelpDialog(nullptr, true, false));
        break;
    }
}

// The level stays paused while it leaves.
void MenuDialog::ExitToMap()
{
    PlaySound(SOUND_DIALOG_SCROLL_MEDIUM);
    // Locked before the pop, so that a second press cannot start another action while the level
    // leaves.
    mButtons.SetDisabled(true);
    PopBoard(0, true);
    mBoard->StartTransitionOut();
}

// The dialog on top darkens the screen itself.
void MenuDialog::OpenOver(Board* dialog)
{
    mDim = false;
    ShowPopup(dialog);
}

void MenuDialog::Popped(int)
{
    mDim = true;
}

void MenuDialog::standardDialogClosed(Board*, int)
{
    mDim = true;
}

void MenuDialog::RolledUp()
{
    mBoard->mDialogOpen = false;
    ScrollDialog::RolledUp();
}

void MenuDialog::DrawTitle(Graphics* g, int capY)
{
    g->SetFont(FONT_AURIOL14);
    Write(g, "Menu", mX + mWidth / 2 - 2, capY + 34, ALIGN_CENTER);
}
