/*
 * Paints the parts of a cell by turning its state into a cel number, an offset and an Ink. The
 * public layer methods work out cel and ink, and both forms of Paint set the context through Use
 * and then draw. mInk mirrors the context's colour, tint and blend mode, so other code must not
 * change these while a painter lives. Light is added by drawing the same cel again in an additive
 * ink, which means that the body has to come first.
 */
#include "grid/CellPainter.h"

#include "framework/PCImage.h"
#include "framework/drawing/ImageDrawing.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kFullDarkness = 441;
// This is 186, the darkness at which the grey is still 255, or white.
constexpr int kFaintestDarkness = kFullDarkness - 255;
constexpr int kBrightestShine = 164;
constexpr int kLastPicture = 98;
constexpr int kHintGrey = 130;
constexpr int kLoosePictureBoost = 40;
constexpr int kLoosePearlBoost = 24;
constexpr int kDarkestBurnOnGold = 219;
constexpr Ink kCarverMarkInk{128, 128, 128, 224};
constexpr Ink kPendingInk{150, 150, 255};

struct ColorLook {
    Ink glow;
    int shineDivisor;
    int boost; // dark stones need more light to stand out
};
constexpr std::array<ColorLook, kGemColorCount> kColorLooks{{
    {{255, 224, 0}, 1, 40},   // gold
    {{224, 64, 196}, 1, 68},  // amethyst
    {{0, 224, 0}, 1, 52},     // emerald
    {{0, 0, 224}, 1, 90},     // sapphire
    {{224, 0, 0}, 1, 68},     // ruby
    {{0, 224, 224}, 1, 48},   // moonstone
    {{255, 255, 255}, 2, 24}, // diamond
    {{255, 255, 255}, 1, 40}, // opal
}};

// The row of the glow sheets.
int GlowRow(int content)
{
    // Coloured slots share the row of their gem. Other content that is not a colour falls to the
    // opal row, whose glow is white.
    if (content >= SLOT_AMETHYST && content <= SLOT_DIAMOND)
        return GemForSlot(content) - GEM_GOLD;
    return (IsColor(content) ? content : GEM_OPAL) - GEM_GOLD;
}

bool IsLoosePearl(const Cell& cell)
{
    return cell.mPearlSet && !cell.mPearlSlot;
}

} // namespace

Ink Ink::OfKind(int content, int alpha)
{
    // GlowRow handles only the slots from amethyst to diamond, so SLOT_GOLD is sent to the gold
    // row here.
    return kColorLooks[content == SLOT_GOLD ? 0 : GlowRow(content)].glow.Faded(alpha);
}

// The sheet pointers are copied now, so the painter must not be kept across a reload of the
// images. A negative alpha means that each cell's own alpha counts alone.
CellPainter::CellPainter(ImageDrawing* g, const Grid& grid, int darkness, int alpha, Light light)
    : mGraphics(g), mGrid(grid), mSheets(CellSheets::Of(grid.mType)), mAlpha(alpha), mLight(light)
{
    // A darkness of 300 gives grey 141, and 441 or more gives black. Below 186 mDarkness stays
    // empty, which leaves BodyInk free to use the carver's mark.
    if (darkness >= kFaintestDarkness)
        mDarkness = Ink::Grey(std::max(kFullDarkness - darkness, 0));
    // Use would do nothing here, because mInk already equals the default while the context may
    // still hold another colour or blend mode.
    Apply(Ink());
}

CellPainter::~CellPainter()
{
    Use(Ink());
}

// Neighbouring cells often share an ink, and this spares the context the repeated changes.
void CellPainter::Use(const Ink& ink)
{
    if (ink != mInk)
        Apply(ink);
}

void CellPainter::Apply(const Ink& ink)
{
    mInk = ink;
    mGraphics->SetColor(ink.r, ink.g, ink.b, ink.a);
    mGraphics->SetColorizeImages(ink != Ink());
    mGraphics->SetDrawMode(ink.additive ? BLEND_ADDITIVE : BLEND_NORMAL);
}

