/*
 * Sprites and quads gather in a batch shared by all contexts, while mDrawn takes in the corners of
 * what was drawn. Whatever goes to the renderer by another way, such as a still layer or a pie,
 * flushes the batch first so that the drawing order holds. Wrapped text is laid out line by line,
 * and drawing and measuring use the same steps.
 */
#include "framework/Graphics.h"

#include "engine/Engine.h"
#include "framework/drawing/QuadBatch.h"
#include "framework/drawing/WordWrap.h"
#include "platform/Utilities.h"

#include <algorithm>
#include <utility>

namespace {

// Where a ray from the centre leaves the unit square, with y up.
engine::Point BorderPoint(float degrees)
{
    const float x = std::cos(ToRadians(degrees));
    const float y = std::sin(ToRadians(degrees));
    // Scales the longer coordinate to exactly one half: 0 degrees gives (1, 0.5) and 45 degrees
    // the corner (1, 1). Sine and cosine are never both zero, so neither is the divisor.
    const float reach = 2 * std::max(std::abs(x), std::abs(y));
    return {0.5f + x / reach, 0.5f + y / reach};
}

} // namespace

Graphics::Graphics(int width, int height) : DrawContext(width, height)
{
    ResetDraw();
}

void Graphics::DrawSprite(const Sprite& sprite)
{
    if (!sprite.uprightSource) {
        DrawContext::DrawSprite(sprite);
        return;
    }
    // Mirrors a copy, so the caller's sprite stays as it was.
    Sprite mirrored = sprite;
    mirrored.MirrorSourceOfRenderTarget();
    DrawContext::DrawSprite(mirrored);
}

void Graphics::DrawQuad(const engine::Texture& texture, const Quad& quad)
{
    // A quad outside the clip is neither batched nor counted in mDrawn.
    if (OutsideOuterClip(quad.corners))
        return;
    QuadBatch::Shared().Add(texture, quad);
    for (const engine::Point& corner : quad.corners)
        mDrawn.Add(corner);
}

void Graphics::NoteSolidRect(engine::Point from, engine::Point to)
{
    mDrawn.Add(from);
    mDrawn.Add(to);
}

void Graphics::Flush()
{
    QuadBatch::Shared().Flush();
}

void Graphics::ClearQuads()
{
    QuadBatch::Shared().Clear();
}

void Graphics::BeginStillLayer(engine::Layer& layer, bool keep)
{
    ++mOpenStillLayers;
    // Only one layer is kept at a time. One opened inside it loses its own kept picture and draws
    // into the outer one, but still counts, so that each end finds its begin.
    if (!keep || mKeptStillLayer != 0) {
        layer.kept.reset();
        return;
    }
    // Quads from before the layer must go out now, or they would land in it.
    Flush();
    engine::Get().GetRenderer().BeginLayer(layer);
    mKeptStillLayer = mOpenStillLayers;
}

void Graphics::EndStillLayer()
{
    if (mOpenStillLayers == 0)
        return;
    // Compares the depth before this end. With two nested layers and the outer one kept at depth
    // 1, the first end sees 2 and only counts down; the second sees 1 and closes the layer.
    if (mOpenStillLayers-- != mKeptStillLayer)
        return;
    mKeptStillLayer = 0;
    // The layer's own quads have to reach it before it ends.
    Flush();
    engine::Get().GetRenderer().EndLayer();
}

void Graphics::DrawScreen(Image image)
{
    DrawImage(image, 0, 0, GetWidth() + 1, GetHeight() + 1);
}

