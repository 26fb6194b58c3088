/*
 * Splits the visible particles into two instance lists by whether they glow, then draws each list
 * as copies of one square of six vertices. An instance is eight floats: position, size and colour.
 * Both groups pass through the same instance buffer, one after the other. draw sets the state it
 * needs and leaves depth writes on, blending off and culling on, whatever they were before; the
 * depth test stays as the caller set it.
 */
#include "client/particle_renderer.hpp"

#include "client/gl_program.hpp"
#include "client/scene_shaders.hpp"

namespace client {

namespace {

// Attribute locations, to agree with the particle shader. The corner advances with each vertex,
// the other two with each particle.
constexpr GLuint kCorner = 0, kPlace = 2, kColor = 3;
constexpr int kFloatsPerParticle = 8;

}  // namespace

ParticleRenderer::ParticleRenderer() {
    program_ = buildProgram("particles", shaders::kParticleVertex, shaders::kParticleFragment);
    // Two triangles covering -1..1 on both axes, shared by all particles.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kCorner);
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    constexpr GLsizei stride = kFloatsPerParticle * sizeof(float);
    glEnableVertexAttribArray(kPlace);
    glVertexAttribPointer(kPlace, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribDivisor(kPlace, 1);
    glEnableVertexAttribArray(kColor);
    // Colour follows the four floats of position and size, so it starts at byte 16 of the 32.
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(kColor, 1);
    glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &corners_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

int ParticleRenderer::draw(const std::vector<engine::Particle>& particles, const engine::Mat4& view,
                           const engine::Mat4& viewProjection) {
    if (particles.empty()) return 0;
    laid_.clear();
    added_.clear();
    for (const engine::Particle& p : particles) {
        const engine::Color c = p.color();
        // A fully faded particle would change no pixel under either blend mode.
        if (c.a <= 0.0f) continue;
        std::vector<float>& to = p.glows ? added_ : laid_;
        to.insert(to.end(),
                  {p.position.x, p.position.y, p.position.z, p.size(), c.r, c.g, c.b, c.a});
    }
    glUseProgram(program_);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uViewProjection"), 1, GL_FALSE,
                       &viewProjection[0][0]);
    // The camera's right and up in world space: the rows of the view's rotation.
    glUniform3f(glGetUniformLocation(program_, "uRight"), view[0][0], view[1][0], view[2][0]);
    glUniform3f(glGetUniformLocation(program_, "uUp"), view[0][1], view[1][1], view[2][1]);
    glBindVertexArray(vao_);
    glEnable(GL_BLEND);
    // Particles are still tested against the scene's depth but do not write their own, so one disc
    // does not cut a square hole into another behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    const int calls = drawGroup(laid_, false) + drawGroup(added_, true);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

int ParticleRenderer::drawGroup(const std::vector<float>& instances, bool additive) {
    if (instances.empty()) return 0;
    // Glowing colours are added to what is there, so overlapping sparks brighten; the others cover
    // it in proportion to their alpha.
    if (additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Replaces the other group's data. The vertex array refers to the buffer, not its contents, so
    // the attribute pointers stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)),
                 instances.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6,
                          static_cast<GLsizei>(instances.size() / kFloatsPerParticle));
    return 1;
}

}  // namespace client
