// A piece or an item, layer by layer.
#include "framework/BufferedGraphics.h"
#include "framework/Graphics.h"
#include "grid/CellPainter.h"
#include "grid/Grid.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kItemHighlight = 40;

// The first kind that is set wins, in the order egg, scroll, amulet, coin; a grid with none of
// them gets a null image. The tables are built on each call and so hold the images as they are at
// that moment.
CellSheets::Placed ItemPicture(const Grid& item)
{
    const std::array<CellSheets::Placed, kFabergeEggKindCount> eggs{{{IMAGE_FABERGE_EGG1, {0, 2}},
                                                                     {IMAGE_FABERGE_EGG2, {0, 1}},
                                                                     {IMAGE_FABERGE_EGG3, {0, 1}},
                                                                     {IMAGE_FABERGE_EGG4, {0, 1}},
                                                                     {IMAGE_FABERGE_EGG5, {0, 1}}}};
    const std::array scrolls{IMAGE_SCROLL_FILLER,       IMAGE_SCROLL_CARVER,   IMAGE_SCROLL_POLISHER,
                             IMAGE_SCROLL_CLOVER,       IMAGE_SCROLL_HOURGLAS, IMAGE_SCROLL_GOLDENEYE,
                             IMAGE_SCROLL_MAGICPOLISHER};
    const std::array<CellSheets::Placed, kAmuletKindCount> amulets{
        {{IMAGE_AMULET_THIEF, {0, -3}}, {IMAGE_AMULET_WITCH, {0, -1}}, {IMAGE_AMULET_DRAGON, {0, 1}}}};

    // Kinds count from 1 and the table from 0, so egg 1 reads entry 0; the range check keeps 0,
    // meaning no egg, out of the table.
    if (item.mFabergeEgg >= 1 && item.mFabergeEgg <= kFabergeEggKindCount)
        return eggs[item.mFabergeEgg - 1];
    if (item.mScroll >= 1 && item.mScroll <= kScrollKindCount)
        return {scrolls[item.mScroll - 1], {}};
    if (item.mAmulet >= 1 && item.mAmulet <= kAmuletKindCount)
        return amulets[item.mAmulet - 1];
    return {item.mGoldCoin ? IMAGE_COIN : nullptr, {-2, -1}};
}

void DrawItem(CellPainter& painter, const Grid& item, int alpha)
{
    if (alpha == 0)
        return;
    const Cell& cell = item.mCells[Grid::kItemCell];
    const CellSheets::Placed picture = ItemPicture(item);
    const int cel = item.mGoldCoin ? item.mCoinCel : 0;
    // A negative alpha means fully opaque and larger values are capped: -1 and 300 both give 255,
    // while 128 stays 128.
    painter.Paint(cell, picture, cel, painter.DarkenedInk(alpha < 0 ? 255 : std::min(alpha, 255)));
    if (item.mHighlighted)
        painter.Paint(cell, picture, cel, Ink::Shine(kItemHighlight));
}

void DrawShadows(CellPainter& painter, const Grid& grid)
{
    for (const Cell& cell : grid.FilledCells()) {
        // SetBorders stores in mCut the number of a cell's open sides, so a cell enclosed by its
        // own region casts no shadow.
        if (!cell.IsEmpty() && cell.mCut >= 1)
            painter.Paint(cell, painter.Sheets().shadow, cell.mOrientation, Ink());
    }
}

void DrawPolishGlow(CellPainter& painter, const Grid& grid)
{
    for (const Cell& cell : grid.FilledCells()) {
        // Cells with an active bonus are left out here; an empty slot among them gets its own glow
        // in DrawEmptySlots.
        if (cell.mBonusState != BONUS_ACTIVE && painter.GlowOf(cell) >= 1)
            painter.Halo(cell, painter.GlowOf(cell));
    }
}

void DrawEmptySlots(CellPainter& painter, const Grid& grid)
{
    for (const Cell& cell : grid.FilledCells()) {
        if (!cell.IsEmpty() || cell.mSlot != 0 || !painter.IsVisible(cell))
            continue;
        painter.Slot(cell, painter.SlotInk(cell));
        // An active bonus replaces the polish glow, so a slot never shows both.
        if (cell.mBonusState == BONUS_ACTIVE) {
            painter.BonusSlotGlow(cell);
        } else if (painter.GlowOf(cell) != 0 && !painter.IsMarked(cell)) {
            const Ink glow = Ink::OfKind(cell.mContent, painter.GlowOf(cell));
            painter.Slot(cell, glow);
            // The same glow goes on a second time with added light, over the tinted slot.
            painter.Slot(cell, glow.Added());
        }
    }
}

