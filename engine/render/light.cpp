/*
 * Derives the light's direction from its object's forward axis and registers it with the
 * RenderWorld service on enable, leaving through world_ on disable or destruction.
 */
#include "engine/render/light.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

Light::~Light() {
    if (world_) world_->remove(*this);
}

Vec3 Light::direction() const {
    return glm::normalize(gameObject().transform().forward());
}

void Light::onEnable() {
    // Without a RenderWorld service the light joins nothing, and the null checks on world_ make
    // leaving a no-op.
    if (RenderWorld* world = engine().service<RenderWorld>()) world->add(*this);
}

void Light::onDisable() {
    if (world_) world_->remove(*this);
}

const CallTable& Light::callTable() const {
    static const CallTable table = CallTable::of<Light>(Behaviour::callTable(), {},
                                                        {{"color", &Light::color},
                                                         {"intensity", &Light::intensity},
                                                         {"ambient", &Light::ambient},
                                                         {"groundAmbient", &Light::groundAmbient}});
    return table;
}

}  // namespace engine
