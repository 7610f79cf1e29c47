#pragma once

#include "shell/MessageScroll.h"
#include "shell/StandardDialogListener.h"

// The modal message box. It goes over the screen that opens it, tells its listener the answer and pops itself; the
// scene then deletes it.
class StandardDialog : public MessageScroll {
public:
    StandardDialog(int id, Board* parent, StandardDialogListener* listener, bool dim, bool fadeDim, const char* title,
                   const char* text, const char* button1Text, const char* button2Text, bool large);

    // Pushes the current board and shows a small dialog over it, dimming the screen.
    static void Show(int id, StandardDialogListener* listener, const char* title, const char* text,
                     const char* button1Text, const char* button2Text = nullptr);

    Board* UpdateF(float step) override;

    Board* mParent = nullptr;
    StandardDialogListener* mListener = nullptr;
};
