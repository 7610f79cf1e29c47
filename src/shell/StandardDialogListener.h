#pragma once

class Board;

// What a screen implements to hear the answer to its StandardDialog.
class StandardDialogListener {
public:
    virtual ~StandardDialogListener() = default;

    // Called once, just before the dialog pops itself. The dialog's id tells which question it was; the result is 1
    // for the first button and 0 for the second.
    virtual void standardDialogClosed(Board* dialog, int result) = 0;
};
