/*
 * Builds a linked GL program from two shader bodies. Each stage gets the header for the current
 * context and is compiled, then both are linked; a failed compile or link becomes an exception
 * carrying the driver's log. A GL context must be current, since the header choice and every call
 * depend on it.
 */
#include "client/gl_program.hpp"

#include <stdexcept>
#include <vector>

namespace client {

namespace {

// The shaders are written in the common part of GLSL 3.30 and GLSL ES 3.00; only the header
// differs, picked by the context they are compiled for.
constexpr const char* kCoreHeader = "#version 330 core\nprecision highp float;\n";
constexpr const char* kEsHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. With no log it is 0, and the single zeroed char
    // still makes a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(const char* name, GLenum stage, const std::string& body) {
    const std::string source = (epoxy_is_desktop_gl() ? kCoreHeader : kEsHeader) + body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader object, so it is copied out before the delete.
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader ") + name + " does not compile: " + log);
    }
    return shader;
}

}  // namespace

GLuint buildProgram(const char* name, const std::string& vertex, const std::string& fragment) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertex);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A deleted shader that is still attached is only marked; GL frees it together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = infoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader ") + name + " does not link: " + log);
    }
    return program;
}

}  // namespace client
