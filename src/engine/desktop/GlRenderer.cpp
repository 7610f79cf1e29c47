#include "engine/desktop/GlRenderer.h"

#include "engine/desktop/GlShaders.h"
#include "engine/desktop/Surface.h"
#include "engine/desktop/Tiles.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <malloc.h>
#include <utility>

namespace engine {
namespace {

constexpr GLuint kGoneTarget = ~0u; // as the framebuffer last painted

void SetGlBlend(const RenderState& state)
{
    constexpr std::array<GLenum, 6> kFactors{
        GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    const auto gl = [&](BlendFactor factor) { return kFactors[size_t(factor)]; };
    glBlendFuncSeparate(gl(state.colorBlend.source), gl(state.colorBlend.destination), gl(state.alphaBlend.source),
                        gl(state.alphaBlend.destination));
}

void SetGlFilter(Filter filter)
{
    const GLint mode = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

void SetGlPixels(int width, int height, const void* rgba)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

constexpr BlendFunction kPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
constexpr BlendFunction kReplace{BlendFactor::One, BlendFactor::Zero};

bool SameView(const Viewport& one, const Viewport& other)
{
    const auto same = [](Size a, Size b) { return a.width == b.width && a.height == b.height; };
    return one.box == other.box && same(one.picture, other.picture) && same(one.window, other.window);
}

// An upright rectangle of one colour, as two triangles that share the corners 0 and 2, where only its place may be
// scaled and moved.
bool IsUprightRectangle(std::span<const GlRenderer::GlVertex, 6> quad, const Matrix& place)
{
    const Vertex &a = quad[0].plain, &b = quad[1].plain, &c = quad[2].plain, &d = quad[5].plain;
    return place.b == 0 && place.c == 0 && quad[0] == quad[3] && quad[2] == quad[4] && a.y == b.y && b.x == c.x &&
           c.y == d.y && d.x == a.x && a.u == d.u && b.u == c.u && a.v == b.v && c.v == d.v && a.color == b.color &&
           a.color == c.color && a.color == d.color;
}

// The rectangles of a run without the part that lies in the hidden box, each cut into at most four bands around it.
// Whatever else the run holds stays whole.
std::vector<GlRenderer::GlVertex> LeaveOut(const std::vector<GlRenderer::GlVertex>& vertices, const Matrix& place,
                                           Box hidden)
{
    const auto hx0 = float(hidden.x), hy0 = float(hidden.y);
    const auto hx1 = float(hidden.x + hidden.width), hy1 = float(hidden.y + hidden.height);
    std::vector<GlRenderer::GlVertex> kept;
    kept.reserve(vertices.size());
    size_t i = 0;
    for (; i + 6 <= vertices.size(); i += 6) {
        const std::span<const GlRenderer::GlVertex, 6> quad(&vertices[i], 6);
        const Point from = place.Apply({quad[0].plain.x, quad[0].plain.y});
        const Point to = place.Apply({quad[2].plain.x, quad[2].plain.y});
        const float x0 = std::min(from.x, to.x), x1 = std::max(from.x, to.x);
        const float y0 = std::min(from.y, to.y), y1 = std::max(from.y, to.y);
        if (!IsUprightRectangle(quad, place) || from.x == to.x || from.y == to.y || hx0 >= x1 || hx1 <= x0 ||
            hy0 >= y1 || hy1 <= y0) {
            kept.insert(kept.end(), quad.begin(), quad.end());
            continue;
        }
        // A corner in window pixels, with what lies there in the quad's own terms.
        const auto at = [&](float x, float y) {
            const float s = (x - from.x) / (to.x - from.x), t = (y - from.y) / (to.y - from.y);
            GlRenderer::GlVertex vertex = quad[0];
            const Vertex &a = quad[0].plain, &c = quad[2].plain;
            vertex.plain.x = s == 1 ? c.x : a.x + s * (c.x - a.x);
            vertex.plain.y = t == 1 ? c.y : a.y + t * (c.y - a.y);
            vertex.plain.u = s == 1 ? c.u : a.u + s * (c.u - a.u);
            vertex.plain.v = t == 1 ? c.v : a.v + t * (c.v - a.v);
            return vertex;
        };
        const auto band = [&](float left, float bottom, float right, float top) {
            if (right <= left || top <= bottom)
                return;
            for (const auto& [x, y] :
                 {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, bottom}, {right, top}, {left, top}})
                kept.push_back(at(x, y));
        };
        const float middleBottom = std::max(y0, hy0), middleTop = std::min(y1, hy1);
        band(x0, y0, x1, middleBottom);
        band(x0, middleTop, x1, y1);
        band(x0, middleBottom, std::min(x1, hx0), middleTop);
        band(std::max(x0, hx1), middleBottom, x1, middleTop);
    }
    kept.insert(kept.end(), vertices.begin() + std::ptrdiff_t(i), vertices.end());
    return kept;
}

Box Intersection(Box one, Box other)
{
    const int x0 = std::max(one.x, other.x), y0 = std::max(one.y, other.y);
    const int x1 = std::min(one.x + one.width, other.x + other.width);
    const int y1 = std::min(one.y + one.height, other.y + other.height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

Pixels ReadFramebuffer(Size size)
{
    Pixels pixels(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&pixels.At(0, top), &pixels.At(0, top) + size.width, &pixels.At(0, bottom));
    return pixels;
}

} // namespace

struct GlRenderer::KeptLayer : Layer::Kept {
    std::vector<Run> runs; // as they came last time
    Viewport viewport;
    bool painted = false;
    Box box; // the window pixels that the runs may touch
    std::shared_ptr<GlTexture> picture;
    bool opaque = false;
    // What the picture holds, so that a change paints only where it draws differently.
    std::vector<Run> paintedRuns;
    Viewport paintedView;
    // Of a layer that is not opaque as a whole, in window pixels: where its picture covers everything, and where it
    // lets something through. What lies in neither is clear and is not shown.
    std::vector<Box> opaqueParts;
    std::vector<Box> seeThroughParts;
    TileGrid tiles;
};

class GlRenderer::GlTexture : public Texture, public std::enable_shared_from_this<GlTexture> {
public:
    GlTexture(int width, int height, const std::shared_ptr<Bound>& bound) : Texture(width, height), mBound(bound)
    {
        glGenTextures(1, &mName);
    }

    ~GlTexture() override
    {
        const auto bound = mBound.lock();
        if (!bound)
            return;
        if (bound->texture == mName)
            bound->texture = 0;
        if (bound->framebuffer == mFramebuffer)
            bound->framebuffer = 0;
        // Its name may come back for another target, whose painting would then not be waited for.
        if (mFramebuffer != 0 && bound->painted == mFramebuffer)
            bound->painted = kGoneTarget;
        glDeleteFramebuffers(1, &mFramebuffer);
        glDeleteTextures(1, &mName);
    }

    GLuint mName = 0;
    GLuint mFramebuffer = 0;
    mutable std::uint64_t mPaintings = 0; // of a render target, so that a layer can tell whether it changed
    mutable Filter mAppliedFilter = Filter::Linear;
    mutable std::shared_ptr<DecoderPool::Picture> mDecoded; // until the picture has been uploaded

private:
    std::weak_ptr<Bound> mBound;
};

// Set-up, frames and read-back.

GlRenderer::GlRenderer(const Files& files)
    : mFiles(files), mPrograms{
                         {{BuildProgram(kFragmentShader)}, {BuildProgram(kCopyShader)}, {BuildProgram(kFlatShader)}}}
{
    if (!IsReady())
        return;
    // Left to itself the allocator keeps the memory of every decoded picture for later, which adds up to tens of MB.
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Before any thread needs it: this is the one call of the library that is not safe to race.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    mSoftware = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    mCanCap = extensions && std::strstr(extensions, "GL_EXT_blend_minmax");
    for (Program& program : mPrograms)
        program.transform = glGetUniformLocation(program.name, "transform");
    UseProgram(Shading::Full);
    for (const Attribute attribute : {kPosition, kTexCoord, kColor, kBlending})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    SetGlBlend(mBound->state);
    const Color white;
    mWhite = MakeTexture(1, 1, &white);
}

GlRenderer::~GlRenderer()
{
    mRun = {};
    mHeldRuns.clear();
    EmptyCache();
    mWhite.reset();
    for (const Program& program : mPrograms)
        glDeleteProgram(program.name);
}

void GlRenderer::BeginFrame(const Viewport& viewport)
{
    Flush();
    if (mLayer)
        ReleaseLayer();
    mViewport = viewport;
    UploadReadyBands();
    ResetState();
    BindFramebuffer(nullptr);
    ApplyScissor(false, {});
    ApplyAlphaWrites(true);
    glClearColor(0, 0, 0, 1);
    WillPaint();
    glClear(GL_COLOR_BUFFER_BIT);
}

Pixels GlRenderer::ReadWindow()
{
    Flush();
    if (mLayer)
        ReleaseLayer();
    BindFramebuffer(nullptr);
    Pixels pixels = ReadFramebuffer(mViewport.window);
    for (Color& pixel : pixels.data)
        pixel.a = 255;
    return pixels;
}

Pixels GlRenderer::ReadTarget(const Texture& target)
{
    Flush();
    BindFramebuffer(&target);
    return ReadFramebuffer({target.Width(), target.Height()});
}

void GlRenderer::Finish()
{
    Flush();
    glFinish();
}

// Textures, render targets and the upload of decoded pictures.

std::shared_ptr<GlRenderer::GlTexture> GlRenderer::MakeTexture(int width, int height, const void* rgba)
{
    auto texture = std::make_shared<GlTexture>(width, height, mBound);
    BindTexture(*texture);
    if (rgba)
        SetGlPixels(width, height, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SetGlFilter(Filter::Linear);
    return texture;
}

std::shared_ptr<Texture> GlRenderer::Upload(const Pixels& pixels)
{
    return MakeTexture(pixels.width, pixels.height, pixels.data.data());
}

std::shared_ptr<Texture> GlRenderer::CreateTexture(const std::string& path)
{
    const std::string file = mFiles.FullPath(path);
    const auto size = PictureSize(file);
    if (!size || size->width <= 0 || size->height <= 0)
        return nullptr;
    auto texture = MakeTexture(size->width, size->height, nullptr);
    texture->mDecoded = mDecoders.Decode(file);
    mDecoding.push_back(texture);
    return texture;
}

// A picture that turns out to be damaged is drawn as nothing.
void GlRenderer::UploadDecoded(const GlTexture& texture)
{
    // Held until the last band, since the pool gives up a picture that nobody holds.
    const auto picture = texture.mDecoded;
    const bool whole = DecoderPool::TakeAll(*picture, [](const DecoderPool::Band& band) { UploadBand(band); });
    texture.mDecoded.reset();
    if (!whole)
        UploadDamaged();
}

void GlRenderer::UploadDamaged()
{
    constexpr Color kClear{0, 0, 0, 0};
    Log("ENGINE could not load a damaged picture");
    SetGlPixels(1, 1, &kClear);
}

// Into the bound texture. The first band makes room for the whole picture.
void GlRenderer::UploadBand(const DecoderPool::Band& band)
{
    if (band.top == 0 && band.rows == band.height) {
        SetGlPixels(band.width, band.height, band.rgba);
        return;
    }
    if (band.top == 0)
        SetGlPixels(band.width, band.height, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.top, band.width, band.rows, GL_RGBA, GL_UNSIGNED_BYTE, band.rgba);
}

// So that a picture is there before its first use, and no frame has to take more than its share of the bands.
void GlRenderer::UploadReadyBands()
{
    const bool decoding = !mDecoding.empty();
    std::erase_if(mDecoding, [](const auto& entry) { return entry.expired() || !entry.lock()->mDecoded; });
    // Decoding on several threads leaves free memory in several pools, which the allocator would keep for later.
    if (decoding && mDecoding.empty())
        malloc_trim(0);
    size_t share = DecoderPool::kLead;
    for (const auto& entry : mDecoding) {
        const auto texture = entry.lock();
        const auto bind = [&] {
            if (mBound->texture != texture->mName) {
                mBound->texture = texture->mName;
                glBindTexture(GL_TEXTURE_2D, texture->mName);
            }
        };
        const auto progress = DecoderPool::TakeReady(*texture->mDecoded, share, [&](const DecoderPool::Band& band) {
            bind();
            UploadBand(band);
            share -= std::min(share, band.Bytes());
        });
        if (progress != DecoderPool::Progress::Partly) {
            texture->mDecoded.reset();
            if (progress == DecoderPool::Progress::Damaged) {
                bind();
                UploadDamaged();
            }
        }
        if (share == 0)
            return;
    }
}

std::shared_ptr<Texture> GlRenderer::CreateRenderTarget(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    // Cleared by GL rather than from a buffer of zeros, which would be held beside the target while it went over.
    auto target = MakeTexture(width, height, nullptr);
    SetGlPixels(width, height, nullptr);
    glGenFramebuffers(1, &target->mFramebuffer);
    BindFramebuffer(target.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->mName, 0);
    ApplyScissor(false, {});
    ApplyAlphaWrites(true);
    glClearColor(0, 0, 0, 0);
    WillPaint();
    glClear(GL_COLOR_BUFFER_BIT);
    return target;
}

// Drawing: triangles gathered into runs, and runs handed to GL.

void GlRenderer::ClearTarget()
{
    Flush();
    if (mLayer)
        ReleaseLayer();
    BindFramebuffer(Target());
    ApplyScissor(false, {});
    ApplyAlphaWrites(true);
    glClearColor(0, 0, 0, 0);
    WillPaint();
    glClear(GL_COLOR_BUFFER_BIT);
    if (Target())
        ++static_cast<const GlTexture*>(Target())->mPaintings;
}

void GlRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices)
{
    using enum BlendFactor;
    // Only for the window, whose alpha nobody reads.
    RenderState state = State();
    const bool additive = state.colorBlend == BlendFunction{SrcAlpha, One};
    const bool premultiply = !Target() && (additive || state.colorBlend == BlendFunction{SrcAlpha, OneMinusSrcAlpha});
    if (premultiply)
        state.colorBlend = state.alphaBlend = {One, OneMinusSrcAlpha};

    const auto* source = texture ? static_cast<const GlTexture*>(texture) : mWhite.get();
    const auto* target = static_cast<const GlTexture*>(Target());
    if (source != mRun.texture.get() || target != mRun.target.get() || state != mRun.state) {
        Flush();
        mRun.texture = source->shared_from_this();
        mRun.target = target ? target->shared_from_this() : nullptr;
        mRun.state = state;
    }
    const auto flag = [](bool on) { return std::uint8_t(on ? 255 : 0); };
    const auto shaded = [shade = state.shade](Vertex vertex) {
        for (std::uint8_t* channel : {&vertex.color.r, &vertex.color.g, &vertex.color.b})
            *channel = std::uint8_t((*channel * shade + 127) / 255);
        return vertex;
    };
    for (const Vertex& vertex : vertices)
        mRun.vertices.push_back({shaded(vertex), flag(premultiply), flag(!(premultiply && additive))});
}

void GlRenderer::Flush()
{
    if (mLayer && !mRun.vertices.empty() && !mRun.target) {
        mRun.filter = mRun.texture->GetFilter();
        mRun.paintings = mRun.texture->mPaintings;
        mHeldRuns.push_back(std::exchange(mRun, {}));
        return;
    }
    if (mLayer && !mRun.vertices.empty())
        ReleaseLayer();
    if (const GlTexture* target = mRun.target.get(); !mRun.vertices.empty()) {
        const Size size{target ? target->Width() : 0, target ? target->Height() : 0};
        Submit(mRun, target, target ? Viewport(size, size) : mViewport);
        if (target)
            ++target->mPaintings;
    }
    mRun.vertices.clear();
    mRun.texture.reset();
    mRun.target.reset();
}

// The copy shader gives what the full one gives for white vertices that ask for no premultiplying and full cover, and
// the flat one what it gives from the white picture.
GlRenderer::Shading GlRenderer::ShadingOf(const Run& run) const
{
    if (run.texture == mWhite)
        return Shading::Flat;
    const bool copies = std::ranges::all_of(run.vertices, [](const GlVertex& vertex) {
        return vertex.plain.color == Color{} && vertex.premultiply == 0 && vertex.cover == 255;
    });
    return copies ? Shading::Copy : Shading::Full;
}

void GlRenderer::UseProgram(Shading shading)
{
    if (mBound->program != shading || !mBound->programChosen) {
        mBound->program = shading;
        mBound->programChosen = true;
        glUseProgram(mPrograms[size_t(shading)].name);
    }
}

void GlRenderer::Submit(const Run& run, const Texture* target, const Viewport& view)
{
    if (const Box& hidden = run.state.hidden; !target && hidden.width > 0 && hidden.height > 0) {
        Run shown{.texture = run.texture, .state = run.state};
        shown.state.hidden = {};
        shown.vertices = LeaveOut(run.vertices, run.state.modelView, hidden);
        if (!shown.vertices.empty())
            Submit(shown, target, view);
        return;
    }
    BindTexture(*run.texture);
    UseProgram(ShadingOf(run));
    ApplyState(run.state, target, view);
    const GlVertex& first = run.vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.plain.x);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.plain.u);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.plain.color);
    glVertexAttribPointer(kBlending, 2, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.premultiply);
    WillPaint();
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(run.vertices.size()));
    // A premultiplied run adds where its shader gives no alpha, which may be anywhere in it: blended and added draws
    // of one picture share a run.
    const auto adds = [&run] {
        return run.state.colorBlend.destination == BlendFactor::One ||
               std::ranges::any_of(run.vertices, [](const GlVertex& vertex) { return vertex.cover == 0; });
    };
    if (run.state.shade != 255 && adds())
        CapAtShade(run, target, view);
}

