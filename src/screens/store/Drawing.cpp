/*
 * Draws the jewel store from back to front: room and salesman, trays, wares, coins, status panel,
 * balloon, buttons and particles. Things that rarely change go between BeginStillLayer and
 * EndStillLayer, and Draw decides how many wares can join them. mStoreIndex selects the pictures
 * and positions throughout, so the tables it indexes must have an entry for each store.
 */
#include "screens/JewelStore.h"

#include "framework/DrawScopes.h"
#include "grid/Grid.h"
#include "screens/common/Coins.h"
#include "screens/common/Lettering.h"
#include "screens/store/StoreLayout.h"
#include "shell/Resources.h"

namespace {

// x is from the salesman's left edge, y on the canvas.
struct Face {
    int eyesX, eyesY, mouthX, mouthY;
};
constexpr std::array<Face, kStoreCount> kFaces{{
    {86, 165, 99, 192},
    {85, 163, 97, 191},
    {84, 163, 97, 188},
    {84, 165, 96, 191},
    {85, 162, 97, 187},
    {84, 165, 97, 192},
    {87, 162, 99, 187},
}};

// Counted from 0, so this is the store drawn with STORE3 and SALESMAN3.
constexpr int kStoreWithPresent = 2;

void DrawToolCount(Graphics* g, int uses, int x, int y)
{
    Write(g, "x" + std::to_string(uses), mStatusPanelOffsetX + x, mStatusPanelOffsetY + y, ALIGN_CENTER);
}

// Without glow the amulet is drawn once. With it, the halo goes beneath, the plain amulet over
// that, and a second amulet is added on top to brighten it. The inner braces matter: they end the
// tint before the plain amulet is drawn.
void DrawAmulet(Graphics* g, PCImage* amulet, PCImage* halo, int glow, int x, int y)
{
    x += mStatusPanelOffsetX;
    y += mStatusPanelOffsetY;
    if (glow > 0) {
        const Tinted glowing(g, 255, 255, 255, glow);
        g->DrawImage(halo, x - 10, y - 10);
    }
    g->DrawImage(amulet, x, y);
    if (glow > 0) {
        const Tinted glowing(g, 255, 255, 255, glow);
        const Additive additive(g);
        g->DrawImage(amulet, x, y);
    }
}

} // namespace

// The trays, and the wares up to the first that glows, are part of the backdrop's picture. The salesman's face and the
// coins, which come between them in their own order, lie where none of them does; the wares from the first that glows
// on are drawn after, in their order, since one may lie over the next.
void JewelStore::Draw(Graphics* g)
{
    int firstGlowing = 0;
    // Stops at the first glowing ware, or at kSlotCount if none glows. If slot 5 is the first,
    // slots 0 to 4 join the still picture and 5 onwards are drawn later. With mDrawInOrder set the
    // loop does not run, so 0 remains and all wares are drawn later.
    while (!mDrawInOrder && firstGlowing < kSlotCount && !(ItemIn(firstGlowing) && ItemIn(firstGlowing)->mGlow != 0))
        ++firstGlowing;
    g->BeginStillLayer(mBackdropLayer, !IsLeaving());
    DrawRoom(g);
    if (!mDrawInOrder) {
        DrawTrays(g);
        DrawItems(g, 0, firstGlowing);
    }
    g->EndStillLayer();
    DrawFace(g);
    // In this mode the trays were left out of the still picture, so they are drawn here, over the
    // face and before the wares.
    if (mDrawInOrder)
        DrawTrays(g);
    const int caseX = mJewelCaseHolderX[mStoreIndex];
    const int caseY = mJewelCaseHolderY[mStoreIndex];
    DrawCoinPile(g, mCoins, 8, caseX + 336, caseY + 65);
    DrawCoinCount(g, mCoins, caseX + 354, caseY + mCoinsValueOffsetY[mStoreIndex] + 23);
    DrawItems(g, firstGlowing, kSlotCount);
    DrawPanel(g);
    if (mBalloon)
        mBalloon->draw(g);
    DrawButtons(g);
    mParticles.draw(g);
}

