// Where the levels and the stores lie on the map's picture.
#pragma once

#include "screens/common/Journey.h"
#include "shell/Balloon.h"

#include <array>

class PCImage;

// The top-left corner of each level's dot, at index level - 1.
// clang-format off
inline constexpr std::array<int, kLevelCount> mMapDotPosX{
    125, 148, 170, 189, 209, 224, 239, 257, 261, 252,
    231, 207, 183, 164, 141, 138, 150, 180, 205, 231,
    254, 274, 290, 309, 316, 315, 317, 325, 334, 352,
    369, 390, 412, 430, 463, 488, 513, 541, 573, 586,
    596, 610, 608, 592, 582, 578, 563, 542, 518, 478,
    458, 437, 425, 409, 391, 377, 356, 346, 345, 365,
    385, 412, 456, 473, 491, 500, 516, 528, 550, 576,
    604, 623, 635, 653, 662, 678};
inline constexpr std::array<int, kLevelCount> mMapDotPosY{
    463, 458, 455, 445, 440, 419, 406, 397, 370, 349,
    338, 325, 322, 305, 281, 259, 242, 226, 218, 223,
    226, 235, 250, 268, 286, 306, 323, 344, 359, 367,
    379, 386, 384, 392, 408, 418, 434, 421, 410, 398,
    382, 374, 355, 343, 324, 294, 276, 271, 264, 263,
    251, 244, 227, 212, 202, 186, 176, 148, 124, 109,
     97,  98,  96, 110, 124, 144, 162, 182, 190, 184,
    172, 166, 152, 145, 128, 119};
// clang-format on

// The tip and the side of each salesman's balloon.
inline constexpr std::array<int, kStoreCount> mStorePosX{230, 155, 315, 555, 605, 400, 665};
inline constexpr std::array<int, kStoreCount> mStorePosY{400, 250, 280, 390, 235, 165, 165};
inline constexpr std::array<BalloonSide, kStoreCount> mBallonType{
    BALLOON_ABOVE_RIGHT, BALLOON_ABOVE_RIGHT, BALLOON_ABOVE_RIGHT, BALLOON_ABOVE_LEFT,
    BALLOON_ABOVE_LEFT,  BALLOON_ABOVE_RIGHT, BALLOON_ABOVE_LEFT};

// The store itself, which the map zooms into.
inline constexpr std::array<int, kStoreCount> mVisitStorePosX{238, 172, 334, 487, 527, 374, 646};
inline constexpr std::array<int, kStoreCount> mVisitStorePosY{401, 273, 292, 407, 300, 93, 136};

struct MapDot {
    int x, y;             // of its pictures
    int middleX, middleY; // of its shadow
    bool isDiamond;
    bool nearTop; // its panel and the Replay button go below it, where the road's end meets the castle
    PCImage* played;
    PCImage* empty;
    PCImage* shadow;
    PCImage* glow;

    // Where the marker rests and the zoom aims.
    int CentreX() const { return middleX + 1; }
    int CentreY() const { return middleY; }
};

// The map's resources must be loaded. A level beyond either end of the road gets the dot at that end.
MapDot DotOf(int level);

// The panel that names a hovered dot's level and its values, with the Replay button at its foot. It lies above the
// dot, or below it where the canvas has no room above, and slides sideways to stay wholly on the canvas.
struct DotPanel {
    int left, top, width, height;
    int replayTop; // of the Replay button

    int CentreX() const { return left + width / 2; }
};
DotPanel PanelOf(const MapDot& dot);
