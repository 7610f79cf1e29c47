// What Graphics and LegacyGraphics share: the drawing state, the geometry of a quad and the layout of text. They differ
// in what becomes of a finished quad. Canvas units are mapped to an output space in which y points up.
#pragma once

#include "framework/ImageFont.h"
#include "framework/drawing/DrawnBox.h"
#include "framework/drawing/ImageDrawing.h"
#include "framework/drawing/TextureDrawing.h"

#include <optional>

class DrawContext : public ImageDrawing {
public:
    // The start of a frame: white, no tint, normal blending, no translation, clip or scale. The font stays.
    void ResetDraw();

    void SetSize(int width, int height);
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    void SetInvertY(bool inverted) { mInvertY = inverted; }
    bool HasInvertedY() const { return mInvertY; }
    void SetDrawToImage(bool toImage) { mDrawToImage = toImage; }
    void SetCoordinateScale(float x, float y) { mCoordinateScale = {x, y}; }
    FRect GetRect(float x, float y, float width, float height) const;
    // Window pixels per canvas unit; it places clip boxes.
    void SetDisplayScale(float x, float y) { mDisplayScale = {x, y}; }
    float GetDisplayScaleX() const { return mDisplayScale.x; }
    float GetDisplayScaleY() const { return mDisplayScale.y; }
    int ToScreenX(float x) const { return int(mDisplayScale.x * x); }
    int ToScreenY(float y) const { return int(mDisplayScale.y * y); }

    void SetColor(int red, int green, int blue, int alpha = 255) override;
    int GetRed() const { return mState.color.r; }
    int GetGreen() const { return mState.color.g; }
    int GetBlue() const { return mState.color.b; }
    int GetAlpha() const { return mState.color.a; }
    void SetColorizeImages(bool on) override { mState.colorize = on; }
    void SetDrawMode(int mode) override;
    // Adds to the offset of every later draw, but not of clip boxes; returns the sum.
    engine::Point Translate(float dx, float dy);

    // Scales every later draw about a canvas point. A second call replaces the first; PushState doesn't keep it.
    void SetScale(float sx, float sy, float px, float py);
    void ResetScale();
    bool HasScale() const { return mHasScale; }

    void SetClipRect(int x, int y, int width, int height);
    void ClearClipRect();
    void SetClipRectScreen(int x, int y, int width, int height);
    // Until it is lifted, every clip box is cut to what some draws covered, with a unit to spare, so that those pixels
    // can be drawn again.
    void SetOuterClip(const DrawnBox& covered);
    void LiftOuterClip();
    // Clips to what lies above the current clip box.
    void FlipClipRect();

    void PushState() { mSavedStates.push_back(mState); }
    void PopState();

    void FillRect(int x, int y, int width, int height);
    virtual void DrawScreen(Image image) = 0;
    void DrawBackgroundImage(Image image, int, int) { DrawScreen(image); }
    // The lowest part (0..1) of the first image, then the whole second one over it.
    void DrawPercentFromBottom(Image image, Image second, float x, float y, float percent);
    void ClearRect(int, int, int, int) {}
    void DrawLine(int, int, int, int) {}
    void DrawImageToRectF(Image, float, float, float, float, FRect) {}

    // Without a usable font the text operations do nothing. Their `n` is not used.
    void SetFont(ImageFont* font);
    ImageFont* GetFont() const { return mFont; }
    void WriteStringF(std::string_view text, float x, float y, int n = -1, int align = ALIGN_LEFT);
    void WriteStringCroppedF(std::string_view text, float x, float y, float maxWidth);
    void WriteStringRotated(std::string_view text, float x, float y, float degrees);
    void WriteStringScaled(std::string_view, float, float, float, float) {}
    void WriteStringRotatedAndScaled(std::string_view, float, float, float, float, float) {}
    int WordWrappedLines(std::string_view text, int width) const;

protected:
    static constexpr int kNoLimit = -1;

    DrawContext(int width, int height) : mWidth(width), mHeight(height) {}
    explicit DrawContext(const PCImage* target);

    virtual void DrawQuad(const engine::Texture& texture, const Quad& quad) = 0;
    // Before anything that waiting quads must not be drawn under.
    virtual void Flush() {}
    // A solid rectangle has been drawn between these corners.
    virtual void NoteSolidRect(engine::Point /*from*/, engine::Point /*to*/) {}

    void DrawSprite(const Sprite& sprite) override;
    // A quad that the outer clip leaves out entirely need not be drawn.
    bool OutsideOuterClip(const Quad::Corners& corners) const;
    engine::Color ImageTint() const { return mState.colorize ? mState.color : engine::Color{}; }
    engine::Point ToOutput(float x, float y) const;
    void ApplyBlend() const;
    void SnapToWholeUnits(Sprite& sprite) const;

    // Where a line's pen starts, with the font's draw offset.
    engine::Point PenAt(float x, float y) const;
    float AlignShift(std::string_view text, int align) const;
    // Stops once `counter`, which counts drawn glyphs, has passed the limit.
    void WriteGlyphs(std::string_view text, engine::Point pen, int limit = kNoLimit, int* counter = nullptr);
    // The start of the text that ends within `maxWidth`, and its width.
    std::pair<std::string_view, float> Crop(std::string_view text, float maxWidth) const;
    static int WrapAnchor(int x, int width, int align);
    static int WrapAlign(int align) { return align == ALIGN_LEFT || align == ALIGN_CENTER ? align : ALIGN_RIGHT; }

    ImageFont* mFont = nullptr;

private:
    struct State {
        engine::Color color;
        bool colorize = false;
        DrawMode mode = BLEND_NORMAL;
        engine::Point translation;
        bool clipping = false;
        engine::Box clipBox; // window pixels
    };

    Quad::Corners CornersOf(const Sprite& sprite, FRect source) const;
    float AdvanceOf(const ImageFont::Glyph& glyph) const;
    void SetClip(bool clipping, engine::Box box);
    void ApplyClip() const;

    State mState;
    std::vector<State> mSavedStates;
    int mWidth = 0;
    int mHeight = 0;
    bool mInvertY = false;
    bool mDrawToImage = false;
    bool mHasScale = false;
    bool mScalePushed = false;
    std::optional<engine::Box> mOuterClip; // window pixels
    DrawnBox mOuterClipCovers;
    engine::Point mDisplayScale{1, 1};
    engine::Point mCoordinateScale{1, 1};
};
