// Where things are on the level board, for those that both its rules and its drawing know.
#pragma once

#include "shell/particles/Emitting.h"

#include <array>

inline constexpr int kBeltEntryY = 530;
inline constexpr int kBursterShut = 441;     // mGemBursterState with the lid all the way closed
inline constexpr int kHeldPictureMargin = 5; // room for its shadow and glow
inline constexpr int kHourglassUnits = 68;
inline constexpr int kBonusMeterUnits = 88;

// Where a scroll lands, by MagicTool less 1.
inline constexpr std::array<Vector2, 3> kToolLandings{{{130, 435}, {195, 444}, {611, 432}}};

inline constexpr std::array mDesignBrushX{152, 264, 379, 96, 209, 324, 440, 580, 495, 696};
inline constexpr std::array mDesignBrushY{510, 511, 511, 568, 568, 568, 568, 544, 511, 544};
inline constexpr std::array mDesignJewelriesX{94, 242, 394, 548, 703};
inline constexpr std::array mDesignJewelriesY{43, 43, 43, 43, 43};
