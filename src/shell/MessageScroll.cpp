/*
 * Runs a parchment message box from unrolling to its answer and back. One number, mOpen, drives
 * the picture: Roll moves it between 0 and 1, and the opacity, the rollers' distance and the
 * visible band of the sheet are all worked out from it. Roll has to be called each frame, since
 * nothing else here advances the scroll or enables the buttons once it is open. A released button
 * goes from TouchEnded to ButtonDepress, which stores the answer and starts the closing; Roll
 * returns true only when that has run down to 0. Sizes and pictures come from one of two fixed
 * layouts, chosen at construction.
 */
#include "shell/MessageScroll.h"

#include "framework/AlphaButton.h"
#include "framework/BRRect.h"
#include "framework/BoardScene.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "platform/Utilities.h"
#include "shell/Resources.h"
#include "shell/Tint.h"
#include "shell/Widgets.h"

#include <algorithm>

namespace {

// Ids start at 1 because TouchEnded takes 0 to mean that no button was hit. The first id also
// serves as mResult.
constexpr int kFirstButton = 1;
constexpr int kSecondButton = 2;

// Share of the way per unit of step: with a step of 1, the scroll opens in 67 calls.
constexpr float kRollRate = 0.015f;
constexpr int kDimAlpha = 96;
constexpr int kSheetX = 44;
constexpr int kSheetClipWidth = 530;
constexpr int kBottomRollerX = 31;
constexpr int kLargeTextY = 85;
constexpr int kSmallTextLift = 22;
constexpr int kSmallTitleX = 265;

void SetInk(Graphics* g, int alpha)
{
    g->SetColor(kInk.r, kInk.g, kInk.b, alpha);
}

} // namespace

// Positions are within the panel, with the scroll fully open.
struct MessageScroll::Layout {
    BRRect panel;
    Insets insets;
    // The pictures are references to the resource pointers, not copies: the layouts are built
    // once, and would otherwise hold on to the pointers of that moment.
    PCImage* const& sheet;
    FRect opaque; // of the sheet, in its own pixels
    PCImage* const& topRoller;
    PCImage* const& bottomRoller;
    int sheetY;
    int bandTop; // the part of the sheet that shows between the rollers
    int bandBottom;
    int bottomRollerY;
    int titleY;
};

const MessageScroll::Layout& MessageScroll::GetLayout() const
{
    static const Layout kSmall{
        .panel = {135, 155, 530, 289},
        .insets = {115, 70, 115, 85},
        .sheet = SMALL_DIALOG,
        .opaque = {44, 14, 356, 182},
        .topRoller = SMALL_DIALOG_TOP,
        .bottomRoller = SMALL_DIALOG_BOTTOM,
        .sheetY = 38,
        .bandTop = 69,
        .bandBottom = 224,
        .bottomRollerY = 189,
        .titleY = 58,
    };
    static const Layout kLarge{
        .panel = {150, 125, 500, 349},
        .insets = {100, 70, 105, 90},
        .sheet = STANDARD_DIALOG,
        .opaque = {45, 2, 324, 263},
        .topRoller = STANDARD_DIALOG_TOP,
        .bottomRoller = STANDARD_DIALOG_BOTTOM,
        .sheetY = 40,
        .bandTop = 48,
        .bandBottom = 304,
        .bottomRollerY = 290,
        .titleY = 34,
    };
    return mLarge ? kLarge : kSmall;
}

MessageScroll::MessageScroll(bool dim, bool fadeDim, const char* title, const char* text, const char* button1Text,
                             const char* button2Text, bool large)
    : mDim(dim), mFadeDim(fadeDim), mLarge(large)
{
    mSeeThrough = true;
    mInsets = GetLayout().insets;
    CopyText(mTitle, title);
    CopyText(mText, text);

    mButton1 = AddDialogButton(mButtons, kFirstButton, button1Text);
    if (button2Text && *button2Text)
        mButton2 = AddDialogButton(mButtons, kSecondButton, button2Text);
    // Roll enables them when the scroll is fully open, so a touch during the unrolling gives no
    // answer.
    mButtons.SetDisabled(true);

    // Resize reads the insets and both button pointers, so it can run only after they are set. The
    // qualified name makes plain that no subclass's override runs from a constructor.
    const BRRect& panel = GetLayout().panel;
    MessageScroll::Resize(panel.x, panel.y, panel.width, panel.height);
    PlaySound(SOUND_DIALOG_SCROLL_SMALL, 1, 0, 1);
}

void MessageScroll::Resize(int x, int y, int width, int height)
{
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;

    const int buttonWidth = DIALOG_BUTTON->GetCelWidth(0);
    const int buttonY = y + height - mInsets.bottom - DIALOG_BUTTON->GetCelHeight(0);
    // Two buttons stand at the left and right insets, with small nudges to fit the picture; a
    // single one is centred in the full width. In the small panel the first of two lies at x = 135
    // + 115 - 2 = 248.
    if (mButton2) {
        mButton1->setPosition(x + mInsets.left - 2, buttonY + 5);
        mButton2->setPosition(x + width - mInsets.right - buttonWidth + 7, buttonY + 5);
    } else {
        mButton1->setPosition(x + (width - buttonWidth) / 2, buttonY);
    }
}

void MessageScroll::TouchBegan(int x, int y, unsigned int)
{
    // The touch id is replaced by 0, so the buttons see all fingers as one pointer.
    mButtons.TouchBegan(x, y, 0);
}

void MessageScroll::TouchMoved(int x, int y, unsigned int)
{
    mButtons.TouchMoved(x, y, 0);
}

void MessageScroll::TouchEnded(int x, int y, unsigned int)
{
    if (const int id = mButtons.TouchEnded(x, y, 0))
        ButtonDepress(id);
}

