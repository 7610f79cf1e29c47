/*
 * Keeps one button's state, place and look, and draws it from them. mState is the pivot: it picks
 * the picture, the cel and the caption colour, and a disabled button is not hit by default. draw()
 * reads the fields afresh each time, while setImage() and setScale() also change the box that
 * over() tests, so setScale() belongs after the picture and size are set. A slider's raw position
 * is brought into its range for drawing and reading, but not for hit tests.
 */
#include "framework/AlphaButton.h"

#include "framework/Graphics.h"
#include "framework/Layout.h"
#include "platform/Utilities.h"

#include <algorithm>

namespace {

constexpr int kOpaque = 255;

template <typename T>
void SetForState(std::array<T, AlphaButton::kStates>& values, int state, T value, bool allStates)
{
    // The cast turns a negative state into a huge number, so one test drops states on both sides
    // of the range.
    if (allStates)
        values.fill(value);
    else if (size_t(state) < values.size())
        values[size_t(state)] = value;
}

} // namespace

AlphaButton::AlphaButton(int id, LayoutElement* element) : AlphaButton(id)
{
    // Without an element this is a bare button with just its id. With one, the picture serves all
    // four states and sets the size.
    if (!element)
        return;
    setPosition(element->x, element->y);
    if (element->image)
        setImage(element->image->image.get(), true);
}

AlphaButton::~AlphaButton()
{
    dropOverlay();
}

void AlphaButton::init()
{
    // Must come before the reset, which would lose the pointer to an owned overlay. The reset
    // takes the id back to 0 as well.
    dropOverlay();
    static_cast<AlphaButtonFields&>(*this) = {};
}

void AlphaButton::dropOverlay()
{
    if (mOwnsOverlay)
        delete mOverlayImage;
    mOverlayImage = nullptr;
}

void AlphaButton::setPosition(int x, int y)
{
    mX = x;
    mY = y;
}

void AlphaButton::setSize(int width, int height)
{
    mWidth = width;
    mHeight = height;
}

void AlphaButton::takeSizeOf(const PCImage* image)
{
    if (image)
        setSize(image->GetCelWidth(), image->GetCelHeight());
}

void AlphaButton::setPadding(int left, int top, int right, int bottom)
{
    mPadLeft = left;
    mPadTop = top;
    mPadRight = right;
    mPadBottom = bottom;
}

bool AlphaButton::over(int x, int y, bool ignoreDisabled) const
{
    if (!mHitEnabled || (disabled() && !ignoreDisabled))
        return false;
    // The hit box travels with a slider's thumb. With mX 100, mSliderPos 30 and no padding, a 40
    // wide horizontal thumb is hit from x 130 to 169.
    const int dx = x - mX - (mSliderKind == SLIDER_HORIZONTAL ? mSliderPos : 0);
    const int dy = y - mY - (mSliderKind == SLIDER_VERTICAL ? mSliderPos : 0);
    return dx >= mPadLeft && dx < mWidth + mPadRight && dy >= mPadTop && dy < mHeight + mPadBottom;
}

void AlphaButton::setDisabled(bool isDisabled, int alpha)
{
    mState = isDisabled ? BUTTON_STATE_DISABLED : BUTTON_STATE_NORMAL;
    mDisabledAlpha = alpha;
}

void AlphaButton::makeSlider(int range, bool vertical)
{
    mSliderKind = vertical ? SLIDER_VERTICAL : SLIDER_HORIZONTAL;
    mSliderRange = range;
    mSliderPos = 0;
}

int AlphaButton::restingSliderPos() const
{
    return std::max(0, std::min(mSliderPos, mSliderRange));
}

void AlphaButton::setSliderVal(float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    // Pixels grow downwards but a vertical value grows upwards, hence the flip: 0.25 on a range of
    // 200 puts the thumb at 150, and sliderVal() turns 150 back into 0.25.
    if (isSlider())
        mSliderPos = int((mSliderKind == SLIDER_VERTICAL ? 1 - value : value) * float(mSliderRange));
}

float AlphaButton::sliderVal() const
{
    if (!isSlider() || mSliderRange <= 0)
        return 0;
    const float travelled = float(restingSliderPos()) / float(mSliderRange);
    return mSliderKind == SLIDER_VERTICAL ? 1 - travelled : travelled;
}

void AlphaButton::setImage(PCImage* image, bool allStates)
{
    if (image)
        setImage(BUTTON_STATE_NORMAL, image, allStates);
}

void AlphaButton::setImage(int forState, PCImage* image, bool allStates)
{
    if (allStates)
        replaceImages(image);
    else if (size_t(forState) < kStates)
        *std::array{&mImage, &mOverImage, &mPressedImage, &mDisabledImage}[size_t(forState)] = image;

    // The hit box follows the normal picture; a pressed one counts only while there is no normal
    // one. A null picture leaves the size alone.
    if (allStates || forState == BUTTON_STATE_NORMAL || (forState == BUTTON_STATE_PRESSED && !mImage))
        takeSizeOf(image);
}