// Under a veil, what is drawn adds up to white at most, which the veil darkens to its shade. Drawn darker instead, it
// would add up to more than that shade, so the pixels that it touched are brought back to it.
void GlRenderer::CapAtShade(const Run& run, const Texture* target, const Viewport& view)
{
    if (!mCanCap)
        return;
    Run cap{.texture = mWhite, .state = run.state};
    cap.state.shade = 255;
    const Color shade{run.state.shade, run.state.shade, run.state.shade, 255};
    for (GlVertex vertex : run.vertices) {
        vertex.plain.color = shade;
        vertex.premultiply = 0;
        vertex.cover = 255;
        cap.vertices.push_back(vertex);
    }
    glBlendEquation(GL_MIN_EXT);
    Submit(cap, target, view);
    glBlendEquation(GL_FUNC_ADD);
}

// Layers: runs held back, kept as a picture once they repeat, painted again where they change, and shown in tiles.

void GlRenderer::BeginLayer(Layer& layer)
{
    if (mLayer || Target())
        return;
    Flush();
    if (!dynamic_cast<KeptLayer*>(layer.kept.get()))
        layer.kept = std::make_unique<KeptLayer>();
    mLayer = static_cast<KeptLayer*>(layer.kept.get());
    mLayer->opaque = layer.opaque;
    mHeldRuns.clear();
}

