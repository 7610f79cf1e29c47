// Where a balloon and its text go, and how they are drawn.

#include "framework/AlphaButton.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/PCImage.h"
#include "framework/VirtualCanvas.h"
#include "shell/Balloon.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// How each picture meets its pointer. The normal picture and the wide one are alike.
struct Fit {
    int aboveIndent;  // sideways, away from the pointer's tip
    int rightOverlap; // over the pointer's top
    int leftOverlap;
    int belowIndent;
    int belowDrop; // from the pointer's tip
};
// Indexed by balloon size, so the rows must stay in the order of the size values.
constexpr std::array<Fit, 4> kFits{{
    {20, 38, 34, 20, 29}, // small
    {0, 38, 34, 20, 14},  // medium
    {0, 42, 38, 0, 18},   // medium large
    {0, 48, 44, 0, 24},   // normal
}};
constexpr int kPointerGap = 16;
enum PointerCel { POINTER_ABOVE_LEFT, POINTER_ABOVE_RIGHT, POINTER_BELOW_LEFT };

// The text's place in the picture. The margins are what the picture's width loses on both sides together.
struct TextBox {
    int left;
    int margins;
    int measuringMargins; // for the height of a centred text
    int lift;             // of a centred text
    // Whether centred text gives up the button row's height when there is a yes button.
    bool clearsButtons;
};
constexpr int kTextTop = 35;
constexpr int kButtonRowHeight = 28;
constexpr int kLineHeight = 24;
constexpr int kUsualLineHeight = 25;

// The portrait is tested before the size, so a small balloon with a salesman still gets the
// salesman's box.
TextBox TextBoxFor(int portrait, int size, bool centred)
{
    if (portrait == PORTRAIT_ROTATE_HINT)
        return {37, centred ? 170 : 138, 137, 10, true};
    if (portrait >= PORTRAIT_FIRST_SALESMAN)
        return {147, 183, 183, 2, true};
    if (size <= BALLOON_MEDIUM)
        return {30, 59, 59, 2, false};
    if (size == BALLOON_MEDIUM_LARGE)
        return {32, 63, 63, 3, true};
    return {35, 69, 69, 2, true};
}

// The seven salesmen, then the fairy.
constexpr std::array<int, 8> mSalesmanX{23, 24, 27, 27, 26, 26, 22, 6};
constexpr std::array<int, 8> mSalesmanY{19, 21, 26, 28, 28, 26, 21, 14};
// Addresses of the image variables, not the images, so drawPortrait sees whatever each variable
// holds when it draws.
constexpr std::array<PCImage**, 8> kSpeakers{
    &MAP_BALLOON_SALESMAN1, &MAP_BALLOON_SALESMAN2, &MAP_BALLOON_SALESMAN3, &MAP_BALLOON_SALESMAN4,
    &MAP_BALLOON_SALESMAN5, &MAP_BALLOON_SALESMAN6, &MAP_BALLOON_SALESMAN7, &ANGEL};
constexpr int kRotateHintX = 203;
constexpr int kRotateHintY = 36;

} // namespace

// Places the pointer against the anchor, then the picture to match. mSize must already be set,
// since the picture's dimensions depend on it.
void Balloon::setPos(int x, int y, int side)
{
    mAnchorX = x;
    mAnchorY = y;
    mPointerSide = side;

    // With the anchor at x 400 and a pointer 40 wide, a pointer on the left starts at 344 and one
    // on the right at 416.
    const int pointerLeft = x - BALLON_POINTERS->GetCelWidth(0) - kPointerGap;
    const int pointerTop = y - BALLON_POINTERS->GetCelHeight(0);
    if (side == BALLOON_ABOVE_RIGHT) {
        mPointerCel = POINTER_ABOVE_RIGHT;
        mPointerX = x + kPointerGap;
        mPointerY = pointerTop;
    } else if (side == BALLOON_BELOW_LEFT) {
        mPointerCel = POINTER_BELOW_LEFT;
        mPointerX = pointerLeft;
        mPointerY = y;
    } else {
        // Any other side is placed this way, BALLOON_NO_POINTER included, though draw then leaves
        // the pointer out.
        mPointerCel = POINTER_ABOVE_LEFT;
        mPointerX = pointerLeft;
        mPointerY = pointerTop;
    }
    const BRRect picture = PictureArea(mSize, x, y, side);
    mBalloonX = picture.x;
    mBalloonY = picture.y;
}

