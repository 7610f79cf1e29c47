/*
 * Turns drawing calls in canvas units into quads and renderer state. A sprite gets its corners
 * from CornersOf, in output space with the translation applied, and goes on to the subclass's
 * DrawQuad, which may hold it back. Quads carry their own corners and tint, but blending, clip and
 * matrix belong to the renderer, so Flush must come before each change of those. mState mirrors
 * what was last set, which lets SetDrawMode skip repeats and PopState restore only what differs.
 */
#include "framework/drawing/DrawContext.h"

#include "engine/Engine.h"
#include "framework/Board.h"
#include "framework/Color.h"
#include "platform/Utilities.h"

#include <cmath>

using engine::BlendFactor;
using engine::Matrix;

namespace {

engine::Renderer& Renderer()
{
    return engine::Get().GetRenderer();
}

// ApplyBlend uses the draw mode as the index, so the order must follow the DrawMode values.
// Erasing adds no colour and keeps what the source's alpha leaves: an alpha of 0.25 turns 200 into
// 150.
constexpr std::array<engine::BlendFunction, 3> kBlendOfMode{{
    {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}, // BLEND_NORMAL
    {BlendFactor::SrcAlpha, BlendFactor::One},              // BLEND_ADDITIVE
    {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},     // BLEND_ERASE
}};

} // namespace

DrawContext::DrawContext(const PCImage* target)
    : mWidth(target->GetRealWidth()), mHeight(target->GetRealHeight()), mInvertY(true), mDrawToImage(true)
{
}

void DrawContext::ResetDraw()
{
    SetDrawMode(BLEND_NORMAL);
    ClearClipRect();
    ResetScale();
    // Comes last, because the calls above compare with the old state or change the renderer; this
    // clears the colour, tint and translation that are left.
    mState = {};
}

void DrawContext::SetSize(int width, int height)
{
    mWidth = width;
    mHeight = height;
}

FRect DrawContext::GetRect(float x, float y, float width, float height) const
{
    const engine::Point scale = mCoordinateScale;
    return {x * scale.x, y * scale.y, width * scale.x, height * scale.y};
}

void DrawContext::SetColor(int red, int green, int blue, int alpha)
{
    mState.color = ClampedColor(red, green, blue, alpha);
}

void DrawContext::SetDrawMode(int mode)
{
    if (mode == mState.mode)
        return;
    // Waiting quads were meant for the old blending, so they go out before it changes.
    Flush();
    if (mState.mode == BLEND_ERASE)
        Renderer().SetAlphaWrites(false);
    // An unknown mode counts as normal, which keeps the index into kBlendOfMode in range.
    mState.mode = mode == BLEND_ADDITIVE || mode == BLEND_ERASE ? DrawMode(mode) : BLEND_NORMAL;
    ApplyBlend();
}

void DrawContext::ApplyBlend() const
{
    Renderer().SetBlend(kBlendOfMode[mState.mode]);
}

engine::Point DrawContext::Translate(float dx, float dy)
{
    // The offset is kept in output units, so a later change of the coordinate scale doesn't alter
    // what has been added.
    mState.translation.x += mCoordinateScale.x * dx;
    mState.translation.y += mCoordinateScale.y * dy;
    return mState.translation;
}

void DrawContext::SetScale(float sx, float sy, float px, float py)
{
    // Takes off the matrix of an earlier call, so that scales replace each other and at most one
    // is on the stack.
    ResetScale();
    const float pivotX = mCoordinateScale.x * px;
    // Output y points up: with a height of 600 and a scale of 1, a pivot at y = 100 lies at 500.
    const float pivotY = mInvertY ? float(mHeight) - mCoordinateScale.y * py : mCoordinateScale.y * py;
    Renderer().PushMatrix();
    // Moves the pivot to the origin, scales, and moves it back: with a pivot at 100 and a factor
    // of 2, x = 130 lands on 160.
    Renderer().MultiplyMatrix(Matrix::Translation(pivotX, pivotY) * Matrix::Scale(sx, sy) *
                              Matrix::Translation(-pivotX, -pivotY));
    // Kept apart from mHasScale, since a scale of 1 by 1 pushes a matrix too and needs its pop.
    mScalePushed = true;
    mHasScale = sx != 1 || sy != 1;
}

void DrawContext::ResetScale()
{
    Flush();
    if (mScalePushed)
        Renderer().PopMatrix();
    mScalePushed = false;
    mHasScale = false;
}

