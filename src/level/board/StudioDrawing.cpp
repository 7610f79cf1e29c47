// The studio as it is drawn: the design, its labels, the slots, the brushes and the window of pictures or crown jewels.
#include "level/GameBoard.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "level/Jewels.h"
#include "level/Layout.h"
#include "shell/PlayerProfile.h"
#include "shell/Resources.h"

namespace {

// Draws the studio from back to front, using the state that the update methods leave behind.
// SheetsFor chooses pictures to match the shape of the grid, and both the brushes and the pick
// window draw from them through DrawCel. Light is added by drawing a picture or glow again, faded
// and additive, over what is already there. The order of calls in DrawStudio therefore decides
// what covers what.
constexpr int kGridAlpha = 48;
constexpr int kHoverAlpha = 64;

struct StudioSheets {
    PCImage* jewels;
    PCImage* pictures;
    PCImage* crownJewels;
    PCImage* glow;
};

// Any type other than GRID_DIAMONDS gets the triangle sheets.
StudioSheets SheetsFor(int gridType)
{
    if (gridType == GRID_DIAMONDS)
        return {IMAGE_DIAMOND_JEWELS, IMAGE_DIAMOND_PICTURES_FRAME, IMAGE_DIAMOND_CROWN_JEWELS,
                IMAGE_DIAMOND_PICTURE_GLOW};
    return {IMAGE_TRIANGLE_JEWELS, IMAGE_TRIANGLE_PICTURES_FRAME, IMAGE_TRIANGLE_CROWN_JEWELS,
            IMAGE_TRIANGLE_PICTURE_GLOW};
}

// Takes the centre, not the corner. Halves are whole numbers, so a cel 51 wide starts 25 to the
// left of it.
void DrawCel(Graphics* g, PCImage* image, int cel, Point centre)
{
    g->DrawImageCel(image, centre.x - image->GetCelWidth() / 2, centre.y - image->GetCelHeight() / 2, cel);
}

// A gem's sheet has a plain and a lit cel in each row; the other brushes are lit by a glow behind them.
void DrawBrush(Graphics* g, const StudioSheets& sheets, int index, int number, bool lit)
{
    const Point centre{mDesignBrushX[index], mDesignBrushY[index]};
    if (index < kPictureBrush) {
        // Brush 2 has its plain cel at 4 and its lit one at 5.
        DrawCel(g, sheets.jewels, 2 * index + lit, centre);
        return;
    }
    // Drawn first, so that the glow lies behind the pearl or picture.
    if (lit)
        DrawCel(g, index == kPearlBrush ? IMAGE_PEARL_GLOW : sheets.glow, 0, centre);
    if (index == kPearlBrush)
        DrawCel(g, IMAGE_DESIGN_PEARL, 0, centre);
    else
        DrawCel(g, index == kPictureBrush ? sheets.pictures : sheets.crownJewels, number - 1, centre);
}

} // namespace

void GameBoard::DrawStudio(Graphics* g)
{
    g->DrawImage(mBackground, 0, 0);
    if (mShowDesignGrid)
        mDesignGrid.DrawGrid(g, kGridAlpha, Grid::LATTICE_LIT);
    DrawJewelry(g);
    DrawStudioLabels(g);
    DrawDesignThumbs(g);
    DrawBrushes(g);
    mParticles3.draw(g);
    for (AlphaButton* button : {mMenuButton, mClearButton, mGridButton, mSaveButton, mCarverButton})
        DrawButton(g, button);
    // After the buttons, so a held piece passes over them, yet under the window, balloon and sign.
    DrawHeldPiece(g);
    mParticles.draw(g);
    if (mDesignWindow != DESIGN_WINDOW_NONE)
        DrawDesignWindow(g);
    mParticles2.draw(g);
    if (mBalloon)
        mBalloon->draw(g);
    if (mSign->mActive)
        mSign->Draw(g);
}

