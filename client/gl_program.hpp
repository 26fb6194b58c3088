#pragma once
// Compiling and linking a shader program. Sources are written without a version line: the
// desktop header is put in front here, so the same text also builds under OpenGL ES 3.0.
#include <string>

#include <epoxy/gl.h>

namespace client {

// Throws std::runtime_error with the driver's log when a stage does not compile or link.
GLuint buildProgram(const char* name, const std::string& vertex, const std::string& fragment);

}  // namespace client