void GlRenderer::EndLayer()
{
    if (!mLayer)
        return;
    Flush();
    // A target painted last has let the layer go.
    if (!mLayer)
        return;
    KeptLayer& kept = *std::exchange(mLayer, nullptr);
    const bool keepable = std::ranges::all_of(mHeldRuns, CanKeep);
    if (keepable && SameView(kept.viewport, mViewport) && kept.runs == mHeldRuns) {
        if (!kept.painted)
            PaintLayer(kept);
        ShowLayer(kept);
        mHeldRuns.clear();
        return;
    }
    for (const Run& run : mHeldRuns)
        Submit(run, nullptr, mViewport);
    kept.runs = std::exchange(mHeldRuns, {});
    kept.viewport = mViewport;
    kept.painted = false;
}

void GlRenderer::ReleaseLayer()
{
    KeptLayer& kept = *std::exchange(mLayer, nullptr);
    for (const Run& run : mHeldRuns)
        Submit(run, nullptr, mViewport);
    mHeldRuns.clear();
    kept.runs.clear();
    kept.painted = false;
}

// Only premultiplied blending composes.
bool GlRenderer::CanKeep(const Run& run)
{
    const RenderState& state = run.state;
    return state.colorBlend == kPremultiplied && state.alphaBlend == kPremultiplied && state.writeAlpha;
}

