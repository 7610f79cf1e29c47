/*
 * Holds the GLSL text of one vertex shader and three fragment shaders, and links the first with
 * whichever fragment text the caller passes. The fragment texts aren't complete by themselves:
 * BuildProgram puts the shared preamble, with the precision, the sampler and uv, before each. The
 * attributes get the same numbers in each program, so one vertex layout serves them all.
 */
#include "engine/desktop/GlShaders.h"

#include <initializer_list>
#include <iterator>

namespace engine {
namespace {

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

// What both fragment shaders begin with. Medium precision can't address every texel of a large atlas.
constexpr char kFragmentPreamble[] = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 uv;)";

// GL joins the sources in their order.
void AttachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, GLsizei(sources.size()), std::data(sources), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion here and frees it when its program goes, so
    // the caller has no shader names to keep.
    glDeleteShader(shader);
}

} // namespace

// With blend at (1, 1), a tinted colour of (1, 0.5, 0) and alpha 0.5 comes out as (0.5, 0.25, 0)
// and 0.5. With blend.y at 0 the alpha comes out as 0.
const char kFragmentShader[] = R"(
    varying vec4 tint;
    varying vec2 blend;
    void main()
    {
        vec4 color = texture2D(picture, uv) * tint;
        gl_FragColor = vec4(color.rgb * mix(1.0, color.a, blend.x), color.a * blend.y);
    })";

const char kFlatShader[] = R"(
    varying vec4 tint;
    varying vec2 blend;
    void main()
    {
        gl_FragColor = vec4(tint.rgb * mix(1.0, tint.a, blend.x), tint.a * blend.y);
    })";

const char kCopyShader[] = R"(
    void main()
    {
        gl_FragColor = texture2D(picture, uv);
    })";

GLuint BuildProgram(const char* fragmentShader)
{
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    AttachShader(program, GL_FRAGMENT_SHADER, {kFragmentPreamble, fragmentShader});
    // These numbers take effect at the next link, so they must be set before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexCoord, "texCoord");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kBlending, "blending");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that didn't compile makes the link fail as well, so this one check covers both
    // steps.
    if (!linked)
        glDeleteProgram(program);
    return linked ? program : 0;
}

} // namespace engine
