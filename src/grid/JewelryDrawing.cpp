// The level's jewelry, layer by layer, and the studio's lattice.
#include "framework/Graphics.h"
#include "grid/CellPainter.h"
#include "grid/Grid.h"

#include <algorithm>

namespace {

constexpr int kLatticeHighlight = 40;

bool IsEmptySlot(const Cell& cell)
{
    return cell.IsEmpty() && cell.mSlot == 0;
}

bool IsAstir(const Cell& cell)
{
    // Such cells change from frame to frame, so DrawAdd repaints their slots and rims over what
    // DrawJewelry has laid down.
    return cell.mPending || cell.mHint || cell.mEffectScale != 0;
}

void DrawSlotFrame(CellPainter& painter, const Cell& cell)
{
    if (IsEmptySlot(cell) && cell.mJewelryBorderCel >= 1)
        painter.Paint(cell, painter.Sheets().frame, cell.mJewelryBorderCel, painter.PlainInk(cell));
}

void DrawMarkedSlot(CellPainter& painter, const Cell& cell)
{
    if (!IsEmptySlot(cell) || !IsAstir(cell))
        return;
    if (painter.IsMarked(cell))
        painter.Slot(cell, painter.SlotInk(cell));
    const int glow = painter.GlowOf(cell);
    // The glow of the running bonus group takes precedence over the glow in the colour of the
    // slot's kind.
    if (cell.mBonusState == BONUS_ACTIVE) {
        painter.BonusSlotGlow(cell);
    } else if (glow != 0 && !painter.IsMarked(cell)) {
        const Ink tint = Ink::OfKind(cell.mContent, glow);
        const bool coloured = cell.mContent >= SLOT_AMETHYST && cell.mContent <= SLOT_MOONSTONE;
        painter.Slot(cell, tint);
        // The second coat is added to the first. For a coloured kind it uses plain ink at twice
        // the glow, capped at 255: a glow of 100 gives 200, and 150 gives 255.
        painter.Slot(cell, (coloured ? Ink().Faded(std::min(2 * glow, 255)) : tint).Added());
    }
}

// A quiet cell's rim stays the same from frame to frame, and is drawn with the still parts.
bool IsQuiet(const Cell& cell)
{
    return !IsAstir(cell) && !cell.IsCracking();
}

void DrawRim(CellPainter& painter, const Cell& cell)
{
    // DrawMarkedSlot may have painted the slot over the frame from DrawJewelry, so the frame is
    // laid on again before the rim.
    if (IsAstir(cell))
        DrawSlotFrame(painter, cell);
    if (!IsColor(cell.mContent) || cell.mBorderCel2 < 1)
        return;
    painter.Paint(cell, painter.Sheets().frame, cell.mBorderCel2, painter.PlainInk(cell));
    if (painter.ShineOf(cell) != 0)
        painter.Paint(cell, painter.Sheets().frame, cell.mBorderCel2, Ink::Shine(painter.ShineOf(cell)));
}

// Finishes one layer over the whole grid before the next begins. Cell boxes overlap, so painting
// each cell complete would let a neighbour's slot cover its rim.
template <class DrawCell>
void DrawLayer(CellPainter& painter, const Grid& grid, DrawCell draw)
{
    for (const Cell& cell : grid.FilledCells()) {
        if (painter.IsVisible(cell))
            draw(cell);
    }
}

// Pulsing cells go over the others, with their halos between.
void DrawLiveContents(CellPainter& painter, const Grid& grid)
{
    DrawLayer(painter, grid, [&](const Cell& cell) {
        if (cell.mEffectScale == 0 && (cell.mDesignMark || cell.mHint || (cell.mPearlSlot && cell.mPending)))
            painter.LiveContent(cell);
    });
    // Does not go through DrawLayer, so halos are painted without asking IsVisible. The cells that
    // throw them follow in the next pass and cover their middles.
    for (const Cell& cell : grid.FilledCells()) {
        if (cell.mEffectScale != 0 && cell.mBonusState != BONUS_NONE)
            painter.Halo(cell, painter.GlowOf(cell));
    }
    DrawLayer(painter, grid, [&](const Cell& cell) {
        if (cell.mEffectScale > 0)
            painter.LiveContent(cell);
    });
}

} // namespace

void Grid::DrawJewelry(Graphics* g, int darkness, bool, int alpha, int, int, int outlineGlow, bool) const
{
    CellPainter painter(g, *this, darkness, alpha, {});
    DrawLayer(painter, *this, [&](const Cell& cell) {
        if (outlineGlow && cell.mJewelryBorderCel >= 1)
            painter.Paint(cell, painter.Sheets().jewelryGlow, cell.mOrientation, painter.PlainInk(cell));
    });
    DrawLayer(painter, *this, [&](const Cell& cell) {
        if (IsEmptySlot(cell))
            painter.Slot(cell, painter.PlainInk(cell));
    });
    DrawLayer(painter, *this, [&](const Cell& cell) { painter.StillContent(cell); });
    // Frames come after slots and contents, and rims come last, so that neither is covered by a
    // neighbour's content.
    DrawLayer(painter, *this, [&](const Cell& cell) { DrawSlotFrame(painter, cell); });
    DrawLayer(painter, *this, [&](const Cell& cell) {
        // DrawAdd uses the opposite test, so when both run with `overlay` set, a visible cell gets
        // its rim from exactly one of them.
        if (IsQuiet(cell))
            DrawRim(painter, cell);
    });
}

void Grid::DrawAdd(Graphics* g, int darkness, bool overlay, int alpha) const
{
    // Meant to go on top of DrawJewelry. Marked slots come first, then live contents, damage,
    // rims, holders and sparkles, each over the one before.
    CellPainter painter(g, *this, darkness, alpha, {});
    DrawLayer(painter, *this, [&](const Cell& cell) { DrawMarkedSlot(painter, cell); });
    DrawLiveContents(painter, *this);
    for (const Cell& cell : FilledCells())
        painter.Damage(cell);
    // Without `overlay` the rims of cells that are astir or cracking are not drawn by either
    // method.
    if (overlay) {
        DrawLayer(painter, *this, [&](const Cell& cell) {
            if (!IsQuiet(cell))
                DrawRim(painter, cell);
        });
    }
    for (const Cell& cell : FilledCells())
        painter.Holder(cell);
    for (const Cell& cell : FilledCells())
        painter.Sparkles(cell);
}

void Grid::DrawGrid(Graphics* g, int alpha, int mode) const
{
    CellPainter painter(g, *this, kNoDarkness, alpha, {});
    PCImage* const gold = painter.Sheets().gems.front();
    DrawLayer(painter, *this, [&](const Cell& cell) {
        // Only gold cells are shown. LATTICE_LIT draws them all and brightens the pending ones,
        // LATTICE_PLAIN draws them all alike, and LATTICE_PENDING_ONLY draws just the pending
        // ones, brightened.
        if (cell.mContent != GEM_GOLD || (mode == LATTICE_PENDING_ONLY && !cell.mPending))
            return;
        painter.Paint(cell, gold, cell.mBorderCel, painter.PlainInk(cell));
        if (cell.mPending && mode != LATTICE_PLAIN)
            painter.Paint(cell, gold, cell.mBorderCel, Ink::Shine(kLatticeHighlight));
    });
}
