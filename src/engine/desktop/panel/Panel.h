// A modal question inside the game's window, in place of a phone's native dialog: a title, a message, a check box or
// a line of text if need be, and a row of buttons. Enter confirms, Escape cancels, Space ticks, Tab moves on.
#pragma once

#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/panel/Canvas.h"
#include "engine/desktop/panel/LineEditor.h"

#include <functional>

union SDL_Event;

namespace engine {

class Panel;

struct PanelButton {
    std::string label;
    std::function<void(const Panel&)> action;
    bool closes = true;
};

struct PanelContent {
    std::string title;
    std::string message;
    std::optional<std::string> checkBox;  // its label
    std::optional<std::string> textField; // its first text
    std::vector<PanelButton> buttons;     // the first is the one that Enter presses
    std::function<void()> cancel;         // empty when the question can't be waved away
};

class Panel {
public:
    Panel(PanelContent content, Size picture, Fonts& fonts);

    // The viewport is in the units of mouse positions.
    void Handle(const SDL_Event& event, const Viewport& viewport);
    // The veil over the game, then the panel.
    void Draw(GlRenderer& renderer, const Viewport& viewport);

    // Picture units from the bottom left: where the panel's picture has only opaque pixels, so that neither the game
    // nor the veil need be drawn there, which spares software GL much of a frame.
    Box Covered(const Viewport& viewport) const;
    // The panel painted at a scale, in the window pixels of ShownArea.
    Canvas Painted(float scale) const;
    Area ShownArea(float scale) const;

    bool IsClosed() const { return mClosed; }
    bool Ticked() const { return mTicked; }
    const std::string& Text() const { return mEditor.Text(); }

private:
    static constexpr int kNothing = -1;
    static constexpr int kCheckBox = -2;

    void LayOut(Size picture);
    void WrapMessage(float width);
    int ControlAt(Point at) const;
    void HandlePointer(Point at, std::optional<bool> pressed);
    void HandleKey(int key, int modifiers);
    void EditText(int key, int modifiers);
    void Activate(int control);

    void Paint(Canvas& canvas) const;
    void PaintCheckBox(Canvas& canvas) const;
    void PaintTextField(Canvas& canvas) const;
    void PaintButton(Canvas& canvas, int index) const;

    PanelContent mContent;
    Fonts& mFonts;
    LineEditor mEditor;
    bool mTicked = false;
    bool mClosed = false;
    int mFocused = 0; // a button's index; these two may also be kCheckBox or kNothing
    int mHovered = kNothing;
    int mPressed = kNothing;

    Area mFrame;
    Area mTitleArea;
    Area mMessageArea;
    Area mControlArea;
    std::vector<std::string> mLines;
    std::vector<Area> mButtonAreas;

    std::shared_ptr<Texture> mPicture; // null when it must be painted again
    float mPaintedScale = 0;
};

} // namespace engine
