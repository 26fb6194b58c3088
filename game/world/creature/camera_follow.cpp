#include "game/world/creature/camera_follow.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"

namespace game {

namespace {

// The creature's middle rather than its feet: what must stay in sight.
const engine::Vec3 kSubjectHeight{0.0f, 1.2f, 0.0f};

}  // namespace

void CameraFollow::start() {
    engine::GameObject* t = target.get();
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
    // Where the target is drawn this frame, between its last two physics steps: following the
    // stepped pose would make the view judder on displays faster than the steps.
    const engine::Vec3 to = t->transform().smoothedPosition(engine().fixedStepFraction());
    if (auto* camera = getComponent<engine::Camera>()) camera->subject = to + kSubjectHeight;
    const engine::Vec3 desired(to.x + XOffset, own.y, to.z + ZOffset);
    // At 20 frames per second or fewer the factor reaches 1: the camera jumps to the spot.
    const float f = std::clamp(engine().deltaTime() * 20.0f, 0.0f, 1.0f);
    transform().setPosition(glm::mix(own, desired, f));
}

const engine::CallTable& CameraFollow::callTable() const {
    static const engine::CallTable table = engine::CallTable::of<CameraFollow>(
        Behaviour::callTable(), {}, {{"target", &CameraFollow::target}});
    return table;
}

}  // namespace game
