// An image button with one picture and cel for each state, and optionally a caption and an overlay. It can also be a
// check box or a slider. An AlphaButtonManager owns it; its pictures and font belong to others.
#pragma once

#include "engine/Renderer.h"

#include <array>
#include <string_view>

class Graphics;
class ImageFont;
class PCImage;
struct LayoutElement;

// A ticked check box is pressed.
enum ButtonState {
    BUTTON_STATE_NORMAL = 0,
    BUTTON_STATE_OVER = 1,
    BUTTON_STATE_PRESSED = 2,
    BUTTON_STATE_DISABLED = 3
};
enum SliderKind { SLIDER_NONE = 0, SLIDER_HORIZONTAL = 1, SLIDER_VERTICAL = 2 };

// Apart from the button, so that init() can put them all back at once.
struct AlphaButtonFields {
    static constexpr size_t kStates = 4;
    static constexpr engine::Color kBlack{0, 0, 0, 255};

    int mId = 0;
    int mX = 0;
    int mY = 0;
    int mState = BUTTON_STATE_NORMAL;
    bool mIsCheckbox = false;
    int mDownSound = 0;

    // The hit box. A hidden button can still be hit; one with mHitEnabled off is still drawn.
    int mWidth = 0;
    int mHeight = 0;
    int mPadLeft = 0;
    int mPadRight = 0;
    int mPadTop = 0;
    int mPadBottom = 0;
    bool mHitEnabled = true;
    unsigned mZoneTouch = 0;

    // The pictures.
    bool mVisible = true;
    bool mLetManagerDraw = true;
    PCImage* mImage = nullptr;
    PCImage* mOverImage = nullptr;
    PCImage* mPressedImage = nullptr;
    PCImage* mDisabledImage = nullptr;
    PCImage* mAlphaImage = nullptr;
    std::array<int, kStates> mCel{};
    int mOffsetX = 0;
    int mOffsetY = 0;
    int mPressedOffsetX = 0;
    int mPressedOffsetY = 0;
    PCImage* mOverlayImage = nullptr;
    bool mOwnsOverlay = true;
    int mOverlayX = 0;
    int mOverlayY = 0;
    engine::Color mTint;
    bool mTintSet = false;
    int mDisabledAlpha = 255;
    float mAlpha = 1;
    float mWantedAlpha = 1;
    bool mScaled = false;
    float mScaleX = 1;
    float mScaleY = 1;

    // The slider.
    int mSliderKind = SLIDER_NONE;
    int mSliderRange = 0;
    int mSliderPos = 0; // may leave the range while it is dragged

    // The caption.
    bool mHasText = false;
    ImageFont* mFont = nullptr;
    char mText[32]{};
    int mTextX = 0;
    int mTextY = 0;
    std::array<engine::Color, kStates> mTextColor{kBlack, kBlack, kBlack, kBlack};
};

class AlphaButton : public AlphaButtonFields {
public:
    AlphaButton() = default;
    // Ids start from 1; 0 stands for no button.
    explicit AlphaButton(int id) { mId = id; }
    AlphaButton(int id, LayoutElement* element);
    AlphaButton(const AlphaButton&) = delete;
    AlphaButton& operator=(const AlphaButton&) = delete;
    virtual ~AlphaButton();

    void init();
    void setID(int newId) { mId = newId; }
    int id() const { return mId; }
    void setDownSound(int sound) { mDownSound = sound; }

    void setPosition(int x, int y);
    void move(int dx, int dy) { setPosition(mX + dx, mY + dy); }
    void setSize(int width, int height);
    // Negative left and top, and positive right and bottom, enlarge the hit box.
    void setPadding(int left, int top, int right, int bottom);
    bool over(int x, int y, bool ignoreDisabled = false) const;

    int state() const { return mState; }
    void setState(int newState) { mState = newState; }
    void setDisabled(bool isDisabled, int alpha = 255);
    bool disabled() const { return mState == BUTTON_STATE_DISABLED; }
    void setIsCheckbox(bool on) { mIsCheckbox = on; }
    bool isCheckbox() const { return mIsCheckbox; }
    void setChecked(bool on) { mState = on ? BUTTON_STATE_PRESSED : BUTTON_STATE_NORMAL; }
    bool checked() const { return mState == BUTTON_STATE_PRESSED; }

    void makeSlider(int range, bool vertical);
    bool isSlider() const { return mSliderKind != SLIDER_NONE; }
    // From 0 to 1; a vertical slider is 1 at the top.
    void setSliderVal(float value);
    float sliderVal() const;
    void correctSlider() { mSliderPos = restingSliderPos(); }

    // These two also take the hit box's size from the picture.
    void setImage(PCImage* image, bool allStates);
    void setImage(int forState, PCImage* image, bool allStates);
    void replaceImages(PCImage* image) { mImage = mOverImage = mPressedImage = mDisabledImage = image; }
    void setOverImage(PCImage* image) { mOverImage = image; }
    void setPressedImage(PCImage* image) { mPressedImage = image; }
    void setDisabledImage(PCImage* image) { mDisabledImage = image; }
    void setCel(int forState, int cel, bool allStates = false);
    // Unless it is shared, the button deletes the overlay.
    void SetOverLayImage(PCImage* image, int dx, int dy, bool shared);
    void createAlpha(PCImage* image) { mAlphaImage = image; }
    void setOffset(int dx, int dy);
    void setPressedOffset(int dx, int dy);
    int drawX() const { return mX + mOffsetX + (checked() ? mPressedOffsetX : 0); }
    int drawY() const { return mY + mOffsetY + (checked() ? mPressedOffsetY : 0); }

    // Centred on the button, and cut to 31 characters.
    void setText(std::string_view text, ImageFont* font, int dx, int dy);
    void setTextColor(int forState, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, bool allStates);
    void setColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void setVisible(bool visible) { mVisible = visible; }
    void setLetManagerDraw(bool let) { mLetManagerDraw = let; }
    bool letManagerDraw() const { return mLetManagerDraw; }
    void setAlpha(float alpha) { mAlpha = mWantedAlpha = alpha; }
    void setWantedAlpha(float alpha) { mWantedAlpha = alpha; }

    // Scales the present size about its centre.
    virtual void setScale(float sx, float sy);
    float scaleX() const { return mScaleX; }
    float scaleY() const { return mScaleY; }

    virtual void updateF(float step);
    // A caption leaves colourising on.
    virtual void draw(Graphics* g);

private:
    bool hasValidState() const { return size_t(mState) < kStates; }
    int restingSliderPos() const;
    void takeSizeOf(const PCImage* image);
    void dropOverlay();
    void drawPictures(Graphics* g) const;
    void drawCaption(Graphics* g, int alpha) const;
};
