// Ownership of SDL's pictures, and the way between them and Pixels.
#pragma once

#include "engine/desktop/Pixels.h"

#include <SDL.h>
#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The same picture as RGBA bytes; null stays null.
Surface AsRgba(Surface surface);
Surface LoadRgba(const std::string& fullPath);
Pixels ToPixels(const SDL_Surface& rgba);

} // namespace engine
