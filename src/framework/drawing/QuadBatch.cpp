/*
 * Gathers quads of one texture and draws them together when the texture changes, the batch fills
 * up or a caller flushes.
 */
#include "framework/drawing/QuadBatch.h"

QuadBatch& QuadBatch::Shared()
{
    static QuadBatch batch;
    return batch;
}

void QuadBatch::Add(const engine::Texture& texture, const Quad& quad)
{
    if (&texture != mTexture) {
        Flush();
        mTexture = &texture;
    }
    quad.WriteVertices(texture, std::span(mVertices).subspan(mCount * Quad::kVertices).first<Quad::kVertices>());
    if (++mCount == kCapacity)
        Flush();
}

void QuadBatch::Flush()
{
    if (mCount > 0)
        drawTriangles(*mTexture, std::span(mVertices).first(mCount * Quad::kVertices));
    mCount = 0;
}

void QuadBatch::Clear()
{
    mCount = 0;
    mTexture = nullptr;
}

// Flush keeps mTexture, so Clear must follow; otherwise the pointer would outlive the texture.
void QuadBatch::Release(const engine::Texture* texture)
{
    if (texture != mTexture)
        return;
    Flush();
    Clear();
}