void CellPainter::Paint(const Cell& cell, PCImage* sheet, int cel, const Ink& ink, lattice::Point offset)
{
    // Callers rely on this check: a sheet that is not loaded is null, and a picture number of 0
    // becomes cel -1.
    if (!sheet || cel < 0 || cel >= sheet->CelCount())
        return;
    Use(ink);
    const int x = mGrid.ScreenX(cell) + offset.x;
    const int y = mGrid.ScreenY(cell) + offset.y;
    if (sheet->CelCount() == 1)
        mGraphics->DrawImage(sheet, x, y);
    else
        mGraphics->DrawImageCel(sheet, x, y, cel);
}

void CellPainter::Paint(const Cell& cell, const CellSheets::Placed& sheet, int cel, const Ink& ink)
{
    const int orientation = cell.mOrientation;
    // An empty `shown` ends up here for any orientation. The sheet and cel are tested before
    // GetCelRect uses them, and the plain Paint then skips a bad one.
    if (sWholeCels || orientation < 0 || orientation >= std::ssize(sheet.shown) || !sheet.image || cel < 0 ||
        cel >= sheet.image->CelCount()) {
        Paint(cell, sheet.image, cel, ink, sheet.offset);
        return;
    }
    Use(ink);
    const FRect& shown = sheet.shown[size_t(orientation)];
    const FRect whole = sheet.image->GetCelRect(cel);
    // The clear margin cut from the cel is added to the position, so the picture does not shift. A
    // kite halo of orientation 0 has offset -8, -7 and starts at 3, 1 in its cel, so it is drawn
    // at -5, -6 from the box.
    const int x = mGrid.ScreenX(cell) + sheet.offset.x + int(shown.x);
    const int y = mGrid.ScreenY(cell) + sheet.offset.y + int(shown.y);
    mGraphics->DrawImage(sheet.image, x, y, FRect(whole.x + shown.x, whole.y + shown.y, shown.width, shown.height));
}

int CellPainter::AlphaOf(const Cell& cell) const
{
    // An opaque cell takes the painter's alpha, and a fading one the mean of the two: 128 and 100
    // give 114.
    const int alpha = mAlpha < 0 ? cell.mAlpha : cell.mAlpha == 255 ? mAlpha : (mAlpha + cell.mAlpha) / 2;
    return std::min(alpha, 255);
}

Ink CellPainter::SlotInk(const Cell& cell) const
{
    Ink ink;
    // A pending piece hides the hint's colour.
    if (mLight.highlighted || cell.mPending)
        ink = kPendingInk;
    else if (cell.mHint)
        ink = {kHintGrey + cell.mHintCounter, kHintGrey + cell.mHintCounter, 255};
    return ink.Faded(AlphaOf(cell));
}

Ink CellPainter::BodyInk(const Cell& cell) const
{
    // Darkness wins over the carver's mark. Faded keeps the mark's own alpha of 224 in an opaque
    // cell, and replaces it once the cell fades.
    return mDarkness.value_or(cell.mDesignMark == 1 ? kCarverMarkInk : Ink()).Faded(AlphaOf(cell));
}

int CellPainter::GlowOf(const Cell& cell) const
{
    return std::min(mLight.glow + static_cast<int>(cell.mEffectScale), 255);
}

int CellPainter::ShineOf(const Cell& cell) const
{
    // mEffectFlag switches the pulse off for gems while GlowOf still shows it on slots and halos.
    // The cap of 164 also leaves room for the boosts that Highlight adds.
    return std::min(mLight.glow + static_cast<int>(cell.mEffectScale * static_cast<float>(cell.mEffectFlag)),
                    kBrightestShine);
}

std::optional<Ink> CellPainter::Highlight(const Cell& cell, int base, int boost) const
{
    // No cap is needed: the largest sum is a sapphire's, 164 + 90 = 254. The hint's counter has no
    // such bound in this class, so that branch stops at 255.
    if (IsLit(cell))
        return Ink::Shine(base + boost);
    if (cell.mHint)
        return Ink::Shine(std::min(base + cell.mHintCounter, 255));
    return ShineOf(cell) != 0 ? std::optional(Ink::Shine(base)) : std::nullopt;
}

void CellPainter::Slot(const Cell& cell, const Ink& ink)
{
    Paint(cell, mSheets.slots, cell.mBorderCel, ink);
}

