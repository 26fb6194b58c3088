#pragma once
// The particles of a snapshot as camera-facing soft discs: dust and smoke laid over the
// picture, fire and sparks added onto it; one instanced draw each.
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/math.hpp"
#include "engine/render/particles.hpp"

namespace client {

class ParticleRenderer {
  public:
    ParticleRenderer();
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    // Returns the draw calls made (0 to 2).
    int draw(const std::vector<engine::Particle>& particles, const engine::Mat4& view,
             const engine::Mat4& viewProjection);

  private:
    int drawGroup(const std::vector<float>& instances, bool additive);

    GLuint program_ = 0, vao_ = 0, corners_ = 0, instances_ = 0;
    std::vector<float> laid_, added_;
};

}  // namespace client