void AlphaButton::setCel(int forState, int cel, bool allStates)
{
    SetForState(mCel, forState, cel, allStates);
}

void AlphaButton::SetOverLayImage(PCImage* image, int dx, int dy, bool shared)
{
    // Setting the same overlay again must not delete it, since it stays in use; only its offset
    // and ownership change.
    if (image != mOverlayImage)
        dropOverlay();
    mOverlayImage = image;
    mOverlayX = dx;
    mOverlayY = dy;
    mOwnsOverlay = !shared;
}

void AlphaButton::setOffset(int dx, int dy)
{
    mOffsetX = dx;
    mOffsetY = dy;
}

void AlphaButton::setPressedOffset(int dx, int dy)
{
    mPressedOffsetX = dx;
    mPressedOffsetY = dy;
}

void AlphaButton::setText(std::string_view text, ImageFont* font, int dx, int dy)
{
    CopyText(mText, text);
    mFont = font;
    mTextX = dx;
    mTextY = dy;
    mHasText = true;
}

void AlphaButton::setTextColor(int forState, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                               bool allStates)
{
    SetForState(mTextColor, forState, {r, g, b, a}, allStates);
}

void AlphaButton::setColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    mTint = {r, g, b, a};
    mTintSet = true;
}

void AlphaButton::setScale(float sx, float sy)
{
    mScaleX = sx;
    mScaleY = sy;
    mScaled = true;
    // Half of the lost size goes to each side, which keeps the centre: 100 wide at x 0, scaled by
    // 0.5, becomes 50 wide at x 25.
    const auto width = float(mWidth);
    const auto height = float(mHeight);
    move(int((width - width * sx) * 0.5f), int((height - height * sy) * 0.5f));
    setSize(int(width * sx), int(height * sy));
}

void AlphaButton::updateF(float step)
{
    constexpr float kFadePerStep = 0.025f;
    const float change = kFadePerStep * step;
    mAlpha = mAlpha < mWantedAlpha ? std::min(mAlpha + change, mWantedAlpha) : std::max(mAlpha - change, mWantedAlpha);
}

void AlphaButton::draw(Graphics* g)
{
    // setState() takes any number, and mState indexes the arrays used below, so a bad one must
    // stop here.
    if (!mVisible || !hasValidState())
        return;
    const int red = g->GetRed(), green = g->GetGreen(), blue = g->GetBlue(), alpha = g->GetAlpha();
    const bool dimmed = disabled() && mDisabledAlpha < kOpaque;
    if (dimmed)
        g->SetColorizeImages(true);
    // The alphas multiply: mDisabledAlpha 128 with a tint alpha of 100 draws at 128 * 100 / 255 =
    // 50.
    g->SetColor(mTint.r, mTint.g, mTint.b, (dimmed ? mDisabledAlpha : alpha) * mTint.a / kOpaque);
    drawPictures(g);
    if (mHasText)
        drawCaption(g, alpha);
    g->SetColor(red, green, blue, alpha);
}

void AlphaButton::drawPictures(Graphics* g) const
{
    const PCImage* picture = std::array{mImage, mOverImage, mPressedImage, mDisabledImage}[size_t(mState)];
    if (!picture)
        return;
    const int cel = mCel[size_t(mState)];
    const int x = drawX() + (mSliderKind == SLIDER_HORIZONTAL ? restingSliderPos() : 0);
    const int y = drawY() + (mSliderKind == SLIDER_VERTICAL ? restingSliderPos() : 0);
    if (mScaled)
        g->DrawImageScaledTL(picture, x, y, mScaleX, mScaleY, picture->GetCelRect(cel));
    else
        g->DrawImageCel(picture, x, y, cel);
    g->DrawImageScaledTL(mOverlayImage, x + int(mScaleX * float(mOverlayX)), y + int(mScaleY * float(mOverlayY)),
                         mScaleX, mScaleY);
}

void AlphaButton::drawCaption(Graphics* g, int alpha) const
{
    const engine::Color color = mTextColor[size_t(mState)];
    g->SetFont(mFont);
    g->SetColorizeImages(true);
    g->SetColor(color.r, color.g, color.b, alpha * color.a / kOpaque);
    // Taking the offsets off again keeps the caption in place when setOffset() shifts the picture,
    // though it still follows the pressed offset.
    g->WriteString(mText, drawX() - mOffsetX + mWidth / 2 + mTextX, drawY() - mOffsetY + mTextY, -1, ALIGN_CENTER);
}
