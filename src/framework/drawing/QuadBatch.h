// The quads that wait to be drawn in one call. They all share one texture; the process has one batch.
#pragma once

#include "framework/drawing/TextureDrawing.h"

class QuadBatch {
public:
    static constexpr size_t kCapacity = 1000;

    static QuadBatch& Shared();

    void Add(const engine::Texture& texture, const Quad& quad);
    void Flush();
    // Forgets the waiting quads without drawing them.
    void Clear();
    // Before a texture goes or changes.
    void Release(const engine::Texture* texture);

private:
    std::array<engine::Vertex, kCapacity * Quad::kVertices> mVertices;
    size_t mCount = 0;
    const engine::Texture* mTexture = nullptr;
};
