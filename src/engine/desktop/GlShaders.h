// The renderer's three shader programs, as GL sources, and how they are built.
#pragma once

#include <GLES2/gl2.h>

namespace engine {

// Where the vertex shader takes what each vertex holds.
enum Attribute : GLuint { kPosition, kTexCoord, kColor, kBlending };

// Tints and premultiplies or adds, as each vertex asks.
extern const char kFragmentShader[];
// For runs that neither tint nor premultiply, such as a kept picture shown as it is: software GL pays for every step of
// a shader at every pixel, and this one only samples.
extern const char kCopyShader[];
// For runs of plain colour, which are drawn from a white picture: the full shader without the sampling, which is most
// of what a pixel costs software GL, and which can only give white there.
extern const char kFlatShader[];

// The program of the shared vertex shader and this fragment shader, or 0 when the driver refused it.
GLuint BuildProgram(const char* fragmentShader);

} // namespace engine
