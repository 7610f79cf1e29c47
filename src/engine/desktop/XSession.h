// What the window needs to know of an X server that SDL doesn't tell: whether a window manager is there to make a
// window fill the screen, and why the server refused a request. Xlib is looked up when the game runs, so that a game
// on Wayland needs none.
#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// While one lives, errors that the X server reports are kept for the game to explain, where Xlib would print them raw
// and end the process. Only one may live at a time.
class XErrorTrap {
public:
    XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;
    ~XErrorTrap();

    // Waits for the server's answers to everything sent on the window's connection, then tells the first error of
    // them all in a few words, or gives the empty text.
    std::string FirstError(SDL_Window* window) const;
};

// False on an X server where nobody would resize a window that asks to fill the screen: no window manager, or one
// that doesn't do full screen. True where there is no X server at all.
bool ScreenFillingIsManaged(SDL_Window* window);

} // namespace engine
