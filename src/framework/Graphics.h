// The drawing context that the scene hands to every Draw. Image draws become quads of one batch, which is drawn when
// the texture, the blend mode, the clip or the scale changes: a screen drawn from shared atlases takes few calls.
// The draws are listed in drawing/ImageDrawing.h, the state and the other text operations in drawing/DrawContext.h.
#pragma once

#include "framework/drawing/DrawContext.h"
#include "framework/drawing/DrawnBox.h"

#include <utility>

class Graphics final : public DrawContext {
public:
    Graphics(int width, int height);
    explicit Graphics(const PCImage* target) : DrawContext(target) {}

    void FlushQuads() { Flush(); }
    void ClearQuads();
    // Draws in between may be shown from a picture that the renderer keeps in the layer while they stay the same.
    // Without `keep` they are drawn as they come and the layer lets its picture go, as a screen that is leaving does,
    // so that its pictures don't add to the memory that the next screen needs. A layer begun inside one that keeps
    // its picture is part of that picture, and lets its own go too.
    void BeginStillLayer(engine::Layer& layer, bool keep = true);
    void EndStillLayer();

    // The box that the quads drawn since the last call cover, so that two groups of draws that can't touch the same
    // pixels may change places.
    DrawnBox TakeDrawnBox() { return std::exchange(mDrawn, {}); }

    // One unit larger than the canvas, so that no edge shows.
    void DrawScreen(Image image) override;
    // The sector between two angles, about the image's centre.
    void DrawImagePieF(Image image, float x, float y, float fromDegrees, float toDegrees);

    void WriteString(std::string_view text, int x, int y, int n = -1, int align = ALIGN_LEFT);
    void WriteStringCropped(std::string_view text, int x, int y, int maxWidth);
    int CroppedStringWidth(std::string_view text, int maxWidth) const;

    // The typewriter: between two resets, limit + 1 glyphs are drawn in all.
    void WriteStringF_CC(int limit, std::string_view text, float x, float y, int n, int align);
    void WriteStringF_ResetCC() { mTypedGlyphs = 0; }

    // y is the block's top. An empty line takes half a line's height.
    void WriteStringWordWrapped(std::string_view text, int x, int y, int width, int align,
                                int typewriterLimit = kNoLimit);
    int WordWrappedHeight(std::string_view text, int width) const;

private:
    void DrawSprite(const Sprite& sprite) override;
    void DrawQuad(const engine::Texture& texture, const Quad& quad) override;
    void Flush() override;
    void NoteSolidRect(engine::Point from, engine::Point to) override;
    int LineStep(std::string_view line) const;

    int mTypedGlyphs = 0;
    DrawnBox mDrawn;
    int mOpenStillLayers = 0;
    int mKeptStillLayer = 0; // the depth of the open layer whose picture the renderer keeps, or 0
};