void DrawContext::SetClip(bool clipping, engine::Box box)
{
    Flush();
    mState.clipping = clipping;
    mState.clipBox = box;
    ApplyClip();
}

void DrawContext::ApplyClip() const
{
    engine::Box box = mState.clipBox;
    // The result is the overlap of both boxes, or the outer one alone when no clip is set. A clip
    // from 10 to 110 and an outer one from 50 to 90 give x = 50 and a width of 40. mState keeps
    // the uncut box, so LiftOuterClip can bring it back.
    if (mOuterClip) {
        const engine::Box& outer = *mOuterClip;
        const int left = mState.clipping ? std::max(box.x, outer.x) : outer.x;
        const int bottom = mState.clipping ? std::max(box.y, outer.y) : outer.y;
        const int right = mState.clipping ? std::min(box.x + box.width, outer.x + outer.width) : outer.x + outer.width;
        const int top = mState.clipping ? std::min(box.y + box.height, outer.y + outer.height) : outer.y + outer.height;
        box = {left, bottom, right - left, top - bottom};
    }
    Renderer().SetScissorTest(mState.clipping || mOuterClip);
    Renderer().SetScissorBox(box);
}

void DrawContext::SetOuterClip(const DrawnBox& covered)
{
    Flush();
    const auto screenX = [&](float x) { return int(std::floor(mDisplayScale.x * x)); };
    const auto screenY = [&](float y) { return int(std::floor(mDisplayScale.y * y)); };
    // Rounds outwards so that no partly covered pixel is lost: at a display scale of 1.5, 10 to 20
    // grows to 9 to 21, and then to pixels 13 to 32.
    const int left = screenX(covered.left - 1), right = screenX(covered.right + 1) + 1;
    const int bottom = screenY(covered.bottom - 1), top = screenY(covered.top + 1) + 1;
    mOuterClip = engine::Box{left, bottom, right - left, top - bottom};
    // The same box in output units, because OutsideOuterClip compares it with quad corners that
    // haven't been scaled to the window.
    mOuterClipCovers = {covered.left - 1, covered.bottom - 1, covered.right + 1, covered.top + 1};
    ApplyClip();
}

bool DrawContext::OutsideOuterClip(const Quad::Corners& corners) const
{
    if (!mOuterClip)
        return false;
    DrawnBox quad;
    for (const engine::Point& corner : corners)
        quad.Add(corner);
    return !quad.Overlaps(mOuterClipCovers);
}

void DrawContext::LiftOuterClip()
{
    Flush();
    mOuterClip.reset();
    ApplyClip();
}

void DrawContext::SetClipRect(int x, int y, int width, int height)
{
    // Scissor boxes count from the bottom of the window, so the lower edge is needed. With a real
    // height of 1200 and a scale of 2, y = 50 and height = 100 give a bottom of 900 and a height
    // of 200.
    const int bottom = int(float(Board::GetRealHeight()) - mDisplayScale.y * float(y + height));
    SetClip(true, {ToScreenX(x), bottom, ToScreenX(width), ToScreenY(height)});
}

// The box goes too, so that draws after a clip has come and gone are in the same state as before it, and a still layer
// drawn then is still the same.
void DrawContext::ClearClipRect()
{
    SetClip(false, {});
}

void DrawContext::SetClipRectScreen(int x, int y, int width, int height)
{
    // Goes past mState and the outer clip, so the next clip that is set or cleared replaces it,
    // and PushState doesn't save it.
    Flush();
    Renderer().SetScissorTest(true);
    Renderer().SetScissorBox({x, Board::GetRealHeight() - (y + height), width, height});
}

void DrawContext::FlipClipRect()
{
    Flush();
    const engine::Box& box = mState.clipBox;
    // From the top of the clip box to the top of the window: a box from 900 to 1100 in a window of
    // 1200 leaves 1100 to 1200. mState keeps the old box.
    Renderer().SetScissorBox({box.x, box.y + box.height, box.width, Board::GetRealHeight() - box.y - box.height});
}

void DrawContext::PopState()
{
    if (mSavedStates.empty())
        return;
    const State saved = mSavedStates.back();
    mSavedStates.pop_back();
    // Mode and clip are restored before mState is overwritten, because both are compared with the
    // current state. Overwriting first would make them look unchanged and leave the renderer with
    // the old settings.
    SetDrawMode(saved.mode);
    if (saved.clipping != mState.clipping || (saved.clipping && saved.clipBox != mState.clipBox))
        SetClip(saved.clipping, saved.clipBox);
    mState = saved;
}

