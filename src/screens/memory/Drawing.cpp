#include "screens/JewelMemory.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "screens/common/Coins.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

enum EggCel { WHOLE, WHOLE_GLOW, LOWER_INSIDE, UPPER_INSIDE, LOWER, LOWER_GLOW, UPPER, UPPER_GLOW };

// The pictures lie a little off the middle of their boxes, and each design holds its jewel at its own height.
constexpr int kEggOffset = 2;
constexpr std::array<Vector2, 3> kJewelOffsets{{{0, 4}, {1, 10}, {2, 2}}};

void DrawCel(Graphics* g, PCImage* sheet, int cel, float x, float y, float scale = 1)
{
    g->DrawImageScaledF(sheet, x, y, scale, scale, sheet->GetCelRect(cel), 0, 0);
}

// Calls drawShell(glowing) for the plain shell as it gives way, and for the glowing one that takes its place.
template <typename Drawer>
void DrawHighlighted(Graphics* g, int glow, Drawer drawShell)
{
    const Tinted fading(g, 255, 255, 255, 255 - glow);
    drawShell(false);
    if (glow == 0)
        return;
    g->SetColor(255, 255, 255, std::min(2 * glow, 255));
    drawShell(true);
    const Additive additive(g);
    g->SetColor(255, 255, 255, glow / 3);
    drawShell(true);
}

void DrawFoundPair(Graphics* g, const FoundPair& place)
{
    const float scale = static_cast<float>(place.mGrow) / FoundPair::kFullyGrown;
    DrawCel(g, IMAGE_DIAMOND_CROWN_JEWELS, place.mJewel, place.mX, place.mY, scale);
    if (place.mGlow == 0)
        return;
    const Tinted glowing(g, 255, 255, 255, place.mGlow);
    const Additive additive(g);
    DrawCel(g, IMAGE_DIAMOND_CROWN_JEWELS, place.mJewel, place.mX, place.mY, scale);
}

} // namespace

// Once all have grown in, the eggs up to the first that glows or opens are part of the backdrop's picture: nothing that
// comes between them in their own order reaches them. The rest are drawn after, in their order, since an egg that glows
// or opens may reach over the next.
void JewelMemory::Draw(Graphics* g)
{
    const bool allGrown = std::ranges::all_of(
        mEggs, [](const MemoryEgg& egg) { return !egg.mActive || egg.mAppear == MemoryEgg::kFullyGrown; });
    const auto stirs = [](const MemoryEgg& egg) {
        return egg.mActive && (egg.mDelay != 0 || egg.mOpen != 0 || egg.mGlow != 0);
    };
    const size_t firstStirring =
        allGrown && !mDrawInOrder ? size_t(std::ranges::find_if(mEggs, stirs) - mEggs.begin()) : 0;
    g->BeginStillLayer(mBackdropLayer, !IsLeaving());
    g->DrawImage(JEWEL_MEMORY, 0, 0);
    DrawEggs(g, 0, firstStirring);
    g->EndStillLayer();
    DrawTimer(g);
    DrawCoinPile(g, mPurse.mCoins, 6, 707, 543);
    DrawCoinCount(g, mPurse.mCoins, 725, 512);
    for (const FoundPair& place : mPairs) {
        if (place.mActive)
            DrawFoundPair(g, place);
    }
    DrawEggs(g, firstStirring, mEggs.size());
    DrawEffects(g);
    DrawButtons(g);
    DrawOverlay(g);
}

// It empties from the left.
void JewelMemory::DrawTimer(Graphics* g) const
{
    constexpr int kLeft = 246;
    constexpr int kTop = 539;
    constexpr int kLength = 295;

    const int spent = static_cast<int>(TimeSpent() * 288 + 4);
    g->DrawImage(JEWEL_MEMORY_PROGRESS_BAR_FILL, kLeft + spent, kTop, FRect(spent, 0, kLength - spent, 37));
    g->DrawImage(JEWEL_MEMORY_PROGRESS_BAR_TOP, kLeft, kTop);
}

void JewelMemory::DrawEggs(Graphics* g, size_t from, size_t to) const
{
    for (size_t i = from; i < to; ++i) {
        const MemoryEgg& egg = mEggs[i];
        if (!egg.mActive || egg.mDelay != 0)
            continue;
        if (egg.mOpen != 0)
            DrawOpenEgg(g, egg);
        else
            DrawClosedEgg(g, egg);
    }
}

void JewelMemory::DrawOpenEgg(Graphics* g, const MemoryEgg& egg) const
{
    const int x = egg.CentreX() + kEggOffset;
    const int upperY = egg.CentreY() + kEggOffset - egg.mOpen;
    const int lowerY = egg.CentreY() + kEggOffset + egg.mOpen;
    const Vector2 jewel = kJewelOffsets[mDesign - 1];

    DrawCel(g, mEggPicture, LOWER_INSIDE, x, lowerY);
    DrawCel(g, IMAGE_DIAMOND_CROWN_JEWELS, egg.mJewel, egg.CentreX() + jewel.x, egg.CentreY() + jewel.y);
    DrawCel(g, mEggPicture, UPPER_INSIDE, x, upperY);
    DrawHighlighted(g, egg.mGlow, [&](bool glowing) {
        DrawCel(g, mEggPicture, glowing ? LOWER_GLOW : LOWER, x, lowerY);
        DrawCel(g, mEggPicture, glowing ? UPPER_GLOW : UPPER, x, upperY);
    });
}

void JewelMemory::DrawClosedEgg(Graphics* g, const MemoryEgg& egg) const
{
    const float scale = static_cast<float>(egg.mAppear) / MemoryEgg::kFullyGrown;
    DrawHighlighted(g, egg.mGlow, [&](bool glowing) {
        DrawCel(g, mEggPicture, glowing ? WHOLE_GLOW : WHOLE, egg.CentreX() + kEggOffset, egg.CentreY() + kEggOffset,
                scale);
    });
}