void CellPainter::BonusSlotGlow(const Cell& cell)
{
    // The cels run through the orientations of one kind before the next. On the kite lattice, with
    // six orientations, row 2 and orientation 3 give cel 15.
    const int cel = lattice::OrientationCount(mGrid.mType) * (cell.mContent - SLOT_ANY_GEM) + cell.mOrientation;
    Paint(cell, mSheets.bonusGlow, cel, Ink::Shine(GlowOf(cell)));
}

void CellPainter::Halo(const Cell& cell, int alpha)
{
    const int cel = lattice::OrientationCount(mGrid.mType) * GlowRow(cell.mContent) + cell.mOrientation;
    Paint(cell, mSheets.glow, cel, Ink().Faded(alpha));
    Paint(cell, mSheets.glowAdd, cel, Ink::OfKind(cell.mContent, alpha).Added());
}

void CellPainter::LoosePicture(const Cell& cell, const Ink& ink)
{
    // Crown jewels share the numbering of pictures, starting at kFirstCrownJewel, but have a sheet
    // of their own that counts from 0.
    if (cell.mPicture >= kFirstCrownJewel)
        Paint(cell, mSheets.looseCrownJewel, cell.mPicture - kFirstCrownJewel, ink);
    else
        Paint(cell, mSheets.loosePicture, cell.mPicture - 1, ink);
}

void CellPainter::Gem(const Cell& cell, const Ink& ink)
{
    if (IsColor(cell.mContent) && !IsLoosePearl(cell))
        Paint(cell, mSheets.gems[cell.mContent - GEM_GOLD], cell.mBorderCel, ink);
}

void CellPainter::Corners(const Cell& cell, const Ink& ink)
{
    if (!IsColor(cell.mContent) || cell.mCorners == 0)
        return;
    // A mask of 0 has no cels, hence the minus one. Mask 3 with orientation 2 gives 6 * 2 + 2 =
    // 14. Triangles have their cel ready in mCornerCel.
    const int kiteCel = lattice::OrientationCount(GRID_DIAMONDS) * (cell.mCorners - 1) + cell.mOrientation;
    Paint(cell, mSheets.corners[cell.mContent - GEM_GOLD], mGrid.mType == GRID_DIAMONDS ? kiteCel : cell.mCornerCel,
          ink);
}

void CellPainter::PearlSetting(const Cell& cell, const Ink& ink)
{
    Paint(cell, mSheets.slots, mSheets.pearlSettingCel + cell.mOrientation, ink);
}

void CellPainter::Pearl(const Cell& cell, const Ink& ink)
{
    const lattice::Point offset = IsLoosePearl(cell) ? lattice::LoosePearlOffset(mGrid.mType) : lattice::Point{};
    Paint(cell, mSheets.slots, mSheets.pearlCel + cell.mOrientation, ink, offset);
}

void CellPainter::StillContent(const Cell& cell)
{
    const Ink ink = DarkenedInk(AlphaOf(cell));
    if (mGrid.mPieceType != PIECE_PLAIN) {
        LoosePicture(cell, ink);
        return;
    }
    Gem(cell, ink);
    if (mGrid.mType != GRID_DIAMONDS || cell.mContent != GEM_OPAL)
        Corners(cell, ink);
    if (cell.mPearlSlot)
        PearlSetting(cell, ink);
    if (cell.mPearlSet)
        Pearl(cell, ink);
}

void CellPainter::LiveContent(const Cell& cell)
{
    if (mGrid.mPieceType != PIECE_PLAIN) {
        LiveLoosePicture(cell);
    } else {
        LiveGem(cell);
        LivePearl(cell);
    }
}

void CellPainter::LiveLoosePicture(const Cell& cell)
{
    LoosePicture(cell, BodyInk(cell));
    if (const auto highlight = Highlight(cell, ShineOf(cell), kLoosePictureBoost))
        LoosePicture(cell, *highlight);
}

void CellPainter::LiveGem(const Cell& cell)
{
    if (!IsColor(cell.mContent))
        return;
    const ColorLook& look = kColorLooks[cell.mContent - GEM_GOLD];
    // Diamonds are already pale, so they get half the shine: 100 becomes 50.
    const auto highlight = Highlight(cell, ShineOf(cell) / look.shineDivisor, look.boost);
    Gem(cell, BodyInk(cell));
    if (highlight)
        Gem(cell, *highlight);
    Corners(cell, BodyInk(cell));
    if (highlight)
        Corners(cell, *highlight);
}

