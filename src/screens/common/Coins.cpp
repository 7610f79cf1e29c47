/*
 * Draws an amount of coins as a pile of pictures and as a number fitted to its plate.
 */
#include "screens/common/Coins.h"

#include "screens/common/Lettering.h"
#include "shell/Resources.h"

#include <algorithm>
#include <array>

void DrawCoinPile(Graphics* g, int coins, int tallest, int x, int y)
{
    constexpr std::array kLean{0, -2, 2, 1, -3, -1, -4, 2};
    constexpr int kCoinsPerPicture = 20;
    constexpr int kThickness = 5;

    if (coins <= 0)
        return;
    // Up to 39 coins give one picture, 40 give two. The clamp needs tallest to be at least 1.
    const int count = std::clamp(coins / kCoinsPerPicture, 1, tallest);
    for (int i = 0; i < count; ++i)
        g->DrawImage(IMAGE_UI_COIN, x + kLean[i % kLean.size()], y - kThickness * i);
}

void DrawCoinCount(Graphics* g, int coins, int centreX, int y)
{
    constexpr int kPlateWidth = 56;
    SetInk(g, {254, 236, 194});
    WriteFitted(g, FONT_AURIOL14, std::to_string(coins), centreX, y, kPlateWidth, ALIGN_CENTER);
}