// The window pixels that some vertices of runs may touch.
class GlRenderer::Reach {
public:
    explicit Reach(const Viewport& viewport)
        : mView(viewport.box), mScaleX(float(mView.width) / float(viewport.picture.width)),
          mScaleY(float(mView.height) / float(viewport.picture.height)), mLeft(float(mView.x + mView.width)),
          mBottom(float(mView.y + mView.height)), mRight(float(mView.x)), mTop(float(mView.y))
    {
    }

    void Add(const Run& run, std::span<const GlVertex> vertices)
    {
        for (const GlVertex& vertex : vertices) {
            const Point at = run.state.modelView.Apply({vertex.plain.x, vertex.plain.y});
            const float x = float(mView.x) + at.x * mScaleX;
            const float y = float(mView.y) + at.y * mScaleY;
            mLeft = std::min(mLeft, x);
            mRight = std::max(mRight, x);
            mBottom = std::min(mBottom, y);
            mTop = std::max(mTop, y);
        }
    }

    Box Pixels() const
    {
        const int x0 = std::max(mView.x, int(std::floor(mLeft)));
        const int y0 = std::max(mView.y, int(std::floor(mBottom)));
        const int x1 = std::min(mView.x + mView.width, int(std::ceil(mRight)));
        const int y1 = std::min(mView.y + mView.height, int(std::ceil(mTop)));
        return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }

private:
    Box mView;
    float mScaleX, mScaleY;
    float mLeft, mBottom, mRight, mTop;
};