// Pulsing cells go over the others, with their halos between.
void DrawContents(CellPainter& painter, const Grid& grid)
{
    for (const Cell& cell : grid.FilledCells()) {
        // Resting cells go down first, so that no halo or enlarged neighbour is covered by them.
        if (cell.mEffectScale == 0 && painter.IsVisible(cell))
            painter.LiveContent(cell);
    }
    for (const Cell& cell : grid.FilledCells()) {
        // Takes any nonzero scale, while the last pass needs one above 0; a cell with a negative
        // scale gets its halo but no content.
        if (cell.mEffectScale != 0 && cell.mBonusState != BONUS_ACTIVE)
            painter.Halo(cell, painter.GlowOf(cell));
    }
    for (const Cell& cell : grid.FilledCells()) {
        if (cell.mEffectScale > 0 && painter.IsVisible(cell))
            painter.LiveContent(cell);
    }
}

void DrawRims(CellPainter& painter, const Grid& grid)
{
    for (const Cell& cell : grid.FilledCells()) {
        if (!IsColor(cell.mContent) || !painter.IsVisible(cell))
            continue;
        // SetBorders derives mBorderCel2 from the sides that face no cell or a cell whose mSlot is
        // 0, so the rim leaves out borders with other neighbours. It must have run since the cells
        // last changed.
        painter.Paint(cell, painter.Sheets().frame, cell.mBorderCel2, painter.PlainInk(cell));
        if (painter.IsLit(cell))
            painter.Paint(cell, painter.Sheets().frame, cell.mBorderCel2, Ink::Shine(painter.ShineOf(cell)));
    }
}

// Paints from back to front: shadows, polish glow, slots, contents, damage, rims, holders and
// finally sparkles. Moving a layer changes what covers what; rims drawn before the contents, for
// example, would be painted over. The canvas is taken as ImageDrawing, so both kinds of graphics
// share this one order.
void DrawPiece(ImageDrawing* g, const Grid& grid, int darkness, bool overlay, int alpha, bool shadow, bool glow)
{
    CellPainter painter(g, grid, darkness, alpha, {grid.mGlow, grid.mHighlighted != 0, grid.mFits != 0});
    // Pictures, crown jewels and pearls get neither cell shadows nor a polish glow, whatever the
    // caller asks for.
    const bool ofCells = grid.mPieceType == PIECE_PLAIN && !grid.mPearl;
    if (shadow && ofCells && !grid.IsItem())
        DrawShadows(painter, grid);
    if (glow && ofCells && grid.mGlow != 0)
        DrawPolishGlow(painter, grid);

    if (grid.IsItem()) {
        DrawItem(painter, grid, alpha);
    } else {
        DrawEmptySlots(painter, grid);
        DrawContents(painter, grid);
        for (const Cell& cell : grid.FilledCells())
            painter.Damage(cell);
        if (overlay)
            DrawRims(painter, grid);
        for (const Cell& cell : grid.FilledCells())
            painter.Holder(cell);
    }
    // Stands outside the branch, so items sparkle as well as pieces, above every other layer.
    for (const Cell& cell : grid.FilledCells())
        painter.Sparkles(cell);
}

} // namespace

void Grid::Draw(Graphics* g, int darkness, bool overlay, int alpha, int shadow, int glow) const
{
    ActualDraw(g, darkness, overlay, alpha, shadow, glow);
}

void Grid::Draw(BufferedGraphics* g, int darkness, bool overlay, int alpha, int shadow, int glow) const
{
    ActualDraw(g, darkness, overlay, alpha, shadow, glow);
}

void Grid::ActualDraw(Graphics* g, int darkness, bool overlay, int alpha, int shadow, int glow) const
{
    // Shadow and glow arrive as numbers but act as switches: 1 and 5 have the same effect, and
    // only 0 turns a layer off.
    DrawPiece(g, *this, darkness, overlay, alpha, shadow != 0, glow != 0);
}

void Grid::ActualDraw(BufferedGraphics* g, int darkness, bool overlay, int alpha, int shadow, int glow) const
{
    DrawPiece(g, *this, darkness, overlay, alpha, shadow != 0, glow != 0);
}
