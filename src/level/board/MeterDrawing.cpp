// The hourglass and the bonus meter. Their fill moves by whole rows; two fainter rows at its edge show the fraction.
#include "level/GameBoard.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "level/Layout.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kNearEdgeAlpha = 164;
constexpr int kFarEdgeAlpha = 48;

// A fill picture whose row 0 lies at (x, y).
struct Fill {
    void DrawRows(int first, int count) const
    {
        if (count > 0 && first >= 0)
            g->DrawImage(image, x, y + first, FRect(0, first, width, count));
    }

    void DrawEdge(int row, float fraction, int fullAlpha) const
    {
        const Tinted faded(g, static_cast<int>(fraction * fullAlpha));
        DrawRows(row, 1);
    }

    Graphics* g;
    PCImage* image;
    int x;
    int y;
    int width;
};

} // namespace

void GameBoard::DrawHourglass(Graphics* g) const
{
    const Fill upper{g, IMAGE_UI_MAGIC_HOURGLAS_2_FILL_TOP, 25, 313, 75};
    const Fill lower{g, IMAGE_UI_MAGIC_HOURGLAS_2_FILL_DOWN, 25, 383, 75};
    const float exact = static_cast<float>(mTimeElapsed) / mTimeLimit * kHourglassUnits;
    const int run = static_cast<int>(exact);
    if (mTimeElapsed >= mTimeLimit) {
        lower.DrawRows(0, kHourglassUnits);
    } else {
        upper.DrawRows(run + 2, 66 - run);
        if (run < 67)
            upper.DrawEdge(run + 1, run + 1 - exact, kNearEdgeAlpha);
        upper.DrawEdge(run, run + 1 - exact, kFarEdgeAlpha);

        // The first sand only builds the heap.
        lower.DrawRows(80 - run, run - 12);
        if (run >= 12)
            lower.DrawEdge(79 - run, exact - run, kNearEdgeAlpha);
        if (run >= 11)
            lower.DrawEdge(78 - run, exact - run, kFarEdgeAlpha);
        if (run > 0)
            g->DrawImageF(IMAGE_UI_MAGIC_HOURGLAS_2_FILL_DOWN_TOP, 35, 451 - exact, FRect(0, 0, 55, std::min(run, 22)));
        if (mTimeElapsed > 0 && !mDialogOpen && !HasBlockingBalloon())
            g->DrawImage(IMAGE_UI_MAGIC_HOURGLAS_2_DROP, 63, 380, FRect(4 + 4 * (mTimeElapsed % 3), 0, 4, 72 - run));
    }
    g->DrawImage(IMAGE_UI_MAGIC_HOURGLAS_2_TOP, 17, 278);
}

void GameBoard::DrawBonusMeter(Graphics* g)
{
    const Fill liquid{g, IMAGE_UI_MAGIC_HOURGLAS_FILL, 23, 364, 81};
    const float exact = static_cast<float>(mBonusMeter) / mBonusCapacity * kBonusMeterUnits;
    const int level = std::min(static_cast<int>(exact), kBonusMeterUnits);
    if (mBonusMeter >= mBonusCapacity) {
        liquid.DrawRows(0, kBonusMeterUnits);
    } else {
        liquid.DrawRows(90 - level, level - 2);
        if (level > 1)
            liquid.DrawEdge(89 - level, exact - level, kNearEdgeAlpha);
        if (level > 0)
            liquid.DrawEdge(88 - level, exact - level, kFarEdgeAlpha);
    }
    if (const int depth = std::min(level, 83); depth > 2) {
        g->SetClipRect(28, 454 - depth, 70, depth - 2);
        mParticles4.draw(g);
        g->ClearClipRect();
    }
    g->DrawImage(IMAGE_UI_MAGIC_HOURGLAS_TOP, 19, 328);
}

void GameBoard::DrawMeterGlow(Graphics* g) const
{
    if (mMeterGlow == 0)
        return;
    const Tinted faded(g, mMeterGlow);
    const Additive additive(g);
    if (RunsHourglass())
        g->DrawImage(IMAGE_UI_MAGIC_HOURGLAS_2_GLOW, 17, 301);
    else
        g->DrawImage(IMAGE_UI_MAGIC_HOURGLAS_GLOW, 13, 354);
}
