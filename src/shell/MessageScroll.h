#pragma once

#include "engine/Renderer.h"
#include "framework/AlphaButtonManager.h"
#include "framework/Board.h"
#include "framework/Insets.h"

class AlphaButton;

// A parchment with a title, a message and one or two buttons, which unrolls over the screen and rolls up once it is
// answered. StandardDialog and OverlayDialog differ only in how they then leave.
class MessageScroll : public Board {
public:
    enum State { OPENING = 1, OPEN = 2, CLOSING = 3 };

    void TouchBegan(int x, int y, unsigned int touchId) override;
    void TouchMoved(int x, int y, unsigned int touchId) override;
    void TouchEnded(int x, int y, unsigned int touchId) override;
    void Draw(Graphics* g) override;
    // The dim over the boards below. Those that move are drawn darker instead, and nothing is drawn under the open
    // sheet.
    void DrawVeil(Graphics* g) const override;
    int VeilDarkness() const override;
    std::optional<FRect> CoversBelow() const override;

    virtual void Update() {}
    virtual void ButtonPress(int) {}
    virtual void ButtonDepress(int id);
    virtual void AddedToManager() {}
    virtual void RemovedFromManager() {}
    virtual void Resize(int x, int y, int width, int height);
    virtual void aboutToBeKilled() {}

    char mTitle[128]{};
    char mText[512]{};
    AlphaButton* mButton1 = nullptr;
    AlphaButton* mButton2 = nullptr; // null when there is only one
    float mOpen = 0;                 // how far the scroll is unrolled
    State mState = OPENING;
    int mResult = 0;         // 1 for the first button, 0 for the second
    bool mCoverBelow = true; // else the boards below draw even where the open sheet covers them
    // The sheet, its rollers, the words and the buttons, kept as one picture while they stay the same.
    engine::Layer mLayer;

protected:
    // With `dim` the canvas behind is darkened, with `fadeDim` in step with the unrolling. A second caption that is
    // null or empty gives one button.
    MessageScroll(bool dim, bool fadeDim, const char* title, const char* text, const char* button1Text,
                  const char* button2Text, bool large);

    // Rolls the scroll on by one frame. True once it has been answered and is fully rolled up.
    bool Roll(float step);

private:
    struct Layout;

    const Layout& GetLayout() const;
    int Alpha() const;
    int RollerInset() const;
    void DrawSheet(Graphics* g);
    void DrawRollers(Graphics* g) const;

    Insets mInsets;
    AlphaButtonManager mButtons;
    bool mDim = false;
    bool mFadeDim = false;
    bool mLarge = false;
    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
};