Box GlRenderer::WindowBoxOf(const std::vector<Run>& runs) const
{
    Reach reach(mViewport);
    for (const Run& run : runs)
        reach.Add(run, run.vertices);
    return reach.Pixels();
}

// Where the runs now draw otherwise than those before, in window pixels: around the triangles that are not matched,
// in order, with one that has the same state and corners. Elsewhere each pixel gets the same draws in the same order.
// A triangle that moved, was laid in or left out is found within a few dozen of where it was.
Box GlRenderer::ChangedBox(const std::vector<Run>& before, const std::vector<Run>& now) const
{
    struct Triangle {
        const Run* run;
        std::span<const GlVertex, 3> corners;
    };
    const auto triangles = [](const std::vector<Run>& runs) {
        std::vector<Triangle> all;
        for (const Run& run : runs)
            for (size_t i = 0; i + 3 <= run.vertices.size(); i += 3)
                all.push_back({&run, std::span<const GlVertex, 3>(&run.vertices[i], 3)});
        return all;
    };
    const auto alike = [](const Triangle& one, const Triangle& other) {
        const Run &a = *one.run, &b = *other.run;
        return std::ranges::equal(one.corners, other.corners) && a.texture == b.texture && a.target == b.target &&
               a.state == b.state && a.filter == b.filter && a.paintings == b.paintings;
    };
    const std::vector<Triangle> old = triangles(before), fresh = triangles(now);
    constexpr size_t kLookAhead = 64;
    const auto find = [&](const std::vector<Triangle>& in, size_t from, const Triangle& wanted) {
        for (size_t at = from; at < std::min(in.size(), from + kLookAhead); ++at)
            if (alike(in[at], wanted))
                return at;
        return in.size();
    };
    Reach reach(mViewport);
    const auto unmatched = [&](const Triangle& triangle) { reach.Add(*triangle.run, triangle.corners); };
    size_t i = 0, j = 0;
    while (i < old.size() && j < fresh.size()) {
        if (alike(old[i], fresh[j])) {
            ++i;
            ++j;
        } else if (const size_t laidIn = find(fresh, j + 1, old[i]); laidIn < fresh.size()) {
            while (j < laidIn)
                unmatched(fresh[j++]);
        } else if (const size_t leftOut = find(old, i + 1, fresh[j]); leftOut < old.size()) {
            while (i < leftOut)
                unmatched(old[i++]);
        } else {
            unmatched(old[i++]);
            unmatched(fresh[j++]);
        }
    }
    while (i < old.size())
        unmatched(old[i++]);
    while (j < fresh.size())
        unmatched(fresh[j++]);
    return reach.Pixels();
}

