// The player's coins, as the store and the mini-games show them.
#pragma once

class Graphics;

// One coin for every twenty, piled up from (x, y).
void DrawCoinPile(Graphics* g, int coins, int tallest, int x, int y);
void DrawCoinCount(Graphics* g, int coins, int centreX, int y);
