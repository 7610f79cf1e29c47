/*
 * Turns SDL events into changes of the panel's text, tick, focus, hover and press, and closes it.
 * Pointer positions are converted to the picture's units and tested against the areas that LayOut
 * set in the constructor, while keys go to HandleKey and then to the line editor. Clicks, Enter
 * and Space all end in Activate. When the look may have changed, mPicture is dropped, and the next
 * Draw paints it again.
 */
#include "engine/desktop/panel/Panel.h"

#include <SDL.h>
#include <utility>

namespace engine {

Panel::Panel(PanelContent content, Size picture, Fonts& fonts) : mContent(std::move(content)), mFonts(fonts)
{
    mEditor.Insert(mContent.textField.value_or(""));
    LayOut(picture);
}

void Panel::Handle(const SDL_Event& event, const Viewport& viewport)
{
    const auto mouse = [&](int x, int y) { return viewport.ToPicture({float(x), float(y)}); };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        HandlePointer(mouse(event.motion.x, event.motion.y), std::nullopt);
        // Skips the reset at the end: HandlePointer drops the picture itself if the hovered
        // control changed, so mere movement costs no repainting.
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            HandlePointer(mouse(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
        // SDL gives finger positions as fractions of the window, from 0 to 1.
        HandlePointer(mouse(int(event.tfinger.x * float(viewport.window.width)),
                            int(event.tfinger.y * float(viewport.window.height))),
                      event.type == SDL_FINGERDOWN);
        break;
    case SDL_KEYDOWN:
        // Holding Enter must not press a button over and over, but a held Backspace goes on
        // erasing below.
        if (!event.key.repeat)
            HandleKey(event.key.keysym.sym, event.key.keysym.mod);
        if (mContent.textField)
            EditText(event.key.keysym.sym, event.key.keysym.mod);
        break;
    case SDL_TEXTINPUT:
        if (mContent.textField)
            mEditor.Insert(event.text.text);
        break;
    default:
        return;
    }
    mPicture.reset();
}

int Panel::ControlAt(Point at) const
{
    for (size_t i = 0; i < mButtonAreas.size(); ++i) {
        if (mButtonAreas[i].Contains(at))
            return int(i);
    }
    // The whole row counts as the check box, its label included.
    return mContent.checkBox && mControlArea.Contains(at) ? kCheckBox : kNothing;
}

void Panel::HandlePointer(Point at, std::optional<bool> pressed)
{
    const int control = ControlAt(at);
    if (std::exchange(mHovered, control) != control)
        mPicture.reset();
    // A press only remembers its control. The release acts if it falls on the same one, so sliding
    // off before letting go calls the click off.
    if (pressed == true)
        mPressed = control;
    else if (pressed == false && std::exchange(mPressed, kNothing) == control)
        Activate(control);
}

void Panel::HandleKey(int key, int modifiers)
{
    const int buttons = int(mContent.buttons.size());
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Activate(mFocused);
    } else if (key == SDLK_SPACE && mContent.checkBox) {
        Activate(kCheckBox);
    } else if (key == SDLK_TAB) {
        // Index 0 is the rightmost button, so Tab counts down to move right: of three, 0 goes to
        // 2, the leftmost, then to 1. Adding buttons - 1 steps back without going negative. There
        // must be at least one button.
        mFocused = (mFocused + (modifiers & KMOD_SHIFT ? 1 : buttons - 1)) % buttons;
    } else if (key == SDLK_ESCAPE && mContent.cancel) {
        mClosed = true;
        mContent.cancel();
    }
}

void Panel::EditText(int key, int modifiers)
{
    if ((key == SDLK_v && (modifiers & KMOD_CTRL)) || (key == SDLK_INSERT && (modifiers & KMOD_SHIFT))) {
        // SDL hands over a copy that has to be released with SDL_free.
        const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), &SDL_free);
        mEditor.Insert(clipboard ? clipboard.get() : "");
        return;
    }
    using Edit = void (LineEditor::*)();
    constexpr std::pair<int, Edit> kEdits[]{
        {SDLK_BACKSPACE, &LineEditor::Backspace}, {SDLK_DELETE, &LineEditor::Delete}, {SDLK_LEFT, &LineEditor::Left},
        {SDLK_RIGHT, &LineEditor::Right},         {SDLK_HOME, &LineEditor::Home},     {SDLK_END, &LineEditor::End},
    };
    for (const auto& [editKey, edit] : kEdits) {
        if (key == editKey)
            (mEditor.*edit)();
    }
}

void Panel::Activate(int control)
{
    if (control == kCheckBox) {
        mTicked = !mTicked;
    } else if (control != kNothing) {
        const PanelButton& button = mContent.buttons[size_t(control)];
        mClosed = button.closes;
        if (button.action)
            button.action(*this);
    }
}

} // namespace engine
