/*
 * Runs a scroll popup through the states Opening, Open and Closing. Show starts it from a
 * subclass's constructor, UpdateF then moves mOpen between 0 and 1, and Draw derives the alpha,
 * the caps' places and the visible window from that one number. Buttons start disabled, wake once
 * the scroll is mostly open and are disabled again by RollUp. When mOpen is back at 0, RolledUp
 * pops the board.
 */
#include "screens/ScrollDialog.h"

#include "framework/BoardScene.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "screens/common/Lettering.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr float kRollSpeed = 0.015f;
constexpr float kOpenEnoughForTouches = 0.8f;
constexpr int kDimAlpha = 96;
constexpr int kParchmentX = 44;

// Offsets are from the dialog's corner, with the scroll fully open.
struct ScrollLook {
    int x, y, width, height;
    // References to the global pointers, not copies, because both looks are built at program start
    // and the pictures may be assigned later.
    PCImage*& parchment;
    FRect opaque; // of the parchment, in its own pixels
    PCImage*& topCap;
    PCImage*& bottomCap;
    int parchmentY;
    int windowY, windowHeight; // what shows between the caps
    int bottomCapX, bottomCapY;
};

const ScrollLook kStandardLook{
    150, 125, 500, 349, STANDARD_DIALOG, {45, 2, 324, 263}, STANDARD_DIALOG_TOP, STANDARD_DIALOG_BOTTOM, 40,
    48,  256, 31,  290};
const ScrollLook kLargeLook{
    98,  9,   603, 581, DIALOG_LARGE_SCROLL, {47, 17, 416, 413}, DIALOG_LARGE_TOP, DIALOG_LARGE_BOTTOM, 53,
    100, 383, 39,  435};

} // namespace

ScrollDialog::ScrollDialog(int boardId, Size size, bool dim, bool fadeDim) : mDim(dim), mFadeDim(fadeDim), mSize(size)
{
    mBoardId = boardId;
    mSeeThrough = true;
    mButtons.SetDisabled(true);
}

// AddedToManager is pure virtual here, so this must run from a subclass's constructor, not the
// base one. It comes before Resize, so an override of Resize finds the buttons already made.
void ScrollDialog::Show()
{
    const ScrollLook& look = mSize == Size::Large ? kLargeLook : kStandardLook;
    AddedToManager();
    Resize(look.x, look.y, look.width, look.height);
    Unroll();
}

void ScrollDialog::Resize(int x, int y, int width, int height)
{
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
}

void ScrollDialog::Unroll()
{
    mOpen = 0;
    mState = State::Opening;
    PlaySound(SOUND_DIALOG_SCROLL_MEDIUM);
}

void ScrollDialog::RollUp()
{
    mState = State::Closing;
    mButtons.SetDisabled(true);
    PlaySound(SOUND_DIALOG_SCROLL_MEDIUM);
}

void ScrollDialog::RolledUp()
{
    PopBoard(0, true);
}

bool ScrollDialog::AcceptPress()
{
    // Closing lasts many updates, and a second press during it must not count.
    if (mState == State::Closing)
        return false;
    PlaySound(SOUND_MOUSE_CLICK);
    return true;
}

void ScrollDialog::TouchBegan(int x, int y, unsigned)
{
    mButtons.TouchBegan(x, y, 0);
}

void ScrollDialog::TouchMoved(int x, int y, unsigned)
{
    mButtons.TouchMoved(x, y, 0);
}

void ScrollDialog::TouchEnded(int x, int y, unsigned)
{
    if (const int id = mButtons.TouchEnded(x, y, 0))
        ButtonDepress(id);
}

void ScrollDialog::BackButtonPressed()
{
    if (mState != State::Closing && mButtons.IsEnabled())
        RollUp();
}

Board* ScrollDialog::UpdateF(float step)
{
    Update();
    if (mState == State::Opening) {
        // With a step of 1 this reaches 1 in 67 updates, and the buttons wake at the 54th (54 *
        // 0.015 = 0.81). The clamp makes the exact comparison with 1 dependable.
        mOpen = std::min(mOpen + kRollSpeed * step, 1.0f);
        // Even if one long step reaches 1, that update only enables the buttons, and Open follows
        // in the next.
        if (mOpen >= kOpenEnoughForTouches && !mButtons.IsEnabled())
            mButtons.SetDisabled(false);
        else if (mOpen == 1)
            mState = State::Open;
    } else if (mState == State::Closing) {
        mOpen = std::max(mOpen - kRollSpeed * step, 0.0f);
        if (mOpen == 0)
            RolledUp();
    }
    return nullptr;
}

void ScrollDialog::Draw(Graphics* g)
{
    const ScrollLook& look = mSize == Size::Large ? kLargeLook : kStandardLook;
    const int alpha = static_cast<int>(mOpen * 255);
    const int travel = (mHeight - STANDARD_DIALOG_BOTTOM->GetHeight()) / 2;
    // Rolled up, this equals travel; open, it is 0. The window loses it at both ends: with an
    // inset of 100, the standard one shows 256 - 200 = 56 pixels.
    const int inset = travel - static_cast<int>(mOpen * travel); // how far each cap still is from its place

    g->ClearClipRect();
    g->BeginStillLayer(mLayer);
    if (GetTopBoard() == this && !GetBoardScene()->veiledBelow())
        DrawVeil(g);
    g->SetColorizeImages(true);

    if (const int windowHeight = look.windowHeight - 2 * inset; windowHeight > 0) {
        if (mState != State::Open)
            g->SetClipRect(mX, mY + look.windowY + inset, mWidth, windowHeight);
        SetInk(g, kWhite, alpha);
        g->DrawImage(look.parchment, mX + kParchmentX, mY + look.parchmentY);
        DrawContent(g, alpha);
        // DrawContent may have changed the ink, so it is set again for the buttons.
        SetInk(g, kWhite, alpha);
        mButtons.Draw(g);
        g->ClearClipRect();
    }

    SetInk(g, kWhite, alpha);
    g->DrawImage(look.topCap, mX, mY + inset);
    g->DrawImage(look.bottomCap, mX + look.bottomCapX, mY + look.bottomCapY - inset);
    SetInk(g, kInk, alpha);
    DrawTitle(g, mY + inset);

    SetInk(g, kWhite);
    g->SetColorizeImages(false);
    g->EndStillLayer();
}

void ScrollDialog::DrawVeil(Graphics* g) const
{
    if (!mDim)
        return;
    g->ClearClipRect();
    g->SetColor(0, 0, 0, VeilDarkness());
    g->FillRect(0, 0, GetWidth(), GetHeight());
    SetInk(g, kWhite);
}

// The parchment, once the scroll is open, two pixels in from its opaque part so that no edge of it shows through.
std::optional<FRect> ScrollDialog::CoversBelow() const
{
    if (mState != State::Open || mOpen < 1 || !mCoverBelow)
        return std::nullopt;
    const ScrollLook& look = mSize == Size::Large ? kLargeLook : kStandardLook;
    return look.opaque.Moved(float(mX + kParchmentX), float(mY + look.parchmentY)).Inset(2);
}

int ScrollDialog::VeilDarkness() const
{
    if (!mDim)
        return 0;
    // A fading veil has 0.5 * 96 = 48 when half open.
    return mFadeDim ? static_cast<int>(mOpen * kDimAlpha) : kDimAlpha;
}
