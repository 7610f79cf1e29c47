/*
 * Finds Xlib at run time, keeps X errors from ending the program, and asks the X server whether a
 * window manager can make a window fill the screen. A trap puts its own error handler in place for
 * its lifetime, and FirstError waits for the server before it reports what was caught. The kept
 * error and the previous handler are single globals, so one trap must end before another begins.
 * Without X11 or its library, the trap does nothing and the screen question is answered with yes.
 */
#include "engine/desktop/XSession.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace engine {
namespace {

// The few Xlib calls this file makes, from the library that SDL itself uses.
struct Xlib {
    // The types come from Xlib's header, but the addresses are looked up by name, so these calls
    // need no linking to the library.
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XGetErrorText) getErrorText = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XDefaultRootWindow) defaultRootWindow = nullptr;
    decltype(&XQueryExtension) queryExtension = nullptr;

    // One pointer speaks for all, because X() gives out either a full set or an empty one.
    bool IsLoaded() const { return queryExtension != nullptr; }
};

template <typename Function>
bool Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

// Loaded on the first call and kept from then on, as the pointers lead into the library. A failed
// load isn't tried again.
const Xlib& X()
{
    static const Xlib loaded = [] {
        Xlib x;
        void* library = SDL_LoadObject("libX11.so.6");
        if (!library)
            return x;
        const bool all = Find(library, "XSetErrorHandler", x.setErrorHandler) &&
                         Find(library, "XGetErrorText", x.getErrorText) && Find(library, "XSync", x.sync) &&
                         Find(library, "XInternAtom", x.internAtom) &&
                         Find(library, "XGetWindowProperty", x.getWindowProperty) && Find(library, "XFree", x.free) &&
                         Find(library, "XDefaultRootWindow", x.defaultRootWindow) &&
                         Find(library, "XQueryExtension", x.queryExtension);
        return all ? x : Xlib{};
    }();
    return loaded;
}

Display* DisplayOf(SDL_Window* window, Window* xWindow = nullptr)
{
    SDL_SysWMinfo info{};
    // SDL reads the version to learn which layout the caller was built with, and refuses to fill
    // in the rest without it.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    if (xWindow)
        *xWindow = info.info.x11.window;
    return info.info.x11.display;
}

// A null display means that no error has been kept.
struct KeptError {
    Display* display = nullptr;
    int code = 0;
    int request = 0;
};

KeptError sKeptError;
XErrorHandler sPreviousHandler = nullptr;

// Xlib's own handler would end the program; returning from this one lets it go on. It only takes
// notes, since a handler must not send requests to the server, and the wording is left to
// FirstError.
int KeepFirstError(Display* display, XErrorEvent* error)
{
    if (!sKeptError.display)
        sKeptError = {display, error->error_code, error->request_code};
    return 0;
}

std::string RequestName(Display* display, int request)
{
    // The server gives extensions their request numbers at run time, so each is asked for its own.
    // If GLX answers 152, a failed request 152 is called GLX; a number that none of them claims is
    // shown as it is.
    for (const char* extension : {"GLX", "DRI2", "DRI3", "Present"}) {
        int major = 0, event = 0, error = 0;
        if (X().queryExtension(display, extension, &major, &event, &error) && major == request)
            return extension;
    }
    return "X request " + std::to_string(request);
}

// The values of a property of a window, or nothing when it has none of that type.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type)
{
    constexpr long kMostValues = 1024;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    const Atom property = X().internAtom(display, name, False);
    // Success alone doesn't mean there are values: a missing property or one of another type also
    // succeeds, and only the type and format tell. Should the window be gone, the error goes to
    // the handler and the result stays empty.
    if (X().getWindowProperty(display, window, property, 0, kMostValues, False, type, &actualType, &format, &count,
                              &left, &data) == Success &&
        actualType == type && format == 32 && data) {
        // Xlib hands 32-bit values over as longs.
        const std::span<const unsigned long> read(reinterpret_cast<const unsigned long*>(data), count);
        // Copied, because Xlib's buffer is freed below.
        values.assign(read.begin(), read.end());
    }
    if (data)
        X().free(data);
    return values;
}

} // namespace

XErrorTrap::XErrorTrap()
{
    // Cleared first, so that an error from an earlier trap isn't reported again.
    sKeptError = {};
    if (X().IsLoaded())
        sPreviousHandler = X().setErrorHandler(KeepFirstError);
}

XErrorTrap::~XErrorTrap()
{
    // Requests are answered late: an error still on its way now would reach the previous handler,
    // unless FirstError has waited for it.
    if (X().IsLoaded())
        X().setErrorHandler(sPreviousHandler);
}

std::string XErrorTrap::FirstError(SDL_Window* window) const
{
    if (!X().IsLoaded())
        return "";
    // Waits until the server has dealt with all requests sent so far, so that their errors have
    // arrived; False leaves the waiting events in place. Without an X window this is skipped, yet
    // an error already kept is still reported.
    if (Display* display = DisplayOf(window))
        X().sync(display, False);
    if (!sKeptError.display)
        return "";
    std::array<char, 160> text{};
    X().getErrorText(sKeptError.display, sKeptError.code, text.data(), int(text.size()));
    return RequestName(sKeptError.display, sKeptError.request) + " failed with " + text.data();
}

// A window manager shows itself by a window of its own, named on the root window and naming itself; a window
// manager that has gone leaves the root's name behind, and asking for its window then fails.
bool ScreenFillingIsManaged(SDL_Window* window)
{
    Display* display = DisplayOf(window);
    // With no X server to ask, SDL's own way of filling the screen is used.
    if (!display || !X().IsLoaded())
        return true;
    // The window named on the root may no longer exist, and asking it for a property would
    // otherwise end the program.
    const XErrorTrap trap;
    const Window root = X().defaultRootWindow(display);
    const auto check = Property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // Both lists must be equal: a root that names window 7 counts only if window 7 names 7 as
    // well.
    const bool alive =
        !check.empty() && Property(display, Window(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
    if (!alive || !trap.FirstError(window).empty())
        return false;
    const auto supported = Property(display, root, "_NET_SUPPORTED", XA_ATOM);
    // If nobody has used this name before, the atom is made now, and so can't be in the list.
    const Atom fullscreen = X().internAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    return std::ranges::find(supported, fullscreen) != supported.end();
}

} // namespace engine