void GameBoard::DrawStudioLabels(Graphics* g) const
{
    // Slot 0 has no name to look up and must not reach the array; it is labelled like a design
    // with an empty name.
    const std::string_view name = mDesignSlot != 0 ? Profile().mDesignName[mDesignSlot - 1] : "";
    g->SetFont(FONT_AURIOL12);
    g->SetColor(247, 210, 4);
    g->WriteString(name.empty() ? "New Jewelry" : name, 398, 104, -1, ALIGN_CENTER);
    g->DrawImage(IMAGE_UI_JEWLERY_VALUE_COINS, 365, 107);
    g->SetColor(254, 236, 194);
    g->WriteString(std::to_string(mValueShown), 388, 122);
    g->SetColor(102, 59, 8);
    DrawInfo(g, 65, 435, 443);
}

void GameBoard::DrawDesignThumbs(Graphics* g) const
{
    for (int i = 0; i < PlayerProfile::kDesignCount; ++i) {
        // A slot may be in use and still have no thumbnail.
        if (!mDesignThumbs[i])
            continue;
        g->DrawImageCentered(mDesignThumbs[i].get(), mDesignJewelriesX[i], mDesignJewelriesY[i]);
        if (mDesignSlots[i].mHover) {
            const Tinted faded(g, kHoverAlpha);
            const Additive additive(g);
            g->DrawImageCentered(mDesignThumbs[i].get(), mDesignJewelriesX[i], mDesignJewelriesY[i]);
        }
    }
}

void GameBoard::DrawBrushes(Graphics* g) const
{
    const StudioSheets sheets = SheetsFor(mGridType);
    for (int i = 0; i < PlayerProfile::kBrushCount; ++i) {
        const DesignBrush& brush = mDesignBrushes[i];
        if (!brush.mActive)
            continue;
        const bool lit = brush.mHover || brush.mSelected;
        DrawBrush(g, sheets, i, brush.mNumber, lit);
        if (lit) {
            // The glow gives the strength and hovering adds 32: a selected brush at its peak of 65
            // gets 97 under the mouse, and one that is only hovered over, with no glow left, gets
            // 32.
            const Tinted faded(g, brush.mGlow + 32 * brush.mHover);
            const Additive additive(g);
            // Here only hovering picks the lit cel, so a gem that is merely selected has its plain
            // cel laid over the lit one.
            DrawBrush(g, sheets, i, brush.mNumber, brush.mHover);
        }
    }
}

void GameBoard::DrawDesignWindow(Graphics* g) const
{
    const StudioSheets sheets = SheetsFor(mGridType);
    const bool showsPictures = mDesignWindow == DESIGN_WINDOW_PICTURES;
    if (showsPictures)
        g->DrawImage(IMAGE_JEWELRY_DESIGN_WINDOW2, 435, 355);
    else
        g->DrawImage(IMAGE_JEWELRY_DESIGN_WINDOW, 415, 222);

    PCImage* sheet = showsPictures ? sheets.pictures : sheets.crownJewels;
    const int places = showsPictures ? PlayerProfile::kPictureCount : PlayerProfile::kCrownJewelCount;
    // Unlocked pictures are drawn plainly first, since everything after the additive scope below
    // only adds light.
    for (int i = 0; i < places; ++i)
        if (mWindowSlots[i].mActive)
            DrawCel(g, sheet, i, CentreOf(mWindowSlots[i].mRect));

    const Additive additive(g);
    const int lockedAlpha = showsPictures ? 96 : 88;
    for (int i = 0; i < places; ++i) {
        const DesignWindowSlot& place = mWindowSlots[i];
        // A locked place shows just a glow, stronger than the light on a hovered picture, and
        // never the picture itself.
        const Tinted faded(g, place.mActive ? kHoverAlpha : lockedAlpha);
        if (!place.mActive)
            DrawCel(g, sheets.glow, 0, CentreOf(place.mRect));
        else if (place.mHover)
            DrawCel(g, sheet, i, CentreOf(place.mRect));
    }
}
