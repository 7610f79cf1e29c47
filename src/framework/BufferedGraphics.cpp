/*
 * Records draws as a list of commands and replays them through a LegacyGraphics into the target's
 * texture when EndDraw is called. Colour, colourising and blending are recorded among the sprites
 * and texts and hold until the next such command, so the list must be replayed in order. A target
 * may be only an area of a larger texture; painting is then shifted to that area and clipped to
 * it.
 */
#include "framework/BufferedGraphics.h"

#include "engine/Engine.h"
#include "framework/Color.h"
#include "framework/LegacyGraphics.h"
#include "framework/drawing/QuadBatch.h"

namespace {

// The target's alpha must end up as the coverage of all that was drawn, and added light must not raise it.
void SetTargetBlend(bool additive)
{
    using enum engine::BlendFactor;
    // Ordinary drawing gathers coverage: alpha 0.5 over 0.5 gives 0.5 * (1 - 0.5) + 0.5 = 0.75.
    engine::Renderer& renderer = engine::Get().GetRenderer();
    if (additive)
        renderer.SetBlend({SrcAlpha, One}, {Zero, DstAlpha});
    else
        renderer.SetBlend({SrcAlpha, OneMinusSrcAlpha}, {OneMinusDstAlpha, One});
}

} // namespace

BufferedGraphics::BufferedGraphics(PCImage* target)
    : mTarget(target), mWidth(target->GetWidth()), mHeight(target->GetHeight())
{
}

void BufferedGraphics::SetSize(int width, int height)
{
    mWidth = width;
    mHeight = height;
}

void BufferedGraphics::SetColor(int red, int green, int blue, int alpha)
{
    mColor = ClampedColor(red, green, blue, alpha);
    mCommands.push_back({mColor});
}

void BufferedGraphics::WriteString(std::string_view text, int x, int y, int n, int align)
{
    WriteStringF(text, float(x), float(y), n, align);
}

void BufferedGraphics::WriteStringF(std::string_view text, float x, float y, int, int align)
{
    // Keeps the font in use now and a copy of the text, so a later SetFont or a change to the
    // caller's buffer does not alter this line.
    mCommands.push_back({Text{mFont, std::string(text), x, y, align}});
}

void BufferedGraphics::DrawSprite(const Sprite& sprite)
{
    Sprite recorded = sprite;
    recorded.wholeUnits = false;
    recorded.MirrorSourceOfRenderTarget();
    mCommands.push_back({recorded});
}

std::optional<FRect> BufferedGraphics::CelSource(const PCImage& image, int col, int row) const
{
    return image.GetCelRect(col, row);
}

std::optional<FRect> BufferedGraphics::NumberedCelSource(const PCImage& image, int n) const
{
    return image.GetCelRect(n);
}

void BufferedGraphics::EndDraw()
{
    engine::Texture* texture = mTarget->GetTexture();
    if (!texture || !mTarget->IsHomeMade())
        return;
    QuadBatch::Shared().Release(texture);
    engine::Renderer& renderer = engine::Get().GetRenderer();
    // A part of a shared target is painted within its own area, which Render clears if it has been painted before.
    const bool part = mTarget->IsPartOfTarget();
    renderer.BeginTarget(*texture, !part);
    // Moves the origin to the area's corner: in an area that starts at x 64, an x of 10 lands at
    // 74.
    if (part)
        renderer.MultiplyMatrix(engine::Matrix::Translation(mTarget->SourceRect().x, mTarget->SourceRect().y));
    Render();
    renderer.EndTarget();
    if (part)
        mTarget->SetAreaPainted();
}

void BufferedGraphics::Render() const
{
    LegacyGraphics g(mWidth, mHeight);
    if (mTarget->IsPartOfTarget()) {
        const FRect& area = mTarget->SourceRect();
        engine::Renderer& renderer = engine::Get().GetRenderer();
        // The box is given in the texture's own pixels, while the rectangle below starts at 0, 0
        // because the matrix is already shifted.
        renderer.SetScissorBox({int(area.x), int(area.y), int(area.width), int(area.height)});
        renderer.SetScissorTest(true);
        if (mTarget->IsAreaPainted()) {
            // Transparent black has to replace the old pixels; blended by its alpha of 0 it would
            // leave them as they were.
            constexpr engine::BlendFunction kReplace{engine::BlendFactor::One, engine::BlendFactor::Zero};
            renderer.SetBlend(kReplace);
            renderer.DrawSolidRect({0, 0}, {area.width, area.height}, engine::Color{0, 0, 0, 0});
        }
    }
    g.SetInvertY(true);
    g.SetColorizeImages(true);
    // Must follow the clearing, which leaves the replacing blend set.
    SetTargetBlend(false);
    for (const BufferedCmd& command : mCommands)
        command.Execute(&g);
}

void BufferedGraphics::BufferedCmd::Execute(LegacyGraphics* g) const
{
    if (const auto* sprite = std::get_if<Sprite>(&what)) {
        g->DrawSprite(*sprite);
    } else if (const auto* color = std::get_if<engine::Color>(&what)) {
        g->SetColor(color->r, color->g, color->b, color->a);
    } else if (const auto* colorize = std::get_if<Colorize>(&what)) {
        g->SetColorizeImages(colorize->on);
    } else if (const auto* blend = std::get_if<Blend>(&what)) {
        SetTargetBlend(blend->additive);
    } else if (const auto* line = std::get_if<Text>(&what)) {
        g->SetFont(line->font);
        g->WriteStringF(line->text, line->x, line->y, -1, line->align);
    }
}
