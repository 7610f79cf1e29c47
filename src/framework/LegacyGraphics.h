// The immediate twin of Graphics: every image is a draw call of its own, and the int forms stay on whole units.
// BufferedGraphics replays its recordings through one.
#pragma once

#include "framework/drawing/DrawContext.h"

class LegacyGraphics final : public DrawContext {
public:
    LegacyGraphics(int width, int height);
    explicit LegacyGraphics(const PCImage* target) : DrawContext(target) {}

    // Sets the blend function even when the mode stays the same.
    void SetDrawMode(int mode) override;

    void DrawSprite(const Sprite& sprite) override;
    // Exactly over the context, whatever the translation.
    void DrawScreen(Image image) override;

    void WriteString(std::string_view text, int x, int y, int n = -1, int align = ALIGN_LEFT);
    void WriteStringCropped(std::string_view text, int x, int y, int maxWidth);
    // Every line takes the font's full height, and the font's draw offset applies.
    void WriteStringWordWrapped(std::string_view text, int x, int y, int width, int align);
    int WordWrappedHeight(std::string_view text, int width) const;

    void WriteStringS(std::string_view, float, float, int, int) {}
    void DrawTexture(const engine::Texture*, int, int) {}
    void DrawTextureF(const engine::Texture*, float, float) {}
    void BeginDraw() {}
    void EndDraw() {}

private:
    void DrawQuad(const engine::Texture& texture, const Quad& quad) override { drawAtPoint(texture, quad); }
    std::optional<FRect> CelSource(const PCImage& image, int col, int row) const override;
};
