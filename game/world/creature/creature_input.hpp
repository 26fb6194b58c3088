#pragma once
// Reads the on-screen stick and buttons for the creature: buttons every frame, the stick every
// physics step, turned into a move relative to the main camera and handed to the controller.
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Input;
}

namespace game {

class CreatureController;

class CreatureInput : public engine::Behaviour {
  public:
    void start() override;
    void update() override;
    void fixedUpdate() override;

    const engine::Vec3& lastMove() const { return m_Move; }
    bool jumpWaiting() const { return m_Jump; }

  private:
    // Found at start; services outlive the scenes.
    engine::Input* input_ = nullptr;
    engine::Handle<CreatureController> m_Character;
    engine::Handle<engine::GameObject> m_Cam;
    engine::Vec3 m_CamForward{0.0f};
    // The camera's axes the held stick is read in, taken when it was pushed that way: while
    // it stays so the creature keeps its way, even as the view swings round behind it.
    engine::Vec3 heldForward_{0.0f}, heldRight_{0.0f};
    engine::Vec2 heldStick_{0.0f};
    engine::Vec3 m_Move{0.0f};
    // A jump press waiting for the next physics step.
    bool m_Jump = false;
    bool sprint = false;
    bool upButton = false;
    bool fire = false;
};

}  // namespace game
