// A see-through popup drawn as a scroll: its caps roll apart while it opens and together while it closes, and then it
// pops itself. Whoever opens one pushes it over the current board, and the scene owns it from then on.
#pragma once

#include "engine/Renderer.h"
#include "framework/AlphaButtonManager.h"
#include "framework/Board.h"

class ScrollDialog : public Board {
public:
    enum class State { Opening, Open, Closing };

    void TouchBegan(int x, int y, unsigned touchId) override;
    void TouchMoved(int x, int y, unsigned touchId) override;
    void TouchEnded(int x, int y, unsigned touchId) override;
    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void DrawVeil(Graphics* g) const override;
    int VeilDarkness() const override;
    std::optional<FRect> CoversBelow() const override;
    void BackButtonPressed() override;

    virtual void Update() {}
    virtual void AddedToManager() = 0;
    virtual void RemovedFromManager() {}
    virtual void Resize(int x, int y, int width, int height);
    virtual void ButtonDepress(int id) = 0;

    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
    AlphaButtonManager mButtons;
    bool mDim;       // darken the screen behind
    bool mFadeDim;   // let the darkening follow the scroll
    float mOpen = 0; // 0 rolled up, 1 unrolled
    State mState = State::Opening;
    bool mCoverBelow = true; // else the boards below draw even where the open scroll covers them
    // The scroll as drawn, which stays the same while it is open and nothing on it moves.
    engine::Layer mLayer;

protected:
    enum class Size { Standard, Large };

    ScrollDialog(int boardId, Size size, bool dim, bool fadeDim);

    // Ends a subclass's constructor: builds and places its buttons and starts to unroll.
    void Show();
    void Unroll();
    void RollUp();
    // False while the scroll rolls up; otherwise the press is heard and counts.
    bool AcceptPress();

    // Both draw in canvas coordinates: the content lies on the parchment under the buttons, the title on the top cap.
    virtual void DrawContent(Graphics* /*g*/, int /*alpha*/) {}
    virtual void DrawTitle(Graphics* g, int capY) = 0;
    virtual void RolledUp();

private:
    Size mSize;
};
