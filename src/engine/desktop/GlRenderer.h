// The renderer on OpenGL ES 2. It needs a current context for all its life.
//
// Pictures are decoded side by side on a few threads (DecoderPool). A frame waits only for those that it draws. They go
// over in bands of rows as they come, a frame's share at a time, so that a picture is never held whole beside its
// texture.
//
// Software GL pays dearly for every draw call, and the game switches between normal and additive blending for each
// glowing cell and particle. So draws are gathered into runs, and those two blend modes share one GL state.
//
// It pays for every pixel too. The runs of a layer are held back until its end and compared with the last frame's. Once
// they come twice the same, they are painted into a picture of the layer's size, and that picture is shown for as long
// as they stay the same. As both blend modes are premultiplied there, the picture blends as its runs would. The picture
// is the render target that it was painted on, shown as it is frame after frame: software GL finishes all that a frame
// has drawn so far when drawing leaves a render target, and so only the frame that paints a picture waits. Once
// painted, the picture is read back and sorted in tiles: the clear ones are left out when it is shown, and the opaque
// ones are drawn without blending, which spares software GL from reading the window back. When the runs change and
// then stay the same again, the picture is painted again only around the triangles that differ from those it holds,
// under a scissor, and only the tiles there are read back. A picture shown as it is takes a shader that only samples,
// and plain colour one that samples nothing. Upright rectangles drawn to the window are cut around the box that the
// state hides, which opaque pixels drawn later will cover. Under a shade, what additive runs add up to is brought back
// to the shade with a second pass that keeps the lesser colour.
//
// Software GL also keeps each batch of drawing, with a reference to every texture that it read, until it needs that
// batch again, and it starts a new batch whenever drawing moves to another framebuffer before the last batch has been
// rasterised. Painting a hundred targets in a row would leave a hundred batches holding textures long deleted, tens of
// MB. So there, drawing that leaves a render target waits until the target is painted.
//
// The shaders are in GlShaders.h, and the sorting of a kept picture's tiles in Tiles.h.
#pragma once

#include "engine/Files.h"
#include "engine/Renderer.h"
#include "engine/desktop/DecoderPool.h"
#include "engine/desktop/Pixels.h"
#include "engine/desktop/Viewport.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(const Files& files);
    ~GlRenderer() override;

    // False when the driver refused a shader.
    bool IsReady() const
    {
        return std::ranges::all_of(mPrograms, [](const Program& program) { return program.name != 0; });
    }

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
    void BeginLayer(Layer& layer) override;
    void EndLayer() override;

    // A vertex as the shaders take it.
    struct GlVertex {
        Vertex plain;
        std::uint8_t premultiply = 0; // 255: the shader multiplies the colour by the alpha
        std::uint8_t cover = 255;     // 0: the shader gives no alpha, so that the colour is added
        bool operator==(const GlVertex&) const = default;
    };

private:
    static constexpr int kDecoderThreads = 4;
    class GlTexture;

    // Triangles that can go to GL in one call.
    struct Run {
        std::shared_ptr<const GlTexture> texture;
        std::shared_ptr<const GlTexture> target;
        RenderState state;
        Filter filter = Filter::Linear; // the texture's, for a run that a layer holds
        std::uint64_t paintings = 0;    // how often the texture had been painted then
        std::vector<GlVertex> vertices;
        bool operator==(const Run&) const = default;
    };
    struct KeptLayer;

    enum class Shading { Full, Copy, Flat };
    struct Program {
        unsigned name = 0;
        int transform = -1;
        std::optional<Matrix> loaded; // the transform that it holds
    };

    std::shared_ptr<Texture> CreateTexture(const std::string& path) override;
    void ClearTarget() override;

    std::shared_ptr<GlTexture> MakeTexture(int width, int height, const void* rgba);
    void BindFramebuffer(const Texture* target);
    void ApplyState(const RenderState& wanted, const Texture* target, const Viewport& view);
    Shading ShadingOf(const Run& run) const;
    void UseProgram(Shading shading);
    void Submit(const Run& run, const Texture* target, const Viewport& view);
    void CapAtShade(const Run& run, const Texture* target, const Viewport& view);
    // Lets the held runs go to GL as they are, and keeps no picture of them this frame.
    void ReleaseLayer();
    static bool CanKeep(const Run& run);
    class Reach;
    Box WindowBoxOf(const std::vector<Run>& runs) const;
    Box ChangedBox(const std::vector<Run>& before, const std::vector<Run>& now) const;
    void PaintLayer(KeptLayer& kept);
    void RepaintLayer(KeptLayer& kept, Box changed);
    void SortTiles(KeptLayer& kept, Box part);
    void ShowLayer(const KeptLayer& kept);
    void ApplyScissor(bool test, Box box);
    void ApplyAlphaWrites(bool on);
    // Before a draw or a clear into the bound framebuffer.
    void WillPaint();
    void BindTexture(const GlTexture& texture);
    void UploadDecoded(const GlTexture& texture);
    static void UploadBand(const DecoderPool::Band& band);
    static void UploadDamaged();
    void UploadReadyBands();

    const Files& mFiles;
    Viewport mViewport;
    std::array<Program, 3> mPrograms;
    bool mSoftware = false; // the driver rasterises on the processor
    bool mCanCap = false;   // it blends to the lesser of two colours
    std::shared_ptr<GlTexture> mWhite;
    std::vector<std::weak_ptr<GlTexture>> mDecoding;
    DecoderPool mDecoders{kDecoderThreads};
    Run mRun;
    KeptLayer* mLayer = nullptr;   // while one is open
    std::optional<Box> mPaintOnly; // while a kept picture is painted again in part: where, on it
    std::vector<Run> mHeldRuns;    // of the open layer

    // What the context holds now. Textures share it: they must know whether the context is still there when they go,
    // and that their names may be handed out again.
    struct Bound {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned painted = 0; // the framebuffer of the last draw or clear
        Shading program = Shading::Full;
        bool programChosen = false;
        Box viewport;
        RenderState state;
    };
    std::shared_ptr<Bound> mBound = std::make_shared<Bound>();
};

} // namespace engine
