/*
 * Shows a message over the current screen and, once Roll reports that it has closed, passes the
 * result to the listener and pops the board.
 */
#include "shell/StandardDialog.h"

#include "shell/Widgets.h"

StandardDialog::StandardDialog(int id, Board* parent, StandardDialogListener* listener, bool dim, bool fadeDim,
                               const char* title, const char* text, const char* button1Text, const char* button2Text,
                               bool large)
    : MessageScroll(dim, fadeDim, title, text, button1Text, button2Text, large), mParent(parent), mListener(listener)
{
    mBoardId = id;
}

void StandardDialog::Show(int id, StandardDialogListener* listener, const char* title, const char* text,
                          const char* button1Text, const char* button2Text)
{
    // The parent is read before ShowPopup changes the board stack, so it is the screen beneath.
    auto* dialog = new StandardDialog(id, GetTopBoard(), listener, /*dim=*/true, /*fadeDim=*/true, title, text,
                                      button1Text, button2Text, /*large=*/false);
    ShowPopup(dialog);
}

Board* StandardDialog::UpdateF(float step)
{
    if (Roll(step)) {
        // The listener hears first, while the dialog is still on the stack; it must not be null.
        mListener->standardDialogClosed(this, mResult);
        PopBoard(0, true);
    }
    return nullptr;
}
