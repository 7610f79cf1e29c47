#include "engine/desktop/GlRenderer.h"

#include "engine/desktop/Surface.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <future>
#include <malloc.h>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexCoord, kColor, kBlending };

constexpr char kVertexShader[] = R"(
    uniform mat3 transform;
    attribute vec2 position;
    attribute vec2 texCoord;
    attribute vec4 color;
    attribute vec2 blending;
    varying vec2 uv;
    varying vec4 tint;
    varying vec2 blend;
    void main()
    {
        gl_Position = vec4((transform * vec3(position, 1.0)).xy, 0.0, 1.0);
        uv = texCoord;
        tint = color;
        blend = blending;
    })";

// Medium precision can't address every texel of a large atlas.
constexpr char kFragmentShader[] = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 uv;
    varying vec4 tint;
    varying vec2 blend;
    void main()
    {
        vec4 color = texture2D(picture, uv) * tint;
        gl_FragColor = vec4(color.rgb * mix(1.0, color.a, blend.x), color.a * blend.y);
    })";

void AttachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram()
{
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexCoord, "texCoord");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kBlending, "blending");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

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

Pixels ReadFramebuffer(Size size)
{
    Pixels pixels(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&pixels.At(0, top), &pixels.At(0, top) + size.width, &pixels.At(0, bottom));
    return pixels;
}

} // namespace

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
        glDeleteFramebuffers(1, &mFramebuffer);
        glDeleteTextures(1, &mName);
    }

    GLuint mName = 0;
    GLuint mFramebuffer = 0;
    mutable Filter mAppliedFilter = Filter::Linear;
    mutable std::future<Surface> mDecoded; // valid until the picture has been uploaded

private:
    std::weak_ptr<Bound> mBound;
};

GlRenderer::GlRenderer(const Files& files) : mFiles(files), mProgram(BuildProgram())
{
    if (!IsReady())
        return;
    // Left to itself the allocator keeps the memory of every decoded picture for later, which adds up to tens of MB.
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Before any thread needs it: this is the one call of the library that is not safe to race.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    glUseProgram(mProgram);
    mTransformLocation = glGetUniformLocation(mProgram, "transform");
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
    EmptyCache();
    mWhite.reset();
    glDeleteProgram(mProgram);
}

void GlRenderer::BeginFrame(const Viewport& viewport)
{
    Flush();
    mViewport = viewport;
    UploadOneThatIsReady();
    ResetState();
    BindFramebuffer(nullptr);
    ApplyScissor(false, {});
    ApplyAlphaWrites(true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Pixels GlRenderer::ReadWindow()
{
    Flush();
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
    texture->mDecoded = std::async(std::launch::async, [file] {
        Surface picture = LoadRgba(file);
        SDL_TLSCleanup(); // this thread's error text
        return picture;
    });
    mDecoding.push_back(texture);
    return texture;
}

// A picture that turns out to be damaged is drawn as nothing.
void GlRenderer::UploadDecoded(const GlTexture& texture)
{
    constexpr Color kClear{0, 0, 0, 0};
    if (const Surface picture = texture.mDecoded.get()) {
        SetGlPixels(picture->w, picture->h, picture->pixels);
    } else {
        Log("ENGINE could not load a damaged picture");
        SetGlPixels(1, 1, &kClear);
    }
}

// So that a picture is there before its first use, and no frame has to take more than one.
void GlRenderer::UploadOneThatIsReady()
{
    std::erase_if(mDecoding, [](const auto& entry) { return entry.expired() || !entry.lock()->mDecoded.valid(); });
    for (const auto& entry : mDecoding) {
        if (const auto texture = entry.lock();
            texture->mDecoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            BindTexture(*texture);
            return;
        }
    }
}

std::shared_ptr<Texture> GlRenderer::CreateRenderTarget(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto target = MakeTexture(width, height, Pixels(width, height).data.data());
    glGenFramebuffers(1, &target->mFramebuffer);
    BindFramebuffer(target.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->mName, 0);
    return target;
}

void GlRenderer::ClearTarget()
{
    Flush();
    BindFramebuffer(Target());
    ApplyScissor(false, {});
    ApplyAlphaWrites(true);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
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
    for (const Vertex& vertex : vertices)
        mRun.vertices.push_back({vertex, flag(premultiply), flag(!(premultiply && additive))});
}

void GlRenderer::Flush()
{
    if (!mRun.vertices.empty()) {
        BindTexture(*mRun.texture);
        ApplyState(mRun.state, mRun.target.get());
        const GlVertex& first = mRun.vertices.front();
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.plain.x);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.plain.u);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.plain.color);
        glVertexAttribPointer(kBlending, 2, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.premultiply);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(mRun.vertices.size()));
    }
    mRun.vertices.clear();
    mRun.texture.reset();
    mRun.target.reset();
}

void GlRenderer::BindFramebuffer(const Texture* target)
{
    const GLuint framebuffer = target ? static_cast<const GlTexture*>(target)->mFramebuffer : 0;
    if (mBound->framebuffer != framebuffer) {
        mBound->framebuffer = framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
}

void GlRenderer::ApplyState(const RenderState& wanted, const Texture* target)
{
    const Size targetSize = target ? Size{target->Width(), target->Height()} : Size{};
    const Viewport view = target ? Viewport(targetSize, targetSize) : mViewport;
    BindFramebuffer(target);
    if (mBound->viewport != view.box) {
        mBound->viewport = view.box;
        glViewport(view.box.x, view.box.y, view.box.width, view.box.height);
    }

    RenderState& bound = mBound->state;
    if (bound.colorBlend != wanted.colorBlend || bound.alphaBlend != wanted.alphaBlend) {
        bound.colorBlend = wanted.colorBlend;
        bound.alphaBlend = wanted.alphaBlend;
        SetGlBlend(bound);
    }
    ApplyAlphaWrites(wanted.writeAlpha);
    ApplyScissor(wanted.scissorTest, wanted.scissorTest ? view.ToWindow(wanted.scissorBox) : Box{});

    const Matrix projection{2.0f / float(view.picture.width), 0, 0, 2.0f / float(view.picture.height), -1, -1};
    if (const Matrix m = projection * wanted.modelView; bound.modelView != m) {
        bound.modelView = m;
        const std::array<GLfloat, 9> columns{m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
        glUniformMatrix3fv(mTransformLocation, 1, GL_FALSE, columns.data());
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

void GlRenderer::BindTexture(const GlTexture& texture)
{
    if (mBound->texture != texture.mName) {
        mBound->texture = texture.mName;
        glBindTexture(GL_TEXTURE_2D, texture.mName);
    }
    if (texture.mDecoded.valid())
        UploadDecoded(texture);
    if (texture.mAppliedFilter != texture.GetFilter()) {
        texture.mAppliedFilter = texture.GetFilter();
        SetGlFilter(texture.GetFilter());
    }
}

} // namespace engine
