/*
 * Turns a level number into its dot's position and pictures, then turns that dot into the position
 * of its panel and Replay button; nothing is kept between calls.
 */
#include "screens/map/MapDots.h"

#include "framework/PCImage.h"
#include "framework/VirtualCanvas.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// From the top of a dot to the top of its panel.
constexpr int kPanelRise = 170;
constexpr int kPanelDrop = 15;
constexpr int kReplayDrop = 90; // from the top of the panel

} // namespace

MapDot DotOf(int level)
{
    level = std::clamp(level, 1, kLevelCount);
    const auto within = [level](int first, int last) { return level >= first && level <= last; };

    MapDot dot{};
    dot.isDiamond = !within(1, 8) && !within(28, 38) && !within(50, 62);
    dot.nearTop = within(59, 65) || within(75, 76);
    dot.played = dot.isDiamond ? MAP_DIAMOND : MAP_TRIANGLE;
    dot.empty = dot.isDiamond ? MAP_DIAMOND_EMPTY : MAP_TRIANGLE_EMPTY;
    dot.shadow = dot.isDiamond ? MAP_DIAMOND_EMPTY_SHADOW : MAP_TRIANGLE_EMPTY_SHADOW;
    dot.glow = dot.isDiamond ? MAP_DIAMOND_GLOW : MAP_TRIANGLE_GLOW;
    dot.x = mMapDotPosX[level - 1];
    dot.y = mMapDotPosY[level - 1];
    dot.middleX = dot.x + dot.shadow->GetWidth() / 2;
    dot.middleY = dot.y + dot.shadow->GetHeight() / 2;
    return dot;
}

DotPanel PanelOf(const MapDot& dot)
{
    const int width = BALLON_NORMAL->GetWidth();
    const int height = BALLON_NORMAL->GetHeight();
    // Level 58, at y 148, is under the rise of 170, so its panel is aimed below, at 163; level 57,
    // at y 176, gets its panel above, at 6.
    const bool below = dot.nearTop || dot.y < kPanelRise;
    const int top = VirtualCanvas::KeepTop(below ? dot.y + kPanelDrop : dot.y - kPanelRise, height);
    // The button is measured from the top that KeepTop returned, so it moves along with the panel.
    return {VirtualCanvas::KeepLeft(dot.x - width / 2, width), top, width, height, top + kReplayDrop};
}