engine::Point DrawContext::ToOutput(float x, float y) const
{
    const float down = mCoordinateScale.y * y + mState.translation.y;
    return {mCoordinateScale.x * x + mState.translation.x, mInvertY ? float(mHeight) - down : down};
}

void DrawContext::SnapToWholeUnits(Sprite& sprite) const
{
    const auto snap = [](float at, float scale, float offset) {
        // Works backwards from the output position, so that ToOutput lands on a whole number: 10.6
        // with an offset of 0.5 and a scale of 1 becomes 9.5, which is drawn at 10. The scale must
        // not be 0.
        return (std::trunc(offset + std::trunc(scale * at)) - offset) / scale;
    };
    sprite.x = snap(sprite.x, mCoordinateScale.x, mState.translation.x);
    sprite.y = snap(sprite.y, mCoordinateScale.y, mState.translation.y);
}

void DrawContext::FillRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // The rectangle goes straight to the renderer, so quads that were drawn earlier must go out
    // first to stay beneath it.
    Flush();
    const FRect area = GetRect(x, y, width, height);
    // Position and size are cut to whole units separately: at a coordinate scale of 1.5, x = 3
    // starts at 4 and a width of 5 covers 7.
    const float left = std::trunc(mState.translation.x + std::trunc(area.x));
    const float top = std::trunc(mState.translation.y + std::trunc(area.y));
    const float bottom = mInvertY ? float(mHeight) - (top + std::trunc(area.height)) : top;
    const engine::Point from{left, bottom}, to{left + std::trunc(area.width), bottom + std::trunc(area.height)};
    Renderer().DrawSolidRect(from, to, mState.color);
    NoteSolidRect(from, to);
}

void DrawContext::DrawPercentFromBottom(Image image, Image second, float x, float y, float percent)
{
    if (image) {
        const FRect whole = image->SourceRect();
        const float shown = whole.height * std::clamp(percent, 0.0f, 1.0f);
        const float hidden = whole.height - shown;
        // Of an image 80 high, 0.25 shows 20 and hides 60. The source starts at row 60, or at 0 in
        // a home-made image, and with y inverted the drawing moves down by the hidden part, so the
        // lower edge stays in place.
        const FRect lower{0, image->IsHomeMade() ? 0 : hidden, whole.width, shown};
        DrawImageF(image, x, mInvertY ? y + hidden / mCoordinateScale.y : y, lower);
    }
    DrawImageF(second, x, y);
}

void DrawContext::DrawSprite(const Sprite& sprite)
{
    const PCImage& image = *sprite.image;
    const FRect& whole = image.SourceRect();
    // A sprite's own source rectangle is relative to its image, so it is moved by where the image
    // starts in the texture.
    const FRect source = sprite.source ? sprite.source->Moved(whole.x, whole.y) : whole;
    if (image.GetTexture() && source.width >= 0 && source.height >= 0)
        DrawQuad(*image.GetTexture(), {CornersOf(sprite, source), source, ImageTint(), image.IsHomeMade()});
}

Quad::Corners DrawContext::CornersOf(const Sprite& sprite, FRect source) const
{
    const float width = source.width * sprite.scaleX;
    const float height = source.height * sprite.scaleY;
    float left = 0;
    // With y inverted, the sprite's position is its top edge, so the quad hangs below the origin.
    float bottom = mInvertY ? -height : 0;
    if (sprite.anchor == Sprite::Centre) {
        // Puts the pivot at the local origin, so that rotation turns about it: a width of 40 with
        // a pivotX of 10 starts at -30. The sign differs for y because canvas y points down.
        left = -width / 2 - mCoordinateScale.x * sprite.pivotX * sprite.scaleX;
        bottom = -height / 2 + mCoordinateScale.y * sprite.pivotY * sprite.scaleY;
    }

    // A rotated sprite ignores its shear; the two aren't combined.
    Matrix place =
        sprite.degrees != 0 ? Matrix::Rotation(ToRadians(sprite.degrees)) : Matrix::Shear(sprite.shearX, sprite.shearY);
    const engine::Point origin = ToOutput(sprite.x, sprite.y);
    // Set after the rotation, so the position itself isn't turned.
    place.tx = origin.x;
    place.ty = origin.y;
    // The corners run from bottom left to bottom right, top right and top left.
    return {place.Apply({left, bottom}), place.Apply({left + width, bottom}),
            place.Apply({left + width, bottom + height}), place.Apply({left, bottom + height})};
}