// On a canvas that lies where its pixels lie in the window, so that the runs are rasterised just as they would be.
void GlRenderer::PaintLayer(KeptLayer& kept)
{
    kept.painted = true;
    const Box box = WindowBoxOf(kept.runs);
    const bool inPlace = kept.picture && box == kept.box && SameView(kept.paintedView, mViewport);
    const Box changed = inPlace ? ChangedBox(kept.paintedRuns, kept.runs) : Box{};
    kept.paintedRuns = kept.runs;
    kept.paintedView = mViewport;
    if (inPlace) {
        RepaintLayer(kept, Intersection(changed, box));
        return;
    }
    kept.box = box;
    kept.picture.reset();
    const auto [width, height] = Size{kept.box.width, kept.box.height};
    if (width == 0 || height == 0)
        return;
    const auto canvas = std::static_pointer_cast<GlTexture>(CreateRenderTarget(width, height));
    Viewport shifted = mViewport;
    shifted.box.x -= kept.box.x;
    shifted.box.y -= kept.box.y;
    for (const Run& run : kept.runs)
        Submit(run, canvas.get(), shifted);
    // The canvas itself is the picture: a copy would hold the memory of a second one, at least while it is made.
    kept.picture = canvas;
    kept.picture->SetFilter(Filter::Nearest);
    kept.opaqueParts.clear();
    kept.seeThroughParts.clear();
    if (kept.opaque)
        return;
    // Software GL pays for every pixel that it shows, clear ones too, and blends at a cost: what the picture lets
    // through is read once here, so that showing it leaves out what is clear and blends only what needs it.
    kept.tiles = TileGrid({width, height});
    SortTiles(kept, {0, 0, width, height});
}

