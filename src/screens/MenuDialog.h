// The pause menu, which the level board opens over itself.
#pragma once

#include "screens/ScrollDialog.h"
#include "shell/StandardDialogListener.h"

class GameBoard;

class MenuDialog : public ScrollDialog, public StandardDialogListener {
public:
    enum ButtonId { BUTTON_RESUME = 3, BUTTON_EXIT = 4, BUTTON_OPTIONS = 5, BUTTON_HELP = 6 };
    static constexpr int kBoardId = 7;

    MenuDialog(GameBoard* board, bool dim, bool fadeDim);

    void Popped(int code) override;
    void AddedToManager() override;
    void Resize(int x, int y, int width, int height) override;
    void ButtonDepress(int id) override;
    void standardDialogClosed(Board* dialog, int result) override;

    // Not owned. It must outlive the dialog, which clears its mDialogOpen on rolling up and starts
    // its transition on exit.
    GameBoard* mBoard;
    // The four buttons are null until AddedToManager makes them. Resize uses them all without a
    // check, so it must not run earlier.
    AlphaButton* mResumeButton = nullptr;
    AlphaButton* mExitButton = nullptr;
    AlphaButton* mOptionsButton = nullptr;
    AlphaButton* mHelpButton = nullptr;

private:
    void DrawTitle(Graphics* g, int capY) override;
    void RolledUp() override;
    void ExitToMap();
    void OpenOver(Board* dialog);
};
