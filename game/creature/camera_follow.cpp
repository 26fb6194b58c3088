/*
 * Moves its object horizontally after a target, keeping the x and z distance the two had at the
 * start. The offsets are measured once in start; update then adds them to the target's position
 * and blends towards the result.
 */
#include "game/creature/camera_follow.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"

namespace game {

void CameraFollow::start() {
    engine::GameObject* t = target.get();
    // Without a target here both offsets stay 0.
    if (!t) return;
    const engine::Vec3 own = transform().position();
    const engine::Vec3 to = t->transform().position();
    XOffset = own.x - to.x;
    ZOffset = own.z - to.z;
}

void CameraFollow::update() {
    engine::GameObject* t = target.get();
    if (!t) return;
    const engine::Vec3 own = transform().position();
    const engine::Vec3 to = t->transform().position();
    const engine::Vec3 desired(to.x + XOffset, own.y, to.z + ZOffset);
    // At 20 frames per second or fewer the factor reaches 1: the camera jumps to the spot.
    const float f = std::clamp(engine().deltaTime() * 20.0f, 0.0f, 1.0f);
    // At 60 frames per second f is about 0.33, so each frame closes a third of the gap.
    transform().setPosition(glm::mix(own, desired, f));
}

const engine::CallTable& CameraFollow::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<CameraFollow>(
        Behaviour::callTable(), {}, {{"target", &CameraFollow::target}});
    return table;
}

}  // namespace game
