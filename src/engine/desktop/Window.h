// An SDL window with its OpenGL ES 2 context, which is current for as long as the window lives.
#pragma once

#include "engine/Engine.h"

#include <SDL_rect.h>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    std::optional<Size> size; // else the largest comfortable 4:3
    bool fullscreen = false;
    bool offscreen = false;     // draws into memory and needs no display
    bool waitForDisplay = true; // false shows each frame at once, so that a benchmark sees how long it takes
    ContextAttributes context;
};

class Window {
public:
    // On failure returns null and says why in one line.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Size PixelSize() const;
    // The units of mouse positions: fewer than the pixels on a dense display.
    Size PointSize() const;

    void SetIcon(const std::string& fullPath);
    void ToggleFullscreen();
    void Present();

private:
    Window() = default;
    bool Create(const WindowOptions& options);
    void ChooseSwapInterval();
    bool IsFullscreen() const;
    void SetFullscreen(bool fill);

    bool mWaitsForDisplay = true;
    std::optional<SDL_Rect> mWindowedBounds; // where the window was, while the game itself makes it fill the screen

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

} // namespace engine