void Graphics::DrawImagePieF(Image image, float x, float y, float fromDegrees, float toDegrees)
{
    constexpr float kFullTurn = 360, kStep = 45;
    // Written as a negated comparison so that an angle that is not a number is refused too.
    if (!image || !image->GetTexture() || !(std::abs(toDegrees - fromDegrees) > 0))
        return;
    Flush();
    const FRect source = image->SourceRect();
    const engine::Point origin = ToOutput(x, y);
    const float bottom = HasInvertedY() ? origin.y - source.height : origin.y;
    // At most 11 are used: the centre, the two ends of the arc and up to eight multiples of 45
    // degrees between them.
    std::array<engine::Vertex, 16> fan;
    size_t count = 0;
    const auto add = [&](engine::Point unit) {
        // Rows of a picture normally run from the top down, while unit.y runs up; a home-made
        // image is stored the other way round.
        const float row = image->IsHomeMade() ? unit.y : 1 - unit.y;
        fan[count++] = {origin.x + unit.x * source.width, bottom + unit.y * source.height,
                        source.x + unit.x * source.width, source.y + row * source.height, ImageTint()};
    };

    const float start = std::fmod(std::min(fromDegrees, toDegrees), kFullTurn);
    const float end = start + std::min(std::abs(toDegrees - fromDegrees), kFullTurn);
    add({0.5f, 0.5f});
    add(BorderPoint(start));
    // Without a point at each corner of the image, a straight edge would cut that corner off. From
    // 30 to 100 degrees this adds 45 and 90; the other multiples of 90 lie on the middle of a side
    // and change nothing.
    for (float corner = (std::floor(start / kStep) + 1) * kStep; corner < end; corner += kStep)
        add(BorderPoint(corner));
    add(BorderPoint(end));
    drawTriangleFan(*image->GetTexture(), std::span(fan).first(count));
}

void Graphics::WriteString(std::string_view text, int x, int y, int n, int align)
{
    WriteStringF(text, float(x), float(y), n, align);
}

void Graphics::WriteStringCropped(std::string_view text, int x, int y, int maxWidth)
{
    WriteStringCroppedF(text, float(x), float(y), float(maxWidth));
}

int Graphics::CroppedStringWidth(std::string_view text, int maxWidth) const
{
    return int(Crop(text, float(maxWidth)).second);
}

void Graphics::WriteStringF_CC(int limit, std::string_view text, float x, float y, int, int align)
{
    // mTypedGlyphs carries on from one call to the next, so the limit holds for all lines since
    // the last reset together.
    if (mFont && mTypedGlyphs <= limit)
        WriteGlyphs(text, PenAt(x - AlignShift(text, align), y), limit, &mTypedGlyphs);
}

void Graphics::WriteStringWordWrapped(std::string_view text, int x, int y, int width, int align, int typewriterLimit)
{
    if (!mFont)
        return;
    if (typewriterLimit >= 0)
        WriteStringF_ResetCC();
    const int offsetY = mFont->DrawOffsetY();
    // The vertical offset is off while the lines are drawn. The font outlives this call, so the
    // offset has to be put back at the end.
    mFont->SetDrawOffset(mFont->DrawOffsetX(), 0);

    const auto anchor = float(WrapAnchor(x, width, align));
    WordWrap wrap(*mFont, text, width);
    for (std::string_view line; wrap.NextLine(line); y += LineStep(line)) {
        if (typewriterLimit >= 0)
            WriteStringF_CC(typewriterLimit, line, anchor, float(y), -1, WrapAlign(align));
        else
            WriteStringF(line, anchor, float(y), -1, WrapAlign(align));
    }
    mFont->SetDrawOffset(mFont->DrawOffsetX(), offsetY);
}

int Graphics::WordWrappedHeight(std::string_view text, int width) const
{
    if (!mFont)
        return 0;
    int height = 0;
    // Must wrap and step just as WriteStringWordWrapped does, or the height won't match the drawn
    // text.
    WordWrap wrap(*mFont, text, width);
    for (std::string_view line; wrap.NextLine(line);)
        height += LineStep(line);
    return height;
}

int Graphics::LineStep(std::string_view line) const
{
    // A line without width, such as an empty one, takes half a line: 10 for a font height of 21.
    // Callers make sure that there is a font.
    return mFont->StringWidth(line) != 0 ? mFont->GetHeight() : mFont->GetHeight() / 2;
}