// Only where the runs draw otherwise than those that the picture holds, which a layer that changes here and there, such
// as jewelry that a piece was laid in, mostly does. Elsewhere every pixel stays as it was painted, since the same
// triangles came in the same order over it.
void GlRenderer::RepaintLayer(KeptLayer& kept, Box changed)
{
    if (changed.width == 0 || changed.height == 0)
        return;
    const Box onCanvas{changed.x - kept.box.x, changed.y - kept.box.y, changed.width, changed.height};
    BindFramebuffer(kept.picture.get());
    ApplyScissor(true, onCanvas);
    ApplyAlphaWrites(true);
    glClearColor(0, 0, 0, 0);
    WillPaint();
    glClear(GL_COLOR_BUFFER_BIT);
    Viewport shifted = mViewport;
    shifted.box.x -= kept.box.x;
    shifted.box.y -= kept.box.y;
    mPaintOnly = onCanvas;
    for (const Run& run : kept.runs)
        Submit(run, kept.picture.get(), shifted);
    mPaintOnly.reset();
    if (kept.opaque)
        return;
    // The whole tiles that the change reached.
    const int x0 = onCanvas.x / kTileSide * kTileSide, y0 = onCanvas.y / kTileSide * kTileSide;
    const int x1 = std::min(kept.box.width, (onCanvas.x + onCanvas.width + kTileSide - 1) / kTileSide * kTileSide);
    const int y1 = std::min(kept.box.height, (onCanvas.y + onCanvas.height + kTileSide - 1) / kTileSide * kTileSide);
    SortTiles(kept, {x0, y0, x1 - x0, y1 - y0});
}

