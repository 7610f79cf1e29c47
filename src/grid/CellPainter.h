// Draws the parts of single cells for the length of one drawing of a grid. PieceDrawing and JewelryDrawing choose the
// layers and their order. It paints live and recorded drawings alike, and leaves the context white, untinted and
// blending normally.
#pragma once

#include "grid/CellSheets.h"
#include "grid/Grid.h"

#include <optional>

class ImageDrawing;

// How one picture is laid down. The default leaves it as it is.
struct Ink {
    static Ink Grey(int level, int alpha = 255) { return {level, level, level, alpha}; }
    // Brightens what has been drawn with the same picture.
    static Ink Shine(int level) { return Grey(level).Added(); }
    // The colour of a SlotKind or a GemColor.
    static Ink OfKind(int content, int alpha);

    Ink Added() const { return {r, g, b, a, true}; }
    Ink Faded(int alpha) const { return {r, g, b, alpha == 255 ? a : alpha, additive}; }
    bool operator==(const Ink&) const = default;

    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;
    bool additive = false;
};

class CellPainter {
public:
    // What the grid as a whole adds to the light of its cells.
    struct Light {
        int glow = 0;
        bool highlighted = false;
        bool fits = false;
    };

    CellPainter(ImageDrawing* g, const Grid& grid, int darkness, int alpha, Light light);
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;
    ~CellPainter();

    const CellSheets& Sheets() const { return mSheets; }
    int AlphaOf(const Cell& cell) const;
    bool IsVisible(const Cell& cell) const { return AlphaOf(cell) >= 1; }
    // With the cell's alpha; and with the darkness too.
    Ink PlainInk(const Cell& cell) const { return Ink().Faded(AlphaOf(cell)); }
    Ink DarkenedInk(int alpha) const { return mDarkness.value_or(Ink()).Faded(alpha); }
    // Blue where a piece would go.
    Ink SlotInk(const Cell& cell) const;
    // The brightness of the pulse and the polish on an empty slot or a halo, and on a gem.
    int GlowOf(const Cell& cell) const;
    int ShineOf(const Cell& cell) const;
    bool IsLit(const Cell& cell) const { return mLight.highlighted || mLight.fits || cell.mPending; }
    bool IsMarked(const Cell& cell) const { return mLight.highlighted || cell.mPending || cell.mHint; }

    // A cel outside its sheet is skipped.
    void Paint(const Cell& cell, PCImage* sheet, int cel, const Ink& ink, lattice::Point offset = {});
    // Only the part of the cel that shows, unless `sWholeCels`.
    void Paint(const Cell& cell, const CellSheets::Placed& sheet, int cel, const Ink& ink);
    static inline bool sWholeCels = false;

    void Slot(const Cell& cell, const Ink& ink);
    void BonusSlotGlow(const Cell& cell);
    void Halo(const Cell& cell, int alpha);
    // Gold, a gem, a pearl or a loose picture: with no light on it, and with all its light.
    void StillContent(const Cell& cell);
    void LiveContent(const Cell& cell);
    void Damage(const Cell& cell);
    // A picture or a crown jewel in its holder, or the empty holder.
    void Holder(const Cell& cell);
    void Sparkles(const Cell& cell);

private:
    void Use(const Ink& ink);
    void Apply(const Ink& ink);
    Ink BodyInk(const Cell& cell) const;
    std::optional<Ink> Highlight(const Cell& cell, int base, int boost) const;
    void LoosePicture(const Cell& cell, const Ink& ink);
    void Gem(const Cell& cell, const Ink& ink);
    void Corners(const Cell& cell, const Ink& ink);
    void PearlSetting(const Cell& cell, const Ink& ink);
    void Pearl(const Cell& cell, const Ink& ink);
    void LiveLoosePicture(const Cell& cell);
    void LiveGem(const Cell& cell);
    void LivePearl(const Cell& cell);
    void HolderPictures(const Cell& cell, const Ink& ink);

    ImageDrawing* mGraphics;
    const Grid& mGrid;
    CellSheets mSheets;
    std::optional<Ink> mDarkness;
    int mAlpha;
    Light mLight;
    Ink mInk; // what the context is set to
};