void JewelStore::DrawRoom(Graphics* g) const
{
    const std::array rooms{STORE1, STORE2, STORE3, STORE4, STORE5, STORE6, STORE7};
    const std::array salesmen{SALESMAN1, SALESMAN2, SALESMAN3, SALESMAN4, SALESMAN5, SALESMAN6, SALESMAN7};
    g->DrawImage(rooms[mStoreIndex], 0, 0);
    g->DrawImage(salesmen[mStoreIndex], mSalesPersonX[mStoreIndex], 108);
}

void JewelStore::DrawFace(Graphics* g) const
{
    // The face has to be taken from the same store as the salesman, whose left edge its x values
    // are added to.
    const Face& face = kFaces[mStoreIndex];
    const int x = mSalesPersonX[mStoreIndex];
    g->DrawImageCel(SALESMAN_EYES, x + face.eyesX, face.eyesY, mEyeCel, mStoreIndex);
    g->DrawImageCel(SALESMAN_MOUTHS, x + face.mouthX, face.mouthY, mMouthCel, mStoreIndex);
}

void JewelStore::DrawTrays(Graphics* g) const
{
    g->DrawImage(JEWELHOLDER, mJewelHolderX[mStoreIndex] - 35, mJewelHolderY - 7);
    if (HasSecondShelf(mStoreIndex))
        g->DrawImage(JEWELHOLDER2, mJewelHolder2X - 24, mJewelHolder2Y - 7);
    if (mStoreIndex == kStoreWithPresent)
        g->DrawImage(PRESENT_BOX, 47, 376);
}

// Draws the slots from fromSlot up to but not including toSlot, so the two calls in Draw meet
// without drawing a ware twice. Equal bounds draw nothing, and empty slots are skipped.
void JewelStore::DrawItems(Graphics* g, int fromSlot, int toSlot) const
{
    for (int slot = fromSlot; slot < toSlot; ++slot) {
        const Grid* item = ItemIn(slot);
        if (!item)
            continue;
        const int x = mSlots[slot].mRect.x + mSlots[slot].mOffsetX - 10;
        const int y = mSlots[slot].mRect.y + mSlots[slot].mOffsetY - 9;
        g->DrawImage(mSlotPictures[slot].Image(), x, y);
        if (item->mGlow != 0) {
            // Multiplied before dividing, to keep the integer result: a glow of 150 gives a grey
            // of 100. The ware is then added over itself, so a stronger glow makes it brighter
            // without changing its outline.
            const int grey = item->mGlow * 2 / 3;
            const Tinted glowing(g, grey, grey, grey, 255);
            const Additive additive(g);
            g->DrawImage(mSlotPictures[slot].Image(), x, y);
        }
    }
}

void JewelStore::DrawPanel(Graphics* g) const
{
    // Font and ink are set once for the three counts, since DrawToolCount relies on whatever is
    // current.
    g->SetFont(FONT_TAHOMA8B);
    SetInk(g, kWhite);
    DrawToolCount(g, mFillerUses, 770, 186);
    DrawToolCount(g, mCarverUses, 766, 236);
    DrawToolCount(g, mPolisherUses, 759, 287);

    // The amulets overlap closely in position, so their order here settles which lies on top; ones
    // not owned are left out.
    if (mAmulets[ENEMY_THIEF])
        DrawAmulet(g, IMAGE_UI_AMUELTE_THIEF, IMAGE_UI_AMUELTE_THIEF_GLOW, mAmuletGlow[ENEMY_THIEF], 728, 291);
    if (mAmulets[ENEMY_WITCH])
        DrawAmulet(g, IMAGE_UI_AMULETE_WITCH, IMAGE_UI_AMULETE_WITCH_GLOW, mAmuletGlow[ENEMY_WITCH], 757, 305);
    if (mAmulets[ENEMY_DRAGON])
        DrawAmulet(g, IMAGE_UI_AMULETE_DRAGON, IMAGE_UI_AMULETE_DRAGON_GLOW, mAmuletGlow[ENEMY_DRAGON], 727, 326);
}
