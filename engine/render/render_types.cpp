/*
 * Adds four component classes to the given type registry, each under a text name identical to its
 * class name.
 */
#include "engine/render/render_types.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"

namespace engine {

void registerRenderTypes(TypeRegistry& r) {
    r.add<MeshRenderer>("MeshRenderer");
    r.add<Camera>("Camera");
    r.add<Light>("Light");
    r.add<ParticleEmitter>("ParticleEmitter");
}

}  // namespace engine
