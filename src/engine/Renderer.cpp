/*
 * Does the bookkeeping that needs no device: textures cached by path, and stacks that save
 * matrices and the state around each render target. Loading, clearing and drawing are left to the
 * derived class.
 */
#include "engine/Renderer.h"

#include <array>

namespace engine {

std::shared_ptr<Texture> Renderer::LoadTexture(const std::string& path)
{
    if (const auto cached = mCache.find(path); cached != mCache.end())
        return cached->second;
    auto texture = CreateTexture(path);
    // A failed load isn't cached, so the next request for the path tries again.
    if (texture)
        mCache.emplace(path, texture);
    return texture;
}

void Renderer::RemoveTexture(const Texture& texture)
{
    // Matched by address, not path. Whoever still shares the texture keeps it alive.
    std::erase_if(mCache, [&](const auto& entry) { return entry.second.get() == &texture; });
}

void Renderer::BeginTarget(Texture& target, bool clearToTransparent)
{
    // The target is pushed and the state reset before the clear, which must see the new target and
    // not the outer state.
    mTargets.push_back({&target, mState});
    mState = {};
    if (clearToTransparent)
        ClearTarget();
}

void Renderer::EndTarget()
{
    if (mTargets.empty())
        return;
    mState = mTargets.back().outerState;
    mTargets.pop_back();
}

void Renderer::PopMatrix()
{
    if (mMatrices.empty())
        return;
    mState.modelView = mMatrices.back();
    mMatrices.pop_back();
}

void Renderer::DrawSolidRect(Point from, Point to, Color color)
{
    // Two triangles that share a diagonal: from (0, 0) to (10, 5) they are (0, 0), (10, 0), (10,
    // 5) and (0, 0), (10, 5), (0, 5).
    const auto corner = [color](float x, float y) { return Vertex{x, y, 0, 0, color}; };
    const std::array vertices{corner(from.x, from.y), corner(to.x, from.y), corner(to.x, to.y),
                              corner(from.x, from.y), corner(to.x, to.y),   corner(from.x, to.y)};
    DrawTriangles(nullptr, vertices);
}

void Renderer::ResetState()
{
    mState = {};
    mMatrices.clear();
}

} // namespace engine