void MessageScroll::ButtonDepress(int id)
{
    // The first answer stands: a second press while the scroll rolls up changes nothing.
    if (mState == CLOSING)
        return;
    PlaySound(SOUND_MOUSE_CLICK, 1, 0, 1);
    mState = CLOSING;
    mResult = id == kSecondButton ? 0 : id;
    mButtons.SetDisabled(false);
    PlaySound(SOUND_DIALOG_SCROLL_SMALL, 1, 0, 1);
}

bool MessageScroll::Roll(float step)
{
    Update();
    if (mState == OPENING) {
        // The clamps land on exactly 1 and 0, which the equality tests below rely on.
        mOpen = std::min(mOpen + kRollRate * step, 1.0f);
        if (mOpen == 1) {
            mState = OPEN;
            mButtons.SetDisabled(false);
        }
    } else if (mState == CLOSING) {
        mOpen = std::max(mOpen - kRollRate * step, 0.0f);
    }
    return mState == CLOSING && mOpen == 0;
}

int MessageScroll::Alpha() const
{
    return static_cast<int>(mOpen * 255);
}

// How far each roller still is from its open position.
int MessageScroll::RollerInset() const
{
    // If the small panel's bottom roller were 49 high, the travel would be (289 - 49) / 2 = 120,
    // and at mOpen 0.5 each roller would be 60 from its place. At mOpen 1 the result is exactly 0.
    const int height = mLarge ? mHeight : GetLayout().panel.height;
    const int travel = (height - GetLayout().bottomRoller->GetHeight()) / 2;
    return travel - static_cast<int>(mOpen * static_cast<float>(travel));
}

// The scene draws the veil of the top board with the boards below it, and of one that lies under another board before
// it; an overlay lies over them all and draws its own.
void MessageScroll::Draw(Graphics* g)
{
    g->ClearClipRect();
    if (GetTopBoard() == this && !GetBoardScene()->veiledBelow())
        DrawVeil(g);
    g->BeginStillLayer(mLayer);
    // While the scroll moves, the images must take the alpha of the current colour. Once open, the
    // alpha is 255 and they can be drawn plain.
    if (mState != OPEN)
        g->SetColorizeImages(true);
    DrawSheet(g);
    DrawRollers(g);
    g->SetColorizeImages(false);
    g->EndStillLayer();
}

void MessageScroll::DrawVeil(Graphics* g) const
{
    if (!mDim)
        return;
    g->ClearClipRect();
    g->SetColor(0, 0, 0, VeilDarkness());
    g->FillRect(0, 0, GetWidth(), GetHeight());
}

int MessageScroll::VeilDarkness() const
{
    if (!mDim)
        return 0;
    // With fadeDim a half-open scroll darkens by 48; without it the full 96 applies from the first
    // frame.
    return mFadeDim ? static_cast<int>(mOpen * kDimAlpha) : kDimAlpha;
}

// The open sheet, two pixels in from its opaque part so that no edge of it shows through.
std::optional<FRect> MessageScroll::CoversBelow() const
{
    if (mState != OPEN || mOpen < 1 || !mCoverBelow)
        return std::nullopt;
    const Layout& layout = GetLayout();
    // In its first position the small sheet's area starts at x = 135 + 44 + 44 + 2 = 225 and y =
    // 155 + 38 + 14 + 2 = 209.
    return layout.opaque.Moved(float(mX + kSheetX), float(mY + layout.sheetY)).Inset(2);
}

void MessageScroll::DrawSheet(Graphics* g)
{
    const Layout& layout = GetLayout();
    if (mState != OPEN) {
        const int top = layout.bandTop + RollerInset();
        const int bottom = layout.bandBottom - RollerInset();
        // The small band is 224 - 69 = 155 high, so from an inset of 78 on there is nothing
        // between the rollers, and the text and buttons are skipped too.
        if (bottom <= top)
            return;
        g->SetClipRect(mX, mY + top, kSheetClipWidth, bottom - top);
    }

    g->SetColor(255, 255, 255, Alpha());
    g->DrawImage(layout.sheet, mX + kSheetX, mY + layout.sheetY);

    // The font is set before the text is measured, because the small layout centres the text by
    // its wrapped height.
    g->SetFont(FONT_AURIOL12);
    SetInk(g, Alpha());
    const int textWidth = mWidth - mInsets.left - mInsets.right;
    const int textY = mLarge ? kLargeTextY : (mHeight - g->WordWrappedHeight(mText, textWidth)) / 2 - kSmallTextLift;
    g->WriteStringWordWrapped(mText, mX + mInsets.left, mY + textY, textWidth, ALIGN_CENTER, -1);

    // White again, or the ink would tint the buttons while images are colourised.
    g->SetColor(255, 255, 255, Alpha());
    mButtons.Draw(g);
    // The rollers come next and lie partly outside the band, so the clip must not reach them.
    g->ClearClipRect();
}

void MessageScroll::DrawRollers(Graphics* g) const
{
    const Layout& layout = GetLayout();
    const int inset = RollerInset();
    g->SetColor(255, 255, 255, Alpha());
    g->DrawImage(layout.topRoller, mX, mY + inset);
    g->DrawImage(layout.bottomRoller, mX + kBottomRollerX, mY + layout.bottomRollerY - inset);

    g->SetFont(FONT_AURIOL14);
    SetInk(g, Alpha());
    const int titleX = mLarge ? mWidth / 2 - 2 : kSmallTitleX;
    // The title moves with the top roller, and so shows even while the sheet is still hidden.
    g->WriteString(mTitle, mX + titleX, mY + layout.titleY + inset, -1, ALIGN_CENTER);
}
