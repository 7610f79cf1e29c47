/*
 * Paints the mini-game from back to front. The backdrop, the targets and the resting heap go into
 * a still layer, and the timer, coins, buttons, carried piece and effects are drawn over it.
 * Pieces come from the pictures recorded during the deal, with mStack giving their order from
 * bottom to top.
 */
#include "screens/HiddenJewels.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "grid/Grid.h"
#include "screens/common/Coins.h"
#include "shell/Resources.h"

#include <algorithm>

void HiddenJewels::Draw(Graphics* g)
{
    const int carried = CarriedPiece();
    // The heap lies still but for the piece in the hand.
    g->BeginStillLayer(mBackdropLayer, !IsLeaving());
    g->DrawImage(HIDDEN_JEWELS, 0, 0);
    for (int slot = 0; slot < kTargetCount; ++slot)
        DrawTarget(g, slot);
    for (const int index : mStack) {
        // The carried piece is left out of the layer and drawn later, above the buttons and the
        // title.
        if (mPieces[index]->mActive && index != carried)
            DrawPiece(g, index);
    }
    g->EndStillLayer();

    DrawTimer(g);
    DrawCoinPile(g, mPurse.mCoins, 8, 40, 386);
    DrawCoinCount(g, mPurse.mCoins, 59, 460);
    DrawButtons(g);
    g->DrawImage(HIDDEN_JEWELS_TITLE, (GetWidth() - HIDDEN_JEWELS_TITLE->GetWidth()) / 2, -5);

    if (carried >= 0)
        DrawPiece(g, carried);
    DrawEffects(g);
    DrawOverlay(g);
}

void HiddenJewels::DrawTarget(Graphics* g, int slot) const
{
    const HiddenTarget& target = mTargets[slot];
    if (!target.mActive)
        return;
    const float scale = std::max(target.mScale, 1.0f);
    // The target fades as it swells: at scale 1.5 the alpha is 255 - 127 = 128, and at 2 it is 0.
    const Tinted fading(g, 255, 255, 255, 255 - static_cast<int>((scale - 1) * 255));
    g->DrawImageScaledF(mTargetImages[slot].get(), target.mBox.x, target.mBox.y, scale, scale, 0, 0);
}

void HiddenJewels::DrawPiece(Graphics* g, int index) const
{
    const Grid& piece = *mPieces[index];
    const int x = piece.mX - kPictureMargin;
    const int y = piece.mY - kPictureMargin;
    g->DrawImage(mPieceImages[index].get(), x, y);
    if (!piece.mHighlighted)
        return;
    // A diamond is nearly white already.
    const Tinted glowing(g, 255, 255, 255, std::string_view(piece.mName) == "Diamond" ? 20 : 80);
    // The second copy is added to the first and so brightens it. Both settings last until the
    // function returns.
    const Additive additive(g);
    g->DrawImage(mPieceImages[index].get(), x, y);
}

// It empties from the top.
void HiddenJewels::DrawTimer(Graphics* g) const
{
    constexpr int kWidth = 28;
    constexpr int kLength = 293;

    // If TimeSpent() is 0.5, this is 146: the fill starts at 112 + 146 = 258 and is 147 long, so
    // its lower end stays at 405.
    const int spent = static_cast<int>(TimeSpent() * kLength);
    if (spent < kLength)
        g->DrawImage(HIDDEN_JEWELS_PROGRESS_BAR_FILL, 748, 112 + spent, FRect(0, spent, kWidth, kLength - spent));
    g->DrawImage(HIDDEN_JEWELS_PROGRESS_BAR_TOP, 683, 71);
}
