#include "engine/desktop/Window.h"

#include "engine/desktop/Surface.h"
#include "engine/desktop/XSession.h"

#include <SDL.h>
#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr Size kSmallestDefault{800, 600};
constexpr Size kSmallestWindow{400, 300};

Size ComfortableSize()
{
    constexpr double kShareOfDesktop = 0.9;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kSmallestDefault;
    const int unit = int(kShareOfDesktop * std::min(desktop.w / 4, desktop.h / 3));
    return 4 * unit > kSmallestDefault.width ? Size{4 * unit, 3 * unit} : kSmallestDefault;
}

// With no display SDL quietly picks a driver that shows nothing. That is fine only when it was asked for by name.
bool FellBackToInvisibleDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    return invisible && !(requested && driver == requested);
}

void RequestContext(const ContextAttributes& context)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, context.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, context.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, context.samples);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error)
{
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window);
    window->mWaitsForDisplay = options.waitForDisplay;
    if (FellBackToInvisibleDriver()) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one";
        return nullptr;
    }
    {
        // A driver that can't make a context may have the X server refuse it, and Xlib would end the game at once.
        const XErrorTrap trap;
        const bool created = window->Create(options);
        const std::string refused = trap.FirstError(window->mWindow);
        if (!refused.empty())
            error = "no usable OpenGL driver: " + refused;
        else if (!created)
            error = std::string("no OpenGL ES 2 window: ") + SDL_GetError();
        if (!error.empty()) {
            window.reset(); // still trapped: taking a half-made context apart may be refused too
            return nullptr;
        }
    }
    if (options.fullscreen)
        window->SetFullscreen(true);
    SDL_ShowWindow(window->mWindow);
    window->ChooseSwapInterval();
    return window;
}

// The window starts hidden, so that it appears at the size it keeps.
bool Window::Create(const WindowOptions& options)
{
    RequestContext(options.context);
    const Size size = options.size ? *options.size : ComfortableSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flags);
    if (!mWindow)
        return false;
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(mWindow, kSmallestWindow.width, kSmallestWindow.height);
    mContext = SDL_GL_CreateContext(mWindow);
    return mContext != nullptr;
}

// Waiting for the display spares the player tearing, but a slow display must not slow the game down.
void Window::ChooseSwapInterval()
{
    constexpr int kSlowestUsableRate = 59;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(mWindow), &mode);
    SDL_GL_SetSwapInterval(mWaitsForDisplay && mode.refresh_rate >= kSlowestUsableRate ? 1 : 0);
}

Window::~Window()
{
    if (mContext)
        SDL_GL_DeleteContext(mContext);
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::PixelSize() const
{
    Size size;
    SDL_GL_GetDrawableSize(mWindow, &size.width, &size.height);
    return size;
}

Size Window::PointSize() const
{
    Size size;
    SDL_GetWindowSize(mWindow, &size.width, &size.height);
    return size;
}

void Window::SetIcon(const std::string& fullPath)
{
    if (const Surface icon = LoadRgba(fullPath))
        SDL_SetWindowIcon(mWindow, icon.get());
}

bool Window::IsFullscreen() const
{
    return mWindowedBounds || (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN);
}

void Window::ToggleFullscreen()
{
    SetFullscreen(!IsFullscreen());
    ChooseSwapInterval();
}

// SDL asks the window manager to fill the screen, and meanwhile takes the screen's size for the window's. Where
// nobody would do that, the window is moved and resized as any other, and SDL learns its true size as it changes.
void Window::SetFullscreen(bool fill)
{
    if (!fill && mWindowedBounds) {
        SDL_SetWindowSize(mWindow, mWindowedBounds->w, mWindowedBounds->h);
        SDL_SetWindowPosition(mWindow, mWindowedBounds->x, mWindowedBounds->y);
        mWindowedBounds.reset();
    } else if (!fill) {
        SDL_SetWindowFullscreen(mWindow, 0);
    } else if (ScreenFillingIsManaged(mWindow)) {
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (SDL_Rect screen{}; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(mWindow), &screen) == 0) {
        SDL_Rect windowed{};
        SDL_GetWindowPosition(mWindow, &windowed.x, &windowed.y);
        SDL_GetWindowSize(mWindow, &windowed.w, &windowed.h);
        mWindowedBounds = windowed;
        SDL_SetWindowPosition(mWindow, screen.x, screen.y);
        SDL_SetWindowSize(mWindow, screen.w, screen.h);
        SDL_RaiseWindow(mWindow);
    }
}

void Window::Present()
{
    SDL_GL_SwapWindow(mWindow);
}

} // namespace engine
