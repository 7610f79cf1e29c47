// The renderer on OpenGL ES 2. It needs a current context for all its life.
//
// Pictures are decoded side by side on threads of their own. A frame waits only for those that it draws.
//
// Software GL pays dearly for every draw call, and the game switches between normal and additive blending for each
// glowing cell and particle. So draws are gathered into runs, and those two blend modes share one GL state.
#pragma once

#include "engine/Files.h"
#include "engine/Renderer.h"
#include "engine/desktop/Pixels.h"
#include "engine/desktop/Viewport.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(const Files& files);
    ~GlRenderer() override;

    // False when the driver refused the shader.
    bool IsReady() const { return mProgram != 0; }

    // Clears the window to black and resets the state.
    void BeginFrame(const Viewport& viewport);
    // The whole window, bars included.
    Pixels ReadWindow();
    Pixels ReadTarget(const Texture& target);
    // Hands the last run to GL; a frame ends with this.
    void Flush();
    // Waits until everything drawn so far has been rasterised.
    void Finish();

    std::shared_ptr<Texture> Upload(const Pixels& pixels);
    std::shared_ptr<Texture> CreateRenderTarget(int width, int height) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) override;

private:
    class GlTexture;

    struct GlVertex {
        Vertex plain;
        std::uint8_t premultiply = 0; // 255: the shader multiplies the colour by the alpha
        std::uint8_t cover = 255;     // 0: the shader gives no alpha, so that the colour is added
    };

    // Triangles that can go to GL in one call.
    struct Run {
        std::shared_ptr<const GlTexture> texture;
        std::shared_ptr<const GlTexture> target;
        RenderState state;
        std::vector<GlVertex> vertices;
    };

    std::shared_ptr<Texture> CreateTexture(const std::string& path) override;
    void ClearTarget() override;

    std::shared_ptr<GlTexture> MakeTexture(int width, int height, const void* rgba);
    void BindFramebuffer(const Texture* target);
    void ApplyState(const RenderState& wanted, const Texture* target);
    void ApplyScissor(bool test, Box box);
    void ApplyAlphaWrites(bool on);
    void BindTexture(const GlTexture& texture);
    void UploadDecoded(const GlTexture& texture);
    void UploadOneThatIsReady();

    const Files& mFiles;
    Viewport mViewport;
    unsigned mProgram = 0;
    int mTransformLocation = -1;
    std::shared_ptr<GlTexture> mWhite;
    std::vector<std::weak_ptr<GlTexture>> mDecoding;
    Run mRun;

    // What the context holds now. Textures share it: they must know whether the context is still there when they go,
    // and that their names may be handed out again.
    struct Bound {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        Box viewport;
        RenderState state;
    };
    std::shared_ptr<Bound> mBound = std::make_shared<Bound>();
};

} // namespace engine