// Stores nothing in the balloon, so a place can be worked out without moving it.
BRRect Balloon::PictureArea(int size, int x, int y, int side)
{
    const PCImage* image = PictureFor(size);
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    // A size outside the table uses the nearest row.
    const Fit& fit = kFits[std::clamp<int>(size, BALLOON_SMALL, BALLOON_NORMAL)];
    const int pointerTop = y - BALLON_POINTERS->GetCelHeight(0);
    BRRect area{0, 0, width, height};
    if (side == BALLOON_ABOVE_RIGHT) {
        area.x = x + fit.aboveIndent;
        // For y 400, a pointer 50 high, a picture 120 high and an overlap of 38, the top is 350 -
        // 120 + 38 = 268. The picture's bottom, at 388, then covers the upper 38 pixels of the
        // pointer.
        area.y = pointerTop - height + fit.rightOverlap;
    } else if (side == BALLOON_BELOW_LEFT) {
        area.x = x - width - fit.belowIndent;
        area.y = y + fit.belowDrop;
    } else {
        area.x = x - width - fit.aboveIndent;
        area.y = pointerTop - height + fit.leftOverlap;
    }
    // Near an edge the picture slides along its pointer rather than be cut off; the pointer's tip stays put.
    area.x = VirtualCanvas::KeepLeft(area.x, width);
    area.y = VirtualCanvas::KeepTop(area.y, height);
    return area;
}

void Balloon::draw(Graphics* g)
{
    if (mPause > 0)
        return;

    g->SetColorizeImages(true);
    // This tint is for the picture and the pointer. The parts below set their own colours but
    // share mAlpha, so the whole balloon fades together.
    g->SetColor(mTint.r, mTint.g, mTint.b, mAlpha);
    g->DrawImage(mImage, mBalloonX, mBalloonY);
    if (mPointerSide != BALLOON_NO_POINTER)
        g->DrawImageCel(BALLON_POINTERS, mPointerX, mPointerY, mPointerCel);
    drawPortrait(g);
    drawText(g);
    drawButtons(g);
    // Undoes the tinting for whatever is drawn next with g; drawButtons can leave it on.
    g->SetColor(255, 255, 255, 255);
    g->SetColorizeImages(false);
}

void Balloon::drawPortrait(Graphics* g) const
{
    g->SetColor(255, 255, 255, mAlpha);
    if (mPortrait == PORTRAIT_ROTATE_HINT) {
        g->DrawImage(IMAGE_TUTORIAL_MOUSE_WHEEL, mBalloonX + kRotateHintX, mBalloonY + kRotateHintY);
    } else if (mPortrait >= PORTRAIT_FIRST_SALESMAN && mPortrait <= PORTRAIT_FAIRY) {
        const int speaker = mPortrait - PORTRAIT_FIRST_SALESMAN;
        // A picture that is null is skipped.
        if (PCImage* picture = *kSpeakers[speaker])
            g->DrawImage(picture, mBalloonX + mSalesmanX[speaker], mBalloonY + mSalesmanY[speaker]);
    }
}

void Balloon::drawText(Graphics* g) const
{
    // Set before the text is measured, so that measuring and drawing use the same line height. The
    // font is shared, hence the reset at the end.
    FONT_AURIOL11->SetHeight(kLineHeight);
    g->SetFont(FONT_AURIOL11);
    g->SetColor(mTextColor.r, mTextColor.g, mTextColor.b, mAlpha);

    const char* page = mPages[mPage].c_str();
    const TextBox box = TextBoxFor(mPortrait, mSize, mCentred);
    int top = kTextTop;
    if (mCentred) {
        const int room = mImage->GetHeight() - (mHasYes && box.clearsButtons ? kButtonRowHeight : 0);
        // In a picture 200 high with a yes button to clear, room is 172. Text 72 high with a lift
        // of 2 then starts at (172 - 72) / 2 - 2 = 48.
        top = (room - g->WordWrappedHeight(page, mImage->GetWidth() - box.measuringMargins)) / 2 - box.lift;
    }
    g->WriteStringWordWrapped(page, mBalloonX + box.left, mBalloonY + top, mImage->GetWidth() - box.margins, mAlign,
                              mRevealed);
    FONT_AURIOL11->SetHeight(kUsualLineHeight);
}

void Balloon::drawButtons(Graphics* g) const
{
    const auto alpha = static_cast<unsigned char>(mAlpha);
    for (AlphaButton* button : mSlots) {
        if (!button)
            continue;
        // Set on every draw because the alpha may have changed since the last one.
        button->setTextColor(BUTTON_STATE_NORMAL, 105, 26, 54, alpha, false);
        button->setTextColor(BUTTON_STATE_OVER, 146, 52, 100, alpha, false);
        g->SetColor(255, 255, 255, alpha);
        g->SetColorizeImages(true);
        button->draw(g);
    }
}
