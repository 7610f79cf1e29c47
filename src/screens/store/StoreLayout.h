// Where things stand in each of the seven stores.
#pragma once

#include "framework/BRRect.h"
#include "screens/common/Journey.h"

#include <array>

// Left edge of the salesman, by store index. Balloon tips are measured from it: 340 + 95 = 435 for
// the welcome in store 0.
inline constexpr std::array<int, kStoreCount> mSalesPersonX{340, 350, 320, 315, 325, 315, 325};
inline constexpr std::array<int, kStoreCount> mJewelCaseHolderX{194, 192, 194, 193, 193, 205, 214};
inline constexpr std::array<int, kStoreCount> mJewelCaseHolderY{449, 452, 449, 449, 451, 450, 452};
inline constexpr std::array<int, kStoreCount> mCoinsValueOffsetY{2, 0, 1, 2, 0, 1, 2};
inline constexpr std::array<int, kStoreCount> mJewelHolderX{175, 175, 145, 145, 145, 145, 145};
// The shelves hang at one height in all stores, so this needs no array.
inline constexpr int mJewelHolderY = 296;
inline constexpr int mJewelHolder2X = 515;
inline constexpr int mJewelHolder2Y = 293;
// Launch adds these offsets to the landing points of purchases.
inline constexpr int mStatusPanelOffsetX = -10;
inline constexpr int mStatusPanelOffsetY = 5;

// Stores 0 and 1 get no stock beyond the first shelf.
constexpr bool HasSecondShelf(int store)
{
    return store >= 2;
}

BRRect SlotRect(int store, int slot);