// Reads back a part of the picture, on tiles' corners, and sorts its tiles anew.
void GlRenderer::SortTiles(KeptLayer& kept, Box part)
{
    BindFramebuffer(kept.picture.get());
    Pixels pixels(part.width, part.height);
    glReadPixels(part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    SortInto(kept.tiles, pixels, part.x / kTileSide, part.y / kTileSide);
    const SortedTiles sorted = JoinTiles(kept.tiles);
    const auto inWindow = [&](Box tiles) {
        return Box{tiles.x + kept.box.x, tiles.y + kept.box.y, tiles.width, tiles.height};
    };
    kept.opaqueParts.clear();
    kept.seeThroughParts.clear();
    std::ranges::transform(sorted.opaque, std::back_inserter(kept.opaqueParts), inWindow);
    std::ranges::transform(sorted.seeThrough, std::back_inserter(kept.seeThroughParts), inWindow);
}

void GlRenderer::ShowLayer(const KeptLayer& kept)
{
    const Box& box = kept.box;
    if (box.width == 0 || box.height == 0)
        return;
    const Box& view = mViewport.box;
    const auto pictureX = [&](int x) { return float(x - view.x) * float(mViewport.picture.width) / float(view.width); };
    const auto pictureY = [&](int y) {
        return float(y - view.y) * float(mViewport.picture.height) / float(view.height);
    };
    // A part of the picture where it lies in the window.
    const auto addPart = [&](Run& run, Box part) {
        const float left = pictureX(part.x), right = pictureX(part.x + part.width);
        const float bottom = pictureY(part.y), top = pictureY(part.y + part.height);
        const float u0 = float(part.x - box.x) / float(box.width);
        const float u1 = float(part.x + part.width - box.x) / float(box.width);
        const float v0 = float(part.y - box.y) / float(box.height);
        const float v1 = float(part.y + part.height - box.y) / float(box.height);
        const auto corner = [](float x, float y, float u, float v) { return GlVertex{{x, y, u, v, Color{}}}; };
        run.vertices.insert(run.vertices.end(),
                            {corner(left, bottom, u0, v0), corner(right, bottom, u1, v0), corner(right, top, u1, v1),
                             corner(left, bottom, u0, v0), corner(right, top, u1, v1), corner(left, top, u0, v1)});
    };
    const auto show = [&](BlendFunction blend, std::span<const Box> parts) {
        Run run{.texture = kept.picture, .state = {.colorBlend = blend, .alphaBlend = blend, .hidden = State().hidden}};
        for (const Box& part : parts)
            addPart(run, part);
        if (!run.vertices.empty())
            Submit(run, nullptr, mViewport);
    };
    if (kept.opaque) {
        show(kReplace, std::span(&box, 1));
        return;
    }
    show(kReplace, kept.opaqueParts);
    show(kPremultiplied, kept.seeThroughParts);
}

// The GL state, set only where it differs from what the context holds.

void GlRenderer::BindFramebuffer(const Texture* target)
{
    const GLuint framebuffer = target ? static_cast<const GlTexture*>(target)->mFramebuffer : 0;
    if (mBound->framebuffer != framebuffer) {
        mBound->framebuffer = framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
}

void GlRenderer::ApplyState(const RenderState& wanted, const Texture* target, const Viewport& view)
{
    BindFramebuffer(target);
    if (mBound->viewport != view.box) {
        mBound->viewport = view.box;
        glViewport(view.box.x, view.box.y, view.box.width, view.box.height);
    }

    RenderState& bound = mBound->state;
    if (bound.colorBlend != wanted.colorBlend || bound.alphaBlend != wanted.alphaBlend) {
        // Replacing is what no blending gives, and software GL then reads nothing back.
        const auto replaced = [](const RenderState& state) {
            return state.colorBlend == kReplace && state.alphaBlend == kReplace;
        };
        if (replaced(bound) != replaced(wanted))
            (replaced(wanted) ? glDisable : glEnable)(GL_BLEND);
        bound.colorBlend = wanted.colorBlend;
        bound.alphaBlend = wanted.alphaBlend;
        SetGlBlend(bound);
    }
    ApplyAlphaWrites(wanted.writeAlpha);
    Box scissor = wanted.scissorTest ? view.ToWindow(wanted.scissorBox) : Box{};
    if (mPaintOnly)
        scissor = wanted.scissorTest ? Intersection(scissor, *mPaintOnly) : *mPaintOnly;
    ApplyScissor(wanted.scissorTest || mPaintOnly, scissor);

    const Matrix projection{2.0f / float(view.picture.width), 0, 0, 2.0f / float(view.picture.height), -1, -1};
    Program& program = mPrograms[size_t(mBound->program)];
    if (const Matrix m = projection * wanted.modelView; program.loaded != m) {
        program.loaded = m;
        const std::array<GLfloat, 9> columns{m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
        glUniformMatrix3fv(program.transform, 1, GL_FALSE, columns.data());
    }
}

void GlRenderer::ApplyScissor(bool test, Box box)
{
    RenderState& bound = mBound->state;
    if (bound.scissorTest != test) {
        bound.scissorTest = test;
        (test ? glEnable : glDisable)(GL_SCISSOR_TEST);
    }
    if (test)
        glScissor(box.x, box.y, std::max(box.width, 0), std::max(box.height, 0));
}

void GlRenderer::ApplyAlphaWrites(bool on)
{
    if (mBound->state.writeAlpha != on) {
        mBound->state.writeAlpha = on;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, on ? GL_TRUE : GL_FALSE);
    }
}

void GlRenderer::WillPaint()
{
    if (mBound->painted == mBound->framebuffer)
        return;
    if (mSoftware && mBound->painted != 0)
        glFinish();
    mBound->painted = mBound->framebuffer;
}

void GlRenderer::BindTexture(const GlTexture& texture)
{
    if (mBound->texture != texture.mName) {
        mBound->texture = texture.mName;
        glBindTexture(GL_TEXTURE_2D, texture.mName);
    }
    if (texture.mDecoded)
        UploadDecoded(texture);
    if (texture.mAppliedFilter != texture.GetFilter()) {
        texture.mAppliedFilter = texture.GetFilter();
        SetGlFilter(texture.GetFilter());
    }
}

} // namespace engine