void CellPainter::LivePearl(const Cell& cell)
{
    // The carver's mark greys a pearl only while it fades.
    const Ink ink = AlphaOf(cell) == 255 ? DarkenedInk(255) : BodyInk(cell);
    if (cell.mPearlSlot) {
        PearlSetting(cell, ink);
        // The setting gets its light before the pearl is drawn, so the pearl covers it.
        if (const auto highlight = Highlight(cell, ShineOf(cell) / 2, mSheets.pearlSettingBoost))
            PearlSetting(cell, *highlight);
        if (cell.mPearlSet)
            Pearl(cell, Ink());
    } else if (cell.mPearlSet) {
        Pearl(cell, ink);
        if (ShineOf(cell) != 0 || mLight.fits || mLight.highlighted)
            Pearl(cell, Ink::Shine(ShineOf(cell) / 3 + (IsLit(cell) ? kLoosePearlBoost : 0)));
    }
}

void CellPainter::Damage(const Cell& cell)
{
    // Damage stays hidden until its delay has run out, and also under a pending piece or a hint.
    if (!cell.IsCracking() || cell.mHitDelay != 0 || cell.mPending == 1 || cell.mHint)
        return;
    if (!cell.mBurning) {
        // The crack darkens as the timer falls: 200 gives alpha 55, and 1 gives 254.
        if (cell.mCrackTimer < 255)
            Paint(cell, mSheets.slots, mSheets.crackCel + cell.mOrientation, Ink::Grey(0, 255 - cell.mCrackTimer));
        return;
    }
    // In an opaque cell at timer 1, the soot reaches 254, but only 218 on gold.
    const int darkest = cell.mContent == GEM_GOLD ? kDarkestBurnOnGold : 255;
    const int soot = AlphaOf(cell) == 255 ? darkest - cell.mCrackTimer : AlphaOf(cell) * cell.mCrackTimer / 255;
    if (soot >= 1)
        Paint(cell, mSheets.burn, cell.mOrientation, soot >= 255 ? Ink() : Ink::Grey(0, soot));
}

void CellPainter::HolderPictures(const Cell& cell, const Ink& ink)
{
    // Picture numbers between kLastPicture and kFirstCrownJewel draw nothing.
    if (cell.mPicture == 0) {
        Paint(cell, cell.StartsCrownSlot() ? mSheets.crownJewelHolder : mSheets.pictureHolder, 0, ink);
    } else if (cell.mPicture >= kFirstCrownJewel) {
        Paint(cell, mSheets.crownJewel, cell.mPicture - kFirstCrownJewel, ink);
    } else if (cell.mPicture <= kLastPicture) {
        Paint(cell, mSheets.picture, cell.mPicture - 1, ink);
        // This goes over the picture, so it must be drawn after it.
        Paint(cell, mSheets.pictureHolderTop, 0, ink);
    }
}

void CellPainter::Holder(const Cell& cell)
{
    // Only the first cell of a slot group carries the picture, so the others must not draw a
    // holder.
    if (!cell.StartsSlotGroup() || !IsVisible(cell))
        return;
    HolderPictures(cell, SlotInk(cell));
    if (ShineOf(cell) != 0)
        HolderPictures(cell, Ink::Shine(ShineOf(cell)));
}

void CellPainter::Sparkles(const Cell& cell)
{
    // A static array would keep the image pointers of the first call, even after a reload.
    const std::array sheets{IMAGE_SPARKLE1, IMAGE_SPARKLE2, IMAGE_SPARKLE3, IMAGE_SPARKLE4};
    for (int slot = 0; slot < Cell::kSparkleSlots; ++slot) {
        const int size = cell.mSparkleSize[slot];
        // Sizes count from 1 and index the sheets from 0. A free slot has size 0, and a delayed
        // sparkle waits unseen.
        if (size >= 1 && size <= std::ssize(sheets) && cell.mSparkleDelay[slot] == 0)
            Paint(cell, sheets[size - 1], cell.mSparkleFrame[slot], Ink(),
                  {cell.mSparkleX[slot], cell.mSparkleY[slot]});
    }
}
