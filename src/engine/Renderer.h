// Textures and triangles. Positions are window pixels from the bottom left, after the model-view matrix.
// The setters only note a state and a device applies it when it draws, so a state that nothing is drawn in is free.
#pragma once

#include "engine/Matrix.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

// u and v run from 0 to 1. v = 0 is a picture's top row, but the row at y = 0 (the bottom) of a render target.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color color;
    bool operator==(const Vertex&) const = default;
};

enum class Filter { Linear, Nearest };

class Texture {
public:
    Texture(int width, int height) : mWidth(width), mHeight(height) {}
    virtual ~Texture() = default;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    void SetFilter(Filter filter) { mFilter = filter; }
    Filter GetFilter() const { return mFilter; }

private:
    int mWidth = 0;
    int mHeight = 0;
    Filter mFilter = Filter::Linear;
};

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha };

// result = source x `source` + destination x `destination`. Pictures have straight alpha.
struct BlendFunction {
    BlendFactor source = BlendFactor::SrcAlpha;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunction&) const = default;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

struct RenderState {
    BlendFunction colorBlend;
    BlendFunction alphaBlend;
    bool writeAlpha = true;
    bool scissorTest = false;
    Box scissorBox;
    Matrix modelView;
    // The colours of draws are darkened to this, out of 255, and what they add up to stops there, as if a veil lay over
    // them.
    std::uint8_t shade = 255;
    // Window pixels that later draws cover with opaque ones, which the window's draws may leave out.
    Box hidden;
    bool operator==(const RenderState&) const = default;
};

// Draws that mostly come back the same from frame to frame, such as the still parts of a board. A renderer may keep a
// picture of them here and show it in their place, which spares drawing them all again. The owner only holds it.
class Layer {
public:
    struct Kept {
        virtual ~Kept() = default;
    };
    std::unique_ptr<Kept> kept;
    // Nothing lies under its draws, or they cover every pixel of their bounds with full alpha, as a screen's backdrop
    // does: its picture may then be shown without blending, which costs less without a GPU.
    bool opaque = false;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The texture cache. A path is resolved by Files; null when the picture can't be loaded.
    std::shared_ptr<Texture> LoadTexture(const std::string& path);
    void RemoveTexture(const Texture& texture);

    // 32-bit RGBA, transparent at first. Null for an empty size.
    virtual std::shared_ptr<Texture> CreateRenderTarget(int width, int height) = 0;
    // Until EndTarget, drawing goes at once into the target, in its own pixels and from a fresh RenderState.
    // EndTarget brings back the earlier state, so a target may be painted in the middle of a frame.
    void BeginTarget(Texture& target, bool clearToTransparent);
    void EndTarget();

    void SetBlend(BlendFunction both) { SetBlend(both, both); }
    void SetBlend(BlendFunction color, BlendFunction alpha)
    {
        mState.colorBlend = color;
        mState.alphaBlend = alpha;
    }
    void SetAlphaWrites(bool on) { mState.writeAlpha = on; }
    void SetShade(std::uint8_t shade) { mState.shade = shade; }
    // In the same units as the scissor box; an empty box hides nothing.
    void SetHidden(Box box) { mState.hidden = box; }
    void SetScissorTest(bool on) { mState.scissorTest = on; }
    // A negative size lets nothing through.
    void SetScissorBox(Box box) { mState.scissorBox = box; }

    void PushMatrix() { mMatrices.push_back(mState.modelView); }
    void PopMatrix();
    void LoadMatrix(const Matrix& matrix) { mState.modelView = matrix; }
    void MultiplyMatrix(const Matrix& matrix) { mState.modelView = mState.modelView * matrix; }

    const RenderState& State() const { return mState; }

    // Three vertices a triangle, drawn in the present state. Without a texture the vertex colours stand alone.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) = 0;
    void DrawSolidRect(Point from, Point to, Color color);

    // What is drawn between the two looks as if they weren't there. Layers don't nest.
    virtual void BeginLayer(Layer&) {}
    virtual void EndLayer() {}

protected:
    virtual std::shared_ptr<Texture> CreateTexture(const std::string& path) = 0;
    virtual void ClearTarget() = 0;

    // Null while drawing goes to the window.
    Texture* Target() const { return mTargets.empty() ? nullptr : mTargets.back().target; }
    // Every frame starts from the same state.
    void ResetState();
    void EmptyCache() { mCache.clear(); }

private:
    struct OpenTarget {
        Texture* target = nullptr;
        RenderState outerState;
    };

    RenderState mState;
    std::vector<Matrix> mMatrices;
    std::vector<OpenTarget> mTargets;
    std::map<std::string, std::shared_ptr<Texture>> mCache;
};

} // namespace engine
