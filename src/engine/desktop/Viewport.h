// Where the game's picture lies in the real window: as large as fits, between black bars.
#pragma once

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Viewport {
    Viewport() = default;
    Viewport(Size pictureSize, Size windowSize) : picture(pictureSize), window(windowSize)
    {
        const double scale = std::min(double(window.width) / picture.width, double(window.height) / picture.height);
        box.width = std::max(1, int(std::lround(picture.width * scale)));
        box.height = std::max(1, int(std::lround(picture.height * scale)));
        box.x = (window.width - box.width) / 2;
        box.y = (window.height - box.height) / 2;
    }

    float Scale() const { return float(box.width) / float(picture.width); }

    // Both from the top left. A point on a bar lies outside the picture.
    Point ToPicture(Point inWindow) const
    {
        const int top = window.height - box.y - box.height;
        return {(inWindow.x - float(box.x)) * float(picture.width) / float(box.width),
                (inWindow.y - float(top)) * float(picture.height) / float(box.height)};
    }

    // Both from the bottom left. Edges are rounded, not sizes, so that boxes that touch still touch.
    Box ToWindow(Box inPicture) const
    {
        const auto edge = [](double at, int from, int to) {
            return int(std::lround(std::clamp(at, 0.0, double(from)) * to / from));
        };
        const int left = edge(inPicture.x, picture.width, box.width);
        const int right = edge(double(inPicture.x) + inPicture.width, picture.width, box.width);
        const int bottom = edge(inPicture.y, picture.height, box.height);
        const int top = edge(double(inPicture.y) + inPicture.height, picture.height, box.height);
        return {box.x + left, box.y + bottom, right - left, top - bottom};
    }

    Size picture{1, 1};
    Size window{1, 1};
    Box box{0, 0, 1, 1}; // from the window's bottom left
};

} // namespace engine
