#include "game/world/creature/creature_input.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/world/creature/creature_controller.hpp"

namespace game {

namespace {

// A stick pushed less than this is let go; turned by more than about 30 degrees it is pushed
// another way, read in the camera's axes of that moment.
constexpr float kStickHeld = 0.1f;
const float kSameWay = std::cos(glm::radians(30.0f));

}  // namespace

void CreatureInput::start() {
    sprint = false;
    if (engine::Camera* cam = engine::Camera::main(engine())) {
        m_Cam = cam->gameObject();
    } else {
        engine::log().warn(
            "Warning: no main camera found. character needs a Camera tagged \"MainCamera\", for "
            "camera-relative controls. ({})",
            name());
    }
    m_Character = getComponent<CreatureController>();
    input_ = engine().service<engine::Input>();
    if (!input_) engine::log().error("DinoInput on '{}' finds no Input service", name());
}

void CreatureInput::update() {
    // Death removes this component at the end of the frame; no input after it.
    if (isMarkedForDestroy() || !input_) return;
    engine::Input& in = *input_;
    sprint = in.getButton("Sprint");
    // A press is kept until a physics step takes it, however many frames that is.
    if (!m_Jump) m_Jump = in.getButtonDown("Jump");
    fire = in.getButton("Fire");
    upButton = in.getButton("Up");
    if (CreatureController* c = m_Character.get()) {
        c->fire = fire;
        c->upButton = upButton;
    }
}

void CreatureInput::fixedUpdate() {
    if (isMarkedForDestroy() || !input_) return;
    engine::Input& in = *input_;
    const float h = in.getAxis("Horizontal");
    const float v = in.getAxis("Vertical");
    engine::Vec3 move;
    if (engine::GameObject* cam = m_Cam.get()) {
        // Used as it is: neither flattened onto the ground nor renormalised.
        m_CamForward = cam->transform().forward();
        const engine::Vec2 stick(h, v);
        const float held = glm::length(stick);
        if (held < kStickHeld) {
            heldStick_ = engine::Vec2(0.0f);
        } else if (glm::length(heldStick_) < kStickHeld ||
                   glm::dot(stick / held, glm::normalize(heldStick_)) < kSameWay) {
            heldStick_ = stick;
            heldForward_ = m_CamForward;
            heldRight_ = cam->transform().right();
        }
        if (held < kStickHeld) {
            move = v * m_CamForward + h * cam->transform().right();
        } else {
            move = v * heldForward_ + h * heldRight_;
        }
    } else {
        move = v * engine::kForward + h * engine::kRight;
    }
    // Sprint runs straight along the camera's view; otherwise full stick is half speed.
    move = sprint ? m_CamForward : move * 0.5f;
    m_Move = move;
    if (CreatureController* c = m_Character.get()) c->Move(move, m_Jump);
    m_Jump = false;
}

}  // namespace game
