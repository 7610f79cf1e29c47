// Asks for the game mode of a new journey. The map opens it, and starts the journey once it has the answer.
#pragma once

#include "screens/ScrollDialog.h"

class GameMap;

class GameModeDialog : public ScrollDialog {
public:
    enum ButtonId { BUTTON_CONTINUE = 5, BOX_RELAXED = 7, BOX_NORMAL = 8, BOX_INTENSE = 9 };
    static constexpr int kBoardId = 8;

    GameModeDialog(GameMap* map, bool dim, bool fadeDim);

    void TouchBegan(int x, int y, unsigned touchId) override;
    void BackButtonPressed() override {} // a mode has to be chosen
    void AddedToManager() override;
    void Resize(int x, int y, int width, int height) override;
    void ButtonDepress(int id) override;
    virtual void CheckboxChecked(int index, bool ticked);

    GameMap* mMap;
    AlphaButton* mContinueButton = nullptr;
    AlphaButton* mRelaxedBox = nullptr;
    AlphaButton* mNormalBox = nullptr;
    AlphaButton* mIntenseBox = nullptr;
    int mChoice;

private:
    void DrawContent(Graphics* g, int alpha) override;
    void DrawTitle(Graphics* g, int capY) override;
    void RolledUp() override;
    void TickChosenBox();
};
