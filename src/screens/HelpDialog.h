// "How to Play": five picture pages, opened from the title screen and the pause menu.
#pragma once

#include "screens/ScrollDialog.h"
#include "shell/ResourceGroup.h"

class MainMenu;

class HelpDialog : public ScrollDialog {
public:
    enum ButtonId { BUTTON_PREV_PAGE = 3, BUTTON_CLOSE = 4, BUTTON_NEXT_PAGE = 5 };
    static constexpr int kBoardId = 6;
    static constexpr int kPageCount = 5;

    HelpDialog(MainMenu* parent, bool dim, bool fadeDim);

    void AddedToManager() override;
    void Resize(int x, int y, int width, int height) override;
    void ButtonDepress(int id) override;

    MainMenu* mParent; // null under the pause menu
    AlphaButton* mPrevButton = nullptr;
    AlphaButton* mCloseButton = nullptr;
    AlphaButton* mNextButton = nullptr;
    int mPage = 1;

private:
    void DrawContent(Graphics* g, int alpha) override;
    void DrawTitle(Graphics* g, int capY) override;

    ResourceHold mPictures;
};
