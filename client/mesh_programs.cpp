/*
 * Builds the lit mesh shader on demand, one GL program for each pairing of shadow mode and surface
 * variant, by putting #define lines ahead of one shared source. beginView stores a view's values
 * and marks them as not yet handed out; use binds a variant and, the first time in that view,
 * uploads the values to it. So beginView has to come before a view's first use, and a GL context
 * has to be current for use and for the destructor.
 */
#include "client/mesh_programs.hpp"

#include <string>

#include "client/gl_program.hpp"
#include "client/scene_shaders.hpp"
#include "client/vertex_format.hpp"

namespace client {

namespace {

// Indexed by the number of the MeshVariant, so the order must follow the enum.
const char* const kVariantNames[kMeshVariants] = {"any surface", "plain", "windows", "street"};

// The surface the fragment shader is made for; -1 reads it per vertex.
int surfaceDefine(MeshVariant v) {
    switch (v) {
        case MeshVariant::Plain:
            return static_cast<int>(engine::Surface::Plain);
        case MeshVariant::Windows:
            return static_cast<int>(engine::Surface::Windows);
        case MeshVariant::Street:
            return static_cast<int>(engine::Surface::Street);
        case MeshVariant::Any:
            break;
    }
    return -1;
}

void linearUniform(GLint at, const engine::Color& c) {
    const engine::Color l = toLinear(c);
    glUniform3f(at, l.r, l.g, l.b);
}

}  // namespace

// Any is never returned, so a caller whose draws may be thinned out has to pick it itself.
MeshVariant opaqueVariantFor(engine::Surface surface) {
    switch (surface) {
        case engine::Surface::Windows:
            return MeshVariant::Windows;
        case engine::Surface::Street:
            return MeshVariant::Street;
        case engine::Surface::Plain:
            break;
    }
    return MeshVariant::Plain;
}

// Variants that were never used still hold 0.
MeshPrograms::~MeshPrograms() {
    for (const auto& kind : programs_)
        for (const GLuint p : kind)
            if (p) glDeleteProgram(p);
}

GLuint MeshPrograms::program(bool shadows, MeshVariant variant) {
    // Taken by reference, so the program built below stays in the table and later calls return it
    // without compiling.
    GLuint& p = programs_[shadows ? 1 : 0][static_cast<std::size_t>(variant)];
    if (!p) {
        // Without the sun's map (the lowest quality) it is also CHEAP: approximations where a
        // pixel's exact value is not seen.
        const std::string defines = std::string("#define SHADOWS ") + (shadows ? "1" : "0") +
                                    "\n#define CHEAP " + (shadows ? "0" : "1") +
                                    "\n#define SURFACE " + std::to_string(surfaceDefine(variant)) +
                                    "\n";
        const std::string name = std::string("mesh (") + kVariantNames[static_cast<int>(variant)] +
                                 (shadows ? ", shadows)" : ")");
        // Both stages get the same defines, which keeps what the vertex stage passes on in step
        // with what the fragment stage reads.
        p = buildProgram(name.c_str(), defines + shaders::kMeshVertex,
                         defines + shaders::kMeshFragment);
    }
    return p;
}

void MeshPrograms::setValues(GLuint program, const MeshViewValues& v) {
    // glUniform calls write to the program in use, so it is bound first; it stays bound, which use
    // relies on.
    glUseProgram(program);
    auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    glUniformMatrix4fv(at("uViewProjection"), 1, GL_FALSE, &v.viewProjection[0][0]);
    glUniformMatrix4fv(at("uSunViewProjection"), 1, GL_FALSE, &v.sunViewProjection[0][0]);
    glUniform3f(at("uLightDirection"), v.lightDirection.x, v.lightDirection.y, v.lightDirection.z);
    linearUniform(at("uLightColor"), v.lightColor);
    linearUniform(at("uSkyAmbient"), v.skyAmbient);
    linearUniform(at("uGroundAmbient"), v.groundAmbient);
    glUniform3f(at("uCameraPosition"), v.eye.x, v.eye.y, v.eye.z);
    linearUniform(at("uFogColor"), v.fogColor);
    glUniform1f(at("uFogDensity"), v.fogDensity);
    glUniform1i(at("uShadowMap"), 0);
    glUniform1i(at("uShadowTaps"), v.shadowTaps);
    glUniform1f(at("uShadowTexel"), v.shadowTexel);
}

void MeshPrograms::beginView(bool shadows, const MeshViewValues& values) {
    shadows_ = shadows;
    values_ = values;
    // A program keeps its uniforms from the view before, so every variant must be given the new
    // ones.
    valuesSet_.fill(false);
    current_ = 0;
}

void MeshPrograms::use(MeshVariant variant) {
    const GLuint p = program(shadows_, variant);
    auto& set = valuesSet_[static_cast<std::size_t>(variant)];
    if (!set) {
        setValues(p, values_);
        set = true;
        current_ = p;
        return;
    }
    // Skips the bind when the variant is already in use.
    if (p != current_) glUseProgram(p);
    current_ = p;
}

}  // namespace client
